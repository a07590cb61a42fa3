/*
 * Checks the generated sample set: that it is reproducible, and that what it contains can be found
 * again through the same search, download and status calls used for real recorders. The set is
 * written once for the whole suite and its recorders are registered as devices; each test then
 * selects a source or opens a file and compares the findings with what the samples promise. Since
 * the tests share s_folder, none of them may change it, and the one that deletes and adds files
 * works in a folder of its own.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "eventlists/user_ex_status.h"
#include "host/data/file_text.h"
#include "host/data/sample/sample_data.h"
#include "host/data/search_source.h"
#include "platform/data/data_environment.h"
#include "platform/data/kz_data_info.h"
#include "platform/data/kz_search_day.h"
#include "platform/data/system_api.h"

namespace {

// FNV-1a of a file's bytes, under its path below the folder.
void Checksums(const CString& folder, const CString& relative, std::map<std::string, uint64_t>& sums) {
    WIN32_FIND_DATAA found{};
    HANDLE search = FindFirstFileA(folder + relative + "*", &found);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    do {
        const CString name = found.cFileName;
        // Both entries lead back to this folder or its parent, so following them would make the
        // recursion endless.
        if (name == "." || name == "..") {
            continue;
        }
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            // Only the relative part grows on the way down; the keys of two sets in different
            // folders stay comparable. A folder adds no entry of its own, so an empty one goes
            // unnoticed.
            Checksums(folder, relative + name + "\\", sums);
            continue;
        }
        std::string bytes;
        ASSERT_TRUE(data_files::ReadAll(folder + relative + name, bytes));
        uint64_t hash = 0xCBF29CE484222325ull;
        // Read as unsigned char, because a negative char would be widened with set upper bits and
        // change the hash for bytes from 0x80 up.
        for (unsigned char c : bytes) {
            hash = (hash ^ c) * 0x100000001B3ull;
        }
        sums[(relative + name).GetString()] = hash;
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

class SampleData : public ::testing::Test {
  protected:
    // Runs once before the first test of the suite. The files have to exist before the devices
    // that point to them are registered.
    static void SetUpTestSuite() {
        s_folder = CDataEnvironment::GetData()->GetPathTemp() + "tests\\sample\\";
        ASSERT_EQ(WriteSampleData(s_folder), 1);
        RegisterSampleDevices(s_folder);
    }
    static CString s_folder;
    CKzSearchDay m_search;
};
CString SampleData::s_folder;

TEST_F(SampleData, IsTheSameEveryTimeAndWrittenOnlyOnce) {
    const CString again = CDataEnvironment::GetData()->GetPathTemp() + "tests\\sample-again\\";
    ASSERT_EQ(WriteSampleData(again), 1);
    std::map<std::string, uint64_t> first;
    std::map<std::string, uint64_t> second;
    Checksums(s_folder, "", first);
    Checksums(again, "", second);
    // Comparing the maps covers names as well as contents: a file missing from one set fails just
    // like a changed byte.
    EXPECT_EQ(first, second);
    EXPECT_GT(first.size(), 20u);

    // A complete set is left alone; a set without its marker is written anew.
    ASSERT_TRUE(data_files::WriteAll(again + "stray.txt", "x"));
    EXPECT_EQ(EnsureSampleData(again), 1);
    EXPECT_EQ(CFSystemApi::FileExists(again + "stray.txt"), 1);
    // sample.ini is the marker of a complete set. Once it is gone the folder is rebuilt, and the
    // vanished stray file shows that old content is cleared rather than written over.
    ASSERT_EQ(DeleteFileA(again + "sample.ini"), TRUE);
    EXPECT_EQ(EnsureSampleData(again), 1);
    EXPECT_EQ(CFSystemApi::FileExists(again + "stray.txt"), 0);
    CFSystemApi::DirDelete(again);
}

TEST_F(SampleData, RecordersHaveThreeDaysWithGapsAlarmsEventsAndLogs) {
    const SDataDeviceInfo* bus = CKzDataInfo::GetData()->GetDevices().GetData(CString(kSampleBusDevice));
    ASSERT_NE(bus, nullptr);
    EXPECT_EQ(bus->m_channelCount, 8);
    EXPECT_NE(CKzDataInfo::GetData()->GetChannels().GetData(CString("DVR-TRN-2206-CH4")), nullptr);

    for (const char* device : {kSampleBusDevice, kSampleTrainDevice}) {
        SetSearchSource(KzData_Device, device);
        // Copied, so that the further searches made inside the loop cannot change the list being
        // walked.
        const std::vector<SKzSearchDay> days = *m_search.SearchDay(-1, -1);
        ASSERT_EQ(days.size(), 3u) << device;
        std::set<std::string> inputs;
        std::set<std::string> types;
        std::set<std::string> codes;
        bool alarmRecording = false;
        int gaps = 0;
        for (const SKzSearchDay& day : days) {
            std::vector<SKzSearchFile> files;
            int channels = 0;
            ASSERT_EQ(m_search.SearchFile(files, channels, day.m_year, day.m_month, day.m_day), 1);
            // This compares pointers and not text. It works because device is taken from the same
            // constants in the loop's list; a name from elsewhere would need a string comparison.
            EXPECT_EQ(channels, device == kSampleBusDevice ? 8 : 4);
            for (const SKzSearchFile& file : files) {
                alarmRecording |= file.m_fileType == 1;
            }
            std::vector<std::pair<COleDateTime, COleDateTime>> ranges;
            // A day whose recordings merge into n separate ranges has n - 1 gaps, so three ranges
            // add two.
            gaps += CKzSearchDay::CombineTimeRange(files, ranges) - 1;
            // The event and user logs take no date: they belong to the day chosen by the preceding
            // SearchFile, which therefore has to come first.
            ASSERT_EQ(m_search.EventLog_Start(), 1);
            for (const SSearchEventDataIo& event : *m_search.GetEventDataIo()) {
                types.insert(event.m_type.GetString());
                if (event.m_inputKind == 1) {
                    inputs.insert(event.m_detail.GetString());
                }
            }
            ASSERT_EQ(m_search.UserLog_Start(), 1);
            const CStringSplit* log = m_search.UserLog_GetData();
            // The last row of the log is a closing row without an entry, so it is left out: with
            // two rows only row 0 is read.
            for (int row = 0; row + 1 < log->GetRowCount(); ++row) {
                codes.insert(log->GetData(row, 1, "").GetString());
            }
        }
        EXPECT_TRUE(alarmRecording) << device;
        EXPECT_GE(gaps, 3) << device;
        // The sensor type may be recorded in English or in Chinese. A set counts each as 0 or 1,
        // so a sum of 1 demands exactly one spelling across all days.
        EXPECT_TRUE(types.count("SensorEvent") + types.count("传感器事件") == 1) << device;
        EXPECT_EQ(types.count("G-Sensor"), 1u) << device;
        for (const char* code :
             {"poweron", "poweroff", "s-record", "e-record", "login", "logout", "c-para"}) {
            EXPECT_EQ(codes.count(code), 1u) << device << " " << code;
        }
        if (device == kSampleBusDevice) {
            EXPECT_EQ(codes.count("vloss"), 1u);
            EXPECT_EQ(inputs, (std::set<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
        }
    }
}

TEST_F(SampleData, BlackBoxCarriesEveryFieldOfItsVehicleAndSpeedsMatchTheDistance) {
    struct Case {
        const char* device;
        int year, month, day;
        // Fields that only this vehicle has, on top of the common ones; absent names those that
        // must have no samples for it.
        std::vector<const char*> own;
        std::vector<const char*> absent;
    };
    const std::vector<const char*> common{"gpsx",  "gpsy",    "angle",    "speed",      "accx",    "accy",
                                          "accz",  "mileage", "voltage",  "systemTemp", "hddTemp", "door1",
                                          "door2", "brake",   "leftTurn", "rightTurn",  "reverse"};
    const Case cases[] = {
        {kSampleBusDevice,
         2024,
         5,
         9,
         {"rpm", "coolantTemp", "fuelLevel", "oilPressure", "canFrontDoor", "canRearDoor", "canHeadlight",
          "canAirCon", "canParkingBrake"},
         {"realSpeed"}},
        {kSampleTrainDevice,
         2024,
         5,
         8,
         {"realSpeed", "speedLimit", "pipe", "mailStone", "signallight"},
         {"rpm"}},
    };
    for (const Case& c : cases) {
        SetSearchSource(KzData_Device, c.device);
        ASSERT_EQ(m_search.NewStartThread(COleDateTime(c.year, c.month, c.day, 0, 0, 0),
                                          COleDateTime(c.year, c.month, c.day, 23, 59, 59), 0),
                  kDownloadDone);
        CBlackBoxData* data = m_search.GetBlackBoxData();
        for (const std::vector<const char*>* names : {&common, &c.own}) {
            for (const char* name : *names) {
                const int id = data->GetIdByName(name);
                EXPECT_GE(id, 0) << c.device << " " << name;
                // A known id alone is not enough, since a field can exist without data; a first
                // index of 0 or more proves at least one sample.
                EXPECT_GE(data->GetSuoyinFirst(id), 0) << c.device << " " << name;
            }
        }
        for (const char* name : c.absent) {
            // Holds both for a name that was never added, whose id is -1, and for a field that is
            // known but empty.
            EXPECT_LT(data->GetSuoyinFirst(data->GetIdByName(name)), 0) << c.device << " " << name;
        }
        // Over the first stretch, the distance driven is the sum of the speeds.
        const int speed = data->GetIdByName("speed");
        const int mileage = data->GetIdByName("mileage");
        const int first = data->GetSuoyinFirst(speed);
        double metres = 0;
        double value = 0;
        COleDateTime time;
        int index = data->GetDataBySuoyinNext(first, speed, value, time);
        int last = index;
        // Stops at the end of the data, at the first missing second or after an hour. Beyond a gap
        // the sum of speeds would no longer describe the distance driven.
        while (index >= 0 && index - last <= 1 && index < first + 3600) {
            // Each sample stands for one second, and km/h divided by 3.6 gives metres per second:
            // 36 km/h adds 10 metres.
            metres += value / 3.6;
            last = index;
            index = data->GetDataBySuoyinNext(index + 1, speed, value, time);
        }
        double startKm = 0;
        double endKm = 0;
        ASSERT_EQ(data->GetDataByIndex(mileage, first, startKm), 1);
        ASSERT_EQ(data->GetDataByIndex(mileage, last, endKm), 1);
        // Ensures a real drive was measured, as a vehicle standing still would match any mileage.
        // For 5000 metres the tolerance below is 100 + 50 = 150 metres.
        EXPECT_GT(metres, 5000) << c.device;
        EXPECT_NEAR((endKm - startKm) * 1000, metres, metres * 0.02 + 50) << c.device;
    }
}

TEST_F(SampleData, TheFilesToOpenOpen) {
    const SSampleDataPlaces places = SampleDataPlaces(s_folder);
    SSearchFileRes opened;
    ASSERT_EQ(m_search.SearchOpenFile(places.recordingFile, &opened), 1);
    EXPECT_EQ(opened.m_day, 8);

    CString folder;
    ASSERT_EQ(m_search.SearchOpenFileZip(places.archive, folder), 1);
    const std::vector<SKzSearchDay>* days = m_search.SearchDay(-1, -1);
    ASSERT_EQ(days->size(), 2u);
    EXPECT_EQ(days->front().m_day, 6);
    EXPECT_EQ(m_search.GetCodeType(), 1);

    // Given a path instead of a number, the call loads that GPS file. The range of a thousand
    // years keeps any of its samples from being cut off.
    ASSERT_EQ(
        m_search.NewStartThread(COleDateTime(1990, 1, 1, 0, 0, 0), COleDateTime(2999, 12, 31, 23, 59, 59),
                                static_cast<const char*>(places.gpsFile)),
        kDownloadDone);
    const CBlackBoxData* data = m_search.GetBlackBoxData();
    const int gpsx = data->GetIdByName("gpsx");
    EXPECT_EQ(data->GetSuoyinFirst(gpsx), 9 * 3600);
    // Two drives with a break between them: the walk finds one gap of more than five seconds.
    int gaps = 0;
    double value = 0;
    COleDateTime time;
    // p is the second to search from and c the next sample at or after it, so c - p is the number
    // of empty seconds between two samples.
    for (int p = data->GetSuoyinFirst(gpsx), c = data->GetDataBySuoyinNext(p, gpsx, value, time); c >= 0;
         p = c + 1, c = data->GetDataBySuoyinNext(p, gpsx, value, time)) {
        // Samples at 100 and 106 give p = 101 and c = 106, a difference of 5, which counts;
        // neighbouring seconds give 0.
        gaps += c - p >= 5 ? 1 : 0;
    }
    EXPECT_GE(gaps, 1);
    EXPECT_EQ(time.GetDay(), 10);
}

TEST_F(SampleData, TheBusReportsItsInputsAndOutputsEverySecond) {
    const CString day = SampleDataPlaces(s_folder).bus + "2024-05-07\\";
    std::map<CString, SUserExStatus> table;
    ASSERT_EQ(ReadUserExStatus(day, table), 1);
    EXPECT_GT(table.size(), 3600u);
    // The records are keyed by their time as text, so the lookup must match the written form
    // exactly, leading zeros included.
    const auto found = table.find("2024-05-07 07:20:00");
    ASSERT_NE(found, table.end());
    EXPECT_EQ(found->second.inputs[0], 1);  // the ignition
    EXPECT_EQ(found->second.inputs[7], 1);  // reversing out of the depot
    EXPECT_EQ(found->second.outputValues[0], 8);
    // 0x1FF has the nine lowest bits set, 511 in decimal.
    EXPECT_EQ(found->second.moduleBits, 0x1FF);
    EXPECT_NEAR(found->second.batteryVoltage, 27.6, 0.5);

    // A day without the file has no records; a damaged file is a failure.
    std::map<CString, SUserExStatus> none;
    EXPECT_EQ(ReadUserExStatus(SampleDataPlaces(s_folder).train + "2024-05-07\\", none), 1);
    EXPECT_TRUE(none.empty());
    const CString damaged = CDataEnvironment::GetData()->GetPathTemp() + "tests\\iostatus\\";
    ASSERT_EQ(CFSystemApi::DirCreate(damaged), 1);
    // The table itself can be parsed, but its Inputs field has three digits while a record has at
    // least eight inputs. The read reports 0 for such a file instead of returning a partial table.
    ASSERT_TRUE(data_files::WriteAll(damaged + "iostatus.txt",
                                     "Time,Rpm,Speed,Voltage,Inputs,Outputs,Loads,Values,Modules;\r\n"
                                     "2024-05-07 07:20:00,700,0,27.5,101,1,0,8,511;\r\n"));
    EXPECT_EQ(ReadUserExStatus(damaged, none), 0);
}

}  // namespace
