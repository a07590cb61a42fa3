/*
 * Converts between clock times and seconds of the day to keep a scroll bar and a time-line on the
 * same range. An arrow click goes through Scroll, which computes the shifted range and gives it to
 * the time-line; UpdateZoom goes the other way and writes a time-line range into the scroll bar
 * and the zoom label. Init must bind the elements first, and SetDay fixes the day that scrolling
 * may not leave. The other calls pass to the time-line and do nothing without one.
 */
#include "playback/bar/playback_scroll_bar_time.h"

#include <array>

#include "contracts/kz_ctrl_slider.h"
#include "frame/element_helpers.h"
#include "frame/theme_text.h"
#include "platform/theme/theme_controls.h"

namespace {

struct SZoomLevel {
    int stepSeconds;
    const char* name;
};

// The position in the table is the zoom level the time-line reports, so the order matters. Level 0
// spans the whole day and has step 0, so an arrow moves nothing there.
constexpr std::array<SZoomLevel, 9> kZoomLevels{{
    {0, "24H"},
    {300, "12H"},
    {150, "6H"},
    {75, "3H"},
    {60, "1H"},
    {30, "30M"},
    {10, "10M"},
    {5, "5M"},
    {1, ""},
}};

constexpr int kLastSecondOfDay = 86399;
constexpr int kSecondsPerDay = 86400;

bool IsLevel(int level) {
    return level >= 0 && level < static_cast<int>(kZoomLevels.size());
}

int SecondOfDay(const COleDateTime& time) {
    return time.GetHour() * 3600 + time.GetMinute() * 60 + time.GetSecond();
}

// Invalid for a second outside the day.
COleDateTime TimeOfSecond(const COleDateTime& day, int second) {
    COleDateTime time;
    if (second < 0 || second >= kSecondsPerDay) {
        time.SetStatus(COleDateTime::invalid);
        return time;
    }
    // Second 45296 gives hour 12, minute 2096 / 60 = 34 and second 45296 - 754 * 60 = 56, that is
    // 12:34:56.
    const int hour = second / 3600;
    const int minute = (second - hour * 3600) / 60;
    return COleDateTime(day.GetYear(), day.GetMonth(), day.GetDay(), hour, minute,
                        second - (hour * 60 + minute) * 60);
}

}  // namespace

int ScrollStepOfLevel(int level) {
    return IsLevel(level) ? kZoomLevels[level].stepSeconds : -1;
}

CString ZoomLabelKey(int level) {
    CString key = "Sys_";
    if (IsLevel(level)) {
        key += kZoomLevels[level].name;
    }
    return key;
}

bool ScrolledRange(int startSecond, int pageSeconds, int code, int level, const COleDateTime& dayStart,
                   const COleDateTime& dayEnd, COleDateTime& newStart, COleDateTime& newEnd) {
    // A start of 21600 with a page of 43200 at level 1 moves towards the end by 300: 06:05:00 to
    // 18:05:00. A start of 100 moved the other way gives -200, an invalid time, and the result is
    // false. Other codes leave the start as it is.
    int start = startSecond;
    if (code == kScrollTowardsStart) {
        start -= ScrollStepOfLevel(level);
    } else if (code == kScrollTowardsEnd) {
        start += ScrollStepOfLevel(level);
    }
    newStart = TimeOfSecond(dayStart, start);
    newEnd = TimeOfSecond(dayStart, start + pageSeconds);
    return newStart.GetStatus() == COleDateTime::valid && newEnd.GetStatus() == COleDateTime::valid &&
           newStart >= dayStart && newEnd <= dayEnd;
}

CPlaybackScrollBarTime::CPlaybackScrollBarTime()
    : m_dayStart(0.0), m_dayEnd(0.0), m_playStart(0.0), m_playEnd(0.0) {}

CPlaybackScrollBarTime& CPlaybackScrollBarTime::operator=(const CPlaybackScrollBarTime& other) {
    m_dayStart = other.m_dayStart;
    m_dayEnd = other.m_dayEnd;
    m_playStart = other.m_playStart;
    m_playEnd = other.m_playEnd;
    return *this;
}

void CPlaybackScrollBarTime::Init(IThemeElement* root, IKzCtrlSlider* slider) {
    m_scrollBar = FindChild<IThemeControlSlider>(root, "ScrollBar");
    m_zoomLabel = FindChild<IThemeEleTextBlock>(root, "playbar_ZoomSize");
    m_slider = slider;
    if (m_scrollBar != nullptr) {
        // Maximum 0 with a page of the whole day leaves no room to scroll until UpdateZoom sets a
        // shorter range.
        m_scrollBar->SetMinimum(0);
        m_scrollBar->SetMaximum(0);
        m_scrollBar->SetPage(kLastSecondOfDay);
        m_scrollBar->SetSliderValue(0);
    }
}

