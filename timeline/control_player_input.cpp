// Messages of the time-line window: painting, size, mouse, wheel, keys and timers.
#include "platform/window/win32.h"

#include <algorithm>

#include "frame/date_time_text.h"
#include "timeline/control_player.h"
#include "timeline/control_player_detail.h"

using namespace control_player_detail;

namespace {

// Turns window messages into changes of the cursor, the visible range, the first row and the hover
// flags, and reports the results to the listener. A button press takes the mouse capture and sets
// flags, the moves act on those flags, and the release ends the gesture and reports the time.
// Dragging past an edge starts a timer, so scrolling goes on while the pointer rests. WindowProc
// passes most messages on to the base class after handling them.
constexpr UINT_PTR kAutoScrollTimer = 1;
constexpr UINT_PTR kHoverTimer = 3;
constexpr UINT_PTR kRowScrollTimer = 4;
constexpr UINT_PTR kClipTipTimer = 5;
constexpr UINT kAutoScrollMs = 10;
constexpr UINT kHoverMs = 500;
constexpr int kWheelStep = 120;
constexpr int kDragSlackX = 5;
constexpr int kDragSlackTop = 30;
constexpr int kClickSlackLeft = 2;
constexpr int kPageUpTop = 50;
constexpr int kPageUpBottom = 68;
constexpr int kPageButtonHeight = 18;
constexpr int kPageHoverRightInset = 3;
constexpr int kMaxRows = 32;
constexpr LRESULT kAllKeys = DLGC_WANTALLKEYS;

// Client coordinates are signed 16-bit halves of the message's lParam.
int PointX(LPARAM lparam) {
    // The cast to short keeps the sign: a low word of 0xFFFB becomes -5, not 65531. Under capture
    // the pointer can be left of the window, and OnEdgeDrag needs that negative x.
    return static_cast<short>(LOWORD(lparam));
}
int PointY(LPARAM lparam) {
    return static_cast<short>(HIWORD(lparam));
}

// The right and bottom edges do not belong to the rectangle, so an empty one contains no point. A
// clip mark whose rectangle is still all zero therefore cannot be grabbed.
bool Inside(const RECT& rect, int x, int y) {
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

}  // namespace

LRESULT CControlPlayer::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
    // Decoded for every message, but a point only for the mouse messages; the other cases must not
    // use x and y.
    const int x = PointX(lparam);
    const int y = PointY(lparam);
    switch (message) {
        case WM_PAINT: {
            CPaintDC dc(this);
            Draw(dc);
            return 0;
        }
        // The device context arrives in wparam and belongs to the sender, so it is detached before
        // dc goes out of scope.
        case WM_PRINTCLIENT: {
            CDC dc;
            dc.Attach(reinterpret_cast<HDC>(wparam));
            Draw(dc);
            dc.Detach();
            break;
        }
        case WM_ERASEBKGND:
            // A non-zero answer tells Windows that the background is done. Without it the window
            // could be filled before each paint and flicker.
            return 1;
        case WM_SIZE:
            OnSize();
            break;
        case WM_LBUTTONDOWN:
            // A press beside the time axis is finished here, while one on the axis also goes on to
            // the base class.
            if (x > m_axisRect.right || x < m_axisRect.left - kClickSlackLeft) {
                OnLButtonDown(x, y);
                return 0;
            }
            OnLButtonDown(x, y);
            break;
        case WM_LBUTTONUP:
            OnLButtonUp(x, y);
            break;
        case WM_RBUTTONDOWN:
            OnRButtonDown(x);
            break;
        case WM_RBUTTONUP:
            OnRButtonUp();
            break;
        case WM_MOUSEMOVE:
            TrackMouseLeave();
            OnMouseMove(wparam, x, y);
            break;
        case WM_MOUSELEAVE:
            OnMouseLeave();
            break;
        case WM_MOUSEWHEEL:
            // False means the pointer was left of the axis, and the message then ends here without
            // reaching the base class.
            if (!OnMouseWheel(GET_WHEEL_DELTA_WPARAM(wparam), x, y)) {
                return 0;
            }
            break;
        case WM_TIMER:
            OnTimer(static_cast<UINT_PTR>(wparam));
            break;
        case WM_KEYDOWN:
            OnKeyDown(wparam);
            break;
        case WM_GETDLGCODE:
            // In a dialog the arrow keys would otherwise move the focus between controls and never
            // reach OnKeyDown.
            return kAllKeys;
        case kRefreshMessage:
            Refresh();
            return 0;
        default:
            break;
    }
    return CWnd::WindowProc(message, wparam, lparam);
}

