// Which part of the day the time-line shows: zoom, scrolling, the cursor it follows and the clip marks.
#include "timeline/control_player.h"

#include <algorithm>
#include <limits>

#include "frame/date_time_text.h"
#include "frame/theme_text.h"
#include "timeline/control_player_detail.h"

using namespace control_player_detail;

namespace {

constexpr int kClipHalfPixels = 30;
constexpr UINT kFlashMs = 500;

}  // namespace

void CControlPlayer::UpdateZoomLabel() {
    if (const SZoomLevel* row = m_axis.CurrentRow()) {
        m_zoomLabel = GetThemeText(row->labelKey, "");
        if (m_zoomLabel.IsEmpty()) {
            m_zoomLabel = row->labelKey;
        }
    }
}

void CControlPlayer::NotifyRangeChange() {
    if (m_listener == nullptr) {
        return;
    }
    // Level 0 stands for the whole day, so the visible range is put back to the day's ends before
    // it is reported.
    if (m_axis.level == 0) {
        m_axis.visibleStart = m_axis.dayStart;
        m_axis.visibleEnd = m_axis.dayEnd;
        m_listener->RangeChange(m_axis.dayStart, m_axis.dayEnd);
        return;
    }
    m_listener->RangeChange(m_axis.visibleStart, m_axis.visibleEnd);
}

void CControlPlayer::ScrollVisibleRange(int seconds, bool backwards) {
    m_axis.Scroll(seconds, backwards);
    FitValueRange();
    NotifyRangeChange();
    InvalidateWhole();
}

void CControlPlayer::FlashZoomLabel() {
    m_zoomFlash = true;
    if (m_hWnd != nullptr) {
        KillTimer(kFlashTimer);
        SetTimer(kFlashTimer, kFlashMs);
    }
}

// UpdateZoomScale runs first so that the later steps work at the new level. RecentreOnCursor is
// still given the old m_cursorX; the new x is worked out last, because NotifyRangeChange may reset
// the visible range it is measured from.
void CControlPlayer::AfterZoomChange(bool flash) {
    m_axis.UpdateZoomScale();
    UpdateZoomLabel();
    m_axis.RecentreOnCursor(m_cursorTime, m_cursorX);
    NotifyRangeChange();
    if (flash) {
        FlashZoomLabel();
    }
    m_cursorX = m_axis.TimeToX(m_cursorTime);
}

int CControlPlayer::ZoomIn() {
    if (m_hWnd != nullptr) {
        SetFocus();
    }
    if (!m_axis.StepZoomIn()) {
        return m_axis.level;
    }
    AfterZoomChange(true);
    return Refresh();
}

int CControlPlayer::ZoomOut() {
    if (m_hWnd != nullptr) {
        SetFocus();
    }
    if (!m_axis.StepZoomOut()) {
        return m_axis.level;
    }
    AfterZoomChange(true);
    return Refresh();
}

int CControlPlayer::GetZoomLevel() {
    return m_axis.ZoomCode();
}

int CControlPlayer::SetZoomLevel(int code) {
    m_axis.SetZoomCode(code);
    AfterZoomChange(false);
    return Refresh();
}

void CControlPlayer::SetDayRange(COleDateTime start, COleDateTime end) {
    m_axis.SetDayRange(start, end);
}

