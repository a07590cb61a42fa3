#include "platform/theme/theme_window_base.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "host/theme/controls/reflected_messages.h"
#include "host/theme/dark_theme.h"
#include "host/theme/device_context.h"
#include "host/theme/element_builder.h"
#include "host/theme/markup_document.h"
#include "host/theme/theme_setup.h"
#include "host/window/dialog_owner.h"
#include "platform/theme/theme_dispatch.h"
#include "platform/window/wnd.h"

namespace {
constexpr char kWindowClass[] = "KzThemeWindow";
constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 480;
// Paints handled between two messages of a modal loop, at most: a window that never validates itself
// must not hold the loop.
constexpr int kMostPaintsBetweenMessages = 64;
// How long the windows under a modal dialog may go unpainted while posted messages keep arriving.
constexpr DWORD kLongestUnpaintedMs = 50;

// Windows ask for paint only when no message is waiting, so a worker that keeps posting while a modal
// dialog is up would leave every window under it unpainted. Windows hands out one paint at a time, to
// the first window that waits for one, so a window that keeps asking (a playing picture, one that
// never validates) would starve those after it. Now and then every waiting window is painted once; one
// that asks again in the same round has had its turn and is validated, so the next one gets its paint.
class CPaintPacer {
  public:
    void BeforeMessage() {
        if (GetTickCount() - m_lastPaint < kLongestUnpaintedMs) {
            return;
        }
        std::vector<HWND> painted;
        MSG paint;
        for (int i = 0;
             i < kMostPaintsBetweenMessages && PeekMessageA(&paint, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE);
             ++i) {
            if (std::find(painted.begin(), painted.end(), paint.hwnd) != painted.end()) {
                ValidateRect(paint.hwnd, nullptr);
                continue;
            }
            painted.push_back(paint.hwnd);
            DispatchMessageA(&paint);
        }
        m_lastPaint = GetTickCount();
    }

  private:
    // The first message of a modal loop paints first: the work behind the dialog may keep the thread
    // busy for a while, and what it changed before the dialog came is then shown meanwhile.
    DWORD m_lastPaint = GetTickCount() - kLongestUnpaintedMs;
};

// Edits and lists of the system draw on the theme's surface with its text colour.
LRESULT DarkControlColours(HDC dc) {
    static const HBRUSH surface = CreateSolidBrush(dark_theme::kSurface);
    SetTextColor(dc, dark_theme::kText);
    SetBkColor(dc, dark_theme::kSurface);
    return reinterpret_cast<LRESULT>(surface);
}

// The window's handle as the message loop finds it: the keys that the loop pre-translates for any of
// the window's children reach the theme window too, not only those of its own modal loop.
class CThemeWindowHandle final : public CWnd {
  public:
    explicit CThemeWindowHandle(CThemeWindowBase& owner) : m_owner(owner) {}
    BOOL PreTranslateMessage(MSG* message) override { return m_owner.PreTranslateMessage(message); }

  private:
    CThemeWindowBase& m_owner;
};

}  // namespace

struct CThemeWindowBase::SWindowState {
    explicit SWindowState(CThemeWindowBase& owner) : windowObject(owner) {}

    HWND window = nullptr;
    CThemeWindowHandle windowObject;
    bool closed = false;
    bool loaded = false;
    IThemeElement* captured = nullptr;
    bool modal = false;
    HWND ownerWindow = nullptr;
};

CThemeWindowBase::CThemeWindowBase(int templateId, CWnd* parent)
    : m_templateId(templateId), m_owner(parent), m_state(std::make_unique<SWindowState>(*this)) {}

CThemeWindowBase::~CThemeWindowBase() {
    DestroyWindow();
}

HWND CThemeWindowBase::GetSafeHwnd() const {
    return m_state->window;
}

int CThemeWindowBase::InitElement() {
    return CThemeElementBase::InitElement();
}

int CThemeWindowBase::LoadConfig(IDVRStream* stream) {
    return CThemeControlBase::LoadConfig(stream);
}

bool CThemeWindowBase::LoadMarkup() {
    const CString file = GetMarkupFile();
    if (file.IsEmpty() || GetContent() != nullptr) {
        return true;
    }
    std::string error;
    const auto document = CMarkupDocument::Load(theme_setup::ResolveThemeFile(file.GetString()), error);
    if (!document) {
        theme_setup::ReportMarkupError(error);
        return false;
    }
    return element_builder::BuildInto(*this, *document, document->Root());
}

int CThemeWindowBase::CreateElement(IThemeElement* parent) {
    if (!LoadMarkup()) {
        return 0;
    }
    return CThemeControlContentBase::CreateElement(parent);
}

int CThemeWindowBase::DestroyElement() {
    return CThemeControlContentBase::DestroyElement();
}

CSize CThemeWindowBase::Measure(CSize available) {
    return CThemeControlBase::Measure(available);
}

