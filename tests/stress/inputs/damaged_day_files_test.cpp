// The stand-in data library's readers over damaged recorder folders, opened files and archives: the
// recordings list, the event, device and status logs, the black-box table, a single recording file, a
// GPS file and zip archives. A damaged input is refused or read as far as it is sound; what is read
// back always holds what the readers promise.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "eventlists/user_ex_status.h"
#include "host/data/file_text.h"
#include "host/data/search_source.h"
#include "host/data/stand_in_settings.h"
#include "host/data/zip_archive.h"
#include "platform/data/data_environment.h"
#include "platform/data/kz_data_info.h"
#include "platform/data/kz_search_day.h"
#include "platform/data/system_api.h"
#include "tests/stress/inputs/damaged_cases.h"

namespace {

using stress_inputs::CInputMutator;
using stress_inputs::RunDamagedCases;

constexpr int kYear = 2024;
constexpr int kMonth = 5;
constexpr int kDay = 6;
constexpr int kSecondsPerDay = 86400;
constexpr int kFolderTextBuffer = 10240;
constexpr char kDayFolder[] = "2024-05-06";

const char* const kDeviceIni = "[Device]\r\nName=Bus\r\nChannels=8\r\nCodeType=1\r\n";

const char* const kFiles =
    "Channel,Start,End,Type,Size,File;\r\n"
    "0,2024-05-06 08:00:00,2024-05-06 08:30:00,0,1048576,;\r\n"
    "1,2024-05-06 08:00:00,2024-05-06 08:30:00,0,1048576,ch1.264;\r\n"
    "2,2024-05-06 09:00:00,2024-05-06 09:30:00,1,2097152,\"a,b\"\"c;\";\r\n"
    "7,2024-05-06 12:59:30,2024-05-06 13:01:00,1,65536,;\r\n";

const char* const kEvents =
    "Time,EndTime,Type,Name,Detail,Input,Text2;\r\n"
    "2024-05-06 08:10:00,2024-05-06 08:10:05,SensorEvent,Door,3,0,;\r\n"
    "2024-05-06 08:12:00,,G-Sensor,X,0.85,0,\"hard, brake\";\r\n"
    "2024-05-06 08:13:00,2024-05-06 08:13:40,Overspeed,Overspeed,61,0,;\r\n"
    "2024-05-06 08:20:00,,Input,Door,1,1,;\r\n"
    "2024-05-06 08:21:00,,传感器事件,门,2,0,;\r\n";

const char* const kUserLog =
    "Time,Code,Detail;\r\n"
    "2024-05-06 07:59:00,poweron,;\r\n2024-05-06 08:00:00,s-record,CH1;\r\n"
    "2024-05-06 08:10:00,vloss,CH6;\r\n2024-05-06 08:11:00,login,admin;\r\n"
    "2024-05-06 08:12:00,c-para,\"Speed; limit\";\r\n2024-05-06 18:00:00,poweroff,;\r\n";

const char* const kBlackBox =
    "Time,speed:1,gpsx,gpsy,angle,accx,accy,accz,mileage:5,systemTemp:3,voltage,door1;\r\n"
    "08:00:00,10,113.5,22.5,90,0.01,0.02,0.98,1.2,40,24.1,0;\r\n"
    "08:00:01,12,113.5001,22.5001,91,0.02,0.01,0.97,1.21,40,24.1,1;\r\n"
    "08:00:02,,,,,0.02,0.01,0.97,1.22,41,24.0,1;\r\n"
    "08:20:00,20,113.6,22.6,180,-0.5,0.1,1.2,5.5,42,23.9,0;\r\n"
    "23:59:59,0,113.7,22.7,359,0,0,1,9.9,30,12.5,0;\r\n";

const char* const kIoStatus =
    "Time,Rpm,Speed,Voltage,Inputs,Outputs,Loads,Values,Modules;\r\n"
    "2024-05-06 08:00:00,800,0,24.5,100000000000000000000000,10000000000000000000000000000000,"
    "00000000000000000000000000000000,1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0,31;\r\n"
    "2024-05-06 08:00:01,-1,-1,-1,110000000000000000000000,11000000000000000000000000000000,"
    "23000000000000000000000000000000,2 3 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
    "0,15;\r\n";

// A GPS file: the black-box table with whole times, over two drives.
const char* const kGpsFile =
    "Time,gpsx,gpsy,angle,speed:1;\r\n"
    "2024-05-10 09:00:00,113.5,22.5,90,30;\r\n2024-05-10 09:00:01,113.5001,22.5001,90,31;\r\n"
    "2024-05-10 09:00:09,113.5002,22.5002,92,32;\r\n2024-05-10 09:50:00,113.6,22.6,180,20;\r\n";

// A single recording file: a recordings list of its own.
const char* const kRecordingFile =
    "Channel,Start,End,Type,Size,File;\r\n"
    "0,2024-05-08 08:00:00,2024-05-08 08:30:00,0,1048576,;\r\n"
    "3,2024-05-08 08:00:00,2024-05-08 08:30:00,0,1048576,;\r\n";

bool IsValidTime(const COleDateTime& time) {
    return time.GetStatus() == COleDateTime::valid;
}

// A recorder "fuzz-bus" with one good day, whose files the cases damage one at a time.
class DamagedDayFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        m_root = CDataEnvironment::GetData()->GetPathTemp() + "tests\\damaged-inputs\\";
        CFSystemApi::DirDelete(m_root);
        m_day = m_root + "bus\\" + kDayFolder + "\\";
        ASSERT_EQ(CFSystemApi::DirCreate(m_day), 1);
        m_goods = {{"device.ini", kDeviceIni, true},   {"files.txt", kFiles, false},
                   {"events.txt", kEvents, false},     {"userlog.txt", kUserLog, false},
                   {"blackbox.txt", kBlackBox, false}, {"iostatus.txt", kIoStatus, false}};
        for (const SGoodFile& good : m_goods) {
            Write(good.name, good.text);
        }
        SDataDeviceInfo device;
        device.m_key = "fuzz-bus";
        device.m_name = "Bus";
        device.m_path = m_root + "bus\\";
        CKzDataInfo::GetData()->GetDevices().DeleteData("fuzz-bus");
        CKzDataInfo::GetData()->GetDevices().AddData(device);
        SetDataStandInSettings({});
    }
    void TearDown() override {
        SetSearchSource(KzData_None, "");
        CKzDataInfo::GetData()->GetDevices().DeleteData("fuzz-bus");
        CFSystemApi::DirDelete(m_root);
    }

    struct SGoodFile {
        const char* name;
        std::string text;
        bool inRecorderFolder;  // else in the day folder
    };

    CString PathOf(const SGoodFile& file) const {
        return (file.inRecorderFolder ? m_root + "bus\\" : m_day) + file.name;
    }
    void Write(const char* name, const std::string& text) {
        for (const SGoodFile& good : m_goods) {
            if (CString(name) == good.name) {
                ASSERT_TRUE(data_files::WriteAll(PathOf(good), text));
            }
        }
    }
    std::vector<std::string> GoodTexts() const {
        std::vector<std::string> texts;
        for (const SGoodFile& good : m_goods) {
            texts.push_back(good.text);
        }
        return texts;
    }

    // Everything a page asks of the recorder's day, with what each answer must hold whenever it is given.
    void SearchTheDay(CKzSearchDay& search) {
        SetSearchSource(KzData_Device, "fuzz-bus");
        CheckDays(search);
        SearchDay(search, kYear, kMonth, kDay);
        std::map<CString, SUserExStatus> status;
        if (ReadUserExStatus(m_day, status) != 0) {
            for (const auto& entry : status) {
                COleDateTime parsed;
                EXPECT_TRUE(parsed.ParseDateTime(entry.first) && IsValidTime(parsed))
                    << entry.first.GetString();
            }
        }
    }

    // The first days an unpacked archive holds, searched as the page would.
    static void SearchTheArchive(CKzSearchDay& search) {
        constexpr size_t kDaysSearched = 2;
        const std::vector<SKzSearchDay> days = CheckDays(search);
        for (size_t i = 0; i < days.size() && i < kDaysSearched; ++i) {
            SearchDay(search, days[i].m_year, days[i].m_month, days[i].m_day);
        }
    }

    static std::vector<SKzSearchDay> CheckDays(CKzSearchDay& search) {
        const std::vector<SKzSearchDay> days = *search.SearchDay(-1, -1);
        for (const SKzSearchDay& day : days) {
            EXPECT_TRUE(day.m_month >= 1 && day.m_month <= 12 && day.m_day >= 1 && day.m_day <= 31);
        }
        return days;
    }

    static void SearchDay(CKzSearchDay& search, int year, int month, int dayOfMonth) {
        std::vector<SKzSearchFile> files;
        int channels = -1;
        if (search.SearchFile(files, channels, year, month, dayOfMonth) != 0) {
            CheckRecordings(files, channels);
            std::vector<std::pair<COleDateTime, COleDateTime>> ranges;
            CKzSearchDay::CombineTimeRange(files, ranges);
            for (size_t i = 1; i < ranges.size(); ++i) {
                EXPECT_TRUE(ranges[i - 1].second < ranges[i].first);
            }
        }
        if (search.EventLog_Start() != 0 && search.EventLog_GetPos() == Searching_Done) {
            for (const SSearchEventDataIo& event : *search.GetEventDataIo()) {
                EXPECT_TRUE(IsValidTime(event.m_time)) << "an event read without its time";
            }
        }
        if (search.UserLog_Start() != 0 && search.UserLog_GetPos() == Searching_Done) {
            const CStringSplit* log = search.UserLog_GetData();
            ASSERT_NE(log, nullptr);
            EXPECT_GE(log->GetRowCount(), 1) << "the closing row is always there";
        }
        const int downloaded = search.NewStartThread(COleDateTime(year, month, dayOfMonth, 0, 0, 0),
                                                     COleDateTime(year, month, dayOfMonth, 23, 59, 59), 0);
        EXPECT_TRUE(downloaded == kDownloadDone || downloaded == kDownloadFailed);
        CheckBlackBox(*search.GetBlackBoxData(),
                      downloaded == kDownloadDone ? year * 10000 + month * 100 + dayOfMonth : 0);
        search.HaveBlackFile(year, month, dayOfMonth);
        search.GetCodeType();
    }

    static void CheckRecordings(const std::vector<SKzSearchFile>& files, int channels) {
        int64_t highest = -1;  // a channel read as the largest int must not overflow the check
        for (size_t i = 0; i < files.size(); ++i) {
            const SKzSearchFile& file = files[i];
            EXPECT_TRUE(IsValidTime(file.m_start) && IsValidTime(file.m_end));
            EXPECT_GE(file.m_channel, 0);
            EXPECT_GE(file.m_size, 0);
            highest = std::max<int64_t>(highest, file.m_channel);
            if (i > 0) {
                EXPECT_FALSE(file.m_start < files[i - 1].m_start) << "recordings out of time order";
            }
        }
        EXPECT_EQ(int64_t{channels}, highest + 1);
    }

    // Every sample is a finite number of the data's one day; dayCode (year * 10000 + month * 100 + day),
    // when not 0, is the day that was loaded.
    static void CheckBlackBox(const CBlackBoxData& data, int dayCode) {
        int stored = 0;
        for (int id = 0; id < data.GetDataFieldCount(); ++id) {
            const int first = data.GetSuoyinFirst(id);
            const int last = data.GetSuoyinLast(id);
            if (first < 0) {
                EXPECT_LT(last, 0);
                continue;
            }
            EXPECT_TRUE(first <= last && last < kSecondsPerDay);
            double value = 0;
            COleDateTime time;
            for (int index = data.GetDataBySuoyinNext(first, id, value, time); index >= 0 && index <= last;
                 index = data.GetDataBySuoyinNext(index + 1, id, value, time)) {
                EXPECT_TRUE(std::isfinite(value));
                ++stored;
            }
        }
        EXPECT_EQ(stored, data.GetDataCount());
        if (dayCode != 0 && stored > 0) {
            const COleDateTime day = data.GetDay();
            EXPECT_EQ(day.GetYear() * 10000 + day.GetMonth() * 100 + day.GetDay(), dayCode);
        }
    }

    CString m_root;
    CString m_day;
    std::vector<SGoodFile> m_goods;
};