// The order matters: the axis takes its edges from the new rectangles, the zoom scale follows from
// the axis, and the label and the cursor position come last because they depend on both.
void CControlPlayer::OnSize() {
    GetClientRect(&m_client);
    m_axisRect = {m_client.left + LeftMargin(), m_client.top, m_client.right - RightMargin(), 32};
    m_trainRect = m_client;
    m_trainRect.top += 50;
    if (m_trainChart.GetSafeHwnd() != nullptr) {
        m_trainChart.MoveWindow(&m_trainRect);
    }
    m_axis.SetAxis(LeftMargin(), m_axisRect.left, m_axisRect.right);
    m_axis.UpdateZoomScale();
    UpdateZoomLabel();
    // The cursor keeps its time across a resize; only its pixel position is worked out again.
    m_cursorX = m_axis.TimeToX(m_cursorTime);
    {
        // Workers clear the tick layer under this lock, so its copy of the view is written under
        // it too. The inner block releases the lock before the repaint is asked for.
        const std::lock_guard<std::mutex> guard(m_lock);
        m_tickLayer.view = {m_axis.visibleStart, m_axis.visibleEnd, m_axis.secondsPerPixel,
                            m_axis.pixelsPerSecond};
    }
    Invalidate();
}

void CControlPlayer::OnLButtonDown(int x, int y) {
    SetFocus();
    SetCapture();
    m_buttonHeld = true;
    // The drag area is wider than the rows: with rows from x 30 and y 60, a drag can start from x
    // 25 and y 30.
    const RECT dragArea{m_rowsRect.left - kDragSlackX, m_rowsRect.top - kDragSlackTop,
                        m_rowsRect.right + kDragSlackX, m_rowsRect.bottom};
    if (Inside(dragArea, x, y)) {
        m_dragging = true;
    }
    // Capture, held flag and perhaps dragging are already set here, so a press just beside the
    // axis can still become a drag although the cursor does not jump to it.
    if (x > m_axisRect.right || x < m_axisRect.left - kClickSlackLeft) {
        return;
    }
    // Both marks are tested in turn, so where their rectangles overlap the end mark is the one
    // grabbed.
    if (m_clipMode != 0) {
        if (Inside(m_clipStartRect, x, y)) {
            m_grabbedMark = 0;
        }
        if (Inside(m_clipEndRect, x, y)) {
            m_grabbedMark = 1;
        }
    }
    m_cursorX = x;
    Invalidate();
}

void CControlPlayer::OnLButtonUp(int x, int) {
    ReleaseCapture();
    m_buttonHeld = false;
    m_pageHover = 0;
    KillTimer(kAutoScrollTimer);
    // Uses the cursor's x and not the pointer's: after a drag beyond an edge the cursor stands
    // pinned at that edge, and that is the time to report.
    m_cursorTime = m_axis.XToTimeWithinDay(m_cursorX);
    // A release beside the axis counts only when it ends a drag.
    if (!m_dragging && (x < m_axisRect.left || x > m_axisRect.right)) {
        return;
    }
    m_dragging = false;
    if (m_listener != nullptr) {
        // The listener hears of the new time first and of the grabbed clip mark after it. The grab
        // is dropped only once both have been reported.
        m_listener->MoveTo(m_cursorTime);
        if (m_clipMode != 0 && m_grabbedMark == 0) {
            m_listener->ClipMarkChange(0, m_clipStart);
        } else if (m_clipMode != 0 && m_grabbedMark == 1) {
            m_listener->ClipMarkChange(1, m_clipEnd);
        }
    }
    m_grabbedMark = -1;
    Invalidate();
}

void CControlPlayer::OnRButtonDown(int x) {
    SetFocus();
    SetCapture();
    // The anchor is the x from which OnRightDragPan measures; the cursor is not moved by a right
    // press.
    m_rightAnchorX = x;
    m_dragging = true;
    m_buttonHeld = true;
    Invalidate();
}

void CControlPlayer::OnRButtonUp() {
    ReleaseCapture();
    m_dragging = false;
    m_buttonHeld = false;
    if (m_listener != nullptr) {
        m_listener->MoveTo(m_cursorTime);
    }
    Invalidate();
}

