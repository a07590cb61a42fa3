#pragma once
#include <cstring>

#include "frame/model/theme_event.h"
#include "platform/window/win32.h"

// A row of a list control was acted on; the name is the list's. Delivered at once, while the list
// waits. A handler that acts on it marks it handled.
class CThemeEvent_ListCtrl : public IThemeEvent {
  public:
    static constexpr int kDoubleClick = 1001;
    static constexpr int kRightClick = 1004;

    CThemeEvent_ListCtrl(int code, int row) {
        SetEventType("CThemeEvent_ListCtrl");
        SetParam1(code);
        SetParam2(row);
    }
    int GetCode() { return GetParam1(); }
    // -1 when the action was on no row.
    int GetRow() { return GetParam2(); }
    bool IsHandled() const { return m_handled; }
    void SetHandled() { m_handled = true; }

  private:
    bool m_handled = false;
};

// A list control in virtual mode asks for one cell. The request is the list view's own and is valid
// only while the event is delivered; the name is the list's.
class CThemeEvent_ListCtrl_AddData : public IThemeEvent {
  public:
    explicit CThemeEvent_ListCtrl_AddData(NMLVDISPINFOA* request) : m_request(request) {
        SetEventType("CThemeEvent_ListCtrl_AddData");
    }
    NMLVDISPINFOA* GetRequest() { return m_request; }
    int GetRow() { return m_request->item.iItem; }
    int GetColumn() { return m_request->item.iSubItem; }
    bool WantsText() { return (m_request->item.mask & LVIF_TEXT) != 0 && m_request->item.pszText != nullptr; }
    // Copies text into the request's buffer, cut to fit with its terminating zero; a double-byte
    // character of the client's code page that does not fit whole is left out whole.
    void SetCellText(const char* text) {
        if (!WantsText() || m_request->item.cchTextMax <= 0) {
            return;
        }
        constexpr UINT kClientCodePage = 936;
        const std::size_t room = static_cast<std::size_t>(m_request->item.cchTextMax) - 1;
        const std::size_t length = text != nullptr ? std::strlen(text) : 0;
        std::size_t copied = 0;
        while (copied < length) {
            const bool pair = IsDBCSLeadByteEx(kClientCodePage, static_cast<BYTE>(text[copied])) != FALSE &&
                              copied + 1 < length;
            const std::size_t next = copied + (pair ? 2 : 1);
            if (next > room) {
                break;
            }
            copied = next;
        }
        if (copied > 0) {
            std::memcpy(m_request->item.pszText, text, copied);
        }
        m_request->item.pszText[copied] = '\0';
    }

  private:
    NMLVDISPINFOA* m_request;
};