void CControlPlayer::SetVisibleRange(COleDateTime start, COleDateTime end) {
    m_axis.visibleStart = start;
    m_axis.visibleEnd = end;
    m_cursorX = m_axis.TimeToX(m_cursorTime);
    FitValueRange();
    if (m_hWnd != nullptr) {
        if (m_currentTab == kTrainTab) {
            RedrawWindow(&m_headerRect, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
        } else {
            InvalidateWhole();
        }
    }
    NotifyRangeChange();
}

int CControlPlayer::SetCurrentTime(COleDateTime time) {
    m_cursorTime = time;
    // While the button is held only the time is stored: the cursor's x and the view stay put, so
    // playback cannot pull the cursor from under the pointer.
    if (!m_buttonHeld) {
        m_cursorX = m_axis.TimeToX(time);
        FollowCursor();
    }
    if (m_currentTab == kTrainTab) {
        FeedTrainChart();
    }
    return 1;
}

int CControlPlayer::SetPlayTime(COleDateTime time) {
    SetCurrentTime(time);
    return 1;
}

void CControlPlayer::FollowCursor() {
    const COleDateTimeSpan twoSeconds = SecondsToTimeSpan(2);
    // Going forward, the cursor may run up to two seconds past the view before it scrolls. With a
    // view ending at 10:00:00, a cursor at 10:00:01 scrolls nothing, while 10:00:05 scrolls by 5
    // s. A cursor past the end of the day does not scroll forward.
    if (m_cursorTime >= m_axis.visibleEnd + twoSeconds && m_cursorTime <= m_axis.dayEnd) {
        ScrollVisibleRange(WholeSeconds(m_cursorTime - m_axis.visibleEnd), false);
        m_cursorX = m_axis.TimeToX(m_cursorTime);
    } else if (m_cursorTime < m_axis.visibleStart && m_cursorTime > m_axis.dayStart) {
        ScrollVisibleRange(WholeSeconds(m_axis.visibleStart - m_cursorTime), true);
        m_cursorX = m_axis.axisLeft;
    }
    Invalidate();
}

void CControlPlayer::CenterCurrentTime() {
    // The distance is how far the cursor lies past the middle: in a 3600 s view with the cursor
    // 3000 s in, 3000 - 1800 = 1200, so the view scrolls forward 1200 s. Its lower limit is the
    // negated maximum, so that -distance below still fits an int.
    const int half = WholeSeconds(m_axis.visibleEnd - m_axis.visibleStart) / 2;
    // A cursor of no day at all is as far off as an int can say; taking half the view from that must
    // not run past what an int holds.
    const int distance = static_cast<int>(
        std::clamp<long long>(static_cast<long long>(WholeSeconds(m_cursorTime - m_axis.visibleStart)) - half,
                              -std::numeric_limits<int>::max(), std::numeric_limits<int>::max()));
    const COleDateTime startBefore = m_axis.visibleStart;
    if (distance > 0) {
        ScrollVisibleRange(distance, false);
    } else {
        ScrollVisibleRange(-distance, true);
    }
    // If the view moved by the full distance, nothing stopped the scroll and the cursor can be set
    // to the exact middle. Otherwise it keeps its own time and sits off centre.
    const bool unstopped = WholeSeconds(m_axis.visibleStart - startBefore) == distance;
    SetCurrentTime(m_cursorTime);
    if (unstopped) {
        SetCurrentTime(m_axis.visibleStart + SecondsToTimeSpan(half));
    }
}

int CControlPlayer::SetClipMode(int on) {
    Invalidate();
    // The mode must be stored before SetClipMark is called, because that method refuses marks
    // while the mode is 0.
    m_clipMode = on;
    if (on == 0) {
        SetClipMark(0, m_clipStart);
        SetClipMark(1, m_clipEnd);
        return on;
    }
    // At 0.1 pixels a second, 30 pixels make 300 s on either side of the cursor. A scale of zero
    // or less counts as 1.0, which keeps the division valid.
    const double pixelsPerSecond = m_axis.pixelsPerSecond > 0 ? m_axis.pixelsPerSecond : 1.0;
    const COleDateTimeSpan half = SecondsToTimeSpan(static_cast<int>(kClipHalfPixels / pixelsPerSecond));
    COleDateTime start = std::max(m_cursorTime - half, m_axis.dayStart);
    COleDateTime end = std::min(m_cursorTime + half, m_axis.dayEnd);
    start = std::max(start, m_axis.visibleStart);
    end = std::min(end, m_axis.visibleEnd);
    SetClipMark(0, start);
    SetClipMark(1, end);
    return on;
}

int CControlPlayer::SetClipMark(int mark, COleDateTime time) {
    if (m_hWnd != nullptr) {
        SetFocus();
    }
    if (m_clipMode == 0) {
        Invalidate();
        return 0;
    }
    if (mark == 0) {
        m_clipStart = time;
    } else if (mark == 1) {
        m_clipEnd = time;
    }
    m_clipStartX = PlaceOfClipMark(m_clipStart);
    m_clipEndX = PlaceOfClipMark(m_clipEnd);
    Invalidate();
    return 1;
}

int CControlPlayer::GetClipRange(COleDateTime* first, COleDateTime* second) {
    // The marks can be dragged past each other, so the pair is handed out sorted. Two equal marks
    // count as no selection: the result is 0 and the outputs stay untouched.
    if (m_clipStart == m_clipEnd || first == nullptr || second == nullptr) {
        return 0;
    }
    *first = std::min(m_clipStart, m_clipEnd);
    *second = std::max(m_clipStart, m_clipEnd);
    return 1;
}

int CControlPlayer::ShowClipMarkTip(int mark, int show) {
    // Tips number the marks 1 for start and 2 for end, unlike the 0 and 1 of SetClipMark; -1 hides
    // the tip.
    m_tipMark = show != 0 ? mark : -1;
    return Invalidate();
}
