// Opening recording files from disk: a single recording, a zip archive of recordings, or a GPS file.
// Each opening runs on a worker of its own, owned by the page and joined before the page goes.
#include <memory>
#include <string>

#include "contracts/can_state_panel.h"
#include "contracts/kz_ctrl_slider.h"
#include "contracts/playback_tab_strip.h"
#include "contracts/thread_events.h"
#include "contracts/user_playback_event_list.h"
#include "contracts/user_playback_pane.h"
#include "contracts/post_thread_end.h"
#include "frame/theme_text.h"
#include "platform/data/black_box_data.h"
#include "platform/data/data_environment.h"
#include "platform/data/system_api.h"
#include "platform/window/wnd.h"
#include "playback/bar/playback_bar.h"
#include "playback/page/file_kind.h"
#include "playback/page/fixed_text.h"
#include "playback/page/user_play_back_main.h"

namespace {

constexpr char kPathTooLong[] = "文件路径过长";
constexpr int kMaxMarkedChannel = 31;
constexpr int kNoSample = -1;

struct SOpenFileBlock {
    IThemeElement* target;
    IPlaybackSearch* search;
    IKzCtrlSlider* slider;
    std::string path;
};

struct SUnpackedFolder {
    char path[kUnpackedFolderBufferSize] = {};
};

UINT Thread_OpenFileSingle(LPVOID parameter) {
    const std::unique_ptr<SOpenFileBlock> block(static_cast<SOpenFileBlock*>(parameter));
    auto result = std::make_unique<SSearchFileRes>();
    if (block->search->SearchOpenFile(block->path.c_str(), result.get()) == 0) {
        PostThreadEnd(kThreadFailed, kThreadOpenFileSingle, block->target);
        return 0;
    }
    PostThreadEnd(kThreadSucceeded, kThreadOpenFileSingle, block->target,
                  ThreadEventData::Own(std::move(result)));
    return 0;
}

UINT Thread_OpenFileZip(LPVOID parameter) {
    const std::unique_ptr<SOpenFileBlock> block(static_cast<SOpenFileBlock*>(parameter));
    CString folder;
    auto unpacked = std::make_unique<SUnpackedFolder>();
    // A folder that does not fit its buffer whole is a failure, not a cut path.
    if (block->search->SearchOpenFileZip(block->path.c_str(), folder) == 0 ||
        !CopyFixedText(unpacked->path, folder)) {
        PostThreadEnd(kThreadFailed, kThreadOpenFileZip, block->target);
        return 0;
    }
    PostThreadEnd(kThreadSucceeded, kThreadOpenFileZip, block->target,
                  ThreadEventData::Own(std::move(unpacked)));
    return 0;
}

UINT Thread_OpenFileGps(LPVOID parameter) {
    const std::unique_ptr<SOpenFileBlock> block(static_cast<SOpenFileBlock*>(parameter));
    const int loaded = block->search->LoadGpsFile(
        COleDateTime(1990, 1, 1, 0, 0, 0), COleDateTime(2999, 12, 31, 23, 59, 59), block->path.c_str());
    if (block->slider != nullptr) {
        block->slider->UpdateDataRanges();
    }
    PostThreadEnd(loaded != 0 ? kThreadSucceeded : kThreadFailed, kThreadOpenFileGps, block->target);
    return 0;
}

}  // namespace

void CUserPlayBackMain::ChooseFile() {
    const CString table = CDataEnvironment::GetData()->GetIniData("Playback", "FileType", "264");
    CWnd* window = GetParentWnd();
    const HWND owner = window != nullptr ? GetAncestor(window->GetSafeHwnd(), GA_ROOT) : nullptr;
    CString path;
    const int chosen = CFSystemApi::ChooseFile("", OfferedExtensions(table), "", owner, path, 0);
    if (path.IsEmpty()) {
        return;
    }
    if (chosen == 0) {
        ShowMessageBox(kPathTooLong, "");
        return;
    }
    OpenFile(path);
}

