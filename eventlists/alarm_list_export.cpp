// The alarm list's export: the file's folder and name, the worker that drives the client's export
// writer, and the answer on the UI thread.
#include <utility>

#include "contracts/playback_data.h"
#include "eventlists/export_path.h"
#include "eventlists/user_playback_event_list_alarm.h"
#include "frame/model/class_object.h"
#include "frame/model/library.h"
#include "frame/model/ref_ptr.h"
#include "frame/theme_text.h"
#include "platform/data/data_environment.h"
#include "platform/data/system_api.h"
#include "platform/theme/theme_dispatch.h"
#include "platform/theme/theme_manager.h"

namespace {

constexpr const char kExportClass[] = "CKzEventListExport";
constexpr const char kWaitDialogClass[] = "CKzDlgWait";

// Owned by the worker from its start. The records are a copy, so that a reload or a new filter of the
// list cannot change what is being written.
struct SExportJobData {
    std::vector<SSearchEventDataIo> records;
    IThemeElement* target = nullptr;  // only posted to; the framework drops the answer when it is gone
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

struct CUserPlaybackEventList_Alarm::SExportJob : SExportJobData {};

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
    std::erase_if(m_exportWorkers,
                  [](const std::unique_ptr<COwnedThread>& worker) { return worker->WaitForEnd(0); });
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

    auto job = std::make_unique<SExportJob>();
    const std::vector<SSearchEventDataIo>* records = mode == kExportAll ? m_all : m_shown;
    if (records != nullptr) {
        job->records = *records;
    }
    job->target = this;
    job->path = ExportFileName(m_exportFolder, COleDateTime::GetCurrentTime());

    ReapEndedExports();
    m_waitDialog.Reset();
    m_waitDialog =
        CastCreated<IKzDlgWait>(CThemeManager::GetThemeManger()->InstanceThemeWindow(kWaitDialogClass));

    SExportJob* handedOver = job.release();
    std::unique_ptr<COwnedThread> worker =
        BeginOwnedThread(&CUserPlaybackEventList_Alarm::ExportThread, handedOver);
    if (worker == nullptr) {
        delete handedOver;  // the worker never ran, so the job is still ours
        OnExportEvent(std::make_unique<CThemeEventEventList_Alarm>(CThemeEventEventList_Alarm::kFailed,
                                                                   SystemErrorText(GetLastError()))
                          .get());
        return 1;
    }
    m_exportWorkers.push_back(std::move(worker));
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