// The window fills its client area whatever its own sizes say; those size the frame.
void CThemeWindowBase::Arrange(CRect rect) {
    SetElementRect(rect);
    ArrangeOverride(rect);
}

int CThemeWindowBase::OnEvent(IThemeEvent* event) {
    return CThemeControlBase::OnEvent(event);
}

int CThemeWindowBase::SetWindowState(WindowStateType value) {
    const int result = StoreWindowState(value);
    if (m_state->window != nullptr) {
        ShowWindow(m_state->window, value == WindowStateType::Maximized   ? SW_MAXIMIZE
                                    : value == WindowStateType::Minimized ? SW_MINIMIZE
                                                                          : SW_RESTORE);
    }
    OnStateChanged();
    return result;
}

bool CThemeWindowBase::EnsureWindow() {
    if (m_state->window != nullptr) {
        return true;
    }
    // The markup sizes the window; the elements are created once it exists, so that controls with
    // windows of their own find their parent.
    if (!LoadMarkup()) {
        return false;
    }
    WNDCLASSA windowClass{};
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = StaticWindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kWindowClass;
    RegisterClassA(&windowClass);

    const int width = GetWidth() > 0 ? GetWidth() : kDefaultWidth;
    const int height = GetHeight() > 0 ? GetHeight() : kDefaultHeight;
    DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    // A window of fixed size has no frame to drag and nothing to maximise; without even the minimise
    // button it is a plain dialog.
    switch (GetResizeMode()) {
        case ResizeModeType::NoResize:
            style &= ~(WS_THICKFRAME | WS_MAXIMIZEBOX | WS_MINIMIZEBOX);
            break;
        case ResizeModeType::CanMinimize:
            style &= ~(WS_THICKFRAME | WS_MAXIMIZEBOX);
            break;
        default:
            break;
    }
    RECT frame{0, 0, width, height};
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    // A dialog opened without an owner blocks the window the operator was using.
    HWND owner =
        m_owner != nullptr ? m_owner->GetSafeHwnd() : (m_state->modal ? DialogOwnerWindow() : nullptr);
    m_state->ownerWindow = owner;
    int left = GetLeft();
    int top = GetTop();
    if (GetWindowStartupLocation() != WindowStartupLocationType::Manual) {
        left = (GetSystemMetrics(SM_CXSCREEN) - (frame.right - frame.left)) / 2;
        top = (GetSystemMetrics(SM_CYSCREEN) - (frame.bottom - frame.top)) / 2;
    }
    CString title;
    if (IThemeString* themeTitle = GetTitle()) {
        themeTitle->GetString(title);
    }
    m_state->window =
        CreateWindowExA(0, kWindowClass, title.GetString(), style, left, top, frame.right - frame.left,
                        frame.bottom - frame.top, owner, nullptr, windowClass.hInstance, this);
    if (m_state->window == nullptr) {
        return false;
    }
    m_state->windowObject.SubclassWindow(m_state->window);
    SetElementWnd(&m_state->windowObject);
    if (CreateElement(nullptr) == 0) {
        DestroyWindow();
        return false;
    }
    OnInitDialog();
    LayoutToClient();
    m_state->loaded = true;
    OnLoaded();
    return true;
}

void CThemeWindowBase::Show() {
    // Open before the window is made: an event that closes the window while it is being made or shown
    // must end the modal loop, not be undone by it.
    m_state->closed = false;
    if (!EnsureWindow()) {
        return;
    }
    ShowWindow(m_state->window, GetWindowState() == WindowStateType::Maximized ? SW_MAXIMIZE : SW_SHOW);
    UpdateWindow(m_state->window);
}

