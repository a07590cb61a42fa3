/*
 * Paints two report-style list views, and their column headers, in the theme's dark colours. The
 * header is a child of the list, so its notifications arrive in WindowProc and go to
 * DrawDarkHeader; the list's own come back through OnReflectedNotify. CThemeListCtrl turns clicks
 * and text requests into theme events. CUserXListCtrl keeps colours, font and row height in
 * members: most setters store a value and call ApplyLook, which waits for the window, and
 * CreateControl calls it again for whatever was set earlier.
 */
#include "host/theme/controls/list_controls.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>

#include "host/theme/dark_theme.h"
#include "host/theme/device_context.h"
#include "platform/theme/list_ctrl_events.h"

namespace {
// LVS_SHOWSELALWAYS keeps the selection shown while another window has the focus.
constexpr DWORD kListStyle =
    WS_CHILD | WS_TABSTOP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | LVS_REPORT | LVS_SHOWSELALWAYS;
constexpr DWORD kListExtendedStyle = LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER;
constexpr UINT kListId = 0xE100;

// The row index an activation notification names, -1 for none.
int ActivatedRow(NMHDR* header) {
    return reinterpret_cast<NMITEMACTIVATE*>(header)->iItem;
}

// The image-list calls, looked up by name: the sanitizer build cannot link them by ordinal.
struct SImageLists {
    using Create = HIMAGELIST(WINAPI*)(int, int, UINT, int, int);
    using Destroy = BOOL(WINAPI*)(HIMAGELIST);
    Create create = nullptr;
    Destroy destroy = nullptr;
};

// The lookup runs once and its outcome is kept, even when it finds nothing. GetModuleHandleA does
// not load the library, so the first call belongs after the list view exists, as in ApplyLook.
const SImageLists& ImageLists() {
    static const SImageLists lists = [] {
        SImageLists found;
        if (HMODULE library = GetModuleHandleA("comctl32.dll")) {
            found.create = reinterpret_cast<SImageLists::Create>(
                reinterpret_cast<void*>(GetProcAddress(library, "ImageList_Create")));
            found.destroy = reinterpret_cast<SImageLists::Destroy>(
                reinterpret_cast<void*>(GetProcAddress(library, "ImageList_Destroy")));
        }
        return found;
    }();
    return lists;
}

// A selected row shows the theme's accent, focused or not; the list's own grey for a list without focus
// would be light on the dark surface.
// A disabled list keeps its selection visible but quiet.
void DarkSelection(NMLVCUSTOMDRAW* draw, bool enabled) {
    if ((draw->nmcd.uItemState & CDIS_SELECTED) != 0) {
        // With the selected flag left on, the list would use the system's highlight colours in
        // place of the two set below.
        draw->nmcd.uItemState &= ~(CDIS_SELECTED | CDIS_FOCUS);
        draw->clrTextBk = enabled ? dark_theme::kAccentPressed : dark_theme::kSurfaceHover;
        draw->clrText = enabled ? dark_theme::kText : dark_theme::kTextDisabled;
    }
}

bool RowSelected(CListCtrl& list, int row) {
    return list.SendMessage(LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_SELECTED) != 0;
}

// Lines between rows and columns in the theme's border colour, over what the list painted.
void DrawGridLines(CListCtrl& list, HDC dc) {
    RECT client;
    list.GetClientRect(&client);
    const int count = list.GetItemCount();
    const int first = list.GetTopIndex();
    // GetCountPerPage counts rows that fit completely; the extra one covers a row cut off at the
    // bottom. With row 10 on top, 8 full rows and 50 in all, last is 19 and rows 10 to 18 get a
    // line.
    const int last = std::min(count, first + list.GetCountPerPage() + 1);
    RECT row{};
    int top = client.top;
    for (int i = first; i < last; ++i) {
        if (list.GetItemRect(i, &row, LVIR_BOUNDS)) {
            if (i == first) {
                // Column lines start at the first visible row, below the header.
                top = row.top;
            }
            FillSolid(dc, CRect(row.left, row.bottom - 1, row.right, row.bottom), dark_theme::kBorder);
        }
    }
    HWND header = reinterpret_cast<HWND>(list.SendMessage(LVM_GETHEADER));
    const int columns = static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0));
    // After the loop, row holds the last row measured, or zeros when there was none. Scrolled by
    // 30 pixels, its left is -30, so columns 100 and 80 wide get their lines at x = 69 and 149.
    const int scrolled = row.left;  // the rows' left edge moves with horizontal scrolling
    int x = scrolled;
    for (int column = 0; column < columns; ++column) {
        x += list.GetColumnWidth(column);
        FillSolid(dc, CRect(x - 1, top, x, client.bottom), dark_theme::kBorder);
    }
}

