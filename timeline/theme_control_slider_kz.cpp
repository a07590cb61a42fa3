/*
 * Joins the time-line control to the theme framework: the control's drawing and layout hooks are
 * answered with brushes and child elements from markup. LayoutTabArea sets the height that Measure
 * asks for, and Arrange then places the window and lays out the children inside it. Painting runs
 * from Draw into Render, which ignores calls from elsewhere. Mouse messages are offered to the
 * children before the time-line, and a press that a child took stays with it until the release.
 * Loading changes from a worker thread are posted to the window.
 */
#include "timeline/theme_control_slider_kz.h"

#include <algorithm>

#include "frame/element_helpers.h"
#include "platform/theme/theme_dispatch.h"
#include "platform/theme/theme_events.h"
#include "timeline/control_player_detail.h"
#include "timeline/timeline_painters.h"

using control_player_detail::kLoadingVisibilityMessage;

namespace {

// Must match the length of m_sliderCheckStates, which is indexed by box number less one.
constexpr int kCheckBoxCount = 3;
constexpr int kCheckBoxTopOffset = 20;
constexpr int kCheckBoxHalf = 8;
// A check box lies just below its curve's title, which the legend centres on the same band.
constexpr int kCheckBoxDrop = 8;
// Twice kCheckBoxHalf, which keeps the box square.
constexpr int kCheckBoxSize = 16;
constexpr int kMaxRows = 32;
constexpr int kMouseClickCode = 1000;
constexpr int kScrollTowardsFirst = 2;
constexpr int kScrollTowardsLast = 3;
constexpr int kTipDrop = 45;
// An offered width at least this large means "as wide as you like".
constexpr int kUnboundedWidth = 1 << 20;

// Numbers start at 1. CreateElement finds the buttons by this name and OnEvent recognises a click
// by it, so both depend on the markup using the same names.
CString CheckBoxName(int number) {
    CString name;
    name.Format("CheckBox%d", number);
    return name;
}

// Besides hiding the button, this ticks it again, in step with the 1 that the callers store in
// m_sliderCheckStates.
void Collapse(IThemeControlButton* button) {
    if (button != nullptr) {
        button->SetVisibility(VisibilityType::Collapsed);
        button->UpdateLayout();
        button->SetCheckState(1);
    }
}

}  // namespace

// Returns null for an element without a parent. A window returned here may still lack a handle,
// which CreatePendingWindow tests for.
CWnd* ParentElementWindow(IThemeElement& element) {
    // The element's own window is the control itself, so the parent window is the parent element's.
    IThemeElement* parent = element.GetParentElement();
    return parent != nullptr ? parent->GetRenderWnd() : nullptr;
}

CThemeControlSliderKZ::CThemeControlSliderKZ() {
    SetElementWnd(this);
}

CThemeControlSliderKZ::~CThemeControlSliderKZ() = default;

LRESULT CThemeControlSliderKZ::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
    // Posted by SetLoadingImageVisibility on a worker thread; wparam carries the visibility, and
    // here it is applied on the window's own thread.
    if (message == kLoadingVisibilityMessage) {
        SetLoadingImageVisibility(static_cast<VisibilityType>(wparam));
        return 0;
    }
    // A size change from outside Arrange has to be passed on to the element's layout. SetWindowPos
    // in Arrange sends this message before it returns, while m_placing is still set, and is left
    // out here.
    if (message == WM_SIZE && !m_placing) {
        RECT client{};
        GetClientRect(&client);
        SetElementRect(CRect(client));
        UpdateLayout();
    }
    const bool pointerMessage =
        message == WM_LBUTTONDOWN || message == WM_MOUSEMOVE || message == WM_LBUTTONUP;
    LRESULT taken = 0;
    // While IsButtonHeld is true the children get no messages, except the mouse messages of a
    // press that one of them took.
    if (!IsButtonHeld() || (m_childPressed && pointerMessage)) {
        taken = DispatchWindowMessage(this, m_hWnd, message, wparam, lparam);
    }
    // A nonzero result means that a child took the press. Each new press decides afresh, so a flag
    // left over from a release that did not arrive ends here.
    if (message == WM_LBUTTONDOWN && !IsButtonHeld()) {
        m_childPressed = taken != 0;
    }
    // The release clears the flag but still goes past CControlPlayer, which thus sees neither the
    // press nor the release of a click on a child.
    if (m_childPressed && pointerMessage) {
        if (message == WM_LBUTTONUP) {
            m_childPressed = false;
        }
        return CWnd::WindowProc(message, wparam, lparam);
    }
    return CControlPlayer::WindowProc(message, wparam, lparam);
}

