#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "frame/model/ref_ptr.h"
#include "host/theme/controls/button.h"
#include "platform/data/black_box_data.h"
#include "platform/window/wnd.h"
#include "tests/support/message_pump.h"
#include "tests/support/worker_thread.h"
#include "tests/timeline/support/timeline_window.h"
#include "timeline/theme_control_slider_kz.h"

namespace {

using timeline_test::At;
using timeline_test::CListenerLog;
using timeline_test::CPaintedPicture;
using timeline_test::kHeight;
using timeline_test::kWidth;
using timeline_test::Text;

constexpr int kAxisRight = 930;
constexpr int kPaintsPerPicture = 15;  // a leak of one object a paint shows many times over

// The GDI objects the process holds: the entries in use of the handle table that the system maps into
// every process, found through the process block (x64 offsets). An entry is 24 bytes and its type byte,
// at 14, is 0 when the entry is free. Wine answers 0 to GetGuiResources, so the table is read instead.
int ProcessGdiObjects() {
    constexpr ULONG kBasicInformation = 0;
    constexpr size_t kHandleTableInProcessBlock = 0xF8;
    constexpr size_t kEntrySize = 24;
    constexpr size_t kTypeInEntry = 14;
    constexpr size_t kEntries = 0x10000;
    struct SBasicInformation {
        LONG_PTR exitStatus;
        void* processBlock;
        ULONG_PTR affinity;
        LONG_PTR priority;
        ULONG_PTR processId;
        ULONG_PTR parentId;
    };
    using QueryProcess = LONG(WINAPI*)(HANDLE, ULONG, void*, ULONG, ULONG*);
    const auto query = reinterpret_cast<QueryProcess>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQueryInformationProcess")));
    SBasicInformation basic{};
    if (query == nullptr ||
        query(GetCurrentProcess(), kBasicInformation, &basic, sizeof basic, nullptr) != 0) {
        return -1;
    }
    const auto* process = static_cast<const BYTE*>(basic.processBlock);
    const BYTE* table = *reinterpret_cast<const BYTE* const*>(process + kHandleTableInProcessBlock);
    if (table == nullptr) {
        return -1;
    }
    int count = 0;
    for (size_t i = 0; i < kEntries; ++i) {
        count += table[i * kEntrySize + kTypeInEntry] != 0 ? 1 : 0;
    }
    return count;
}

// The time-line through its theme wrapper, in a window of its own, reached only by posted messages: what
// the operator's mouse and keys put into the window's queue.
class SliderKzWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        m_parent.CreateEx(0, nullptr, "time-line window test", WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight,
                          nullptr, nullptr);
        ASSERT_TRUE(m_slider.Create(&m_parent));
        m_slider.MoveWindow(0, 0, kWidth, kHeight);
        m_slider.SetDayRange(At(0, 0, 0), At(23, 59, 59));
        m_slider.SetListener(&m_log);
        m_slider.SetCurrentTime(At(10, 0, 0));
        m_slider.SelectTab("", 1);
    }
    void TearDown() override {
        m_slider.DestroyWindow();
        m_parent.DestroyWindow();
    }
    void Post(UINT message, WPARAM wparam, int x, int y) {
        PostMessageA(m_slider.GetSafeHwnd(), message, wparam, MAKELPARAM(x, y));
    }
    // Handles what was posted so far, one message at a time, up to a marker posted behind it: the edge
    // scroll's timer may keep the queue from ever running empty.
    void Settle() {
        constexpr UINT kMarker = WM_APP + 7;
        PostMessageA(m_parent.GetSafeHwnd(), kMarker, 0, 0);
        const ULONGLONG deadline = GetTickCount64() + test_support::kDefaultPumpTimeoutMs;
        while (GetTickCount64() < deadline) {
            MSG message;
            if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
                MsgWaitForMultipleObjects(0, nullptr, FALSE, test_support::kConditionPollMs, QS_ALLINPUT);
            } else if (message.message == kMarker) {
                return;
            } else {
                TranslateMessage(&message);
                DispatchMessageA(&message);
            }
        }
        ADD_FAILURE() << "the posted messages were not handled in time";
    }
    COleDateTime VisibleStart() {
        COleDateTime start;
        COleDateTime end;
        m_slider.GetVisibleRange(&start, &end);
        return start;
    }
    void PaintAndPrint() {
        m_slider.InvalidateRect(nullptr, FALSE);
        m_slider.UpdateWindow();
        CPaintedPicture printed(m_slider);
    }

    int CountColour(COLORREF colour) { return CPaintedPicture(m_slider).Count(colour); }

    CWnd m_parent;
    CThemeControlSliderKZ m_slider;
    CListenerLog m_log;
};

