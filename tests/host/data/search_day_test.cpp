#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>
#include "host/data/search_source.h"
#include "tests/support/worker_thread.h"

#include "host/data/event_type_texts.h"
#include "host/data/file_text.h"
#include "host/data/stand_in_settings.h"
#include "platform/data/data_environment.h"
#include "platform/data/kz_data_info.h"
#include "platform/data/kz_search_day.h"
#include "platform/data/system_api.h"

namespace {

// A recorder "bus" with one day, 2024-05-06, in the folder layout of the stand-in library.
class SearchDay : public ::testing::Test {
  protected:
    void SetUp() override {
        m_root = CDataEnvironment::GetData()->GetPathTemp() + "tests\\search\\";
        CFSystemApi::DirDelete(m_root);
        const CString day = m_root + "bus\\2024-05-06\\";
        ASSERT_EQ(CFSystemApi::DirCreate(day), 1);
        Write(m_root + "bus\\device.ini", "[Device]\r\nName=Bus\r\nChannels=8\r\nCodeType=3\r\n");
        // The later recording is listed first on purpose, so that the time order expected from
        // SearchFile cannot come from the file's own order.
        Write(day + "files.txt",
              "Channel,Start,End,Type,Size,File;\r\n"
              "2,2024-05-06 09:00:00,2024-05-06 09:30:00,1,2097152,;\r\n"
              "0,2024-05-06 08:00:00,2024-05-06 08:30:00,0,1048576,;\r\n");
        Write(day + "events.txt",
              "Time,EndTime,Type,Name,Detail,Input,Text2;\r\n"
              "2024-05-06 08:10:00,2024-05-06 08:10:05,SensorEvent,Door,3,0,;\r\n");
        Write(day + "userlog.txt", "Time,Code,Detail;\r\n2024-05-06 08:00:05,poweron,;\r\n");
        // The samples at 08:00 and 08:20 fall into different quarter hours, which the slot tests
        // rely on. The ":1" after speed carries its unit, read back as BlackBoxUnit_KmPerHour.
        Write(day + "blackbox.txt", "Time,speed:1,gpsx;\r\n08:00:00,10,113.5;\r\n08:20:00,20,113.6;\r\n");

        SDataDeviceInfo device;
        device.m_key = "bus";
        device.m_name = "Bus";
        device.m_path = m_root + "bus\\";
        // The device list outlives a single test, so the "bus" of the previous one is removed
        // before this one is added.
        CKzDataInfo::GetData()->GetDevices().DeleteData("bus");
        CKzDataInfo::GetData()->GetDevices().AddData(device);
        SetSearchSource(KzData_Device, "bus");
        SetDataStandInSettings({});
    }
    void TearDown() override { SetDataStandInSettings({}); }

    // A failed ASSERT leaves only this function; the calling test goes on but is still marked as
    // failed.
    static void Write(const CString& path, const char* text) {
        ASSERT_TRUE(data_files::WriteAll(path, text));
    }

    CString m_root;
    CKzSearchDay m_search;
};

TEST_F(SearchDay, FindsTheDaysRecordingsInTimeOrderAndItsLogs) {
    std::vector<SKzSearchFile> files;
    // Starts at a value no search returns, so an untouched count would be noticed.
    int count = -1;
    ASSERT_EQ(m_search.SearchFile(files, count, 2024, 5, 6), 1);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].m_channel, 0);
    EXPECT_EQ(files[1].m_fileType, 1);
    // The count is the highest channel number plus one, here 2 + 1, although only channels 0 and 2
    // have recordings and the channel info lists two.
    EXPECT_EQ(count, 3);
    EXPECT_EQ(m_search.GetSearchFileChannelInfo()->size(), 2u);
    EXPECT_EQ(m_search.GetSearchData(2024, 5, 6), m_root + "bus\\2024-05-06\\");
    EXPECT_EQ(m_search.GetCodeType(), 3);

    ASSERT_EQ(m_search.EventLog_Start(), 1);
    EXPECT_EQ(m_search.EventLog_GetPos(), Searching_Done);
    ASSERT_EQ(m_search.GetEventDataIo()->size(), 1u);
    EXPECT_EQ(m_search.GetEventDataIo()->front().m_detail, "3");
    EXPECT_EQ(m_search.GetEventDataIo()->front().m_time2, COleDateTime(2024, 5, 6, 8, 10, 5));

    ASSERT_EQ(m_search.UserLog_Start(), 1);
    const CStringSplit* log = m_search.UserLog_GetData();
    ASSERT_EQ(log->GetRowCount(), 2);  // the entry and the closing row
    EXPECT_EQ(log->GetData(0, 1, ""), "poweron");

    const std::vector<SKzSearchDay>* days = m_search.SearchDay(-1, -1);
    ASSERT_EQ(days->size(), 1u);
    EXPECT_EQ(days->front().m_day, 6);
    // April has no day folder: the result is an empty list, not a null pointer.
    EXPECT_EQ(m_search.SearchDay(2024, 4)->size(), 0u);
}