// All the brush hooks below end here; a brush that is not set paints nothing.
void CThemeControlSliderKZ::PaintBrush(IThemeBrush* brush, CDC& dc, int left, int top, int right,
                                       int bottom) {
    if (brush != nullptr) {
        brush->FillRect(dc, CRect(left, top, right, bottom));
    }
}

void CThemeControlSliderKZ::DrawThumb(CDC& dc, int left, int top, int right, int bottom) {
    PaintBrush(m_thumbKz.Get(), dc, left, top, right, bottom);
}
void CThemeControlSliderKZ::DrawClipMark(CDC& dc, int left, int top, int right, int bottom) {
    PaintBrush(m_clipImg.Get(), dc, left, top, right, bottom);
}
void CThemeControlSliderKZ::DrawChannelPageUp(CDC& dc, int left, int top, int right, int bottom) {
    PaintBrush(m_channelPageUp.Get(), dc, left, top, right, bottom);
}
void CThemeControlSliderKZ::DrawChannelPageDown(CDC& dc, int left, int top, int right, int bottom) {
    PaintBrush(m_channelPageDown.Get(), dc, left, top, right, bottom);
}
void CThemeControlSliderKZ::DrawChannelPageUpMove(CDC& dc, int left, int top, int right, int bottom) {
    PaintBrush(m_channelPageUpMove.Get(), dc, left, top, right, bottom);
}
void CThemeControlSliderKZ::DrawChannelPageDownMove(CDC& dc, int left, int top, int right, int bottom) {
    PaintBrush(m_channelPageDownMove.Get(), dc, left, top, right, bottom);
}

void CThemeControlSliderKZ::ShowLoadingImage(CDC& dc, int left, int top, int right, int bottom) {
    if (IThemeElement* loading = m_loadingImage.Get()) {
        loading->SetElementRect(CRect(left, top, right, bottom));
        loading->Render(&dc);
    }
}

void CThemeControlSliderKZ::SetScrollBarVisibility(VisibilityType visibility) {
    if (m_channelScrollBar != nullptr) {
        m_channelScrollBar->SetVisibility(visibility);
    }
}

// Only records the height; Measure reports it at the next layout pass. With an empty tab id the
// scroll bar is hidden at height 40 and shown at any other. With a tab open its visibility stays
// as it is.
void CThemeControlSliderKZ::LayoutTabArea(int height) {
    m_desiredHeight = height;
    if (CurrentTabId().IsEmpty()) {
        SetScrollBarVisibility(height == 40 ? VisibilityType::Collapsed : VisibilityType::Visible);
    }
}

// The flag lets Render tell this paint from a call the framework makes while painting the
// surrounding element.
void CThemeControlSliderKZ::Draw(CDC& dc) {
    m_paintingOwnWindow = true;
    Render(&dc);
    m_paintingOwnWindow = false;
}

int CThemeControlSliderKZ::StepRowScroll() {
    const int first = CControlPlayer::StepRowScroll();
    // With 8 visible rows the bar follows up to first row 24. Beyond that it keeps its last range,
    // while the row from the base class is still returned.
    if (first <= kMaxRows - m_visibleRows) {
        SetChannelScrollRange(first, first + m_visibleRows - 1);
    }
    UpdateLayout();
    return first;
}

