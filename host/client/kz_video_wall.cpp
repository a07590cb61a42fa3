/*
 * Arranges a square grid of video cells in a child view below a row of layout buttons, paints
 * their frames, titles and placeholders, and passes clicks and commands on to observers and one
 * listener. The outer window procedure serves resizing and the tool bar; the inner one serves
 * painting, presses on cells and the mask tools. Most state changes end in Refresh(), which puts
 * the mask tools in place and invalidates the view. Create() has to run before anything can be
 * shown, because the layout methods return at once while their window is missing.
 */
#include "host/client/kz_video_wall.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "host/client/client_look.h"
#include "host/client/client_text.h"
#include "host/theme/controls/text_block.h"

namespace {

constexpr UINT kViewId = 1;
// The button's place in the row is added to this, so the layout buttons have ids 10 to 13;
// WM_COMMAND subtracts it again to index kLayoutButtons.
constexpr UINT kFirstButtonId = 10;
constexpr int kButtonWidth = 48;
constexpr int kWideButtonWidth = 110;
// Used both for the bar PaintView draws and for the tool buttons lying over it, so the two keep
// the same height.
constexpr int kTitleBarHeight = 20;

struct SLayoutButton {
    const char* layout;
    const char* text;
    int windows;
};

// The largest grid has to stay last: SetWindowCount takes its upper limit from back().
constexpr std::array kLayoutButtons{
    SLayoutButton{"Layout_1", "1", 1},
    SLayoutButton{"Layout_4", "4", 4},
    SLayoutButton{"Layout_9", "9", 9},
    SLayoutButton{"Layout_16", "16", 16},
};
// The id after the last layout button, here 14. Create reaches the same number by running its loop
// one step past the table.
constexpr UINT kFullWindowButtonId = kFirstButtonId + kLayoutButtons.size();

// The mask tools on each video window's title bar, by the tool-bar names the page answers to.
struct SMaskTool {
    const char* button;
    const char* textKey;
    const char* text;
    // What the tool says in a window too narrow for the full caption.
    const char* shortTextKey;
    const char* shortText;
};

// The order is the order from left to right, and a tool's place here is part of its button's
// index: window times the table's size, plus tool.
constexpr std::array kMaskTools{
    SMaskTool{"VideoToolBar_Mosaics", "Client_MaskGrid", "马赛克网格", "Client_MaskGridShort", "网格"},
    SMaskTool{"VideoToolBar_PopMosaics", "Client_MaskTools", "马赛克工具", "Client_MaskToolsShort", "工具"},
};
// These buttons are children of the view, so their commands reach the view's procedure and not the
// wall's. Sixteen windows with two tools each take ids 100 to 131.
constexpr UINT kFirstMaskToolId = 100;
// Room around a tool's caption, and between the tools.
constexpr int kMaskToolPadding = 8;
constexpr int kMaskToolSpacing = 1;
// The pictures write their channel number in the top-left corner, bold, a ninth of their height tall
// and at least 8 pixels; the tools start to the right of it.
constexpr int kChannelNumberHeightShare = 9;
constexpr int kSmallestChannelNumberHeight = 8;
// Measured in place of the real number, so the tools start at the same offset in every cell.
constexpr char kWidestChannelNumber[] = "CH00";
constexpr char kChannelNumberFace[] = "Tahoma";

// Puts the previous font back before returning, which lets the caller delete its own font
// afterwards.
int TextWidth(HDC dc, HFONT font, const CString& text) {
    const HGDIOBJ previous = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32A(dc, text.GetString(), text.GetLength(), &size);
    SelectObject(dc, previous);
    return size.cx;
}

// The width the channel number takes in a window of that height, with the margin before it.
int ChannelNumberReserve(HDC dc, int cellHeight) {
    // A cell 270 pixels high gives 30; one of 60 would give 6 and is raised to 8.
    const int height = std::max(cellHeight / kChannelNumberHeightShare, kSmallestChannelNumberHeight);
    // The negative height asks for the height of the characters themselves, without the internal
    // leading a positive one would include.
    const HFONT font =
        CreateFontA(-height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH, kChannelNumberFace);
    const int width = TextWidth(dc, font, kWidestChannelNumber);
    DeleteObject(font);
    return width + client_look::kGap;
}

// Size of the buffer for reading a button's present text, terminator included. A caption over 63
// bytes would be read back cut, never match, and be set again on each layout.
constexpr int kLongestToolCaption = 64;

// The tools' captions, full and short, and the widths they take in the client's font.
struct SToolCaptions {
    std::array<CString, kMaskTools.size()> fullTexts;
    std::array<CString, kMaskTools.size()> shortTexts;
    std::array<int, kMaskTools.size()> fullWidths{};
    std::array<int, kMaskTools.size()> shortWidths{};
    // Sums of the widths with their padding; the spacing between tools is not included and is
    // added where the room is compared.
    int fullWidth = 0;
    int shortWidth = 0;
    int numberReserve = 0;
};

// Looks the texts up and measures them anew on each call, so nothing has to be reset when a text
// or the cell height changes. The cell height matters only for the channel number's reserve.
SToolCaptions MeasureToolCaptions(HWND view, int cellHeight) {
    SToolCaptions captions;
    HDC dc = GetDC(view);
    for (size_t tool = 0; tool < kMaskTools.size(); ++tool) {
        captions.fullTexts[tool] = ClientText(kMaskTools[tool].textKey, kMaskTools[tool].text);
        captions.shortTexts[tool] = ClientText(kMaskTools[tool].shortTextKey, kMaskTools[tool].shortText);
        captions.fullWidths[tool] =
            TextWidth(dc, client_look::Font(), captions.fullTexts[tool]) + 2 * kMaskToolPadding;
        captions.shortWidths[tool] =
            TextWidth(dc, client_look::Font(), captions.shortTexts[tool]) + 2 * kMaskToolPadding;
        captions.fullWidth += captions.fullWidths[tool];
        captions.shortWidth += captions.shortWidths[tool];
    }
    captions.numberReserve = ChannelNumberReserve(dc, cellHeight);
    ReleaseDC(view, dc);
    return captions;
}
// Asks the view to lay its windows' tools over a player's windows made meanwhile.
constexpr UINT kRaiseToolsMessage = WM_APP + 1;

// Reads the window's own style bit. IsWindowVisible would also answer no while a parent is hidden,
// and the tools would then seem out of place.
bool IsShown(HWND window) {
    return (GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE) != 0;
}

// Whether a child window already stands at that place of its parent, shown or hidden as asked.
bool IsPlaced(HWND window, const RECT& place, bool shown) {
    if (IsShown(window) != shown) {
        return false;
    }
    // GetWindowRect answers in screen coordinates, while the wanted place is in the parent's; both
    // corners are mapped before comparing.
    RECT rect{};
    GetWindowRect(window, &rect);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return EqualRect(&rect, &place) != FALSE;
}

}  // namespace

