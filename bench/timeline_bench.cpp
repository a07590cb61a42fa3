// Painting and curve-building figures of the time-line on a heavy day, each the median of repeated runs and
// taken as a ratio within the run. With a folder argument it also saves a picture of every kind of tab.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/data/black_box_data.h"
#include "platform/window/dc.h"
#include "platform/window/gdi_object.h"
#include "platform/window/wnd.h"
#include "timeline/theme_control_slider_kz.h"

namespace {

// Window, target bitmap, floor copy and saved picture all take this size, so the paint ratios
// compare equal pixel counts.
constexpr int kWidth = 1920;
constexpr int kHeight = 300;
constexpr int kChannels = 32;
constexpr int kRecordingsPerChannel = 96;
constexpr int kEvents = 100000;
constexpr int kFields = 12;
// An odd count gives the median a true middle run: index 7 of 15 here, index 2 of 5 with --quick.
constexpr int kRuns = 15;
constexpr int kQuickRuns = 5;
constexpr int kYear = 2026;
constexpr int kMonth = 3;
constexpr int kDay = 1;

// Seconds become a fraction of a day, so At(43200) is noon; 86399 is the last second that still
// falls on the bench day.
COleDateTime At(int second) {
    return COleDateTime(kYear, kMonth, kDay, 0, 0, 0) + COleDateTimeSpan(second / 86400.0);
}

// Sorts its own copy, so the caller's order survives. The list must not be empty; an even count
// yields the upper of the two middle values.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double TimeMs(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Runs of each figure: fewer with --quick.
int g_runs = kRuns;

// The work receives the run's index so that it can vary what it does from run to run.
double MedianMs(const std::function<void(int)>& work) {
    std::vector<double> times;
    for (int run = 0; run < g_runs; ++run) {
        times.push_back(TimeMs([&] { work(run); }));
    }
    return Median(times);
}

// The fixed seed repeats the same noise for a given step. Step 1 stores 86400 samples per field,
// step 10 stores 8640.
void FillSamples(CBlackBoxData& data, int step) {
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0.0, 3.0);
    for (int field = 0; field < kFields; ++field) {
        CString name;
        name.Format("field%d", field);
        const int id = data.AddField(name, BlackBoxUnit_None);
        for (int second = 0; second < 86400; second += step) {
            // A slow wave between 10 and 90 plus noise; adding the field number shifts the phase
            // so that the fields do not coincide.
            const double value = 50 + 40 * std::sin(second / 3000.0 + field) + noise(random);
            data.SetSample(kYear, kMonth, kDay, second, id, value);
        }
    }
}

// One time-line on a window of its own, filled with the heavy day. The window stays hidden: it is painted
// only by the bench's own calls.
struct STimeline {
    // The slider is a child of this window and is handed the address of the data, so all three
    // live and end together.
    CWnd parent;
    CThemeControlSliderKZ slider;
    CBlackBoxData data;

    // Only the sample density depends on the argument. Recordings, events and tabs are the same
    // for every step, so two timelines differ in their samples alone.
    explicit STimeline(int sampleStep) {
        parent.CreateEx(0, nullptr, "bench", WS_POPUP, 0, 0, kWidth, kHeight, nullptr, nullptr);
        slider.Create(&parent);
        slider.MoveWindow(0, 0, kWidth, kHeight);
        slider.SetDayRange(At(0), At(86399));
        slider.SetChannelCount(kChannels);
        for (int channel = 0; channel < kChannels; ++channel) {
            for (int i = 0; i < kRecordingsPerChannel; ++i) {
                // Each recording lasts 840 s of a 900 s slot, leaving a 60 s gap; 96 slots fill
                // the day and the last recording ends at second 86340.
                slider.AddChannelItem("Channel", channel, At(i * 900), At(i * 900 + 840), i % 5 == 0);
            }
        }
        slider.AddEventTab("Tab_Event");
        for (int i = 0; i < kEvents; ++i) {
            // The product passes the int range (99999 * 86399 is about 8.6 billion), hence the
            // wider type. The last event lands on second 86398, and neighbouring events often
            // share a second.
            slider.AddEventItem("Event", At(static_cast<int>(static_cast<long long>(i) * 86399 / kEvents)));
        }
        FillSamples(data, sampleStep);
        std::vector<SChartField> fields(3);
        // COLORREF keeps red in the low byte, so these are green, red and cyan.
        const COLORREF colours[3] = {0x00FF00, 0x0000FF, 0xFFFF00};
        for (int i = 0; i < 3; ++i) {
            fields[i].fieldName.Format("field%d", i);
            fields[i].title.Format("F%d", i);
            fields[i].colour = colours[i];
        }
        slider.AddLineTab("Tab_Curves", &fields, 1);
        std::vector<SStateName> states{{"Door", "field3"}};
        std::vector<int> stateColours{0x303030, 0x00C0C0};
        slider.AddStateTab("Tab_SwitchInfo", &states, &stateColours);
        std::vector<SChartField> sensors(4);
        for (int i = 0; i < 4; ++i) {
            sensors[i].fieldName.Format("%d", i);
            sensors[i].title.Format("%d", i + 1);
            sensors[i].colour = colours[i % 3];
        }
        slider.AddSensorTab("Tab_Sensor", &sensors);
        for (int i = 0; i < 400; ++i) {
            // Start and end are equal, so these events have no length. The largest offset, 399 *
            // 211 = 84189, stays within the day.
            slider.AddSensorEvent("Tab_Sensor", At(i * 211), At(i * 211), "0");
            slider.AddSensorEvent("Tab_Sensor", At(i * 157), At(i * 157), "2");
        }
        // The samples are filled and the tabs added before this point, so the range update has
        // both to work on. The same update is timed again in main as the build figure.
        slider.SetBlackBoxData(&data);
        slider.UpdateDataRanges();
    }
    ~STimeline() {
        // Child before parent, since destroying the parent window would take the child's window
        // with it.
        slider.DestroyWindow();
        parent.DestroyWindow();
    }
};