void CControlPlayer::OnMouseMove(WPARAM flags, int x, int y) {
    SetFocus();
    // Compared for equality, so a drag needs exactly one button and no modifier: left button with
    // Ctrl gives 9, not 1, and counts as neither.
    const bool onlyLeft = flags == MK_LBUTTON;
    const bool onlyRight = flags == MK_RBUTTON;
    if (!onlyLeft && !onlyRight && x >= m_axisRect.right && x <= m_client.right - kPageHoverRightInset) {
        // The page-down button is the lowest strip of the rows: with a rows bottom of 300 it
        // reacts from y 282 to 298. Both button cases return early and so skip row hover and
        // dragging.
        const int downTop = m_rowsRect.bottom - kPageButtonHeight;
        if (y > kPageUpTop && y <= kPageUpBottom) {
            m_pageHover = 1;
            Invalidate();
            return;
        }
        if (y >= downTop && y < m_rowsRect.bottom - 1) {
            m_pageHover = 2;
            Invalidate();
            return;
        }
    }
    m_pageHover = 0;
    Invalidate();
    if (Inside(m_rowsRect, x, y) && m_currentTab != "Tab_Train") {
        m_rowsHover = true;
        // Setting a running timer again restarts it, so the hover flag falls 500 ms after the last
        // move over the rows.
        SetTimer(kHoverTimer, kHoverMs);
    }
    if (!m_dragging) {
        return;
    }
    if (onlyLeft) {
        if (m_listener != nullptr) {
            m_listener->DragTo(m_cursorTime);
        }
        OnEdgeDrag(x);
        Invalidate();
    } else if (onlyRight) {
        OnRightDragPan(x);
        Invalidate();
    }
}

// Asked again at every move, not once per entry: a request made while the pointer is outside the
// window (a drag under capture) may arm nothing, and the hover would then stay lit after it left.
void CControlPlayer::TrackMouseLeave() {
    TRACKMOUSEEVENT request{};
    request.cbSize = sizeof(request);
    request.dwFlags = TME_LEAVE;
    request.hwndTrack = m_hWnd;
    ::TrackMouseEvent(&request);
}

// The pointer left the window: nothing it rested on stays lit.
void CControlPlayer::OnMouseLeave() {
    // With nothing lit there is nothing to change, and the repaint is saved.
    if (m_pageHover == 0 && !m_rowsHover) {
        return;
    }
    m_pageHover = 0;
    m_rowsHover = false;
    KillTimer(kHoverTimer);
    Invalidate();
}

// The distance past the edge sets the scroll speed: OnTimer scrolls by that many seconds at each
// tick, so 40 pixels outside means 40 seconds every 10 ms. Meanwhile the cursor is pinned to the
// edge, and coming back inside stops the timer.
void CControlPlayer::OnEdgeDrag(int x) {
    if (x < m_axisRect.left) {
        m_autoScrollDistance = m_axisRect.left - x;
        m_autoScrollBackwards = true;
        m_cursorX = LeftMargin();
        SetTimer(kAutoScrollTimer, kAutoScrollMs);
    } else if (x > m_axisRect.right) {
        m_autoScrollDistance = x - m_axisRect.right;
        m_autoScrollBackwards = false;
        m_cursorX = m_axisRect.right;
        SetTimer(kAutoScrollTimer, kAutoScrollMs);
    } else {
        KillTimer(kAutoScrollTimer);
        m_cursorX = x;
    }
}

// Pulling left shows later times, pulling right earlier ones. The distance is rounded to whole
// seconds: at 0.25 seconds per pixel, one pixel gives 0 and two pixels give 1.
void CControlPlayer::OnRightDragPan(int x) {
    int seconds = 0;
    if (x < m_rightAnchorX) {
        seconds = static_cast<int>((m_rightAnchorX - x) * m_axis.secondsPerPixel + 0.5);
        if (seconds > 0) {
            ScrollVisibleRange(seconds, false);
        }
    } else if (x > m_rightAnchorX) {
        seconds = static_cast<int>((x - m_rightAnchorX) * m_axis.secondsPerPixel + 0.5);
        if (seconds > 0) {
            ScrollVisibleRange(seconds, true);
        }
    }
    // The anchor follows only when something was scrolled, so slow moves add up instead of being
    // rounded away one by one.
    if (seconds >= 1) {
        m_rightAnchorX = x;
    }
}

