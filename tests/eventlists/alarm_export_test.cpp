#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contracts/playback_data.h"
#include "eventlists/export_path.h"
#include "eventlists/user_playback_event_list_alarm.h"
#include "frame/theme_text.h"
#include "host/theme/dialogs/message_text.h"
#include "frame/model/class_object.h"
#include "platform/data/data_environment.h"
#include "platform/data/system_api.h"
#include "platform/theme/theme_window_base.h"
#include "tests/support/message_pump.h"
#include "tests/support/playback_data_stand_in.h"
#include "tests/support/shell_record.h"
#include "tests/support/temp_files.h"
#include "tests/support/thread_window_watcher.h"
#include "tests/support/worker_thread.h"

namespace {

// What the scripted export writer answers, and what it was given. Shared with its worker thread.
struct SWriterScript {
    std::mutex lock;
    std::condition_variable changed;
    std::deque<int> results;
    std::vector<std::vector<CString>> received;  // the record names of each call
    std::vector<bool> fileExisted;
    std::vector<CString> paths;
    bool createFileOnCall = false;
    HANDLE lockedFile = INVALID_HANDLE_VALUE;  // made and held unshared by the first call, when asked
    bool lockFileOnCall = false;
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
        g_script.paths.push_back(path);
        g_script.fileExisted.push_back(CFSystemApi::FileExists(path) != 0);
        if (g_script.createFileOnCall) {
            test_support::WriteTextFile(path.GetString(), "old");
        }
        if (g_script.lockFileOnCall && g_script.lockedFile == INVALID_HANDLE_VALUE) {
            g_script.lockedFile =
                CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        }
        const int result = g_script.results.empty() ? 0 : g_script.results.front();
        if (!g_script.results.empty()) {
            g_script.results.pop_front();
        }
        return result;
    }
};

IDVRClassObjectImp<CScriptedExport> g_scriptedExport("CKzEventListExport", "IKzEventListExport");

SSearchEventDataIo Named(const char* name) {
    SSearchEventDataIo record;
    record.m_type = "Alarm";
    record.m_name = name;
    return record;
}

// The operator at the screen while an export runs, driven by a timer of whichever modal loop is running.
// Answers every message box of this thread with Enter, as a person would, and notes what it said. A
// wait that never ends makes it give up, which leaves every modal loop so that the test fails instead
// of hanging.
class COperator {
  public:
    COperator() = default;
    COperator(const COperator&) = delete;
    COperator& operator=(const COperator&) = delete;

    bool GaveUp() const { return m_watcher.GaveUp(); }

    std::vector<CString> themedBoxes;  // texts of the themed information boxes
    std::vector<CString> plainBoxes;   // texts of the system's message boxes
    bool waitShown = false;
    // Run once, the first time the wait dialog is seen.
    std::function<void()> whileWaiting;

  private:
    static constexpr ULONGLONG kGiveUpAfterMs = 10000;
    static constexpr char kSystemDialogClass[] = "#32770";

    static BOOL CALLBACK CollectText(HWND child, LPARAM text) {
        char line[512] = {};
        GetWindowTextA(child, line, sizeof line);
        if (line[0] != '\0' && GetDlgCtrlID(child) != IDOK) {
            *reinterpret_cast<CString*>(text) += line;
        }
        return TRUE;
    }

    void Answer(HWND window) {
        char className[64] = {};
        GetClassNameA(window, className, sizeof className);
        if (std::string(className) == kSystemDialogClass) {
            CString text;
            EnumChildWindows(window, &COperator::CollectText, reinterpret_cast<LPARAM>(&text));
            plainBoxes.push_back(text);
            PostMessageA(window, WM_KEYDOWN, VK_RETURN, 0);
            return;
        }
        CThemeWindowBase* themed = CThemeWindowBase::FromHandle(window);
        if (themed == nullptr) {
            return;
        }
        if (themed->FindElement("WaitText") != nullptr) {
            if (!waitShown) {
                waitShown = true;
                if (whileWaiting) {
                    whileWaiting();
                }
            }
            return;
        }
        if (auto* message = dynamic_cast<CMessageText*>(themed->FindElement("Message"))) {
            themedBoxes.push_back(message->GetText());
            PostMessageA(window, WM_KEYDOWN, VK_RETURN, 0);
        }
    }

    test_support::CThreadWindowWatcher m_watcher{kGiveUpAfterMs, [this](HWND window) { Answer(window); }};
};