// Both windows are destroyed here, while the members and this class's own procedure still exist
// for the messages that destruction sends. The view goes first because its procedure works through
// the wall.
CKzVideoWall::~CKzVideoWall() {
    m_view.DestroyWindow();
    DestroyWindow();
}

BOOL CKzVideoWall::Create(CWnd* parent, const RECT& rect, UINT id) {
    if (!CWnd::Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect, parent, id)) {
        return FALSE;
    }
    // One pixel is only a placeholder; Layout() gives the view its real size.
    if (!m_view.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, RECT{0, 0, 1, 1}, this,
                       kViewId)) {
        return FALSE;
    }
    // One pass more than there are layouts: the last makes the full-window button.
    for (size_t i = 0; i <= kLayoutButtons.size(); ++i) {
        const bool full = i == kLayoutButtons.size();
        const CString text = full ? ClientText("Sys_FullWindow", "全屏") : CString(kLayoutButtons[i].text);
        HWND button = CreateWindowExA(0, "BUTTON", text.GetString(), WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 0,
                                      0, kButtonWidth, client_look::kButtonHeight, GetSafeHwnd(),
                                      reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kFirstButtonId + i)),
                                      GetModuleHandleA(nullptr), nullptr);
        m_buttons.push_back(button);
    }
    m_toolBarAnchor = TRefPtr<IThemeElement>::Adopt(new CThemeTextBlock());
    // Ties the anchor to the view, which is why ClickMaskTool gives its rectangle in the view's
    // coordinates.
    m_toolBarAnchor->SetElementWnd(&m_view);
    // Starts as a 2 by 2 grid. This comes after the view is made because the mask tools are
    // created as its children.
    SetWindowCount(4);
    return TRUE;
}