TEST_F(SearchDay, ADayWithoutRecordingsIsFoundEmptyAndADamagedListFails) {
    std::vector<SKzSearchFile> files;
    int count = -1;
    EXPECT_EQ(m_search.SearchFile(files, count, 2024, 5, 7), 1);
    EXPECT_TRUE(files.empty());
    // A day without a folder is a successful search with nothing found; a return of 0 is kept for
    // lists that cannot be read.
    EXPECT_EQ(count, 0);

    Write(m_root + "bus\\2024-05-06\\files.txt", "Channel,Start,End;0,yesterday,\"unclosed");
    EXPECT_EQ(m_search.SearchFile(files, count, 2024, 5, 6), 0);
    // A channel number no recorder has is damage, not a channel count of billions.
    Write(m_root + "bus\\2024-05-06\\files.txt",
          "Channel,Start,End;2147483647,2024-05-06 08:00:00,2024-05-06 08:30:00;");
    // One more than 2147483647 does not fit into an int, so the list has to be refused before the
    // count is formed.
    EXPECT_EQ(m_search.SearchFile(files, count, 2024, 5, 6), 0);
    Write(m_root + "bus\\2024-05-06\\files.txt",
          "Channel,Start,End,Size;0,2024-05-06 08:00:00,2024-05-06 08:30:00,-1;");
    EXPECT_EQ(m_search.SearchFile(files, count, 2024, 5, 6), 0);
    Write(m_root + "bus\\2024-05-06\\events.txt", "Time;not a time;");
    // The list is made valid again, with a header and no rows, because the day must be found
    // before its broken event log can be the thing that fails.
    Write(m_root + "bus\\2024-05-06\\files.txt", "Channel,Start,End;");
    ASSERT_EQ(m_search.SearchFile(files, count, 2024, 5, 6), 1);
    EXPECT_EQ(m_search.EventLog_Start(), 0);
    EXPECT_EQ(m_search.EventLog_GetPos(), Searching_Failed);

    SetSearchSource(KzData_Device, "unknown");
    EXPECT_EQ(m_search.SearchFile(files, count, 2024, 5, 6), 0);
}

TEST_F(SearchDay, DownloadsASlotIntoTheDaysData) {
    EXPECT_EQ(m_search.HaveBlackFile(2024, 5, 6), 1);
    EXPECT_EQ(m_search.HaveBlackFile(2024, 5, 7), 0);
    // The slot ends at 08:14:59, so the sample at 08:00 is loaded and the one at 08:20 is not.
    ASSERT_EQ(
        m_search.NewStartThread(COleDateTime(2024, 5, 6, 8, 0, 0), COleDateTime(2024, 5, 6, 8, 14, 59), 0),
        kDownloadDone);
    CBlackBoxData* data = m_search.GetBlackBoxData();
    const int speed = data->GetIdByName("speed");
    double value = 0;
    EXPECT_EQ(data->GetDataByTime(COleDateTime(2024, 5, 6, 8, 0, 0), speed, value), 1);
    EXPECT_EQ(data->GetDataByTime(COleDateTime(2024, 5, 6, 8, 20, 0), speed, value), 0);
    EXPECT_EQ(data->GetDataField("speed")->m_unitKind, BlackBoxUnit_KmPerHour);

    EXPECT_EQ(
        m_search.NewStartThread(COleDateTime(2024, 5, 7, 0, 0, 0), COleDateTime(2024, 5, 7, 23, 59, 59), 1),
        kDownloadFailed);
    // The day has data, so this failure comes from the setting alone.
    SetDataStandInSettings({0, 1});
    EXPECT_EQ(
        m_search.NewStartThread(COleDateTime(2024, 5, 6, 0, 0, 0), COleDateTime(2024, 5, 6, 23, 59, 59), 1),
        kDownloadFailed);
}

