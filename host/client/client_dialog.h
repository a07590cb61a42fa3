#pragma once
#include <algorithm>
#include <vector>

#include "frame/theme_templates.h"
#include "platform/window/cstring.h"

// What the client's dialogs share: a dark theme window of Windows controls laid out in rows, with
// push buttons along the bottom. A dialog adds its controls in OnInitDialog through the helpers here.
// In unattended runs (SetUnattended) a modal dialog confirms what it shows as soon as it is up.
namespace client_dialog {

void SetUnattended(bool unattended);
bool IsUnattended();

// Command ids of the buttons every dialog may have.
inline constexpr UINT kOkId = IDOK;
inline constexpr UINT kCancelId = IDCANCEL;

// A dialog's controls and their rows.
class CControlRows {
  public:
    // A text, a check box, an edit field or a progress bar over the whole width of a row. Check boxes
    // added one after the other with the same number of columns share their rows, that many a row.
    HWND AddText(HWND dialog, const CString& text, int lines = 1);
    HWND AddCheck(HWND dialog, UINT id, const CString& text, bool checked, int columns = 1);
    HWND AddEdit(HWND dialog, UINT id, const CString& text);
    HWND AddProgress(HWND dialog);
    // A button at the bottom, right-aligned in order of adding.
    HWND AddButton(HWND dialog, UINT id, const CString& text);
    // Places every control for a client area of that size.
    void Layout(int width, int height) const;
    // The client height the rows need at that width.
    int Height() const;
    static CString TextOf(HWND control);
    static bool IsChecked(HWND control);

  private:
    struct SRow {
        HWND control;
        int lines;
        int columns = 1;
    };
    // Calls place(control, column, columns, top, lines) for each control and returns the height taken.
    template <class Place>
    int WalkRows(Place place) const;
    std::vector<SRow> m_rows;
    std::vector<HWND> m_buttons;
};

// Messages every client dialog answers the same way: dark statics and owner-drawn buttons. True when
// the message was handled; result is then the answer.
bool HandleLookMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

}  // namespace client_dialog

// A client dialog over the theme window template.
template <class T, class I>
class CClientDialog : public CThemeWindow<T, I> {
  public:
    CClientDialog() {
        this->SetWidth(kWidth);
        this->SetHeight(kMinimumHeight);
        // Sized to its rows: nothing to drag, maximise or minimise.
        this->SetResizeMode(ResizeModeType::NoResize);
    }

  protected:
    static constexpr int kWidth = 420;
    static constexpr int kMinimumHeight = 140;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        LRESULT result = 0;
        if (client_dialog::HandleLookMessage(message, wParam, lParam, result)) {
            return result;
        }
        if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
            const UINT id = LOWORD(wParam);
            if (id == client_dialog::kOkId) {
                this->OnOK();
                return 0;
            }
            if (id == client_dialog::kCancelId) {
                this->OnCancel();
                return 0;
            }
        }
        if (message == WM_SIZE) {
            m_rows.Layout(LOWORD(lParam), HIWORD(lParam));
        }
        return CThemeWindowBase::WindowProc(message, wParam, lParam);
    }

    // Sizes the window to its rows once they are added.
    void FitToRows() {
        HWND window = this->GetSafeHwnd();
        RECT frame{0, 0, kWidth, std::max(m_rows.Height(), kMinimumHeight)};
        AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE)), FALSE, 0);
        SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                     SWP_NOMOVE | SWP_NOZORDER);
        RECT client;
        GetClientRect(window, &client);
        m_rows.Layout(client.right, client.bottom);
    }

    // Shows the dialog modally, or confirms it at once in an unattended run.
    bool RunModal() {
        if (client_dialog::IsUnattended()) {
            this->Show();
            this->SetDialogResult(1);
            return true;
        }
        this->SetDialogResult(0);
        return this->ShowDialog();
    }

    client_dialog::CControlRows m_rows;
};