// The list has two backgrounds, one for the empty area and one behind the text; both must match or
// the text stands in boxes.
void PaintDark(CListCtrl& list, COLORREF background, COLORREF text) {
    list.SetBkColor(background);
    list.SetTextBkColor(background);
    // The qualified name rules out virtual dispatch. CUserXListCtrl has a SetTextColor of its own,
    // which runs ApplyLook, and that comes back here.
    list.CListCtrl::SetTextColor(text);
}
}  // namespace

// True means the notification was the header's custom draw and result holds the answer to return.
// On false, result is untouched and the caller passes the message on.
bool DrawDarkHeader(CListCtrl& list, NMHDR* notification, COLORREF text, LRESULT& result) {
    HWND header = reinterpret_cast<HWND>(list.SendMessage(LVM_GETHEADER));
    if (notification == nullptr || notification->hwndFrom != header || notification->code != NM_CUSTOMDRAW) {
        return false;
    }
    auto* draw = reinterpret_cast<NMCUSTOMDRAW*>(notification);
    switch (draw->dwDrawStage) {
        case CDDS_PREPAINT:
            // Asks for a call per column and one at the end; without these flags the two cases
            // below would not be reached.
            result = CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT;
            return true;
        case CDDS_ITEMPREPAINT: {
            constexpr int kTextIndent = 6;
            FillSolid(draw->hdc, draw->rc, dark_theme::kSurfaceHover);
            FillSolid(draw->hdc, CRect(draw->rc.right - 1, draw->rc.top, draw->rc.right, draw->rc.bottom),
                      dark_theme::kBorder);
            // Holds 255 characters and the closing zero; a longer heading is cut.
            char caption[256] = {};
            HDITEMA item{};
            item.mask = HDI_TEXT;
            item.pszText = caption;
            item.cchTextMax = sizeof(caption);
            SendMessageA(header, HDM_GETITEMA, draw->dwItemSpec, reinterpret_cast<LPARAM>(&item));
            RECT area = draw->rc;
            area.left += kTextIndent;
            SetBkMode(draw->hdc, TRANSPARENT);
            ::SetTextColor(draw->hdc, text);
            DrawTextA(draw->hdc, caption, -1, &area,
                      DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
            // Everything in the cell is drawn by now, and the system must not paint over it.
            result = CDRF_SKIPDEFAULT;
            return true;
        }
        case CDDS_POSTPAINT: {
            // The strip right of the last column.
            const int count = static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0));
            // Without columns, last.right stays 0 and the whole header is filled. With columns
            // ending at 180 in a header 300 wide, the strip is 180 to 300.
            RECT last{0, 0, 0, 0};
            if (count > 0) {
                SendMessageA(header, HDM_GETITEMRECT, count - 1, reinterpret_cast<LPARAM>(&last));
            }
            RECT client;
            GetClientRect(header, &client);
            client.left = last.right;
            FillSolid(draw->hdc, client, dark_theme::kSurfaceHover);
            result = CDRF_DODEFAULT;
            return true;
        }
        default:
            result = CDRF_DODEFAULT;
            return true;
    }
}