bool CControlPlayer::OnMouseWheel(int delta, int screenX, int screenY) {
    // The wheel's point arrives in screen coordinates.
    POINT point{screenX, screenY};
    ScreenToClient(&point);
    if (point.x < m_axisRect.left) {
        return false;
    }
    // Wheel messages go to the window with the focus, so the pointer may be elsewhere; then
    // nothing is zoomed.
    if (!Inside(m_client, point.x, point.y)) {
        return true;
    }
    if (delta == kWheelStep) {
        ZoomIn();
    } else if (delta == -kWheelStep) {
        ZoomOut();
    }
    return true;
}

void CControlPlayer::OnKeyDown(WPARAM key) {
    switch (key) {
        case VK_LEFT:
        case VK_RIGHT: {
            const COleDateTimeSpan second = SecondsToTimeSpan(1);
            // Worked out once, so that the cursor and the listener are given the same time.
            const COleDateTime time = key == VK_LEFT ? m_cursorTime - second : m_cursorTime + second;
            SetCurrentTime(time);
            if (m_listener != nullptr) {
                m_listener->MoveTo(time);
            }
            break;
        }
        case VK_UP:
            ZoomIn();
            break;
        case VK_DOWN:
            ZoomOut();
            break;
        default:
            break;
    }
}

// The flash, hover and clip tip timers stop themselves after one tick, while the two scroll timers
// repeat until something else stops them.
void CControlPlayer::OnTimer(UINT_PTR id) {
    switch (id) {
        case kAutoScrollTimer:
            ScrollVisibleRange(static_cast<int>(m_autoScrollDistance), m_autoScrollBackwards);
            break;
        case kFlashTimer:
            m_zoomFlash = false;
            KillTimer(kFlashTimer);
            break;
        case kHoverTimer:
            m_rowsHover = false;
            KillTimer(kHoverTimer);
            break;
        case kRowScrollTimer:
            m_firstRow = m_rowScrollUp ? std::max(m_firstRow - 1, 1) : m_firstRow + 1;
            break;
        case kClipTipTimer:
            if (m_clipMode != 0) {
                RECT window{};
                GetWindowRect(&window);
                // The tip is placed in screen coordinates: with the window at x 100 and the end
                // mark at 300, it runs from 410 to 460.
                const int left = m_clipEndX + window.left + 10;
                const int top = m_rowsRect.top + window.top;
                ShowClipTip(left, top, left + 50, top + 30, 0);
            }
            m_tipMark = 0;
            KillTimer(kClipTipTimer);
            break;
        default:
            break;
    }
    Invalidate();
}

// Scrolling down stops when the last row is in view: with 4 visible rows the first row goes no
// further than 29, which shows rows 29 to 32.
int CControlPlayer::StepRowScroll() {
    m_firstRow =
        m_rowScrollUp ? std::max(m_firstRow - 1, 1) : std::min(m_firstRow + 1, kMaxRows + 1 - m_visibleRows);
    Invalidate();
    return m_firstRow;
}

// A row of 32 or more becomes 32, while one below 1 leaves the position as it was. Callers should
// take the returned row, not the one they passed.
int CControlPlayer::SetFirstRow(int row) {
    if (row >= kMaxRows) {
        m_firstRow = kMaxRows;
    } else if (row >= 1) {
        m_firstRow = row;
    }
    Invalidate();
    return m_firstRow;
}

// These hooks have empty bodies instead of being pure, so the plain window can be created by
// itself and OnTimer can call ShowClipTip without asking which class it runs in.
void CControlPlayer::DrawThumb(CDC&, int, int, int, int) {}
void CControlPlayer::ShowLoadingImage(CDC&, int, int, int, int) {}
void CControlPlayer::LayoutTabArea(int) {}
void CControlPlayer::DrawChannelPageUp(CDC&, int, int, int, int) {}
void CControlPlayer::DrawChannelPageDown(CDC&, int, int, int, int) {}
void CControlPlayer::DrawChannelPageUpMove(CDC&, int, int, int, int) {}
void CControlPlayer::DrawChannelPageDownMove(CDC&, int, int, int, int) {}
void CControlPlayer::ShowChannelScrollBar(int) {}
void CControlPlayer::ResetChannelScrollBar() {}
void CControlPlayer::DrawClipMark(CDC&, int, int, int, int) {}
void CControlPlayer::LayoutCheckBoxes(int, int, int, int, int, int) {}
void CControlPlayer::ShowClipTip(int, int, int, int, int) {}