CString Succeeded() {
    return GetThemeText("LogView_PcExportExcel", "导出Excel成功!");
}

// Each export runs to its end here: the wait dialog is modal, so ExportExcel returns once it has closed.
class AlarmExport : public ::testing::Test {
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
        g_script.paths.clear();
        g_script.createFileOnCall = false;
        g_script.lockFileOnCall = false;
        g_script.open = true;
        m_list.SetPlaybackData(&m_data);
    }
    void TearDown() override {
        if (g_script.lockedFile != INVALID_HANDLE_VALUE) {
            CloseHandle(g_script.lockedFile);
            g_script.lockedFile = INVALID_HANDLE_VALUE;
        }
        CFSystemApi::DirDelete(m_root);
    }

    CString m_root;
    test_support::CShellRecord m_shell;
    test_support::CPlaybackDataStandIn m_data{"Bus12"};
    std::vector<SSearchEventDataIo> m_records{Named("Door"), Named("Fire")};
    CUserPlaybackEventList_Alarm m_list;
};

TEST_F(AlarmExport, WritesTheRecordsAsTheyWereWhenItStarted) {
    m_list.LoadEventData(&m_records);
    g_script.open = false;
    std::vector<SSearchEventDataIo> nextDay{Named("Brake")};
    COperator person;
    // A new day arrives while the writer is still busy.
    person.whileWaiting = [&] {
        m_list.LoadEventData(&nextDay);
        m_records.clear();
        g_script.Open();
    };
    m_list.ExportExcel(CUserPlaybackEventList_Alarm::kExportAll);
    ASSERT_FALSE(person.GaveUp()) << "the wait dialog never closed";
    EXPECT_TRUE(person.waitShown);
    EXPECT_EQ(person.themedBoxes, std::vector<CString>{Succeeded()});
    EXPECT_TRUE(person.plainBoxes.empty());
    ASSERT_EQ(g_script.Calls(), 1);
    EXPECT_EQ(g_script.received[0], (std::vector<CString>{"Door", "Fire"}));
    EXPECT_EQ(m_list.GetExportFolder(), m_root + "config\\Report\\Bus12\\");
    EXPECT_EQ(CDataEnvironment::GetData()->GetIniData("PlayBack", "ExportLogPath", ""),
              m_root + "config\\Report\\");
    EXPECT_EQ(m_shell.Shown(), std::vector<std::string>{(m_root + "config\\Report\\Bus12\\").GetString()})
        << "the export folder opens in the shell";
}

TEST_F(AlarmExport, AnExistingFileIsReplacedOnce) {
    m_list.LoadEventData(&m_records);
    g_script.results = {80, 0};
    g_script.createFileOnCall = true;
    COperator person;
    m_list.ExportExcel(CUserPlaybackEventList_Alarm::kExportShown);
    ASSERT_FALSE(person.GaveUp()) << "the wait dialog never closed";
    EXPECT_EQ(person.themedBoxes, std::vector<CString>{Succeeded()});
    ASSERT_EQ(g_script.Calls(), 2);
    EXPECT_FALSE(g_script.fileExisted[1]) << "the existing file is deleted before the second try";
    EXPECT_EQ(m_shell.Shown().size(), 1u);
}

// However quick the operator, an export never writes over a sheet already there, its own or another's.
TEST_F(AlarmExport, ExportsInTheSameSecondEachKeepTheirSheet) {
    m_list.LoadEventData(&m_records);
    const CString folder = m_root + "config\\Report\\Bus12\\";
    ASSERT_NE(CFSystemApi::DirCreate(folder), 0);
    // Sheets of the coming seconds, so that the exports below start in a second that has one.
    constexpr int kSecondsAhead = 10;
    const COleDateTime now = COleDateTime::GetCurrentTime();
    std::vector<CString> earlier;
    for (int second = 0; second < kSecondsAhead; ++second) {
        earlier.push_back(ExportFileName(folder, now + COleDateTimeSpan(0, 0, 0, second)));
        ASSERT_TRUE(test_support::WriteTextFile(earlier.back().GetString(), "earlier sheet"));
    }
    g_script.createFileOnCall = true;
    for (int time = 0; time < 2; ++time) {
        COperator person;
        m_list.ExportExcel(CUserPlaybackEventList_Alarm::kExportAll);
        ASSERT_FALSE(person.GaveUp()) << "the wait dialog never closed";
        EXPECT_EQ(person.themedBoxes, std::vector<CString>{Succeeded()});
    }
    EXPECT_EQ(g_script.fileExisted, (std::vector<bool>{false, false}));
    ASSERT_EQ(g_script.paths.size(), 2u);
    EXPECT_NE(g_script.paths[0], g_script.paths[1]);
    for (const CString& path : g_script.paths) {
        EXPECT_EQ(path.Left(folder.GetLength() + 10), folder + "EventList_") << path.GetString();
        EXPECT_EQ(path.Right(4), ".xls") << path.GetString();
    }
    for (const CString& path : earlier) {
        EXPECT_EQ(test_support::ReadTextFile(path.GetString()), "earlier sheet") << path.GetString();
    }
}