TEST_F(SliderKzWindow, ClickDragWheelAndKeysArriveAsPostedMessages) {
    m_slider.SetZoomLevel(8);  // a minute on 900 pixels: a click lands on its second
    m_slider.SetVisibleRange(At(10, 0, 0), At(10, 1, 0));
    const int at30 = static_cast<int>(m_slider.Axis().TimeToX(At(10, 0, 30)) + 0.5);
    Post(WM_LBUTTONDOWN, MK_LBUTTON, at30, 10);
    Post(WM_LBUTTONUP, 0, at30, 10);
    Settle();
    ASSERT_EQ(m_log.moves.size(), 1u);
    EXPECT_EQ(Text(m_log.moves.back()), Text(At(10, 0, 30)));

    const int at45 = static_cast<int>(m_slider.Axis().TimeToX(At(10, 0, 45)) + 0.5);
    Post(WM_LBUTTONDOWN, MK_LBUTTON, at30, 100);
    Post(WM_MOUSEMOVE, MK_LBUTTON, at45, 100);
    Post(WM_LBUTTONUP, 0, at45, 100);
    Settle();
    ASSERT_FALSE(m_log.drags.empty());
    ASSERT_EQ(m_log.moves.size(), 2u);
    EXPECT_EQ(Text(m_log.moves.back()), Text(At(10, 0, 45)));

    PostMessageA(m_slider.GetSafeHwnd(), WM_KEYDOWN, VK_RIGHT, 0);
    Settle();
    ASSERT_EQ(m_log.moves.size(), 3u);
    EXPECT_EQ(Text(m_log.moves.back()), Text(At(10, 0, 46)));
    PostMessageA(m_slider.GetSafeHwnd(), WM_KEYDOWN, VK_DOWN, 0);
    Settle();
    EXPECT_EQ(m_slider.GetZoomLevel(), 7);

    POINT screen{400, 100};
    m_slider.ClientToScreen(&screen);
    PostMessageA(m_slider.GetSafeHwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(screen.x, screen.y));
    Settle();
    EXPECT_EQ(m_slider.GetZoomLevel(), 8);
    POINT margin{5, 100};
    m_slider.ClientToScreen(&margin);
    PostMessageA(m_slider.GetSafeHwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, -120), MAKELPARAM(margin.x, margin.y));
    Settle();
    EXPECT_EQ(m_slider.GetZoomLevel(), 8) << "the wheel does nothing over the left margin";
}

TEST_F(SliderKzWindow, EdgeScrollAndRightDragPanThroughTheQueue) {
    m_slider.SetZoomLevel(4);  // an hour on 900 pixels: 4 s a pixel
    m_slider.SetVisibleRange(At(10, 0, 0), At(11, 0, 0));
    Post(WM_RBUTTONDOWN, MK_RBUTTON, 500, 100);
    Post(WM_MOUSEMOVE, MK_RBUTTON, 497, 100);
    Post(WM_RBUTTONUP, 0, 497, 100);
    Settle();
    EXPECT_EQ(Text(VisibleStart()), Text(At(10, 0, 12))) << "3 pixels left at 4 s a pixel pan 12 s later";
    EXPECT_FALSE(m_log.ranges.empty());

    Post(WM_LBUTTONDOWN, MK_LBUTTON, 500, 100);
    Post(WM_MOUSEMOVE, MK_LBUTTON, kAxisRight + 20, 100);
    EXPECT_TRUE(test_support::HandleMessagesUntil([&] { return VisibleStart() >= At(10, 1, 0); }))
        << "held past the right end, the view scrolls 20 s every 10 ms";
    Post(WM_LBUTTONUP, 0, kAxisRight + 20, 100);
    Settle();
    const COleDateTime stopped = VisibleStart();
    test_support::HandleMessagesUntil([] { return false; }, 50);  // five periods of the scroll timer
    EXPECT_EQ(VisibleStart(), stopped) << "released: the scrolling stops";
}