// The smallest square that holds the count: 4 gives 2, 9 gives 3, and 5 also gives 3, with places
// left empty. It is at least 1 even before a count is set, so GetCellRect can divide by it.
int CKzVideoWall::Columns() const {
    return std::max(1,
                    static_cast<int>(std::ceil(std::sqrt(static_cast<double>(std::max(m_windowCount, 1))))));
}

// Multiplying before dividing spreads the remainder and makes neighbours share an edge: 1000
// pixels in three columns give 0 to 333, 333 to 666 and 666 to 1000. The column count divides the
// height too, as the grid is square. Without a view the rectangle is empty.
RECT CKzVideoWall::GetCellRect(int index) const {
    RECT view{};
    if (m_view.GetSafeHwnd() != nullptr) {
        m_view.GetClientRect(&view);
    }
    const int columns = Columns();
    const int column = index % columns;
    const int row = index / columns;
    return RECT{view.right * column / columns, view.bottom * row / columns,
                view.right * (column + 1) / columns, view.bottom * (row + 1) / columns};
}

void CKzVideoWall::Layout() {
    if (GetSafeHwnd() == nullptr) {
        return;
    }
    RECT client{};
    GetClientRect(&client);
    // A hidden tool bar takes no height, so the view then fills the whole window.
    const int barHeight = m_showToolBar != 0 ? client_look::kButtonHeight + client_look::kGap : 0;
    int x = client_look::kGap / 2;
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        const int width = i < kLayoutButtons.size() ? kButtonWidth : kWideButtonWidth;
        ::ShowWindow(m_buttons[i], m_showToolBar != 0 ? SW_SHOW : SW_HIDE);
        client_look::PlaceWindow(m_buttons[i], RECT{x, client_look::kGap / 2, x + width,
                                                    client_look::kGap / 2 + client_look::kButtonHeight});
        x += width + client_look::kGap / 2;
    }
    // The bottom is held at or below the bar's edge, so a window shorter than the bar gives a view
    // of no height and not a negative one.
    client_look::PlaceWindow(
        m_view.GetSafeHwnd(),
        RECT{0, barHeight, client.right, std::max(barHeight, static_cast<int>(client.bottom))});
    Refresh();
}

void CKzVideoWall::SetShowToolBar(int on) {
    m_showToolBar = on;
    Layout();
}

void CKzVideoWall::SetFullWindow(int on) {
    // An unchanged value stops here, so the parent and the listener hear of real changes only.
    if (m_fullWindow == on) {
        return;
    }
    // Set before the calls below, so that a parent laying itself out can already read the new
    // state from GetFullWindow().
    m_fullWindow = on;
    if (GetParent() != nullptr) {
        // The message carries no size; it only prompts the parent to lay out its children again.
        GetParent()->SendMessage(WM_SIZE, 0, 0);
    }
    if (m_listener != nullptr) {
        m_listener->OnFullWindowChanged(on);
    }
}

// Null and repeated observers are ignored. The pointers are not owned, so an observer has to live
// as long as the wall may notify it.
void CKzVideoWall::AddObserver(IVideoView_Observer* observer) {
    if (observer != nullptr &&
        std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end()) {
        m_observers.push_back(observer);
    }
}

