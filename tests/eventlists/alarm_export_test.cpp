#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

#include "contracts/playback_data.h"
#include "eventlists/user_playback_event_list_alarm.h"
#include "frame/model/class_object.h"
#include "platform/data/data_environment.h"
#include "platform/data/system_api.h"
#include "tests/support/message_pump.h"
#include "tests/support/temp_files.h"
#include "tests/support/worker_thread.h"

namespace {

// What the scripted export writer answers, and what it was given. Shared with its worker thread.
struct SWriterScript {
    std::mutex lock;
    std::condition_variable changed;
    std::deque<int> results;
    std::vector<std::vector<CString>> received;  // the record names of each call
    std::vector<bool> fileExisted;
    bool createFileOnCall = false;
    bool open = true;  // false holds every call until opened

    void Open() {
        const std::lock_guard guard(lock);
        open = true;
        changed.notify_all();
    }
    int Calls() {
        const std::lock_guard guard(lock);
        return static_cast<int>(received.size());
    }
};

SWriterScript g_script;

class CScriptedExport : public IKzEventListExport, public CDVRObject<CScriptedExport, IDVRObject, 1> {
  public:
    CScriptedExport& operator=(const CScriptedExport&) { return *this; }

    int Export(CString path, std::vector<SSearchEventDataIo>* records) override {
        std::unique_lock guard(g_script.lock);
        g_script.changed.wait(guard, [] { return g_script.open; });
        std::vector<CString> names;
        for (const auto& record : *records) {
            names.push_back(record.m_name);
        }
        g_script.received.push_back(names);
        g_script.fileExisted.push_back(CFSystemApi::FileExists(path) != 0);
        if (g_script.createFileOnCall) {
            test_support::WriteTextFile(path.GetString(), "old");
        }
        const int result = g_script.results.empty() ? 0 : g_script.results.front();
        if (!g_script.results.empty()) {
            g_script.results.pop_front();
        }
        return result;
    }
};

IDVRClassObjectImp<CScriptedExport> g_scriptedExport("CKzEventListExport", "IKzEventListExport");

class CScriptedData : public IPlaybackData {
  public:
    IKzCtrlSlider* GetSlider() override { return nullptr; }
    CKzSearchDay* GetSearchDay() override { return nullptr; }
    IKzMapView* GetMapView() override { return nullptr; }
    CString GetDeviceName() override { return "Bus12"; }
    SPlaybackDevice* GetDeviceInfo() override { return nullptr; }
    IKzPlayBackMain* GetOwner() override { return nullptr; }
};

// Keeps the export's answers instead of showing them.
class CAnsweredAlarmList : public CUserPlaybackEventList_Alarm {
  public:
    int OnEvent(IThemeEvent* event) override {
        if (auto* answer = dynamic_cast<CThemeEventEventList_Alarm*>(event)) {
            answers.emplace_back(answer->GetCode(), answer->GetText());
            return 1;
        }
        return CUserPlaybackEventList_Alarm::OnEvent(event);
    }
    std::vector<std::pair<int, CString>> answers;
};

SSearchEventDataIo Named(const char* name) {
    SSearchEventDataIo record;
    record.m_type = "Alarm";
    record.m_name = name;
    return record;
}

// Off until the export is driven through the real wait dialog and message boxes, which the theme
// framework now has: these tests took the answer away from the list, so the modal wait never ended.
class DISABLED_AlarmExport : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string root = test_support::MakeTempFolder("alarm-export");
        m_root = root.c_str();
        CDataEnvironment::GetData()->Configure(
            {m_root + "exe", m_root + "user", m_root + "temp", m_root + "config"});
        CDataEnvironment::GetData()->SetIniDataUser("PlayBack", "ExportLogPath", "");
        const std::lock_guard guard(g_script.lock);
        g_script.results.clear();
        g_script.received.clear();
        g_script.fileExisted.clear();
        g_script.createFileOnCall = false;
        g_script.open = true;
        m_list.SetPlaybackData(&m_data);
    }
    void TearDown() override { CFSystemApi::DirDelete(m_root); }

    bool Answered(std::size_t count) {
        return test_support::PumpUntil([this, count] { return m_list.answers.size() >= count; });
    }

    CString m_root;
    CScriptedData m_data;
    std::vector<SSearchEventDataIo> m_records{Named("Door"), Named("Fire")};
    CAnsweredAlarmList m_list;
};

TEST_F(DISABLED_AlarmExport, WritesTheRecordsAsTheyWereWhenItStarted) {
    m_list.LoadEventData(&m_records);
    g_script.open = false;
    m_list.ExportExcel(CUserPlaybackEventList_Alarm::kExportAll);
    std::vector<SSearchEventDataIo> nextDay{Named("Brake")};
    m_list.LoadEventData(&nextDay);
    m_records.clear();
    g_script.Open();
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(m_list.answers[0], std::make_pair(CThemeEventEventList_Alarm::kSucceeded, CString("Complete")));
    EXPECT_EQ(g_script.received[0], (std::vector<CString>{"Door", "Fire"}));
    EXPECT_EQ(m_list.GetExportFolder(), m_root + "config\\Report\\Bus12\\");
    EXPECT_EQ(CDataEnvironment::GetData()->GetIniData("PlayBack", "ExportLogPath", ""),
              m_root + "config\\Report\\");
}

TEST_F(DISABLED_AlarmExport, AnExistingFileIsReplacedOnce) {
    m_list.LoadEventData(&m_records);
    g_script.results = {80, 0};
    g_script.createFileOnCall = true;
    m_list.ExportExcel(CUserPlaybackEventList_Alarm::kExportShown);
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(m_list.answers[0].first, CThemeEventEventList_Alarm::kSucceeded);
    ASSERT_EQ(g_script.Calls(), 2);
    EXPECT_FALSE(g_script.fileExisted[1]) << "the existing file is deleted before the second try";
}

TEST_F(DISABLED_AlarmExport, FailuresEndWithTheirMessage) {
    m_list.LoadEventData(&m_records);
    g_script.results = {2, 80, 80, 5};
    for (int i = 0; i < 3; ++i) {
        m_list.ExportExcel(CUserPlaybackEventList_Alarm::kExportAll);
        ASSERT_TRUE(Answered(i + 1));
    }
    EXPECT_EQ(m_list.answers[0], std::make_pair(CThemeEventEventList_Alarm::kFailed, CString("NoExcel!")));
    EXPECT_EQ(m_list.answers[1].first, CThemeEventEventList_Alarm::kFailed) << "a second 80 is a failure";
    EXPECT_EQ(m_list.answers[2].first, CThemeEventEventList_Alarm::kFailed);
    EXPECT_FALSE(m_list.answers[2].second.IsEmpty());
}

TEST_F(DISABLED_AlarmExport, AListDestroyedDuringAnExportIsSafe) {
    auto list = std::make_unique<CAnsweredAlarmList>();
    list->SetPlaybackData(&m_data);
    list->LoadEventData(&m_records);
    g_script.open = false;
    list->ExportExcel(CUserPlaybackEventList_Alarm::kExportAll);
    // The writer is released only once the list is on its way out.
    test_support::WorkerThread opener([] { g_script.Open(); });
    list.reset();  // waits for the worker; its answer then finds no target and is dropped
    opener.join();
    EXPECT_EQ(g_script.Calls(), 1);
    EXPECT_TRUE(test_support::PumpUntil([] { return true; }));
}

}  // namespace
