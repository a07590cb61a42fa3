// The alarm list's export: the file's folder and name, the worker that drives the client's export
// writer, and the answer on the UI thread.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>

#include "contracts/playback_data.h"
#include "eventlists/export_path.h"
#include "eventlists/user_playback_event_list_alarm.h"
#include "frame/model/class_object.h"
#include "frame/model/library.h"
#include "frame/model/ref_ptr.h"
#include "frame/path_exists.h"
#include "frame/theme_text.h"
#include "platform/data/data_environment.h"
#include "platform/data/system_api.h"
#include "platform/theme/theme_dispatch.h"
#include "platform/theme/theme_manager.h"
#include "platform/window/thread.h"

namespace {

constexpr const char kExportClass[] = "CKzEventListExport";
constexpr const char kWaitDialogClass[] = "CKzDlgWait";
// How long a closing list waits for a running export, as long as the page waits for a black-box download.
constexpr std::chrono::milliseconds kExportEndWait{3000};
// Sheets one device can have from one second: "EventList_<second>.xls", then "_2" to this.
constexpr int kSheetsPerSecond = 100;

}  // namespace

// Shared by the list and an export's worker: the file it writes, and whether the worker is done with it.
struct SAlarmExportRun {
    explicit SAlarmExportRun(CString file) : path(std::move(file)) {}

    void MarkEnded() {
        const std::lock_guard guard(lock);
        ended = true;
        changed.notify_all();
    }
    bool WaitEnded(std::chrono::steady_clock::time_point deadline) {
        std::unique_lock guard(lock);
        return changed.wait_until(guard, deadline, [this] { return ended; });
    }
    bool HasEnded() { return WaitEnded(std::chrono::steady_clock::now()); }

    const CString path;
    std::mutex lock;
    std::condition_variable changed;
    bool ended = false;
};

namespace {

// Owned by the worker from its start; its end is the end of the run. The records are a copy, so that a
// reload or a new filter of the list cannot change what is being written.
struct SExportJobData {
    SExportJobData(std::shared_ptr<SAlarmExportRun> exportRun, IThemeElement* answerTo)
        : run(std::move(exportRun)), target(answerTo), path(run->path) {}
    SExportJobData(const SExportJobData&) = delete;
    SExportJobData& operator=(const SExportJobData&) = delete;
    ~SExportJobData() { run->MarkEnded(); }

    std::shared_ptr<SAlarmExportRun> run;
    std::vector<SSearchEventDataIo> records;
    IThemeElement* target;  // only posted to; the framework drops the answer when it is gone
    CString path;
};

TRefPtr<IKzEventListExport> CreateExportWriter() {
    IDVRClassObject* found = FindClassObject(kExportClass);
    return found != nullptr ? CastCreated<IKzEventListExport>(found->CreateInstance())
                            : TRefPtr<IKzEventListExport>();
}

CString TrimmedMessage(char* buffer, DWORD length) {
    CString text(buffer, static_cast<int>(length));
    text.TrimRight("\r\n");
    return text;
}

// What a result code of the writer means for the operator; `retried` after the existing file went.
std::pair<int, CString> ExportOutcome(IKzEventListExport& writer, const SExportJobData& job) {
    int result = writer.Export(job.path, const_cast<std::vector<SSearchEventDataIo>*>(&job.records));
    if (result == static_cast<int>(EExportResult::FileExists)) {
        if (DeleteFileA(job.path) == 0) {
            return {CThemeEventEventList_Alarm::kFailed, SystemErrorText(GetLastError())};
        }
        result = writer.Export(job.path, const_cast<std::vector<SSearchEventDataIo>*>(&job.records));
    }
    switch (result) {
        case static_cast<int>(EExportResult::Written):
            return {CThemeEventEventList_Alarm::kSucceeded, "Complete"};
        case static_cast<int>(EExportResult::NoSpreadsheetProgram):
            return {CThemeEventEventList_Alarm::kFailed, GetThemeText("LogView_PcNoExcel", "NoExcel!")};
        default:
            return {CThemeEventEventList_Alarm::kFailed, SystemErrorText(static_cast<DWORD>(result))};
    }
}

}  // namespace

struct CUserPlaybackEventList_Alarm::SExportJob : SExportJobData {
    using SExportJobData::SExportJobData;
};

CString SystemErrorText(DWORD code) {
    char* buffer = nullptr;
    constexpr DWORD kFlags = FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS;
    DWORD length = FormatMessageA(kFlags | FORMAT_MESSAGE_FROM_SYSTEM, nullptr, code, 0,
                                  reinterpret_cast<char*>(&buffer), 0, nullptr);
    if (length == 0) {
        if (HMODULE messages = LoadLibraryExA("netmsg.dll", nullptr, DONT_RESOLVE_DLL_REFERENCES)) {
            length = FormatMessageA(kFlags | FORMAT_MESSAGE_FROM_HMODULE, messages, code, 0,
                                    reinterpret_cast<char*>(&buffer), 0, nullptr);
            FreeLibrary(messages);
        }
    }
    if (length == 0 || buffer == nullptr) {
        return GetThemeText("Sys_UnknowError");
    }
    CString text = TrimmedMessage(buffer, length);
    LocalFree(buffer);
    return text;
}

