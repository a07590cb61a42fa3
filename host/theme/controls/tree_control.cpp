#include "host/theme/controls/tree_control.h"

#include <commctrl.h>

#include "host/theme/dark_theme.h"
#include "platform/theme/theme_events.h"

namespace {
constexpr DWORD kTreeStyle = WS_CHILD | WS_TABSTOP | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT |
                             TVS_SHOWSELALWAYS | TVS_FULLROWSELECT;
constexpr UINT kTreeId = 0xE200;
}  // namespace

bool CThemeTreeCtrl::CreateControl(CWnd& parent) {
    if (!CTreeCtrl::Create(kTreeStyle, CRect(0, 0, 0, 0), &parent, kTreeId)) {
        return false;
    }
    SendMessage(TVM_SETLINECOLOR, 0, static_cast<LPARAM>(dark_theme::kBorder));
    return true;
}

void CThemeTreeCtrl::OnEnabledChanged(bool enabled) {
    SendMessage(TVM_SETBKCOLOR, 0, static_cast<LPARAM>(enabled ? dark_theme::kSurface : dark_theme::kWindow));
    SendMessage(TVM_SETTEXTCOLOR, 0,
                static_cast<LPARAM>(enabled ? dark_theme::kText : dark_theme::kTextDisabled));
    Invalidate(FALSE);
}

void CThemeTreeCtrl::Setup(int styles, int extendedStyles) {
    if (GetSafeHwnd() == nullptr) {
        return;
    }
    ModifyStyle(0, static_cast<DWORD>(styles));
    if (extendedStyles != 0) {
        SendMessage(TVM_SETEXTENDEDSTYLE, static_cast<WPARAM>(extendedStyles), extendedStyles);
    }
}

HTREEITEM CThemeTreeCtrl::InsertItem(const char* text, int image, int selectedImage, HTREEITEM parent,
                                     HTREEITEM after) {
    if (GetSafeHwnd() == nullptr) {
        return nullptr;
    }
    HTREEITEM item =
        CTreeCtrl::InsertItem(text != nullptr ? text : "", image, selectedImage,
                              parent != nullptr ? parent : TVI_ROOT, after != nullptr ? after : TVI_LAST);
    if (item != nullptr) {
        SetItemData(item, m_records.size());
        m_records.push_back({item});
    }
    return item;
}

const CThemeTreeCtrl::SItemRecord* CThemeTreeCtrl::RecordOf(LPARAM data) const {
    const auto index = static_cast<size_t>(data);
    return index < m_records.size() ? &m_records[index] : nullptr;
}

int CThemeTreeCtrl::DeleteAllItems() {
    m_records.clear();
    return GetSafeHwnd() != nullptr && CTreeCtrl::DeleteAllItems() ? 1 : 0;
}

HTREEITEM CThemeTreeCtrl::GetSelectedItem() {
    return GetSafeHwnd() != nullptr ? CTreeCtrl::GetSelectedItem() : nullptr;
}

int CThemeTreeCtrl::SelectItem(HTREEITEM item) {
    return GetSafeHwnd() != nullptr && CTreeCtrl::SelectItem(item) ? 1 : 0;
}

void CThemeTreeCtrl::SetItemColor(HTREEITEM item, COLORREF colour) {
    if (GetSafeHwnd() == nullptr || item == nullptr) {
        return;
    }
    const auto index = static_cast<size_t>(GetItemData(item));
    if (index < m_records.size() && m_records[index].item == item) {
        m_records[index].colour = colour;
        m_records[index].coloured = true;
        Invalidate(FALSE);
    }
}

int CALLBACK CThemeTreeCtrl::CompareItems(LPARAM first, LPARAM second, LPARAM self) {
    const auto* tree = reinterpret_cast<CThemeTreeCtrl*>(self);
    const SItemRecord* firstRecord = tree->RecordOf(first);
    const SItemRecord* secondRecord = tree->RecordOf(second);
    if (firstRecord == nullptr || secondRecord == nullptr) {
        return 0;
    }
    IThemeSortInterface* sorter = tree->m_sorter;
    HTREEITEM a = firstRecord->item;
    HTREEITEM b = secondRecord->item;
    if (sorter->Compare(a, b) != 0) {
        return 1;
    }
    return sorter->Compare(b, a) != 0 ? -1 : 0;
}