int CUserPlayBackMain::OpenFile(CString path) {
    if (path.GetLength() >= kSearchTextSize) {
        ShowMessageBox(kPathTooLong);
        return 0;
    }
    const EOpenFileKind kind =
        FileKindOf(path, CDataEnvironment::GetData()->GetIniData("Playback", "FileType", "264"));
    if (m_calendar != nullptr) {
        m_calendar->Clear();
    }
    if (m_tabStrip != nullptr) {
        m_tabStrip->ClearItemTexts();
    }
    if (m_canPanel != nullptr) {
        m_canPanel->SetBlackBoxData(nullptr);
    }
    ClearData();
    // Whatever the page showed before, an opened file starts from no source at all.
    m_sourceKind = ESourceKind::None;
    m_fileSource = 0;
    switch (kind) {
        case EOpenFileKind::Single:
            return StartOpenFileSingle(path);
        case EOpenFileKind::Zip:
            return StartOpenFileZip(path);
        case EOpenFileKind::Gps:
            return StartOpenFileGps(path);
        default:
            return 0;
    }
}

int CUserPlayBackMain::StartOpenFileSingle(CString path) {
    if (!StartOpener(&Thread_OpenFileSingle, path)) {
        return 0;
    }
    ShowWaitDialog(GetThemeText("PlaybackMain_79", "F分析文件中..."));
    return 1;
}

int CUserPlayBackMain::StartOpenFileZip(CString path) {
    if (!StartOpener(&Thread_OpenFileZip, path)) {
        return 0;
    }
    ShowWaitDialog(GetThemeText("PlaybackMain_79", "F分析文件中..."));
    return 1;
}

int CUserPlayBackMain::StartOpenFileGps(CString path) {
    if (CBlackBoxData* data = m_search->GetBlackBoxData()) {
        data->ClearData();
    }
    if (!StartOpener(&Thread_OpenFileGps, path)) {
        return 0;
    }
    if (m_slider != nullptr) {
        m_slider->BeginLoading();
    }
    ShowWaitDialog("");
    return 1;
}

bool CUserPlayBackMain::StartOpener(AFX_THREADPROC worker, const CString& path) {
    auto block =
        std::make_unique<SOpenFileBlock>(SOpenFileBlock{this, m_search, m_slider, std::string(path)});
    std::unique_ptr<COwnedThread> thread = BeginOwnedThread(worker, block.get());
    if (thread == nullptr) {
        return false;
    }
    block.release();  // the worker frees it
    m_openers.Keep(std::move(thread));
    return true;
}

bool CUserPlayBackMain::OnOpenFileEnd(Event_Thread_End& event) {
    const CString thread = event.GetThreadName();
    if (thread == kThreadOpenFileSingle) {
        CloseWaitDlg();
        const auto result = event.TakeData<SSearchFileRes>();
        if (event.GetResult() != kThreadSucceeded || result == nullptr) {
            ShowMessageBox(GetThemeText("Sys_OperationFaild"));
        } else {
            OnOpenFileSingle(*result);
        }
        return true;
    }
    if (thread == kThreadOpenFileZip) {
        const auto folder = event.TakeData<SUnpackedFolder>();
        if (event.GetResult() != kThreadSucceeded || folder == nullptr) {
            CloseWaitDlg();
            ShowMessageBox(GetThemeText("Sys_OperationFaild"));
        } else {
            OnOpenFileZip(folder->path);
        }
        return true;
    }
    if (thread == kThreadOpenFileGps) {
        if (event.GetResult() != kThreadSucceeded) {
            // The loading state ends whatever the file held.
            if (m_slider != nullptr) {
                m_slider->EndLoading();
            }
            CloseWaitDlg();
            ShowMessageBox(GetThemeText("Sys_OperationFaild"));
        } else {
            OnOpenFileGps();
        }
        return true;
    }
    return false;
}

