// How the event lists grow with the size of a day: each figure is a ratio of two runs in one process,
// printed as "name value".
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "eventlists/file_table.h"
#include "eventlists/user_playback_event_list_alarm.h"
#include "eventlists/user_playback_event_list_range.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRepeats = 5;
constexpr int kQuickRepeats = 2;
// Runs of each figure: fewer with --quick.
int g_repeats = kRepeats;
const COleDateTime kDayStart(2026, 3, 2, 0, 0, 0);

// The fastest of a few runs, in seconds.
double Fastest(const std::function<void()>& work) {
    double best = 1e9;
    for (int i = 0; i < g_repeats; ++i) {
        const auto start = Clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return std::max(best, 1e-9);
}

std::vector<SSearchEventDataIo> Alarms(int count) {
    const char* types[] = {"Alarm", "Io", "Sensor", "Speed"};
    const char* names[] = {"Door", "Brake", "Fire", "Overspeed", "Input1", "Input2", "Reverse", "Turn"};
    std::vector<SSearchEventDataIo> records(count);
    for (int i = 0; i < count; ++i) {
        records[i].m_type = types[i % 4];
        records[i].m_name = names[i % 8];
        records[i].m_detail = "detail";
        records[i].m_time = kDayStart + COleDateTimeSpan(static_cast<double>(i) / count);
    }
    return records;
}

double LoadTime(int count) {
    std::vector<SSearchEventDataIo> records = Alarms(count);
    CUserPlaybackEventList_Alarm list;
    return Fastest([&] { list.LoadEventData(&records); });
}

// Playing moves the play time on a second at a time, over the whole day's events.
double FollowTime(int count) {
    constexpr int kPlayTimes = 2000;
    const COleDateTime kPlayStart(2026, 3, 2, 8, 0, 0);
    std::vector<SSearchEventDataIo> records = Alarms(count);
    CUserPlaybackEventList_Alarm list;
    list.LoadEventData(&records);
    return Fastest([&] {
        for (int second = 0; second < kPlayTimes; ++second) {
            list.SetPlayTime(kPlayStart + COleDateTimeSpan(0, 0, 0, second));
        }
    });
}

double SegmentTime(int count) {
    std::vector<SKzSearchFile> files(count);
    const double fileDays = 1.0 / count;
    for (int i = 0; i < count; ++i) {
        // Eight channels recording side by side, with a gap now and then.
        files[i].m_start = kDayStart + COleDateTimeSpan(fileDays * i);
        files[i].m_end = files[i].m_start + COleDateTimeSpan(i % 16 == 0 ? fileDays / 2 : fileDays * 8);
        files[i].m_channel = i % 8;
    }
    CUserPlaybackEventList_Range tree;
    return Fastest([&] {
        CStringSplit table;
        BuildFileTable(files, table);
        tree.BuildSegments(&table);
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--quick") {
        g_repeats = kQuickRepeats;
    }
    std::printf("alarm_load_growth %.2f\n", LoadTime(100000) / LoadTime(10000));
    std::printf("alarm_follow_growth %.2f\n", FollowTime(100000) / FollowTime(1000));
    std::printf("segment_merge_growth %.2f\n", SegmentTime(12288) / SegmentTime(1536));
    return 0;
}