// Clamps the count to 1 to 16. Shrinking drops the cells past the end with their captions and
// channels, and growing adds empty ones. The selection is pulled back into the grid: index 8 of
// nine windows becomes 3 when four remain.
void CKzVideoWall::SetWindowCount(int count) {
    m_windowCount = std::clamp(count, 1, static_cast<int>(kLayoutButtons.back().windows));
    m_cells.resize(static_cast<size_t>(m_windowCount));
    m_current = std::min(m_current, m_windowCount - 1);
    Refresh();
    // The loop runs over a copy because an observer may add another from its callback, which could
    // move the vector's storage. One added that way is first told at the next notification.
    const std::vector<IVideoView_Observer*> observers = m_observers;
    for (IVideoView_Observer* observer : observers) {
        observer->OnLayoutChanged();
    }
}

// A name that is not in the table leaves the grid as it is.
void CKzVideoWall::SetLayout(CString layout) {
    for (const SLayoutButton& button : kLayoutButtons) {
        if (layout == button.layout) {
            SetWindowCount(button.windows);
        }
    }
}

// Gives -1 both for an index outside the grid and for a window without a channel, so callers need
// just one test.
int CKzVideoWall::GetChannel(int index) {
    return index >= 0 && index < m_windowCount ? m_cells[static_cast<size_t>(index)].channel : -1;
}

// The wall itself acts as the window of every channel shown, so the result tells whether a channel
// is on the wall, not which cell has it. A negative channel never matches, though empty cells hold
// -1.
IKzVideoWindow* CKzVideoWall::GetChannelWindow(int channel) {
    for (const SCell& cell : m_cells) {
        if (channel >= 0 && cell.channel == channel) {
            return this;
        }
    }
    return nullptr;
}

void CKzVideoWall::SetCaption(int index, CString caption) {
    if (index < 0 || index >= m_windowCount) {
        return;
    }
    // A window given a caption shows the channel of its place.
    SCell& cell = m_cells[static_cast<size_t>(index)];
    cell.caption = caption;
    cell.channel = index;
    Refresh();
}

// Frees each cell that shows the channel. The observers are told even when no cell matched.
void CKzVideoWall::CloseChannelWindow(int channel) {
    for (SCell& cell : m_cells) {
        if (channel >= 0 && cell.channel == channel) {
            cell.channel = -1;
            cell.caption.Empty();
        }
    }
    Refresh();
    const std::vector<IVideoView_Observer*> observers = m_observers;
    for (IVideoView_Observer* observer : observers) {
        observer->OnWindowClosed();
    }
}

// Tools already in place are left alone, which keeps frequent calls from flickering. The view is
// not erased, since PaintView covers all of it. Before the view exists this does nothing.
void CKzVideoWall::Refresh() {
    if (m_view.GetSafeHwnd() != nullptr) {
        LayoutWindowTools(EToolOrder::Keep);
        m_view.Invalidate(FALSE);
    }
}

// Empties the cells but keeps their number and the selection; observers are not told.
void CKzVideoWall::Clear() {
    for (SCell& cell : m_cells) {
        cell = SCell{};
    }
    m_frameInfo.Empty();
    Refresh();
}

void CKzVideoWall::SetWindowClass(CString className, int) {
    m_windowClass = className;
}

void CKzVideoWall::SetAspect(int width, int height) {
    m_aspectWidth = width;
    m_aspectHeight = height;
    Refresh();
}

// Either pointer may be null when only one of the values is wanted.
void CKzVideoWall::GetAspect(int* width, int* height) {
    if (width != nullptr) {
        *width = m_aspectWidth;
    }
    if (height != nullptr) {
        *height = m_aspectHeight;
    }
}

// Selecting an empty cell is reported too, with channel -1. The selection is stored first, so
// observers that ask for the current index get the new one.
void CKzVideoWall::ClickCell(int index) {
    if (index < 0 || index >= m_windowCount) {
        return;
    }
    m_current = index;
    Refresh();
    const int channel = GetChannel(index);
    const std::vector<IVideoView_Observer*> observers = m_observers;
    for (IVideoView_Observer* observer : observers) {
        observer->OnChannelSelected(channel);
    }
}