TEST_F(DamagedDayFiles, ARecorderDayReadsOnlyWhatIsSound) {
    {
        CKzSearchDay search;
        SearchTheDay(search);
        ASSERT_FALSE(HasFailure()) << "the good day must pass the checks";
    }
    const std::vector<std::string> donors = GoodTexts();
    RunDamagedCases("recorder day", 500, [&](uint64_t, CInputMutator& mutator) {
        const SGoodFile& victim = m_goods[mutator.Random().Below(m_goods.size())];
        Write(victim.name, mutator.Mutate(victim.text, donors));
        CKzSearchDay search;
        SearchTheDay(search);
        Write(victim.name, victim.text);
    });
}

TEST_F(DamagedDayFiles, OpenedRecordingAndGpsFilesReadOnlyWhatIsSound) {
    const CString recording = m_root + "opened.264";
    const CString gps = m_root + "opened.gps";
    const std::vector<std::string> donors = {kRecordingFile, kGpsFile, kFiles, kBlackBox};
    RunDamagedCases("opened file", 500, [&](uint64_t, CInputMutator& mutator) {
        CKzSearchDay search;
        ASSERT_TRUE(data_files::WriteAll(recording, mutator.Mutate(kRecordingFile, donors)));
        SSearchFileRes opened;
        if (search.SearchOpenFile(recording, &opened) != 0) {
            EXPECT_TRUE(opened.m_month >= 1 && opened.m_month <= 12 && opened.m_day >= 1 &&
                        opened.m_day <= 31);
            EXPECT_EQ(opened.m_name, "opened.264");
            std::vector<SKzSearchFile> files;
            int channels = -1;
            if (search.SearchFile(files, channels, opened.m_year, opened.m_month, opened.m_day) != 0) {
                CheckRecordings(files, channels);
            }
        }
        ASSERT_TRUE(data_files::WriteAll(gps, mutator.Mutate(kGpsFile, donors)));
        const int loaded = search.NewStartThread(COleDateTime(1900, 1, 1, 0, 0, 0),
                                                 COleDateTime(9999, 12, 31, 23, 59, 59), gps.GetString());
        EXPECT_TRUE(loaded == kDownloadDone || loaded == kDownloadFailed);
        CheckBlackBox(*search.GetBlackBoxData(), 0);
    });
}