void CPlaybackScrollBarTime::SetDay(COleDateTime start, COleDateTime end) {
    m_playStart = start;
    m_playEnd = end;
    // Both day limits come from the date of start; the date of end is not looked at. The play
    // range is kept beside them, and it is what GetViewStart and GetViewEnd return, not the range
    // scrolled to.
    m_dayStart = COleDateTime(start.GetYear(), start.GetMonth(), start.GetDay(), 0, 0, 0);
    m_dayEnd = COleDateTime(start.GetYear(), start.GetMonth(), start.GetDay(), 23, 59, 59);
    if (m_slider != nullptr) {
        m_slider->SetDayRange(m_dayStart, m_dayEnd);
        m_slider->SetPlayTime(m_playStart);
    }
}

int CPlaybackScrollBarTime::UpdateZoom(COleDateTime start, COleDateTime end) {
    if (m_scrollBar == nullptr) {
        return 0;
    }
    const int first = SecondOfDay(start);
    // Both times must lie on one day. For 06:00:00 to 18:00:00 the value is 21600, the page 43200
    // and the maximum 43199, so the furthest value plus the page ends at the last second of the
    // day.
    const int span = SecondOfDay(end) - first;
    m_scrollBar->SetMinimum(0);
    m_scrollBar->SetMaximum(kLastSecondOfDay - span);
    m_scrollBar->SetPage(span);
    m_scrollBar->SetSliderValue(first);
    m_scrollBar->UpdateLayout();
    if (m_zoomLabel != nullptr && m_slider != nullptr) {
        const CString key = ZoomLabelKey(m_slider->GetZoomLevel());
        SetElementText(m_zoomLabel, GetThemeText(key, key));
    }
    return 0;
}

void CPlaybackScrollBarTime::Scroll(int code, int /*value*/) {
    if (m_scrollBar == nullptr || m_slider == nullptr) {
        return;
    }
    COleDateTime start;
    COleDateTime end;
    if (ScrolledRange(static_cast<int>(m_scrollBar->GetSliderValue()),
                      static_cast<int>(m_scrollBar->GetPage()), code, m_slider->GetZoomLevel(), m_dayStart,
                      m_dayEnd, start, end)) {
        // The scroll bar's own value is not written here; UpdateZoom does that.
        m_slider->SetVisibleRange(start, end);
    }
}

void CPlaybackScrollBarTime::ZoomIn() {
    if (m_slider != nullptr) {
        m_slider->ZoomIn();
    }
}

void CPlaybackScrollBarTime::ZoomOut() {
    if (m_slider != nullptr) {
        m_slider->ZoomOut();
    }
}

void CPlaybackScrollBarTime::SetZoomLevel(int level) {
    if (m_slider != nullptr) {
        m_slider->SetZoomLevel(level);
    }
}

void CPlaybackScrollBarTime::ZoomStep() {
    if (m_slider == nullptr) {
        return;
    }
    const int level = m_slider->GetZoomLevel();
    m_slider->ZoomIn();
    // An unchanged level after zooming in means the finest one was already reached.
    if (m_slider->GetZoomLevel() == level) {
        m_slider->SetZoomLevel(0);
    }
}

void CPlaybackScrollBarTime::SetTime(COleDateTime time) {
    if (m_slider != nullptr) {
        m_slider->SetCurrentTime(time);
    }
}

void CPlaybackScrollBarTime::SetMode(int clip) {
    if (m_slider == nullptr) {
        return;
    }
    if (clip != 0) {
        // Centred only on entering clip mode, and before the mode is switched.
        m_slider->CenterCurrentTime();
    }
    m_slider->SetClipMode(clip);
    m_slider->Invalidate();
}

void CPlaybackScrollBarTime::ResetDay() {
    if (m_slider != nullptr) {
        m_slider->SetCurrentTime(m_dayStart);
        m_slider->ClearChannels();
        m_slider->ClearAllTabs();
        m_slider->Invalidate();
    }
    // The play range widens to the whole day even without a time-line, so GetViewStart is midnight
    // from here on.
    m_playStart = m_dayStart;
    m_playEnd = m_dayEnd;
}

int CPlaybackScrollBarTime::GetClipRange(COleDateTime* start, COleDateTime* end) {
    return m_slider != nullptr ? m_slider->GetClipRange(start, end) : 0;
}

void CPlaybackScrollBarTime::HideTabArea(int hide) {
    if (m_slider != nullptr) {
        m_slider->HideTabArea(hide);
    }
}