void CKzVideoWall::RunMenuCommand(UINT id) {
    if (m_menu == nullptr || m_listener == nullptr) {
        return;
    }
    // The menu control keeps each item's command text as the item's data.
    MENUITEMINFOA info{};
    // Windows requires the structure's size to be filled in before the call.
    info.cbSize = sizeof info;
    info.fMask = MIIM_DATA;
    // FALSE looks the item up by its command id and not by its position. The item's data has to
    // point at terminated text that is still alive here; items without data are skipped.
    if (GetMenuItemInfoA(m_menu, id, FALSE, &info) && info.dwItemData != 0) {
        m_listener->OnMenuCommand(CString(reinterpret_cast<const char*>(info.dwItemData)));
    }
}

void CKzVideoWall::ClickMaskTool(int index, size_t tool) {
    const int channel = GetChannel(index);
    // Window 3 with tool 1 is button 7. A negative index would wrap here, but its channel is then
    // -1 and the test below returns before the number is used.
    const size_t button = static_cast<size_t>(index) * kMaskTools.size() + tool;
    if (tool >= kMaskTools.size() || channel < 0 || button >= m_maskButtons.size()) {
        return;
    }
    RECT place{};
    ::GetWindowRect(m_maskButtons[button], &place);
    ::MapWindowPoints(nullptr, m_view.GetSafeHwnd(), reinterpret_cast<POINT*>(&place), 2);
    // The anchor is shared by all the tools, so it is moved over the pressed button before
    // observers receive it.
    m_toolBarAnchor->SetElementRect(CRect(place));
    const std::vector<IVideoView_Observer*> observers = m_observers;
    for (IVideoView_Observer* observer : observers) {
        observer->OnToolBarClick(channel, kMaskTools[tool].button, m_toolBarAnchor.Get());
    }
}