// The table read for a day's first slot serves its next slots, until every row has been handed out: it
// is as large as the day's samples, which then hold it all.
TEST_F(SearchDay, ADaysTableIsLetGoOnceEveryRowIsDownloaded) {
    const CString table = m_root + "bus\\2024-05-06\\blackbox.txt";
    // Ranges are given in minutes after 08:00 and include the last second: 0 and 14 mean 08:00:00
    // to 08:14:59.
    const auto download = [this](int fromMinute, int toMinute) {
        return m_search.NewStartThread(COleDateTime(2024, 5, 6, 8, fromMinute, 0),
                                       COleDateTime(2024, 5, 6, 8, toMinute, 59), 0);
    };
    // Without a sample the value stays 0, which differs from each speed written here, so a missed
    // download fails the comparison.
    const auto speedAt = [this](int minute) {
        CBlackBoxData* data = m_search.GetBlackBoxData();
        double value = 0;
        data->GetDataByTime(COleDateTime(2024, 5, 6, 8, minute, 0), data->GetIdByName("speed"), value);
        return value;
    };
    ASSERT_EQ(download(0, 14), kDownloadDone);
    // The first slot hands out the row of 08:00 and this one the row of 08:20. With that, all rows
    // are out and the table is let go.
    ASSERT_EQ(download(15, 29), kDownloadDone);
    EXPECT_EQ(speedAt(20), 20);
    // New speeds under the same times: a table still held in memory would give 20 again, a fresh
    // read gives 40.
    Write(table, "Time,speed:1,gpsx;\r\n08:00:00,30,113.5;\r\n08:20:00,40,113.6;\r\n");
    ASSERT_EQ(download(15, 29), kDownloadDone);
    EXPECT_EQ(speedAt(20), 40) << "the day's table is read again";
}

TEST_F(SearchDay, AStopFromAnotherThreadInterruptsASlowDownload) {
    SetDataStandInSettings({60000, 0});
    // Zero stands for "still running" in the loop below, so this relies on each download result
    // being different from 0.
    std::atomic<int> result{0};
    test_support::WorkerThread download([&] {
        result = m_search.NewStartThread(COleDateTime(2024, 5, 6, 0, 0, 0),
                                         COleDateTime(2024, 5, 6, 23, 59, 59), 0);
    });
    // Stopped again and again while it runs: stops that come after it has ended touch no later download.
    const DWORD started = GetTickCount();
    // The unsigned difference stays right when the tick count wraps around. After 10 seconds the
    // loop gives up, though the join below still waits for the download to end.
    while (result == 0 && GetTickCount() - started < 10000) {
        m_search.NewStopThread(0);
        Sleep(1);
    }
    download.join();
    EXPECT_EQ(result, kDownloadInterrupted);
    SetDataStandInSettings({});
    EXPECT_EQ(
        m_search.NewStartThread(COleDateTime(2024, 5, 6, 0, 0, 0), COleDateTime(2024, 5, 6, 23, 59, 59), 0),
        kDownloadDone);
}

// A caller starts a worker for a download and stops it at once, before the worker's download begins:
// the download ends at once instead of running its full minute. A stop is no standing order, though: a
// worker started after it, and the stopping thread itself, download as usual.
TEST_F(SearchDay, AStopBeforeAWorkersDownloadBeginsEndsItAtOnce) {
    const COleDateTime dayStart(2024, 5, 6, 0, 0, 0);
    const COleDateTime dayEnd(2024, 5, 6, 23, 59, 59);
    SetDataStandInSettings({60000, 0});
    // Manual reset and not yet signalled: the worker is held back until the stop has been sent,
    // which fixes the order without relying on timing.
    HANDLE stopSent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    std::atomic<int> early{0};
    // The worker has to exist before the stop is sent, because a stop does not reach workers
    // started later.
    test_support::WorkerThread stoppedWorker([&] {
        WaitForSingleObject(stopSent, INFINITE);
        early = m_search.NewStartThread(dayStart, dayEnd, 0);
    });
    m_search.NewStopThread(1);
    SetEvent(stopSent);
    stoppedWorker.join();
    // Closed only after the join, since the worker may be waiting on the handle until then.
    CloseHandle(stopSent);
    EXPECT_EQ(early, kDownloadInterrupted);

    SetDataStandInSettings({});
    // This time the stop precedes the creation of the worker, so it must have no effect on it.
    m_search.NewStopThread(1);
    std::atomic<int> later{0};
    test_support::WorkerThread laterWorker([&] { later = m_search.NewStartThread(dayStart, dayEnd, 0); });
    laterWorker.join();
    EXPECT_EQ(later, kDownloadDone);
    // The stop and the next download happen on the same thread here, and that download has to run
    // to its end.
    m_search.BlackFileStop();
    EXPECT_EQ(m_search.NewStartThread(dayStart, dayEnd, 0), kDownloadDone);
}