void CUserPlayBackMain::OnOpenFileSingle(const SSearchFileRes& result) {
    m_sourceKind = ESourceKind::OpenedFile;
    CopyFixedText(m_device.name, result.m_name);
    CopyFixedText(m_device.id, result.m_name);
    m_day = COleDateTime(result.m_year, result.m_month, result.m_day, 0, 0, 0);
    m_lastPlayTime = m_day;
    m_thread.SetBlackBoxEnabled(1);
    std::vector<SKzSearchFile> records;
    m_search->SearchFile(records, m_device.channelCount, result.m_year, result.m_month, result.m_day);
    CopyFixedText(m_device.searchText,
                  m_searchDay.GetSearchData(result.m_year, result.m_month, result.m_day));
    if (records.empty()) {
        ShowMessageBox(GetThemeText("Sys_OpenFileFaild", "F打开文件失败"));
        return;
    }
    m_device.dayStart = records.front().m_start;
    m_device.dayEnd = records.front().m_end;
    m_device.dataType = kDataTypeSingleFile;
    std::vector<int> channels;
    for (const SKzSearchFile& record : records) {
        if (record.m_start < m_device.dayStart) {
            m_device.dayStart = record.m_start;
        }
        if (record.m_end > m_device.dayEnd) {
            m_device.dayEnd = record.m_end;
        }
        if (m_slider != nullptr) {
            m_slider->AddChannelItem("Channel", record.m_channel, record.m_start, record.m_end,
                                     record.m_fileType == 1 ? 1 : 0);
        }
    }
    if (m_slider != nullptr) {
        m_slider->Invalidate();
    }
    for (int channel = 0; channel <= kMaxMarkedChannel; ++channel) {
        for (const SKzSearchFile& record : records) {
            if (record.m_channel == channel) {
                channels.push_back(channel);
                break;
            }
        }
    }
    m_device.channels = channels;
    ForEachFollower([&result](IUserPlaybackEventList* follower) {
        follower->OnDayLoaded(result.m_year, result.m_month, result.m_day);
    });
    m_thread.SetTimeRange(m_device.dayStart, m_device.dayEnd);
    m_dayStarted = true;
    if (m_bar != nullptr) {
        m_bar->RestartPlay();
    }
    m_fileSource = 1;
    if (m_pane != nullptr) {
        m_pane->SetOpenedFile(1);
    }
    ShowPane(1);
}

void CUserPlayBackMain::OnOpenFileZip(const char* folder) {
    CopyFixedText(m_device.id, folder);
    CDataEnvironment::GetData();
    const std::vector<SKzSearchDay>* days = m_searchDay.SearchDay(-1, -1);
    if (m_calendar != nullptr && days != nullptr) {
        m_calendar->SetDays(*days);
    }
    if (days == nullptr || days->empty()) {
        CloseWaitDlg();
        return;
    }
    m_sourceKind = ESourceKind::OpenedFile;
    CopyFixedText(m_device.name, folder);
    const SKzSearchDay first = days->front();
    OnDaySelectedAuto(first.m_year, first.m_month, first.m_day);
}

void CUserPlayBackMain::OnOpenFileGps() {
    CBlackBoxData* data = m_search->GetBlackBoxData();
    const int id = data != nullptr ? data->GetIdByName("gpsx") : -1;
    const int first = data != nullptr ? data->GetSuoyinFirst(id) : kNoSample;
    const int last = data != nullptr ? data->GetSuoyinLast(id) : kNoSample;
    if (first == kNoSample || last == kNoSample) {
        if (m_slider != nullptr) {
            m_slider->EndLoading();
        }
        CloseWaitDlg();
        return;
    }
    // Runs of samples less than 5 s apart become recordings of row 0.
    double value = 0;
    COleDateTime time;
    int segmentFirst = -1;
    int segmentLast = -1;
    int previous = first;
    int current = data->GetDataBySuoyinNext(previous, id, value, time);
    int lastRead = current;
    while (current != kNoSample) {
        lastRead = current;
        if (segmentFirst == -1) {
            segmentFirst = current;
        }
        if (current - previous < 5) {
            segmentLast = previous;
        } else {
            if (segmentLast != -1 && m_slider != nullptr) {
                m_slider->AddChannelItem("Tab_Channel", 0, data->GetTimeByTimeIndex(segmentFirst),
                                         data->GetTimeByTimeIndex(segmentLast), 0);
            }
            segmentFirst = -1;
            segmentLast = -1;
        }
        if (current >= last) {
            break;  // nothing lies beyond the last sample, not even an empty second to read
        }
        previous = current + 1;
        current = data->GetDataBySuoyinNext(previous, id, value, time);
    }
    // The open run ends on the last sample read.
    if (segmentFirst != -1 && m_slider != nullptr) {
        m_slider->AddChannelItem("Tab_Channel", 0, data->GetTimeByTimeIndex(segmentFirst),
                                 data->GetTimeByTimeIndex(lastRead), 0);
    }
    CopyFixedText(m_device.name, "Title");
    const COleDateTime day = data->GetTimeByTimeIndex(first);
    ForEachFollower([&day](IUserPlaybackEventList* follower) {
        follower->OnDayLoaded(day.GetYear(), day.GetMonth(), day.GetDay());
    });
    ForEachFollower([](IUserPlaybackEventList* follower) { follower->OnBlackFileLoaded(); });
    if (m_slider != nullptr) {
        m_slider->EndLoading();
    }
    if (m_bar != nullptr) {
        m_bar->SetBlackBoxData(data, m_device.name, m_device.id);
    }
    CloseWaitDlg();
}
