#include "host/client/client_dialog.h"

#include <algorithm>
#include <atomic>

#include "host/client/client_look.h"

namespace client_dialog {

namespace {

std::atomic<bool> s_unattended{false};

constexpr int kRowHeight = 24;
constexpr int kMargin = 12;
constexpr int kButtonWidth = 96;

HWND MakeControl(HWND dialog, const char* windowClass, const CString& text, DWORD style, UINT id) {
    HWND control = CreateWindowExA(0, windowClass, text.GetString(), WS_CHILD | WS_VISIBLE | style, 0, 0, 10,
                                   10, dialog, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                                   GetModuleHandleA(nullptr), nullptr);
    client_look::UseFont(control);
    return control;
}

}  // namespace

void SetUnattended(bool unattended) {
    s_unattended = unattended;
}

bool IsUnattended() {
    return s_unattended;
}

HWND CControlRows::AddText(HWND dialog, const CString& text, int lines) {
    HWND control =
        MakeControl(dialog, "STATIC", text, SS_LEFT | SS_NOPREFIX | (lines == 1 ? SS_ENDELLIPSIS : 0), 0);
    m_rows.push_back({control, lines});
    return control;
}

HWND CControlRows::AddCheck(HWND dialog, UINT id, const CString& text, bool checked, int columns) {
    HWND control = MakeControl(dialog, "BUTTON", text, BS_AUTOCHECKBOX | WS_TABSTOP, id);
    SendMessageA(control, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    m_rows.push_back({control, 1, std::max(columns, 1)});
    return control;
}

HWND CControlRows::AddEdit(HWND dialog, UINT id, const CString& text) {
    HWND control = MakeControl(dialog, "EDIT", text, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, id);
    m_rows.push_back({control, 1});
    return control;
}

HWND CControlRows::AddProgress(HWND dialog) {
    HWND control = MakeControl(dialog, PROGRESS_CLASSA, "", PBS_SMOOTH, 0);
    SendMessageA(control, PBM_SETRANGE32, 0, 100);
    SendMessageA(control, PBM_SETBARCOLOR, 0, static_cast<LPARAM>(client_look::kAccent));
    SendMessageA(control, PBM_SETBKCOLOR, 0, static_cast<LPARAM>(client_look::kSurface));
    m_rows.push_back({control, 1});
    return control;
}

HWND CControlRows::AddButton(HWND dialog, UINT id, const CString& text) {
    HWND control = MakeControl(dialog, "BUTTON", text, BS_OWNERDRAW | WS_TABSTOP, id);
    m_buttons.push_back(control);
    return control;
}

template <class Place>
int CControlRows::WalkRows(Place place) const {
    int y = kMargin;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const SRow& row = m_rows[i];
        // The column among the controls before it that share its rows.
        size_t column = 0;
        while (column < i && m_rows[i - column - 1].columns == row.columns && row.columns > 1) {
            ++column;
        }
        column %= static_cast<size_t>(row.columns);
        place(row.control, static_cast<int>(column), row.columns, y, row.lines);
        const bool rowEnds = i + 1 == m_rows.size() || m_rows[i + 1].columns != row.columns ||
                             column + 1 == static_cast<size_t>(row.columns);
        if (rowEnds) {
            y += row.lines * kRowHeight;
        }
    }
    return y;
}

int CControlRows::Height() const {
    int height = WalkRows([](HWND, int, int, int, int) {});
    if (!m_buttons.empty()) {
        height += kMargin + client_look::kButtonHeight;
    }
    return height + kMargin;
}

void CControlRows::Layout(int width, int height) const {
    const int inner = std::max(0, width - 2 * kMargin);
    WalkRows([&](HWND control, int column, int columns, int top, int lines) {
        const int left = kMargin + inner * column / columns;
        const int right = kMargin + inner * (column + 1) / columns;
        MoveWindow(control, left, top, right - left, lines * kRowHeight - 4, TRUE);
    });
    int x = width - kMargin;
    for (HWND button : m_buttons) {
        x -= kButtonWidth;
        MoveWindow(button, x, height - kMargin - client_look::kButtonHeight, kButtonWidth,
                   client_look::kButtonHeight, TRUE);
        x -= client_look::kGap;
    }
}

CString CControlRows::TextOf(HWND control) {
    const int length = GetWindowTextLengthA(control);
    CString text;
    if (length > 0) {
        std::vector<char> buffer(static_cast<size_t>(length) + 1);
        GetWindowTextA(control, buffer.data(), length + 1);
        text = buffer.data();
    }
    return text;
}

bool CControlRows::IsChecked(HWND control) {
    return SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

bool HandleLookMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN: {
            HDC dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, client_look::kText);
            SetBkColor(dc, client_look::kWindow);
            result = reinterpret_cast<LRESULT>(client_look::WindowBrush());
            return true;
        }
        case WM_CTLCOLOREDIT: {
            HDC dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, client_look::kText);
            SetBkColor(dc, client_look::kSurface);
            result = reinterpret_cast<LRESULT>(client_look::SurfaceBrush());
            return true;
        }
        case WM_DRAWITEM:
            client_look::DrawButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            result = TRUE;
            return true;
        default:
            (void)lParam;
            return false;
    }
}

}  // namespace client_dialog
