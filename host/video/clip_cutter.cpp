#include "host/video/clip_cutter.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>

#include "platform/data/string_split.h"
#include "platform/data/system_api.h"

namespace {

constexpr int kCutBytesPerSecond = 1024;  // the stand-in's cut files are small but grow with the range
constexpr int kHeaderBytes = 256;
constexpr char kFileTimeFormat[] = "%Y-%m-%d %H:%M:%S";

enum class EWriteResult { Written, Failed, DiskFull };

EWriteResult WriteWholeFile(const CString& path, const std::string& bytes) {
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return GetLastError() == ERROR_DISK_FULL ? EWriteResult::DiskFull : EWriteResult::Failed;
    }
    DWORD written = 0;
    const BOOL ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    const DWORD error = GetLastError();
    CloseHandle(file);
    if (ok && written == bytes.size()) {
        return EWriteResult::Written;
    }
    DeleteFileA(path);
    return error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL ? EWriteResult::DiskFull
                                                                       : EWriteResult::Failed;
}

std::string CutFileBytes(const SKzSearchFile& recording, const CString& deviceName) {
    CString header;
    header.Format("KZCLIP channel=%d start=%s end=%s device=%s\r\n", recording.m_channel,
                  recording.m_start.Format(kFileTimeFormat).GetString(),
                  recording.m_end.Format(kFileTimeFormat).GetString(), deviceName.GetString());
    const double seconds = std::max(0.0, (recording.m_end - recording.m_start).GetTotalSeconds());
    std::string bytes(header.GetString());
    bytes.resize(
        std::max<size_t>(bytes.size(), kHeaderBytes) + static_cast<size_t>(seconds) * kCutBytesPerSecond,
        '\0');
    return bytes;
}

CString TimeText(const COleDateTime& time) {
    return time.Format(kFileTimeFormat);
}

}  // namespace

std::vector<SKzSearchFile> RecordingsInRange(const std::vector<SKzSearchFile>& recordings,
                                             const COleDateTime& start, const COleDateTime& end,
                                             const std::vector<int>& channels) {
    std::vector<SKzSearchFile> chosen;
    for (const SKzSearchFile& recording : recordings) {
        const bool wanted = channels.empty() || std::find(channels.begin(), channels.end(),
                                                          recording.m_channel) != channels.end();
        if (!wanted || !(recording.m_start < end) || !(start < recording.m_end)) {
            continue;
        }
        SKzSearchFile cut = recording;
        cut.m_start = std::max(recording.m_start, start);
        cut.m_end = std::min(recording.m_end, end);
        chosen.push_back(cut);
    }
    return chosen;
}

CString CClipCutter::CutFileName(const SKzSearchFile& recording) {
    CString name;
    name.Format("CH%02d_%s_%s.264", recording.m_channel + 1,
                recording.m_start.Format("%Y%m%d_%H%M%S").GetString(),
                recording.m_end.Format("%H%M%S").GetString());
    return name;
}

CClipCutter::~CClipCutter() {
    Stop();
}

bool CClipCutter::Start(SClipJob job) {
    if (IsRunning() || job.recordings.empty()) {
        return false;
    }
    if (m_worker != nullptr) {
        m_worker->WaitForEnd();
        m_worker.reset();
    }
    m_job = std::move(job);
    m_stop.store(false);
    m_total.store(static_cast<int>(m_job.recordings.size()));
    m_done.store(0);
    m_status.store(EClipStatus::Running);
    m_worker = BeginOwnedThread(&CClipCutter::RunWorker, this);
    if (m_worker == nullptr) {
        m_status.store(EClipStatus::Failed);
        return false;
    }
    return true;
}

void CClipCutter::Stop() {
    {
        std::lock_guard lock(m_wakeLock);
        m_stop.store(true);
    }
    m_wake.notify_all();
    if (m_worker != nullptr) {
        m_worker->WaitForEnd();
        m_worker.reset();
    }
}

EClipStatus CClipCutter::GetProgress(int* total, int* done) const {
    if (total != nullptr) {
        *total = m_total.load();
    }
    if (done != nullptr) {
        *done = m_done.load();
    }
    return m_status.load();
}

UINT CClipCutter::RunWorker(LPVOID parameter) {
    auto* cutter = static_cast<CClipCutter*>(parameter);
    cutter->m_status.store(cutter->Cut());
    return 0;
}

bool CClipCutter::WaitStep(int ms) {
    std::unique_lock lock(m_wakeLock);
    return !m_wake.wait_for(lock, std::chrono::milliseconds(std::max(ms, 0)),
                            [this] { return m_stop.load(); });
}

EClipStatus CClipCutter::Cut() {
    const SClipJob& job = m_job;
    const CString dayFolder = job.folder + job.start.Format("%Y-%m-%d") + "\\";
    if (!CFSystemApi::DirCreate(dayFolder)) {
        return EClipStatus::Failed;
    }
    const int total = static_cast<int>(job.recordings.size());
    const int diskFullAfter = std::max(total / 2, 1);
    CStringSplit list;
    list.Init("Channel,Start,End,Type,Size,File;");
    for (int index = 0; index < total; ++index) {
        if (!WaitStep(job.settings.clipStepMs)) {
            return EClipStatus::Failed;
        }
        if (job.settings.clipFails != 0 && index >= 1) {
            return EClipStatus::Failed;
        }
        if (job.settings.clipDiskFull != 0 && index >= diskFullAfter) {
            return EClipStatus::DiskFull;
        }
        const SKzSearchFile& recording = job.recordings[static_cast<size_t>(index)];
        const CString name = CutFileName(recording);
        const std::string bytes = CutFileBytes(recording, job.deviceName);
        switch (WriteWholeFile(dayFolder + name, bytes)) {
            case EWriteResult::Failed:
                return EClipStatus::Failed;
            case EWriteResult::DiskFull:
                return EClipStatus::DiskFull;
            case EWriteResult::Written:
                break;
        }
        CString channel;
        CString size;
        channel.Format("%d", recording.m_channel);
        size.Format("%d", static_cast<int>(bytes.size()));
        list.AddRecord({channel, TimeText(recording.m_start), TimeText(recording.m_end),
                        recording.m_fileType != 0 ? "1" : "0", size, name});
        m_done.store(index + 1);
    }
    CString settings;
    settings.Format("[Device]\r\nName=%s\r\nChannels=%d\r\nCodeType=%d\r\n", job.deviceName.GetString(),
                    job.channelCount, job.codeType);
    if (WriteWholeFile(dayFolder + "files.txt", list.GetText().GetString()) != EWriteResult::Written ||
        WriteWholeFile(job.folder + "device.ini", settings.GetString()) != EWriteResult::Written) {
        return EClipStatus::Failed;
    }
    return EClipStatus::Finished;
}