// A kept target bitmap the paints go to.
struct STarget {
    CClientDC screen;
    CDC memory;
    CBitmap bitmap;
    HGDIOBJ previous;
    explicit STarget(CWnd* wnd) : screen(wnd) {
        memory.CreateCompatibleDC(&screen);
        // Made from the window's DC: a fresh memory DC holds a monochrome bitmap, and one
        // compatible with it would be monochrome too.
        bitmap.CreateCompatibleBitmap(&screen, kWidth, kHeight);
        previous = memory.SelectObject(&bitmap);
    }
    // The bitmap member is destroyed before the DC, and GDI does not delete a bitmap that is still
    // selected.
    ~STarget() { memory.SelectObject(previous); }
};

// Times one full-size fill and copy, the unit by which main divides the paint times.
double FloorMs(STarget& target) {
    CDC kept;
    kept.CreateCompatibleDC(&target.screen);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&target.screen, kWidth, kHeight);
    const HGDIOBJ previous = kept.SelectObject(&bitmap);
    const double ms = MedianMs([&](int run) {
        kept.FillSolidRect(0, 0, kWidth, kHeight, RGB(run, 50, 50));
        target.memory.BitBlt(0, 0, kWidth, kHeight, &kept, 0, 0, SRCCOPY);
        // GDI batches drawing calls; without the flush the clock could stop before the work is
        // done.
        GdiFlush();
    });
    kept.SelectObject(previous);
    return ms;
}

// The cursor moves between paints, as playback moves it, and only the paint is timed. The window is not
// shown, so a move that scrolls the view does not repaint it by itself: each timed paint is the first one
// after the move, with everything the move made stale.
double PaintMs(STimeline& timeline, STarget& target) {
    std::vector<double> times;
    for (int run = 0; run < g_runs; ++run) {
        // Steps of 20 minutes from 01:00; the fifteenth run reaches 05:40.
        timeline.slider.SetCurrentTime(At(3600 + run * 1200));
        times.push_back(TimeMs([&] {
            timeline.slider.Draw(target.memory);
            GdiFlush();
        }));
    }
    return Median(times);
}

// The slowest of the nine zoom levels for the curve tab, each level centred on noon.
double SlowestCurvesMs(STimeline& timeline, STarget& target) {
    double slowest = 0;
    for (int level = 0; level <= 8; ++level) {
        // Set again for each level because PaintMs leaves the cursor at its own last time.
        timeline.slider.SetCurrentTime(At(43200));
        timeline.slider.SetZoomLevel(level);
        timeline.slider.CenterCurrentTime();
        slowest = std::max(slowest, PaintMs(timeline, target));
    }
    // Main's next paint of this timeline is the whole-day one, which must not inherit level 8.
    timeline.slider.SetZoomLevel(0);
    return slowest;
}

