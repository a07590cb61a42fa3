#include "host/theme/controls/context_menu.h"

#include <utility>

#include "host/theme/theme_string.h"
#include "platform/window/menu.h"

namespace {

constexpr char kItemSeparator = ',';
constexpr char kNameSeparator = '=';
constexpr char kLanguageTextMark = '@';
// Menu commands are the item's place plus this, so that 0 stays "nothing chosen".
constexpr UINT kFirstCommand = 1;

CString ItemText(const CString& written) {
    if (!written.IsEmpty() && written[0] == kLanguageTextMark) {
        const CString key = written.Mid(1);
        return HostLanguageText(key, key);
    }
    return written;
}

}  // namespace

CContextMenu::CContextMenu(const CString& description, HWND window, Raise raise)
    : m_window(window), m_raise(std::move(raise)) {
    int start = 0;
    while (start < description.GetLength()) {
        int end = description.Find(kItemSeparator, start);
        if (end < 0) {
            end = description.GetLength();
        }
        CString entry = description.Mid(start, end - start);
        entry.Trim();
        start = end + 1;
        const int split = entry.Find(kNameSeparator);
        CString name = split < 0 ? entry : entry.Left(split);
        name.Trim();
        if (name.IsEmpty()) {
            continue;
        }
        CString text = split < 0 ? name : entry.Mid(split + 1);
        text.Trim();
        m_items.push_back({name, ItemText(text)});
    }
}

void CContextMenu::Open(int /*how*/) {
    // The only way a list asks for its menu is at the mouse.
    if (m_items.empty()) {
        return;
    }
    CMenu menu;
    menu.CreatePopupMenu();
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        menu.AppendMenu(MF_STRING, kFirstCommand + i, m_items[i].text);
    }
    POINT at{};
    GetCursorPos(&at);
    // TrackPopupMenu needs its owner in the foreground, or the menu does not close when clicked away.
    SetForegroundWindow(m_window);
    const UINT chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0,
                                       m_window, nullptr);
    if (chosen >= kFirstCommand && chosen < kFirstCommand + m_items.size() && m_raise) {
        m_raise(m_items[chosen - kFirstCommand].name);
    }
}
