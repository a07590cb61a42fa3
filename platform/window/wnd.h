#pragma once
// A window object. Three relations to a window handle:
// - created: Create/CreateEx make the window, its messages reach WindowProc from the first one on, and the
//   window is destroyed with the object;
// - subclassed: SubclassWindow hooks a window made elsewhere (a control of a dialog or of the markup); its
//   messages reach WindowProc until UnsubclassWindow or the object goes, and the window stays;
// - attached: Attach only wraps a borrowed handle for its member calls; nothing is hooked.
// A window is hooked to one object at most, and never calls an object that has gone. Exceptions thrown
// by WindowProc stop at the window procedure. All of it belongs to the thread that made the window.

#include "platform/window/cstring.h"
#include "platform/window/dc.h"
#include "platform/window/export.h"
#include "platform/window/gdi_object.h"
#include "platform/window/geometry.h"
#include "platform/window/win32.h"

class KZ_WINDOW_API CWnd {
  public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    virtual ~CWnd();

    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }  // NOLINT: handed to Windows calls

    // The object hooked to the window, else a wrapper that this thread keeps for the handle (never null
    // for a non-null handle; the wrapper is only borrowed).
    static CWnd* FromHandle(HWND hwnd);
    // The object hooked to the window, or null.
    static CWnd* FromHandlePermanent(HWND hwnd);

    BOOL Attach(HWND hwnd);
    HWND Detach();
    // False when the window is already hooked to another object.
    BOOL SubclassWindow(HWND hwnd);
    HWND UnsubclassWindow();

    // A null or empty class name uses a plain class of this layer (double clicks, arrow cursor).
    virtual BOOL Create(LPCSTR class_name, LPCSTR window_name, DWORD style, const RECT& rect, CWnd* parent,
                        UINT id, void* context = nullptr);
    virtual BOOL CreateEx(DWORD ex_style, LPCSTR class_name, LPCSTR window_name, DWORD style, int x, int y,
                          int width, int height, HWND parent, HMENU id_or_menu, LPVOID param = nullptr);
    virtual BOOL CreateEx(DWORD ex_style, LPCSTR class_name, LPCSTR window_name, DWORD style,
                          const RECT& rect, CWnd* parent, UINT id, LPVOID param = nullptr);
    virtual BOOL DestroyWindow();

    // Every message of a created or subclassed window. The default hands it on to the window's own
    // procedure.
    virtual LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam);
    // Called by the message loop for messages to this window or its children before they are dispatched;
    // true when the message was handled.
    virtual BOOL PreTranslateMessage(MSG* message);
    LRESULT DefWindowProc(UINT message, WPARAM wparam, LPARAM lparam);

    BOOL ShowWindow(int command);
    BOOL MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    BOOL MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* insert_after, int x, int y, int width, int height, UINT flags);
    void GetClientRect(LPRECT rect) const;
    void GetWindowRect(LPRECT rect) const;
    void ScreenToClient(LPPOINT point) const;
    void ScreenToClient(LPRECT rect) const;
    void ClientToScreen(LPPOINT point) const;
    void ClientToScreen(LPRECT rect) const;
    void Invalidate(BOOL erase = TRUE);
    void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
    void UpdateWindow();
    BOOL RedrawWindow(LPCRECT rect = nullptr, const CRgn* region = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    void SetRedraw(BOOL redraw = TRUE);

    UINT_PTR SetTimer(UINT_PTR id, UINT elapse_ms, TIMERPROC procedure = nullptr);
    BOOL KillTimer(UINT_PTR id);

    CWnd* SetCapture();
    // Releases the mouse only when this window holds it.
    BOOL ReleaseCapture();
    static CWnd* GetCapture();
    CWnd* SetFocus();
    static CWnd* GetFocus();

    CWnd* GetParent() const;
    CWnd* SetParent(CWnd* parent);
    CWnd* GetDlgItem(int id) const;
    int GetDlgCtrlID() const;
    DWORD GetStyle() const;
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);

    BOOL PostMessage(UINT message, WPARAM wparam = 0, LPARAM lparam = 0);
    LRESULT SendMessage(UINT message, WPARAM wparam = 0, LPARAM lparam = 0) const;

    void SetWindowText(LPCSTR text);
    void GetWindowText(CString& text) const;
    int GetWindowText(char* buffer, int size) const;
    int GetWindowTextLength() const;
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL IsWindowVisible() const;

    // The context is the caller's until ReleaseDC, which frees it.
    CDC* GetDC();
    int ReleaseDC(CDC* dc);
    void SetFont(const CFont* font, BOOL redraw = TRUE);

    HWND m_hWnd = nullptr;

  protected:
    // After the window's last message; the window is gone, the object is not.
    virtual void PostNcDestroy() {}

  private:
    friend struct WindowHooks;
    bool Hook(HWND hwnd);
    void Unhook();

    WNDPROC m_previousProcedure = nullptr;
    bool m_hooked = false;
    bool m_ownsWindow = false;
};

// Registers (once) a window class with the given attributes whose windows forward to DefWindowProc, and
// returns its name, valid for the life of the process.
KZ_WINDOW_API LPCSTR AfxRegisterWndClass(UINT class_style, HCURSOR cursor = nullptr,
                                         HBRUSH background = nullptr, HICON icon = nullptr);

// A plain message box owned by the active window.
KZ_WINDOW_API int AfxMessageBox(LPCSTR text, UINT type = MB_OK, UINT help_id = 0);