LRESULT CThemeListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (message == WM_NOTIFY &&
        DrawDarkHeader(*this, reinterpret_cast<NMHDR*>(lParam), dark_theme::kText, result)) {
        return result;
    }
    return CListCtrl::WindowProc(message, wParam, lParam);
}

LRESULT CUserXListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // Comes before the drawing check because TRUE is the answer that stops the header from
    // starting a drag.
    if (message == WM_NOTIFY && KeepsColumnWidth(reinterpret_cast<const NMHDR*>(lParam))) {
        return TRUE;
    }
    if (message == WM_NOTIFY &&
        DrawDarkHeader(*this, reinterpret_cast<NMHDR*>(lParam), m_headerTextColour, result)) {
        return result;
    }
    return CListCtrl::WindowProc(message, wParam, lParam);
}

// LVS_OWNERDATA has to be there when the window is created; a list view does not take it on later.
// Such a list stores no texts and asks for them through LVN_GETDISPINFO.
DWORD CThemeListCtrl::ListStyle() {
    return kListStyle | (m_ownerData.Get() ? LVS_OWNERDATA : 0);
}

bool CThemeListCtrl::CreateControl(CWnd& parent) {
    return CListCtrl::Create(ListStyle(), CRect(0, 0, 0, 0), &parent, kListId) != FALSE;
}

void CThemeListCtrl::OnControlCreated() {
    SetExtendedStyle(kListExtendedStyle);
    PaintDark(*this, dark_theme::kSurface, dark_theme::kText);
}

void CThemeListCtrl::OnEnabledChanged(bool enabled) {
    PaintDark(*this, enabled ? dark_theme::kSurface : dark_theme::kWindow,
              enabled ? dark_theme::kText : dark_theme::kTextDisabled);
    Invalidate(FALSE);
}

// A click beside the rows is reported too, with row -1, so handlers need to check the row before
// using it.
void CThemeListCtrl::RaiseRowEvent(int code, int row) {
    CThemeEvent_ListCtrl event(code, row);
    event.SetName(GetName());
    event.SetSender(Sender());
    RaiseEvent(&event);
}

bool CThemeListCtrl::OnReflectedNotify(NMHDR* header, LRESULT& result) {
    switch (header->code) {
        case LVN_GETDISPINFOA: {
            // The list reads the text from this structure when the notification returns, so a
            // handler has to fill it in before RaiseEvent comes back.
            CThemeEvent_ListCtrl_AddData event(reinterpret_cast<NMLVDISPINFOA*>(header));
            event.SetName(GetName());
            event.SetSender(Sender());
            RaiseEvent(&event);
            result = 0;
            return true;
        }
        case NM_DBLCLK:
            RaiseRowEvent(CThemeEvent_ListCtrl::kDoubleClick, ActivatedRow(header));
            result = 0;
            return true;
        case NM_RCLICK:
            RaiseRowEvent(CThemeEvent_ListCtrl::kRightClick, ActivatedRow(header));
            result = 0;
            return true;
        case NM_CUSTOMDRAW: {
            auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(header);
            if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) {
                // Without this answer the list would not ask about single rows, and DarkSelection
                // would not run.
                result = CDRF_NOTIFYITEMDRAW;
            } else if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT) {
                DarkSelection(draw, ::IsWindowEnabled(GetSafeHwnd()) != FALSE);
                result = CDRF_NEWFONT;
            } else {
                result = CDRF_DODEFAULT;
            }
            return true;
        }
        default:
            return false;
    }
}

bool CUserXListCtrl::CreateControl(CWnd& parent) {
    if (!CListCtrl::Create(kListStyle, CRect(0, 0, 0, 0), &parent, kListId)) {
        return false;
    }
    SetExtendedStyle(kListExtendedStyle);
    // Applies what the setters stored while there was no window.
    ApplyLook();
    return true;
}