void CThemeControlSliderKZ::ShowChannelScrollBar(int show) {
    SetScrollBarVisibility(show != 0 ? VisibilityType::Visible : VisibilityType::Collapsed);
}

// Rows from 32 up become 32, and rows below 1 leave the current row unchanged. The bar is set
// again in either case, so one dragged to 0 jumps back to the row in force.
int CThemeControlSliderKZ::SetFirstRow(int row) {
    if (row >= kMaxRows) {
        m_firstRow = kMaxRows;
    } else if (row >= 1) {
        m_firstRow = row;
    }
    Invalidate();
    SetChannelScrollRange(m_firstRow, m_firstRow + m_visibleRows - 1);
    UpdateLayout();
    return m_firstRow;
}

void CThemeControlSliderKZ::ResetChannelScrollBar() {
    if (m_channelScrollBar != nullptr) {
        m_channelScrollBar->SetMinimum(0);
        m_channelScrollBar->SetMaximum(kMaxRows + 1 - m_visibleRows);
        m_channelScrollBar->SetPage(m_visibleRows + 1);
        m_channelScrollBar->SetSliderValue(1);
        m_channelScrollBar->SetVisibility(VisibilityType::Collapsed);
    }
    UpdateLayout();
}

// Both ends count as shown, so last - first is one less than the number of rows: rows 1 to 8 give
// a maximum of 32 - 7 = 25. The call also makes the bar visible, so a caller that wants it hidden
// must hide it afterwards.
void CThemeControlSliderKZ::SetChannelScrollRange(int first, int last) {
    if (m_channelScrollBar == nullptr) {
        return;
    }
    m_channelScrollBar->SetMinimum(0);
    m_channelScrollBar->SetMaximum(kMaxRows - (last - first));
    m_channelScrollBar->SetPage(last - first);
    m_channelScrollBar->SetSliderValue(first);
    m_channelScrollBar->SetVisibility(VisibilityType::Visible);
}

// Starts from nothing on each call: the boxes are hidden and ticked again, so earlier choices of
// the user are dropped. Boxes appear just for kind 1 with at least two rows.
void CThemeControlSliderKZ::LayoutCheckBoxes(int count, int kind, int left, int top, int, int bottom) {
    for (auto& slot : m_checkBoxes) {
        slot->shown = 0;
        Collapse(slot->button);
    }
    std::fill(std::begin(m_sliderCheckStates), std::end(m_sliderCheckStates), 1);
    if (kind == 1 && count > 1) {
        // The band below the offset is divided evenly by count. With top 100, bottom 220, left 60
        // and count 2, firstTop is 120 and step 50; the first row's middle is 145, so its box
        // spans 22 to 38 across and 153 to 169 down.
        const int firstTop = top + kCheckBoxTopOffset;
        const int step = (bottom - firstTop) / count;
        // Rows beyond the number of boxes still take their share of the height but get no box.
        for (int i = 0; i < count && i < static_cast<int>(m_checkBoxes.size()); ++i) {
            const int y0 = firstTop + i * step;
            const int y1 = firstTop + (i + 1) * step;
            const int middle = y0 + (y1 - y0) / 2;
            SSliderCheckBox& slot = *m_checkBoxes[i];
            slot.rect = {left / 2 - kCheckBoxHalf, middle + kCheckBoxDrop, left / 2 + kCheckBoxHalf,
                         middle + kCheckBoxDrop + kCheckBoxSize};
            slot.shown = 1;
            if (slot.button != nullptr) {
                slot.button->SetVisibility(VisibilityType::Visible);
                slot.button->UpdateLayout();
            }
        }
    }
    // The base class needs the reset states too, or its curves would disagree with the ticks.
    SetCheckStates(m_sliderCheckStates);
    UpdateLayout();
}

void CThemeControlSliderKZ::ShowClipTip(int, int, int, int, int show) {
    // The framework's content control holds no tip here; only the flag is kept.
    if (show == 0) {
        m_tipShown = 0;
    }
}

void CThemeControlSliderKZ::SetVisibleRange(COleDateTime start, COleDateTime end) {
    CControlPlayer::SetVisibleRange(start, end);
    UpdateLayout();
}