// Each window that shows a channel carries the mask tools in its title bar, to the right of the
// channel number. A window too narrow for the captions gets the short ones; one too narrow even for
// those shares what is left between the tools. They lie above the players' windows, which cover the
// view.
void CKzVideoWall::LayoutWindowTools(EToolOrder order) {
    if (m_view.GetSafeHwnd() == nullptr) {
        return;
    }
    const size_t wanted = static_cast<size_t>(m_windowCount) * kMaskTools.size();
    // Buttons are made when first needed and kept when the grid shrinks: going from 16 windows to
    // 4 leaves 32 buttons, of which the loop below hides at least 24. They are created hidden and
    // shown once they have a place.
    while (m_maskButtons.size() < wanted) {
        const UINT id = kFirstMaskToolId + static_cast<UINT>(m_maskButtons.size());
        m_maskButtons.push_back(CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_CLIPSIBLINGS | BS_OWNERDRAW, 0,
                                                0, 1, kTitleBarHeight, m_view.GetSafeHwnd(),
                                                reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                                                GetModuleHandleA(nullptr), nullptr));
        client_look::UseFont(m_maskButtons.back());
    }
    // The first cell starts at the top of the view, so its bottom is also the height of a row.
    const SToolCaptions captions = MeasureToolCaptions(m_view.GetSafeHwnd(), GetCellRect(0).bottom);
    for (size_t i = 0; i < m_maskButtons.size(); ++i) {
        const int index = static_cast<int>(i / kMaskTools.size());
        const size_t tool = i % kMaskTools.size();
        if (index >= m_windowCount || GetChannel(index) < 0) {
            if (IsShown(m_maskButtons[i])) {
                ::ShowWindow(m_maskButtons[i], SW_HIDE);
            }
            continue;
        }
        const RECT cell = GetCellRect(index);
        const int start = cell.left + captions.numberReserve;
        // What remains between the channel number and a gap at the right edge; in a narrow cell
        // this can be negative.
        const int room = static_cast<int>(cell.right) - client_look::kGap - start;
        const int count = static_cast<int>(kMaskTools.size());
        const int spacing = kMaskToolSpacing * (count - 1);
        // With full captions of 140 pixels and 1 of spacing, a room of 150 takes them, while a
        // room of 120 falls back to the short ones.
        const bool full = captions.fullWidth + spacing <= room;
        std::array<int, kMaskTools.size()> widths = full ? captions.fullWidths : captions.shortWidths;
        if (!full && captions.shortWidth + spacing > room) {
            // A room of 51 gives two tools 24 pixels each. Too little room gives 0, which hides
            // the button further down.
            widths.fill(std::max(room / count - kMaskToolSpacing, 0));
        }
        int left = start;
        for (size_t before = 0; before < tool; ++before) {
            left += widths[before] + kMaskToolSpacing;
        }
        const int width = widths[tool];
        const CString& text = full ? captions.fullTexts[tool] : captions.shortTexts[tool];
        char current[kLongestToolCaption] = {};
        GetWindowTextA(m_maskButtons[i], current, sizeof current);
        // Setting a text repaints the button, so it is done only when the text differs.
        if (text != current) {
            SetWindowTextA(m_maskButtons[i], text.GetString());
        }
        const RECT place{left, cell.top + 1, left + width, cell.top + 1 + kTitleBarHeight};
        // A width of 0 counts as wanting the button hidden. The extra pixel at the top keeps the
        // tool inside the cell's frame, level with the painted title bar. A tool that is moved
        // also goes to the top, even under Keep.
        if (order == EToolOrder::Raise || !IsPlaced(m_maskButtons[i], place, width > 0)) {
            ::SetWindowPos(m_maskButtons[i], HWND_TOP, left, cell.top + 1, width, kTitleBarHeight,
                           SWP_NOACTIVATE | (width > 0 ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
        }
    }
}

void CKzVideoWall::ShowMenu() {
    if (m_menu == nullptr) {
        return;
    }
    POINT cursor{};
    GetCursorPos(&cursor);
    // TPM_RETURNCMD hands the chosen id back here and sends no WM_COMMAND, so the menu's ids
    // cannot be mistaken for those of the tool-bar buttons. Zero means that nothing was chosen.
    const UINT chosen = static_cast<UINT>(TrackPopupMenu(m_menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, cursor.x,
                                                         cursor.y, 0, GetSafeHwnd(), nullptr));
    if (chosen != 0) {
        RunMenuCommand(chosen);
    }
}

void CKzVideoWall::PressView(UINT button, LPARAM point) {
    // The halves are signed: without the casts, a coordinate of -1 would be read as 65535.
    const POINT at{static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
    for (int i = 0; i < m_windowCount; ++i) {
        const RECT cell = GetCellRect(i);
        // PtInRect leaves out the right and bottom edges, so a point on a shared edge belongs to
        // one cell only.
        if (PtInRect(&cell, at)) {
            ClickCell(i);
        }
    }
    // Comes after the selection, so the menu's command meets the cell under the cursor as the
    // current one.
    if (button == WM_RBUTTONDOWN) {
        ShowMenu();
    }
}

// Covers the whole view before drawing the cells, which is what lets the view skip erasing.
void CKzVideoWall::PaintView(HDC dc) {
    RECT view{};
    m_view.GetClientRect(&view);
    client_look::FillRect(dc, view, client_look::kVideoBackground);
    for (int i = 0; i < m_windowCount; ++i) {
        const RECT cell = GetCellRect(i);
        const SCell& content = m_cells[static_cast<size_t>(i)];
        client_look::FrameRect(dc, cell, i == m_current ? client_look::kAccent : client_look::kBorder);
        // Numbers are shown counting from 1: the caption "Gate" on channel 2 becomes "Gate - 3". A
        // cell without a caption gets the word for channel and its place in the grid.
        CString title = content.caption;
        if (title.IsEmpty()) {
            title.Format("%s %d", ClientText("Sys_Channel", "通道").GetString(), i + 1);
        } else if (content.channel >= 0) {
            CString channel;
            channel.Format(" - %d", content.channel + 1);
            title += channel;
        }
        if (m_showTitleBar != 0) {
            // One pixel in from the left, top and right, so the bar does not cover the frame that
            // marks the current cell.
            const RECT bar{cell.left + 1, cell.top + 1, cell.right - 1, cell.top + 1 + kTitleBarHeight};
            client_look::FillRect(dc, bar, client_look::kSurface);
            RECT text = bar;
            text.left += client_look::kGap;
            // The bar can be shown without its text, but the text never without the bar.
            if (m_showTitle != 0) {
                client_look::DrawText(dc, title, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS,
                                      client_look::kText);
            }
        }
        if (content.channel < 0) {
            client_look::DrawText(dc, ClientText("Client_NoVideo", "无视频"), cell,
                                  DT_CENTER | DT_VCENTER | DT_SINGLELINE, client_look::kTextDim);
        }
    }
}

LRESULT CKzVideoWall::CViewWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            // Claims the background as erased; PaintView fills it anyway, and erasing first would
            // flicker.
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            // BeginPaint also marks the area as painted; without it Windows would keep sending
            // WM_PAINT.
            HDC dc = BeginPaint(GetSafeHwnd(), &paint);
            m_wall.PaintView(dc);
            EndPaint(GetSafeHwnd(), &paint);
            return 0;
        }
        case WM_SIZE:
            // A new size moves the cells, so the tools are placed again and put on top at the same
            // time.
            m_wall.LayoutWindowTools(EToolOrder::Raise);
            Invalidate(FALSE);
            return 0;
        // Owner-drawn buttons ask their parent to draw them, so the mask tools' requests arrive
        // here and the tool bar's at the wall.
        case WM_DRAWITEM:
            client_look::DrawButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        case WM_COMMAND: {
            const UINT id = LOWORD(wParam);
            // The limit is the number of buttons made so far. Id 107 is button 7, which splits
            // back into window 3 and tool 1.
            if (id >= kFirstMaskToolId && id < kFirstMaskToolId + m_wall.m_maskButtons.size()) {
                const UINT button = id - kFirstMaskToolId;
                m_wall.ClickMaskTool(static_cast<int>(button / kMaskTools.size()),
                                     button % kMaskTools.size());
                return 0;
            }
            break;
        }
        case kRaiseToolsMessage:
            m_wall.LayoutWindowTools(EToolOrder::Raise);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
            m_wall.PressView(message, lParam);
            return 0;
        case WM_PARENTNOTIFY:
            // A player that makes its windows puts them on top; the tools go back above them.
            if (LOWORD(wParam) == WM_CREATE) {
                // Posted and not done at once, because the notice comes while the new window is
                // still being created. The tools' own creation also lands here, but the posted
                // layout finds them all made and creates none, so it does not repeat itself.
                PostMessage(kRaiseToolsMessage);
            }
            // The players' windows cover the view: their clicks arrive here, at the point in the view.
            if (LOWORD(wParam) == WM_LBUTTONDOWN || LOWORD(wParam) == WM_RBUTTONDOWN) {
                // The low word is the button message itself, which PressView needs to tell a right
                // click from a left one.
                m_wall.PressView(LOWORD(wParam), lParam);
                return 0;
            }
            break;
        case WM_LBUTTONDBLCLK:
            // The first click of the pair has already arrived as a normal press, so the cell under
            // it is selected by now.
            m_wall.SetFullWindow(m_wall.m_fullWindow == 0 ? 1 : 0);
            return 0;
        default:
            break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

LRESULT CKzVideoWall::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            Layout();
            return 0;
        case WM_ERASEBKGND: {
            RECT client;
            GetClientRect(&client);
            // For this message wParam is the device context. The wall clips its children, so the
            // fill leaves the view and the buttons untouched.
            client_look::FillRect(reinterpret_cast<HDC>(wParam), client, client_look::kWindow);
            return 1;
        }
        case WM_DRAWITEM:
            client_look::DrawButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        case WM_COMMAND: {
            const UINT id = LOWORD(wParam);
            // The full-window id directly follows the layout ids, so it serves as the end of their
            // range.
            if (id >= kFirstButtonId && id < kFullWindowButtonId) {
                SetWindowCount(kLayoutButtons[id - kFirstButtonId].windows);
                return 0;
            }
            if (id == kFullWindowButtonId) {
                SetFullWindow(m_fullWindow == 0 ? 1 : 0);
                return 0;
            }

            break;
        }
        default:
            break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