// Archives: good ones damaged anywhere, and archives whose entries would land outside the folder,
// which must be refused before anything is written.
TEST_F(DamagedDayFiles, ArchivesAreRefusedOrUnpackInsideTheirFolder) {
    const std::string day = std::string("bus/") + kDayFolder + "/";
    const std::vector<zip_archive::SEntry> good = {{"bus/device.ini", kDeviceIni},
                                                   {day + "files.txt", kFiles},
                                                   {day + "events.txt", kEvents},
                                                   {day + "blackbox.txt", kBlackBox}};
    const char* const escapes[] = {"../escaped.txt",       "..\\escaped.txt", "bus/../../escaped.txt",
                                   "/escaped.txt",         "C:escaped.txt",   "C:/escaped.txt",
                                   "\\\\host\\escaped.txt"};
    const CString archive = m_root + "fuzz-archive.zip";
    ASSERT_TRUE(zip_archive::Write(archive, good));
    std::string goodBytes;
    ASSERT_TRUE(data_files::ReadAll(archive, goodBytes));
    std::vector<std::string> escaping;
    for (const char* name : escapes) {
        std::vector<zip_archive::SEntry> entries = good;
        entries.push_back({name, "outside"});
        ASSERT_TRUE(zip_archive::Write(archive, entries));
        std::string bytes;
        ASSERT_TRUE(data_files::ReadAll(archive, bytes));
        escaping.push_back(bytes);
    }
    // Where an escaping entry would land: beside and above the unpack folder.
    const CString temp = CDataEnvironment::GetData()->GetPathTemp();
    const CString landings[] = {temp + "Archives\\escaped.txt", temp + "escaped.txt", "C:\\escaped.txt",
                                "\\escaped.txt"};
    for (const CString& landing : landings) {
        DeleteFileA(landing);
    }
    const std::vector<std::string> donors = {goodBytes, escaping.front()};

    RunDamagedCases("archive", 2500, [&](uint64_t, CInputMutator& mutator) {
        // A third of the cases: an escaping archive as it is, which must be refused.
        const bool escapes = mutator.Random().OneIn(3);
        const std::string bytes =
            escapes ? escaping[mutator.Random().Below(escaping.size())] : mutator.Mutate(goodBytes, donors);
        ASSERT_TRUE(data_files::WriteAll(archive, bytes));
        CKzSearchDay search;
        CString folder;
        const int opened = search.SearchOpenFileZip(archive, folder);
        if (escapes) {
            EXPECT_EQ(opened, 0) << "an entry outside the folder was accepted";
        }
        if (opened != 0) {
            EXPECT_TRUE(CFSystemApi::DirExists(folder)) << folder.GetString();
            EXPECT_LT(folder.GetLength(), kFolderTextBuffer);
            EXPECT_EQ(folder.Find(".."), -1);
            SearchTheArchive(search);
        } else {
            EXPECT_TRUE(folder.IsEmpty());
            EXPECT_FALSE(CFSystemApi::DirExists(temp + "Archives\\fuzz-archive\\"))
                << "what a refused archive unpacked is removed";
        }
        for (const CString& landing : landings) {
            EXPECT_FALSE(CFSystemApi::FileExists(landing))
                << "an entry landed outside: " << landing.GetString();
        }
    });
}

}  // namespace