void CThemeControlSliderKZ::BeginLoading() {
    SetLoadingImageVisibility(VisibilityType::Visible);
    CControlPlayer::BeginLoading();
}

int CThemeControlSliderKZ::EndLoading() {
    SetLoadingImageVisibility(VisibilityType::Hidden);
    return CControlPlayer::EndLoading();
}

void CThemeControlSliderKZ::SetLoadingImageVisibility(VisibilityType visibility) {
    if (m_loadingImage.Get() == nullptr) {
        return;
    }
    if (!OnUiThread()) {
        // The quarter-hour scheduler loads from its worker, which never touches an element.
        if (m_hWnd != nullptr) {
            // Posted rather than sent, so the worker does not wait for the UI thread. Without a
            // window the change is dropped.
            PostMessage(kLoadingVisibilityMessage, static_cast<WPARAM>(visibility));
        }
        return;
    }
    m_loadingImage.Get()->SetVisibility(visibility);
}

int CThemeControlSliderKZ::LoadConfig(IDVRStream* stream) {
    if (CThemeControlContent::LoadConfig(stream) == -1) {
        return -1;
    }
    // Made a child so that PaintOverlay, which walks the children, reaches it.
    if (IThemeElement* loading = m_loadingImage.Get()) {
        AddChildElement(loading, nullptr);
    }
    return 0;
}

int CThemeControlSliderKZ::CreateElement(IThemeElement* parent) {
    CThemeControlContent::CreateElement(parent);
    // The time-line paints itself in its own window, so the framework leaves its area alone.
    SetHostsWindow(true);
    if (IThemeElement* loading = m_loadingImage.Get()) {
        loading->CreateElement(this);
    }
    m_windowPending = true;
    // May do nothing yet; the pending flag then stays set and Arrange tries again.
    CreatePendingWindow();
    m_checkBoxes.clear();
    for (int number = 1; number <= kCheckBoxCount; ++number) {
        auto slot = std::make_unique<SSliderCheckBox>();
        // A box missing from the markup leaves a null button, but its slot is kept so that slot
        // number - 1 still belongs to box number.
        slot->button = FindChild<IThemeControlButton>(this, CheckBoxName(number));
        Collapse(slot->button);
        m_sliderCheckStates[number - 1] = 1;
        m_checkBoxes.push_back(std::move(slot));
    }
    m_channelScrollBar = FindChild<IThemeControlSlider>(this, "ScrollChannelBar");
    if (m_channelScrollBar != nullptr) {
        SetChannelScrollRange(1, m_visibleRows);
        // Has to follow SetChannelScrollRange, which shows the bar.
        m_channelScrollBar->SetVisibility(VisibilityType::Hidden);
    }
    UpdateLayout();
    // This class's own SetSliderMode just stores the value, so the base is called by name to put
    // the mode into effect. A negative mode leaves the base's setting alone.
    if (m_sliderMode.Get() >= 0) {
        CControlPlayer::SetSliderMode(m_sliderMode.Get());
    }
    return 0;
}

void CThemeControlSliderKZ::CreatePendingWindow() {
    // The parent's window may come after the element tree; the time-line's window follows it then.
    CWnd* parent = ParentElementWindow(*this);
    if (!m_windowPending || parent == nullptr || parent->GetSafeHwnd() == nullptr) {
        return;
    }
    // Cleared before Create, because messages sent while the window is made can start a layout
    // pass that comes back here, and a second window must not be made.
    m_windowPending = false;
    Create(parent);
}

int CThemeControlSliderKZ::DestroyElement() {
    // Without this a later Arrange could still make the window for an element already taken down.
    m_windowPending = false;
    SetHostsWindow(true);
    DestroyWindow();
    return CThemeControlContent::DestroyElement();
}