int CUserXListCtrl::InsertColumn(int column, const char* heading, int format, int width, int subItem) {
    return CListCtrl::InsertColumn(column, heading, format, width, subItem);
}

int CUserXListCtrl::InsertItem(int row, const char* text) {
    return CListCtrl::InsertItem(row, text);
}

int CUserXListCtrl::SetItemText(int row, int column, const char* text) {
    return CListCtrl::SetItemText(row, column, text) ? 1 : 0;
}

void CUserXListCtrl::SetCellColor(int column, int row, COLORREF colour) {
    // The arguments come as column and row, but the key is row first, as in CellColour:
    // SetCellColor(2, 5, c) colours row 5, column 2. The key is a position, and InsertItem does
    // not shift it.
    m_cellColours[{row, column}] = colour;
    if (GetSafeHwnd() != nullptr) {
        RedrawItems(row, row);
    }
}

COLORREF CUserXListCtrl::CellColour(int row, int column) const {
    const auto found = m_cellColours.find({row, column});
    return found != m_cellColours.end() ? found->second : m_textColour;
}

bool CUserXListCtrl::CellEnabled(int row, int column) const {
    const auto cell = m_cellEnabled.find({row, column});
    // A cell that was never set counts as enabled.
    return cell == m_cellEnabled.end() || cell->second;
}

void CUserXListCtrl::SetRowHeightFactor(double factor) {
    // Zero, a negative factor and NaN all fall back to 1.0.
    m_rowHeightFactor = factor > 0 ? factor : 1.0;
    ApplyLook();
}

void CUserXListCtrl::SetFontHeight(int height, int bold) {
    m_fontHeight = height;
    m_bold = bold != 0;
    ApplyLook();
}

void CUserXListCtrl::SetTextColor(COLORREF colour) {
    m_textColour = colour;
    ApplyLook();
}

void CUserXListCtrl::SetHeaderTextColor(COLORREF colour) {
    // The header reads this colour each time it paints, so ApplyLook has no part in it.
    m_headerTextColour = colour;
}

void CUserXListCtrl::SetBackgroundRgb(int red, int green, int blue, int gridLines) {
    m_background = RGB(red, green, blue);
    m_gridLines = gridLines != 0;
    ApplyLook();
}

// The system's header keeps its own height; the value is taken for callers that lay out around it.
void CUserXListCtrl::SetHeaderHeight(int height) {
    m_headerHeight = height;
}

// Columns are resizable unless listed here; repeating a call changes nothing.
void CUserXListCtrl::SetColumnResizable(int column, int resizable) {
    if (resizable != 0) {
        m_fixedColumns.erase(column);
    } else {
        m_fixedColumns.insert(column);
    }
}

// The header asks before a divider is dragged or double-clicked; TRUE keeps a fixed column's width.
bool CUserXListCtrl::KeepsColumnWidth(const NMHDR* header) const {
    // Both the ANSI and the wide codes are listed, since the header may send either form. The
    // column index sits at the same place in both structures.
    switch (header->code) {
        case HDN_BEGINTRACKA:
        case HDN_BEGINTRACKW:
        case HDN_DIVIDERDBLCLICKA:
        case HDN_DIVIDERDBLCLICKW:
            return m_fixedColumns.count(reinterpret_cast<const NMHEADERA*>(header)->iItem) != 0;
        default:
            return false;
    }
}

void CUserXListCtrl::SetCellEnabled(int row, int column, int enabled) {
    m_cellEnabled[{row, column}] = enabled != 0;
}