TEST_F(SearchDay, OpensASingleRecordingFileAndAGpsFile) {
    const CString single = m_root + "clip.264";
    // The recording lies on another date than the fixture's day, so the results below can only
    // come from this file.
    Write(single, "Channel,Start,End,Type,Size;1,2023-12-31 23:00:00,2023-12-31 23:10:00,0,10;");
    SSearchFileRes result;
    ASSERT_EQ(m_search.SearchOpenFile(single, &result), 1);
    EXPECT_EQ(result.m_name, "clip.264");
    EXPECT_EQ(result.m_year, 2023);
    std::vector<SKzSearchFile> files;
    int count = 0;
    ASSERT_EQ(m_search.SearchFile(files, count, 2023, 12, 31), 1);
    EXPECT_EQ(files.size(), 1u);
    // For a single file the search data is the path of the file itself, not a day folder.
    EXPECT_EQ(m_search.GetSearchData(2023, 12, 31), single);

    Write(m_root + "broken.264", "\x01\x02garbage");
    EXPECT_EQ(m_search.SearchOpenFile(m_root + "broken.264", &result), 0);

    const CString gps = m_root + "track.gps";
    Write(gps, "Time,gpsx,gpsy;2024-05-06 10:00:00,113.1,22.5;2024-05-06 10:00:01,113.2,22.6;");
    // The cast hands the path over as a plain string, and the wide range leaves the choice of day
    // to the file.
    ASSERT_EQ(m_search.NewStartThread(COleDateTime(1990, 1, 1, 0, 0, 0),
                                      COleDateTime(2999, 12, 31, 23, 59, 59), static_cast<const char*>(gps)),
              kDownloadDone);
    const CBlackBoxData* data = m_search.GetBlackBoxData();
    // 10:00:00 is second 10 * 3600 = 36000 of the day, and the second row follows at 36001.
    EXPECT_EQ(data->GetSuoyinFirst(data->GetIdByName("gpsx")), 36000);
    EXPECT_EQ(data->GetSuoyinLast(data->GetIdByName("gpsy")), 36001);
}

// The client's language tables, as a lookup that shows which key it was asked for.
CString KeyShown(const char* key, const char*) {
    // The brackets tell a looked-up text from a recorded one, and the second parameter is ignored.
    return CString("[") + key + "]";
}

TEST_F(SearchDay, EventTypesAndNamesTheLibraryKnowsReadInTheClientsLanguageOthersAsRecorded) {
    // The rows mix known and unknown texts: a type in English and in Chinese, sensor names with
    // one and two digits, an unknown type without a name, and SensorX, which has no number after
    // the word.
    Write(m_root + "bus\\2024-05-06\\events.txt",
          "Time,EndTime,Type,Name,Detail,Input,Text2;\r\n"
          "2024-05-06 08:10:00,,Overspeed,Speed,72,0,;\r\n"
          "2024-05-06 08:11:00,,传感器事件,Sensor1,1,0,;\r\n"
          "2024-05-06 08:12:00,,SensorEvent,Sensor12,2,0,;\r\n"
          "2024-05-06 08:13:00,,Door forced,,,0,;\r\n"
          "2024-05-06 08:14:00,,Video loss,CH2,2,0,;\r\n"
          "2024-05-06 08:15:00,,Vibration,SensorX,,0,;\r\n");
    std::vector<SKzSearchFile> files;
    int channels = 0;
    ASSERT_EQ(m_search.SearchFile(files, channels, 2024, 5, 6), 1);
    // Loads the events anew on each call, so a change of the text tables between two calls shows
    // up in the result.
    const auto read = [this] {
        std::vector<std::string> typesAndNames;
        EXPECT_EQ(m_search.EventLog_Start(), 1);
        for (const SSearchEventDataIo& event : *m_search.GetEventDataIo()) {
            typesAndNames.emplace_back(CString(event.m_type + "|" + event.m_name).GetString());
        }
        return typesAndNames;
    };
    EXPECT_EQ(read(),
              (std::vector<std::string>{"Overspeed|Speed", "传感器事件|Sensor1", "SensorEvent|Sensor12",
                                        "Door forced|", "Video loss|CH2", "Vibration|SensorX"}))
        << "without the client's tables a type or name reads as recorded";
    SetEventTypeTexts(KeyShown);
    // Type and name are translated separately. The number after Sensor is kept behind the
    // translated word, so Sensor12 gives "[EventName_Sensor]12", while CH2 and SensorX match no
    // known name and stay as recorded.
    EXPECT_EQ(read(), (std::vector<std::string>{"[EventType_Overspeed]|[EventName_Speed]",
                                                "[EventType_Sensor]|[EventName_Sensor]1",
                                                "[EventType_Sensor]|[EventName_Sensor]12", "Door forced|",
                                                "[EventType_VideoLoss]|CH2", "Vibration|SensorX"}));
    // The lookup is not part of m_search and would outlast this test, so it is taken out again.
    SetEventTypeTexts(nullptr);
}

}  // namespace