void SaveBitmap(CDC& dc, const CBitmap& bitmap, const char* path) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = kWidth;
    info.bmiHeader.biHeight = kHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    // DIB rows are padded to a multiple of four bytes; 1920 * 3 = 5760 already is one.
    const int stride = (kWidth * 3 + 3) & ~3;
    std::vector<unsigned char> pixels(static_cast<size_t>(stride) * kHeight);
    GetDIBits(dc, bitmap, 0, kHeight, pixels.data(), &info, DIB_RGB_COLORS);
    BITMAPFILEHEADER header{};
    // The letters "BM" in little-endian order, which open every BMP file.
    header.bfType = 0x4D42;
    header.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    header.bfSize = header.bfOffBits + static_cast<DWORD>(pixels.size());
    if (FILE* file = std::fopen(path, "wb")) {
        std::fwrite(&header, sizeof header, 1, file);
        std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, file);
        std::fwrite(pixels.data(), 1, pixels.size(), file);
        std::fclose(file);
    }
}

// One timeline serves all the pictures, so each shot inherits the state left by the earlier ones
// and their order matters.
void SaveShots(const char* folder) {
    STimeline timeline(1);
    STarget target(&timeline.slider);
    auto shot = [&](const char* name) {
        timeline.slider.Draw(target.memory);
        GdiFlush();
        SaveBitmap(target.memory, target.bitmap, (CString(folder) + "\\" + name + ".bmp"));
    };
    timeline.slider.SetChannelCount(10);
    for (int i = 0; i < 40; ++i) {
        timeline.slider.AddChannelItem("Channel", i % 10, At(i * 2000), At(i * 2000 + 1500), i % 3 == 0);
    }
    timeline.slider.SetCurrentTime(At(36000));
    shot("rows");
    timeline.slider.SetClipMode(1);
    timeline.slider.ShowClipMarkTip(1, 1);
    shot("clip");
    // Clip mode and its tip are turned off again so that they do not carry over into the tab
    // pictures.
    timeline.slider.SetClipMode(0);
    timeline.slider.ShowClipMarkTip(1, 0);
    for (const char* tab : {"Tab_Event", "Tab_Curves", "Tab_SwitchInfo", "Tab_Sensor"}) {
        timeline.slider.SelectTab(tab, 0);
        shot(tab);
    }
    timeline.slider.SelectTab("Tab_Curves", 0);
    timeline.slider.SetZoomLevel(8);
    timeline.slider.CenterCurrentTime();
    shot("Tab_Curves_1M");
    timeline.slider.SetStatusText("Loading...");
    // Comes last, as nothing here ends the loading state.
    timeline.slider.BeginLoading();
    shot("loading");
}

}  // namespace

// Any argument other than --quick is taken as the picture folder, and then no figures are
// measured.
int main(int argc, char** argv) {
    const std::string option = argc > 1 ? argv[1] : "";
    if (option == "--quick") {
        g_runs = kQuickRuns;
    } else if (!option.empty()) {
        SaveShots(argv[1]);
        return 0;
    }
    STimeline heavy(1);
    STarget target(&heavy.slider);
    const double floor = FloorMs(target);
    heavy.slider.SelectTab("", 1);
    const double rows = PaintMs(heavy, target);
    heavy.slider.SelectTab("Tab_Event", 1);
    const double events = PaintMs(heavy, target);
    heavy.slider.SelectTab("Tab_Curves", 1);
    const double curves = SlowestCurvesMs(heavy, target);
    // Relies on SlowestCurvesMs having left the curve tab selected at zoom level 0.
    const double wholeDay = PaintMs(heavy, target);

    // A tenth of the heavy timeline's samples. A paint_growth near 1 means that painting hardly
    // depends on the sample count; near 10, that it follows it.
    STimeline light(10);
    STarget lightTarget(&light.slider);
    light.slider.SelectTab("Tab_Curves", 1);
    const double lightWholeDay = PaintMs(light, lightTarget);

    const double build = MedianMs([&](int) { heavy.slider.UpdateDataRanges(); });
    // The yardstick for the build: one plain pass over 12 * 86400 = 1,036,800 samples through the
    // data's own accessor.
    const double read = MedianMs([&](int) {
        double sum = 0;
        for (int field = 0; field < kFields; ++field) {
            CString name;
            name.Format("field%d", field);
            const int id = heavy.data.GetIdByName(name);
            double value = 0;
            for (int index = 0; index < 86400; ++index) {
                if (heavy.data.GetDataByIndex(id, index, value) != 0) {
                    sum += value;
                }
            }
        }
        // The volatile store uses the sum, so the optimiser cannot discard the additions as dead
        // work.
        volatile double keep = sum;
        (void)keep;
    });
    std::printf("floor_ms %.3f\n", floor);
    std::printf("paint_rows_ratio %.1f\n", rows / floor);
    std::printf("paint_events_ratio %.1f\n", events / floor);
    std::printf("paint_curves_ratio %.1f\n", curves / floor);
    std::printf("paint_growth %.2f\n", wholeDay / lightWholeDay);
    std::printf("build_curves_ratio %.1f\n", build / read);
    return 0;
}