CSize CThemeControlSliderKZ::Measure(CSize offered) {
    // The time-line takes the width it is offered and the height of its tab area.
    const CSize wanted(offered.cx, m_desiredHeight);
    // An unbounded offer is recorded as width 0, so the huge number is not taken for a wish: 800
    // is kept as 800, 1 << 20 becomes 0. The returned size carries the offered width in both
    // cases.
    SetDesiredSize(CSize(offered.cx < kUnboundedWidth ? offered.cx : 0, m_desiredHeight));
    return wanted;
}

void CThemeControlSliderKZ::Arrange(CRect rect) {
    // The parent places the window; inside it the children are laid out in its own coordinates.
    CreatePendingWindow();
    if (m_hWnd != nullptr) {
        // A layout pass is already running; the size it gives must not start another.
        // Drawn afresh where it lands: a layout pass may place the window somewhere in passing first,
        // and copied bits would leave the picture of one place at the other.
        m_placing = true;
        SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
        m_placing = false;
    }
    // The window's client area starts at 0,0, so a rect at 100,50 sized 800 by 300 becomes
    // 0,0,800,300 for the children.
    CThemeControlContent::Arrange(CRect(0, 0, rect.Width(), rect.Height()));
    // Done after the base's layout, so the places worked out by LayoutCheckBoxes win over the ones
    // it gave these buttons.
    for (auto& slot : m_checkBoxes) {
        if (slot->shown != 0 && slot->button != nullptr) {
            slot->button->Arrange(CRect(slot->rect));
        }
    }
}

void CThemeControlSliderKZ::Render(CDC* dc) {
    // The time-line is drawn only into its own window, never into the one of the element around it.
    if (dc == nullptr || m_hWnd == nullptr || !m_paintingOwnWindow) {
        return;
    }
    DrawTimeline(*dc);
}

// Children are drawn in index order, so a later one covers an earlier one where they overlap.
void CThemeControlSliderKZ::PaintOverlay(CDC& dc) {
    // The element's children (check boxes, the loading picture) lie over the time-line in its window.
    for (int i = 0; i < GetChildElementCount(); ++i) {
        if (IThemeElement* child = GetChildElement(i)) {
            child->Render(&dc);
        }
    }
}

// Handles two kinds of event, told apart by the sender's name: movement of the channel scroll bar,
// and mouse clicks on the check boxes.
int CThemeControlSliderKZ::OnEvent(IThemeEvent* event) {
    if (event == nullptr) {
        return 0;
    }
    auto* sender = reinterpret_cast<IThemeElement*>(event->GetSender());
    const CString senderName = sender != nullptr ? sender->GetName() : CString();
    if (senderName == "ScrollChannelBar") {
        if (dynamic_cast<CThemeEventSlider*>(event) == nullptr || m_channelScrollBar == nullptr) {
            return 0;
        }
        const int code = event->GetParam1();
        const int value = static_cast<int>(m_channelScrollBar->GetSliderValue());
        // These two codes move by one step, and the direction must be set before StepRowScroll
        // uses it. Any other code jumps to the row the bar stands on.
        if (code == kScrollTowardsFirst || code == kScrollTowardsLast) {
            SetRowScrollUp(code == kScrollTowardsFirst);
            StepRowScroll();
        } else {
            SetFirstRow(value);
        }
        return 0;
    }
    if (dynamic_cast<CThemeEventMouse*>(event) == nullptr || event->GetParam1() != kMouseClickCode) {
        return 0;
    }
    for (int number = 1; number <= kCheckBoxCount && number <= static_cast<int>(m_checkBoxes.size());
         ++number) {
        if (senderName == CheckBoxName(number)) {
            IThemeControlButton* button = m_checkBoxes[number - 1]->button;
            // The tick is read from the button rather than toggled here, so the stored state
            // cannot drift from what is shown. A missing button counts as ticked.
            m_sliderCheckStates[number - 1] = button == nullptr || button->GetCheckState() == 1 ? 1 : 0;
        }
    }
    // Also runs when the click came from some other element; the states are unchanged then and are
    // simply handed over again.
    SetCheckStates(m_sliderCheckStates);
    return 0;
}
