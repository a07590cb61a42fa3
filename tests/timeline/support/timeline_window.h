#pragma once
// What the tests of the time-line's window share: the test day, a listener that keeps what the
// time-line reports, the picture a window paints and a time-line on a window of its own. UI thread.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "frame/date_time_text.h"
#include "platform/window/dc.h"
#include "platform/window/gdi_object.h"
#include "platform/window/wnd.h"
#include "timeline/control_player.h"

namespace timeline_test {

constexpr int kWidth = 960;  // a 900-pixel axis between the two default margins
constexpr int kHeight = 300;

inline COleDateTime At(int hour, int minute, int second) {
    return COleDateTime(2026, 3, 1, hour, minute, second);
}

// Times compare to the second, as the time-line works in whole seconds.
inline CString Text(const COleDateTime& time) {
    return FormatDateTimeText(time);
}

class CListenerLog : public IMsgKzCtrlSlider {
  public:
    void MoveTo(COleDateTime time) override { moves.push_back(time); }
    void DragTo(COleDateTime time) override { drags.push_back(time); }
    void ClipMarkChange(int mark, COleDateTime time) override { clipChanges.emplace_back(mark, time); }
    void RangeChange(COleDateTime start, COleDateTime end) override { ranges.emplace_back(start, end); }
    std::vector<COleDateTime> moves;
    std::vector<COleDateTime> drags;
    std::vector<std::pair<int, COleDateTime>> clipChanges;
    std::vector<std::pair<COleDateTime, COleDateTime>> ranges;
};

// The picture a window paints into its client area, taken once through the same path as a print of
// it, kWidth by kHeight pixels.
class CPaintedPicture {
  public:
    explicit CPaintedPicture(CWnd& window) {
        CClientDC screen(&window);
        m_memory.CreateCompatibleDC(&screen);
        m_bitmap.CreateCompatibleBitmap(&screen, kWidth, kHeight);
        m_previous = m_memory.SelectObject(&m_bitmap);
        window.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(m_memory.GetSafeHdc()), PRF_CLIENT);
    }
    ~CPaintedPicture() { m_memory.SelectObject(m_previous); }
    CPaintedPicture(const CPaintedPicture&) = delete;
    CPaintedPicture& operator=(const CPaintedPicture&) = delete;

    COLORREF Pixel(int x, int y) { return m_memory.GetPixel(x, y); }
    // Pixels of one colour between two columns, both included.
    int Count(COLORREF colour, int fromX = 0, int toX = kWidth - 1) {
        int count = 0;
        for (int x = fromX; x <= toX; ++x) {
            for (int y = 0; y < kHeight; ++y) {
                count += m_memory.GetPixel(x, y) == colour ? 1 : 0;
            }
        }
        return count;
    }

  private:
    CDC m_memory;
    CBitmap m_bitmap;
    HGDIOBJ m_previous = nullptr;
};

inline LPARAM Point(int x, int y) {
    return MAKELPARAM(x, y);
}

// A time-line on a window of its own, on the test day.
class TimelineWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        m_parent.CreateEx(0, nullptr, "time-line test", WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr,
                          nullptr);
        ASSERT_TRUE(m_timeline.Create(&m_parent));
        m_timeline.MoveWindow(0, 0, kWidth, kHeight);
        m_timeline.SetDayRange(At(0, 0, 0), At(23, 59, 59));
        m_timeline.SetListener(&m_log);
        m_timeline.SetCurrentTime(At(0, 0, 0));
        m_timeline.SelectTab("", 1);
    }
    void TearDown() override {
        m_timeline.DestroyWindow();
        m_parent.DestroyWindow();
    }
    COLORREF PixelAt(int x, int y) { return CPaintedPicture(m_timeline).Pixel(x, y); }

    int CountColour(COLORREF colour, int fromX, int toX) {
        return CPaintedPicture(m_timeline).Count(colour, fromX, toX);
    }

    CWnd m_parent;
    CControlPlayer m_timeline;
    CListenerLog m_log;
};

}  // namespace timeline_test