// The markup gives the wrapper no picture for the wait: the loading box holds its text alone.
TEST_F(SliderKzWindow, WithoutALoadingPictureTheBoxDrawsNoneOfItsOwn) {
    constexpr COLORREF kBoxFill = 0x000000;
    std::vector<SChartField> fields(1);
    fields[0].fieldName = "speed";
    m_slider.AddLineTab("Tab_Line", &fields, 1);
    m_slider.SelectTab("Tab_Line", 0);
    m_slider.SetStatusText("");
    const int loadedBlack = CountColour(kBoxFill);
    m_slider.BeginLoading();
    CPaintedPicture loading(m_slider);
    EXPECT_GT(loading.Count(kBoxFill), loadedBlack) << "the loading box is drawn";
    // The box stands in the middle of the tab area, as wide as its empty text and its padding.
    const int middleX = (CControlPlayer::LeftMargin() + kWidth - CControlPlayer::RightMargin()) / 2;
    int otherInBox = 0;
    for (int x = middleX - 18; x <= middleX + 18; ++x) {
        for (int y = 40; y < kHeight - 8; ++y) {
            const COLORREF pixel = loading.Pixel(x, y);
            // A dot of a ring would be grey or white inside the box's black.
            otherInBox += pixel == 0x646464 || pixel == 0xFFFFFF ? 1 : 0;
        }
    }
    EXPECT_EQ(otherInBox, 0);
    m_slider.EndLoading();
}

// A picture for the wait that notes the threads it is shown and hidden on.
class CThreadNotingPicture : public CThemeButton {
  public:
    int SetVisibility(VisibilityType value) override {
        threads.push_back(GetCurrentThreadId());
        return CThemeButton::SetVisibility(value);
    }
    std::vector<DWORD> threads;
};

TEST_F(SliderKzWindow, AWorkersLoadingShowsAndHidesThePictureOnTheUiThread) {
    const TRefPtr<CThreadNotingPicture> picture =
        TRefPtr<CThreadNotingPicture>::Adopt(new CThreadNotingPicture);
    m_slider.SetLoadingImage(picture.Get());
    {
        test_support::WorkerThread scheduler([this] {
            m_slider.BeginLoading();
            m_slider.EndLoading();
        });
    }
    EXPECT_EQ(m_slider.LoadingState(), 2);
    Settle();
    ASSERT_EQ(picture->threads.size(), 2u);
    EXPECT_EQ(picture->threads[0], GetCurrentThreadId());
    EXPECT_EQ(picture->threads[1], GetCurrentThreadId());
    EXPECT_EQ(picture->GetVisibility(), VisibilityType::Hidden) << "shown, then hidden, in that order";
    m_slider.SetLoadingImage(nullptr);
}