int CThemeTreeCtrl::SortChildren(HTREEITEM item) {
    if (GetSafeHwnd() == nullptr || m_sorter == nullptr) {
        return 0;
    }
    TVSORTCB sort{};
    sort.hParent = item != nullptr ? item : TVI_ROOT;
    sort.lpfnCompare = CompareItems;
    sort.lParam = reinterpret_cast<LPARAM>(this);
    return SendMessage(TVM_SORTCHILDRENCB, 0, reinterpret_cast<LPARAM>(&sort)) != 0 ? 1 : 0;
}

// A right click works on the item under the mouse, which the tree view itself only highlights.
void CThemeTreeCtrl::SelectItemAtMouse() {
    POINT at{};
    GetCursorPos(&at);
    ::ScreenToClient(GetSafeHwnd(), &at);
    TVHITTESTINFO hit{};
    hit.pt = at;
    const auto item = reinterpret_cast<HTREEITEM>(
        ::SendMessageA(GetSafeHwnd(), TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    if (item != nullptr && (hit.flags & TVHT_ONITEM) != 0) {
        SelectItem(item);
    }
}

void CThemeTreeCtrl::RaiseMouseEvent(int code) {
    CThemeEventMouse event;
    event.SetName(GetName());
    event.SetSender(Sender());
    event.SetParam1(code);
    RaiseEvent(&event);
}

bool CThemeTreeCtrl::OnReflectedNotify(NMHDR* header, LRESULT& result) {
    switch (header->code) {
        case NM_DBLCLK:
            RaiseMouseEvent(CThemeEventMouse::kDoubleClick);
            result = 0;
            return false;  // the tree still expands or collapses the item
        case TVN_ITEMEXPANDINGA:
        case TVN_ITEMEXPANDINGW: {
            const auto* change = reinterpret_cast<NMTREEVIEWA*>(header);
            if ((change->action & TVE_EXPAND) != 0) {
                CThemeEventTreeExpanding event(change->itemNew.hItem);
                event.SetName(GetName());
                event.SetSender(Sender());
                RaiseEvent(&event);
            }
            result = FALSE;  // the item opens
            return true;
        }
        case NM_RCLICK:
            SelectItemAtMouse();
            RaiseMouseEvent(CThemeEventMouse::kRightClick);
            result = 0;
            return true;
        case NM_CUSTOMDRAW: {
            auto* draw = reinterpret_cast<NMTVCUSTOMDRAW*>(header);
            if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) {
                result = CDRF_NOTIFYITEMDRAW;
                return true;
            }
            if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT) {
                const SItemRecord* record = RecordOf(draw->nmcd.lItemlParam);
                if (::IsWindowEnabled(GetSafeHwnd()) == FALSE) {
                    const bool selected = (draw->nmcd.uItemState & CDIS_SELECTED) != 0;
                    draw->nmcd.uItemState &= ~(CDIS_SELECTED | CDIS_FOCUS);
                    draw->clrTextBk = selected ? dark_theme::kSurfaceHover : dark_theme::kWindow;
                    draw->clrText = dark_theme::kTextDisabled;
                } else if ((draw->nmcd.uItemState & CDIS_SELECTED) != 0) {
                    // The accent, focused or not: the tree's own grey without focus is light.
                    draw->clrTextBk = dark_theme::kAccentPressed;
                    draw->clrText = dark_theme::kText;
                } else if (record != nullptr && record->coloured) {
                    draw->clrText = record->colour;
                }
                result = CDRF_DODEFAULT;
                return true;
            }
            return false;
        }
        default:
            return false;
    }
}