TEST_F(AlarmExport, FailuresEndWithTheirMessageAndCloseTheWait) {
    m_list.LoadEventData(&m_records);
    const struct {
        const char* what;
        std::deque<int> results;
        bool makeTheFile;
        bool lockTheFile;
        CString message;
    } cases[] = {
        {"no spreadsheet program", {2}, false, false, GetThemeText("LogView_PcNoExcel", "NoExcel!")},
        {"a second existing file", {80, 80}, true, false, SystemErrorText(ERROR_FILE_EXISTS)},
        {"an existing file that cannot go", {80}, false, true, SystemErrorText(ERROR_SHARING_VIOLATION)},
        {"any other failure", {5}, false, false, SystemErrorText(ERROR_ACCESS_DENIED)},
    };
    for (const auto& c : cases) {
        g_script.results = c.results;
        g_script.createFileOnCall = c.makeTheFile;
        g_script.lockFileOnCall = c.lockTheFile;
        COperator person;
        m_list.ExportExcel(CUserPlaybackEventList_Alarm::kExportAll);
        ASSERT_FALSE(person.GaveUp()) << c.what << ": the wait dialog never closed";
        EXPECT_TRUE(person.waitShown) << c.what;
        EXPECT_TRUE(person.themedBoxes.empty()) << c.what;
        ASSERT_EQ(person.plainBoxes.size(), 1U) << c.what;
        EXPECT_NE(person.plainBoxes[0].Find(c.message), -1)
            << c.what << ": " << person.plainBoxes[0].GetString();
        EXPECT_FALSE(c.message.IsEmpty()) << c.what;
        if (g_script.lockedFile != INVALID_HANDLE_VALUE) {
            CloseHandle(g_script.lockedFile);
            g_script.lockedFile = INVALID_HANDLE_VALUE;
        }
    }
}

// A list whose export is still held by the writer when the client closes: the quit ends the wait
// dialog's loop.
std::unique_ptr<CUserPlaybackEventList_Alarm> ListClosingDuringAnExport(
    IPlaybackData* data, std::vector<SSearchEventDataIo>& records) {
    auto list = std::make_unique<CUserPlaybackEventList_Alarm>();
    list->SetPlaybackData(data);
    list->LoadEventData(&records);
    g_script.open = false;
    COperator person;
    person.whileWaiting = [] { PostQuitMessage(0); };
    list->ExportExcel(CUserPlaybackEventList_Alarm::kExportAll);
    EXPECT_TRUE(person.waitShown);
    return list;
}

TEST_F(AlarmExport, AListDestroyedDuringAnExportIsSafe) {
    std::unique_ptr<CUserPlaybackEventList_Alarm> list = ListClosingDuringAnExport(&m_data, m_records);
    // The writer is released only once the list is on its way out.
    test_support::WorkerThread opener([] { g_script.Open(); });
    list.reset();  // its answer then finds no target and is dropped
    opener.join();
    EXPECT_EQ(g_script.Calls(), 1);
    EXPECT_TRUE(test_support::PumpUntil([] { return true; }));
}

TEST_F(AlarmExport, ClosingTheListDoesNotWaitForAWriterThatHangs) {
    ListClosingDuringAnExport(&m_data, m_records).reset();
    EXPECT_EQ(g_script.Calls(), 0) << "the list went while the writer still held its call";
    COperator person;
    g_script.Open();
    EXPECT_TRUE(test_support::PumpUntil([] { return g_script.Calls() == 1; }));
    EXPECT_TRUE(person.themedBoxes.empty()) << "a late answer finds no list and shows nothing";
    EXPECT_TRUE(person.plainBoxes.empty());
}

}  // namespace