// The day search and the quarter-hour scheduler call the time-line while the operator pages its rows and
// it paints; the thread sanitizer watches every field they share.
TEST_F(SliderKzWindow, WorkersSetRowsRangesAndLoadingWhileItPaintsAndScrolls) {
    constexpr int kRounds = 40;
    constexpr int kPagesAPaint = 20;
    CBlackBoxData data;
    const int speed = data.AddField("speed", BlackBoxUnit_None);
    std::vector<SChartField> fields(1);
    fields[0].fieldName = "speed";
    m_slider.AddLineTab("Tab_Line", &fields, 1);
    m_slider.SetBlackBoxData(&data);
    const TRefPtr<CThreadNotingPicture> picture =
        TRefPtr<CThreadNotingPicture>::Adopt(new CThreadNotingPicture);
    m_slider.SetLoadingImage(picture.Get());
    std::atomic<bool> done{false};
    test_support::WorkerThread worker([&] {
        for (int round = 0; round < kRounds; ++round) {
            m_slider.BeginLoading();
            data.SetSample(2026, 3, 1, 3600 + round, speed, round);
            m_slider.UpdateDataRanges();
            m_slider.SetChannelCount(round % 2 == 0 ? 16 : 4);
            m_slider.EndLoading();
        }
        done = true;
    });
    for (int step = 0; !done; ++step) {
        m_slider.SelectTab(step % 3 == 0 ? "Tab_Line" : "", 1);
        // Paging takes no lock of the time-line's, so it meets the worker's row settings head on.
        for (int page = 0; page < kPagesAPaint; ++page) {
            m_slider.SetRowScrollUp(page % 4 < 2);
            m_slider.StepRowScroll();
            m_slider.SetFirstRow(page % 5 + 1);
        }
        Post(WM_MOUSEWHEEL, MAKEWPARAM(0, step % 2 == 0 ? 120 : -120), 400, 100);
        PaintAndPrint();
        PumpMessages();
    }
    worker.join();
    Settle();
    EXPECT_EQ(m_slider.LoadingState(), 2);
    EXPECT_EQ(m_slider.VisibleRows(), 4);
    for (const DWORD thread : picture->threads) {
        EXPECT_EQ(thread, GetCurrentThreadId());
    }
    m_slider.SetLoadingImage(nullptr);
    m_slider.SetBlackBoxData(nullptr);
}

TEST_F(SliderKzWindow, ManyPaintsOfEveryKindLeaveNoGdiObject) {
    CBlackBoxData data;
    const int speed = data.AddField("speed", BlackBoxUnit_None);
    const int door = data.AddField("door", BlackBoxUnit_None);
    for (int second = 0; second < 86400; second += 5) {
        data.SetSample(2026, 3, 1, second, speed, second % 600 / 10.0);
        data.SetSample(2026, 3, 1, second, door, second / 300 % 2);
    }
    m_slider.SetChannelCount(8);
    for (int i = 0; i < 40; ++i) {
        m_slider.AddChannelItem("Channel", i % 8, At(i / 2, 0, 0), At(i / 2, 40, 0), i % 3 == 0);
    }
    m_slider.AddEventTab("Tab_Event");
    m_slider.AddEventItem("Event", At(10, 0, 0));
    std::vector<SChartField> fields(2);
    fields[0].fieldName = "speed";
    fields[1].fieldName = "door";
    m_slider.AddLineTab("Tab_Line", &fields, 1);
    std::vector<SStateName> states{{"Door", "door"}};
    std::vector<int> colours{0x303030, 0x00C0C0};
    m_slider.AddStateTab("Tab_SwitchInfo", &states, &colours);
    m_slider.AddSensorEvent("Tab_Sensor", At(10, 0, 0), At(10, 0, 0), "0");
    std::vector<SChartField> train;
    m_slider.AddTrainTab("Tab_Train", &train);
    m_slider.SetBlackBoxData(&data);
    m_slider.UpdateDataRanges();
    m_slider.SetStatusText("Loading");

    auto paintEveryKind = [&] {
        for (const char* tab : {"", "Tab_Event", "Tab_Line", "Tab_SwitchInfo", "Tab_Sensor", "Tab_Train"}) {
            m_slider.SelectTab(tab, 0);
            for (int level : {0, 8}) {
                m_slider.SetZoomLevel(level);
                PaintAndPrint();
            }
        }
        m_slider.SelectTab("Tab_Line", 0);
        m_slider.SetClipMode(1);
        m_slider.ShowClipMarkTip(1, 1);
        m_slider.ZoomIn();
        m_slider.BeginLoading();
        PaintAndPrint();
        m_slider.EndLoading();
        m_slider.ShowClipMarkTip(1, 0);
        m_slider.SetClipMode(0);
    };
    paintEveryKind();  // kept buffers, fonts and the train chart's picture are made once
    const int before = ProcessGdiObjects();
    ASSERT_GT(before, 0);
    for (int i = 0; i < kPaintsPerPicture; ++i) {
        m_slider.SetCurrentTime(At(10, 0, i));
        paintEveryKind();
    }
    test_support::PumpUntil([&] { return !m_slider.IsZoomLabelFlashing(); });
    EXPECT_EQ(ProcessGdiObjects(), before);
}

}  // namespace