// Brings colours, font and row height in line with the members, and can be called any number of
// times. The font comes before the row height, which is worked out from it.
void CUserXListCtrl::ApplyLook() {
    if (GetSafeHwnd() == nullptr) {
        return;
    }
    const bool enabled = ::IsWindowEnabled(GetSafeHwnd()) != FALSE;
    PaintDark(*this, enabled ? m_background : dark_theme::kWindow,
              enabled ? m_textColour : dark_theme::kTextDisabled);
    // The system's grid lines are light whatever the list's colours; the list draws its own.
    SetExtendedStyle(kListExtendedStyle);
    Invalidate(FALSE);
    LOGFONTA look{};
    GetObjectA(CThemeResourceMgr::GetThemeResourceMgr()->GetDefaultFont(m_fontHeight), sizeof(look), &look);
    look.lfWeight = m_bold ? FW_BOLD : FW_NORMAL;
    // Built in a local first, so that a failed creation leaves the old font in use. WM_SETFONT
    // does not pass on ownership: m_font has to keep the handle for as long as the list draws with
    // it.
    CFont font;
    if (font.CreateFontIndirect(&look)) {
        m_font.DeleteObject();
        m_font.Attach(font.Detach());
        SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(static_cast<HFONT>(m_font)), TRUE);
    }
    // A list view's rows are as tall as its small images: an empty image list of the wanted height.
    const int rowHeight = static_cast<int>(std::lround(std::abs(look.lfHeight) * m_rowHeightFactor));
    const SImageLists& lists = ImageLists();
    if (lists.create == nullptr || lists.destroy == nullptr) {
        return;
    }
    HIMAGELIST spacer = lists.create(1, rowHeight > 0 ? rowHeight : 1, ILC_COLOR, 0, 0);
    HIMAGELIST previous = reinterpret_cast<HIMAGELIST>(
        SendMessage(LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(spacer)));
    // The list hands back the image list it used before, and without this each call would leave
    // one behind. The last one goes with the window, because the style lacks LVS_SHAREIMAGELISTS.
    if (previous != nullptr) {
        lists.destroy(previous);
    }
}

bool CUserXListCtrl::OnReflectedNotify(NMHDR* header, LRESULT& result) {
    if (header->code != NM_CUSTOMDRAW) {
        return false;
    }
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(header);
    switch (draw->nmcd.dwDrawStage) {
        case CDDS_PREPAINT:
            // The stages open one another: this answer brings the row stage, whose answer brings
            // the cell stage. The final stage is requested when grid lines are on, and runs after
            // the rows so that they do not cover the lines.
            result = CDRF_NOTIFYITEMDRAW | (m_gridLines ? CDRF_NOTIFYPOSTPAINT : 0);
            return true;
        case CDDS_POSTPAINT:
            DrawGridLines(*this, draw->nmcd.hdc);
            result = CDRF_DODEFAULT;
            return true;
        case CDDS_ITEMPREPAINT:
            result = CDRF_NOTIFYSUBITEMDRAW;
            return true;
        case CDDS_ITEMPREPAINT | CDDS_SUBITEM: {
            const int row = static_cast<int>(draw->nmcd.dwItemSpec);
            const int column = draw->iSubItem;
            const bool enabled = ::IsWindowEnabled(GetSafeHwnd()) != FALSE;
            // A disabled list shows no selection here, unlike the one DarkSelection paints.
            const bool selected = enabled && RowSelected(*this, row);
            const COLORREF background = selected  ? dark_theme::kAccentPressed
                                        : enabled ? m_background
                                                  : dark_theme::kWindow;
            // Cleared so that the list keeps the colours set below. Both are set for each cell, so
            // none carries over from its neighbour; a selected row changes the background, while a
            // cell's own text colour stays.
            draw->nmcd.uItemState &= ~(CDIS_SELECTED | CDIS_FOCUS);
            draw->clrTextBk = background;
            // A cell that is off shows no text: drawn in its background colour.
            draw->clrText = !CellEnabled(row, column) ? background
                            : enabled                 ? CellColour(row, column)
                                                      : dark_theme::kTextDisabled;
            result = CDRF_NEWFONT;
            return true;
        }
        default:
            result = CDRF_DODEFAULT;
            return true;
    }
}