UINT CUserPlaybackEventList_Alarm::ExportThread(LPVOID parameter) {
    std::unique_ptr<SExportJob> job(static_cast<SExportJob*>(parameter));
    std::pair<int, CString> outcome;
    if (TRefPtr<IKzEventListExport> writer = CreateExportWriter()) {
        outcome = ExportOutcome(*writer.Get(), *job);
    } else {
        // No writer in any library: a failure the operator sees, so that the wait ends too.
        outcome = {CThemeEventEventList_Alarm::kFailed, SystemErrorText(ERROR_CLASS_DOES_NOT_EXIST)};
    }
    PostThemeEvent(new CThemeEventEventList_Alarm(outcome.first, outcome.second), job->target);
    return 0;
}

void CUserPlaybackEventList_Alarm::ReapEndedExports() {
    std::erase_if(m_exports, [](const std::shared_ptr<SAlarmExportRun>& run) { return run->HasEnded(); });
}

// A writer that hangs is left to its worker rather than freezing the client: the worker owns its job,
// and its late answer finds no list and is dropped.
void CUserPlaybackEventList_Alarm::WaitForExports() {
    const auto deadline = std::chrono::steady_clock::now() + kExportEndWait;
    for (const std::shared_ptr<SAlarmExportRun>& run : m_exports) {
        run->WaitEnded(deadline);
    }
    m_exports.clear();
}

// The first name of the second that neither a sheet on disk nor a running export has, so that exports
// started within one second each keep their sheet.
CString CUserPlaybackEventList_Alarm::FreeExportPath(const COleDateTime& started) const {
    const auto taken = [this](const CString& path) {
        return PathExists(path) ||
               std::any_of(m_exports.begin(), m_exports.end(),
                           [&](const std::shared_ptr<SAlarmExportRun>& run) { return run->path == path; });
    };
    for (int sheet = 1; sheet <= kSheetsPerSecond; ++sheet) {
        const CString path = ExportFileName(m_exportFolder, started, sheet);
        if (!taken(path)) {
            return path;
        }
    }
    return ExportFileName(m_exportFolder, started);
}

int CUserPlaybackEventList_Alarm::ExportExcel(int mode) {
    CDataEnvironment* environment = CDataEnvironment::GetData();
    CString root = environment->GetIniData("PlayBack", "ExportLogPath", "");
    if (root.IsEmpty()) {
        root = environment->GetPathConfigMain() + "Report\\";
        environment->SetIniDataUser("PlayBack", "ExportLogPath", root);
    }
    const CString device = m_data != nullptr ? m_data->GetDeviceName() : CString();
    m_exportFolder = ExportFolder(root, device);
    CFSystemApi::DirCreate(m_exportFolder);

    ReapEndedExports();
    auto run = std::make_shared<SAlarmExportRun>(FreeExportPath(COleDateTime::GetCurrentTime()));
    auto job = std::make_unique<SExportJob>(run, this);
    const std::vector<SSearchEventDataIo>* records = mode == kExportAll ? m_all : m_shown;
    if (records != nullptr) {
        job->records = *records;
    }

    m_waitDialog.Reset();
    m_waitDialog =
        CastCreated<IKzDlgWait>(CThemeManager::GetThemeManger()->InstanceThemeWindow(kWaitDialogClass));

    // The thread object frees itself at the end; the run tells the list when that is.
    if (AfxBeginThread(&CUserPlaybackEventList_Alarm::ExportThread, job.get()) == nullptr) {
        job.reset();  // the worker never ran, so the job is still ours
        OnExportEvent(std::make_unique<CThemeEventEventList_Alarm>(CThemeEventEventList_Alarm::kFailed,
                                                                   SystemErrorText(GetLastError()))
                          .get());
        return 1;
    }
    job.release();
    m_exports.push_back(std::move(run));
    if (m_waitDialog) {
        // Modal: the worker's answer arrives inside the dialog's loop and closes it.
        m_waitDialog->Show("", "", 1);
    }
    return 1;
}

int CUserPlaybackEventList_Alarm::OnExportEvent(IThemeEvent* event) {
    auto* result = dynamic_cast<CThemeEventEventList_Alarm*>(event);
    if (result == nullptr) {
        return 0;
    }
    if (result->GetCode() == CThemeEventEventList_Alarm::kSucceeded && result->GetText() == "Complete") {
        ShowMessageBox(GetThemeText("LogView_PcExportExcel", "导出Excel成功!"), "");
        if (m_waitDialog) {
            m_waitDialog->Close();
        }
        CFSystemApi::OpenFile(m_exportFolder);
    } else if (result->GetCode() == CThemeEventEventList_Alarm::kFailed) {
        AfxMessageBox(result->GetText(), MB_OK);
        if (m_waitDialog) {
            m_waitDialog->Close();
        }
    }
    return 1;
}