bool CThemeWindowBase::ShowDialog() {
    m_state->modal = true;
    Show();
    HWND owner = m_state->ownerWindow;
    if (m_state->window == nullptr) {
        return false;
    }
    const bool ownerWasEnabled = owner != nullptr && IsWindowEnabled(owner);
    if (ownerWasEnabled) {
        EnableWindow(owner, FALSE);
    }
    MSG message;
    CPaintPacer paints;
    while (!m_state->closed) {
        paints.BeforeMessage();
        const BOOL got = GetMessageA(&message, nullptr, 0, 0);
        if (got <= 0) {
            // The application is ending: leave the quit for the outer loop.
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (!PreTranslateMessage(&message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    if (ownerWasEnabled) {
        EnableWindow(owner, TRUE);
        SetActiveWindow(owner);
    }
    return GetDialogResult() != 0;
}

void CThemeWindowBase::Close() {
    if (m_state->closed || OnClosing() != 0) {
        return;
    }
    m_state->closed = true;
    if (m_state->window != nullptr) {
        ShowWindow(m_state->window, SW_HIDE);
    }
    OnUnloaded();
}

void CThemeWindowBase::Hide() {
    if (m_state->window != nullptr) {
        ShowWindow(m_state->window, SW_HIDE);
    }
}

bool CThemeWindowBase::Activate() {
    return m_state->window != nullptr && SetForegroundWindow(m_state->window) != FALSE;
}

void CThemeWindowBase::DragMove() {
    if (m_state->window != nullptr) {
        ReleaseCapture();
        SendMessageA(m_state->window, WM_NCLBUTTONDOWN, HTCAPTION, 0);
    }
}

CWnd* CThemeWindowBase::GetParentWnd() {
    return m_state->window != nullptr ? &m_state->windowObject : m_owner;
}

BOOL CThemeWindowBase::PreTranslateMessage(MSG* message) {
    if (message->message == WM_KEYDOWN && (message->hwnd == m_state->window)) {
        if (message->wParam == VK_ESCAPE) {
            OnCancel();
            return TRUE;
        }
        if (message->wParam == VK_RETURN) {
            OnOK();
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CThemeWindowBase::OnInitDialog() {
    return TRUE;
}

void CThemeWindowBase::OnOK() {
    SetDialogResult(1);
    Close();
}

void CThemeWindowBase::OnCancel() {
    Close();
}

void CThemeWindowBase::OnSize(UINT, int, int) {
    LayoutToClient();
}

BOOL CThemeWindowBase::DestroyWindow() {
    if (m_state->window == nullptr) {
        return FALSE;
    }
    HWND window = m_state->window;
    m_state->window = nullptr;
    SetElementWnd(nullptr);
    m_state->windowObject.Detach();
    SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    return ::DestroyWindow(window);
}

int CThemeWindowBase::OnLoaded() {
    return 1;
}
void CThemeWindowBase::OnStateChanged() {}
void CThemeWindowBase::OnActivated() {}
void CThemeWindowBase::OnDeactivated() {}
int CThemeWindowBase::OnClosing() {
    return 0;
}
void CThemeWindowBase::OnClosed() {
    Close();
}
void CThemeWindowBase::OnUnloaded() {}

void CThemeWindowBase::SetTitle(const char* title) {
    if (m_state->window != nullptr) {
        SetWindowTextA(m_state->window, title != nullptr ? title : "");
    }
}

void CThemeWindowBase::LayoutToClient() {
    if (m_state->window == nullptr) {
        return;
    }
    RECT client;
    GetClientRect(m_state->window, &client);
    SetElementRect(CRect(client));
    UpdateLayout();
}

void CThemeWindowBase::Paint() {
    PAINTSTRUCT paint;
    HDC target = BeginPaint(m_state->window, &paint);
    RECT client;
    GetClientRect(m_state->window, &client);
    // Drawn off-screen, then copied: no flicker while the elements paint over each other.
    HDC memory = CreateCompatibleDC(target);
    HBITMAP bitmap = CreateCompatibleBitmap(target, client.right, client.bottom);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    FillSolid(memory, client, dark_theme::kWindow);
    {
        CBorrowedDC dc(memory);
        Render(dc.Get());
    }
    BitBlt(target, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    EndPaint(m_state->window, &paint);
}

LRESULT CThemeWindowBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    HWND window = m_state->window;
    LRESULT reflected = 0;
    if ((message == WM_NOTIFY || message == WM_COMMAND) &&
        ReflectToControl(message, wParam, lParam, reflected)) {
        return reflected;
    }
    switch (message) {
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORSTATIC:
            return DarkControlColours(reinterpret_cast<HDC>(wParam));
        case WM_PAINT:
            Paint();
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_SIZE:
            OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
            return 0;
        case WM_CLOSE:
            OnCancel();
            return 0;
        case WM_ACTIVATE:
            SetIsActive(LOWORD(wParam) != WA_INACTIVE);
            LOWORD(wParam) != WA_INACTIVE ? OnActivated() : OnDeactivated();
            break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_MOUSEMOVE:
            DispatchWindowMessage(this, window, message, wParam, lParam);
            return 0;
        case WM_MOUSEWHEEL:
            if (DispatchWindowMessage(this, window, message, wParam, lParam) != 0) {
                return 0;
            }
            break;
        default:
            break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

CThemeWindowBase* CThemeWindowBase::FromHandle(HWND window) {
    char windowClass[sizeof kWindowClass + 1] = {};
    GetClassNameA(window, windowClass, sizeof windowClass);
    if (std::strcmp(windowClass, kWindowClass) != 0) {
        return nullptr;
    }
    auto* self = reinterpret_cast<CThemeWindowBase*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    return self != nullptr && self->m_state->window == window ? self : nullptr;
}

LRESULT CALLBACK CThemeWindowBase::StaticWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        static_cast<CThemeWindowBase*>(create->lpCreateParams)->m_state->window = window;
    }
    auto* self = reinterpret_cast<CThemeWindowBase*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (self == nullptr || self->m_state->window != window) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    try {
        return self->WindowProc(message, wParam, lParam);
    } catch (...) {
        OutputDebugStringA("\nDVRLoomkit: a window handler threw");
        return 0;
    }
}
