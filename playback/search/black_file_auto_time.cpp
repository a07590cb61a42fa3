#include "playback/search/black_file_auto_time.h"

#include "contracts/kz_ctrl_slider.h"
#include "contracts/thread_events.h"
#include "frame/black_box_units.h"
#include "contracts/post_thread_end.h"
#include "platform/data/black_file_download_msg.h"
#include "platform/data/kz_search_day.h"
#include "playback/search/playback_search.h"

namespace {

constexpr DWORD kStopWaitMs = 3000;
constexpr int kStopReasonStop = 1;
constexpr int kStopReasonReprioritise = 0;
constexpr int kNoSlot = -1;
constexpr int kLastSlot = kSlotsPerDay - 1;

constexpr int AsInt(EBlackFileSlotState state) {
    return static_cast<int>(state);
}

bool IsFinished(int state) {
    return state == AsInt(EBlackFileSlotState::Downloaded) || state == AsInt(EBlackFileSlotState::Applied) ||
           state == AsInt(EBlackFileSlotState::Failed);
}

bool IsWaiting(int state) {
    return state == AsInt(EBlackFileSlotState::Pending) || state == AsInt(EBlackFileSlotState::Prioritised);
}

}  // namespace

// Shared by the UI thread and the run's worker; every field is one atomic word.
struct CBlackFileAutoTime::SRun {
    SRun() {
        for (std::atomic<int>& slot : slots) {
            slot.store(AsInt(EBlackFileSlotState::Pending));
        }
    }
    std::array<std::atomic<int>, kSlotsPerDay> slots;
    std::atomic<int> prioritySlot{0};
    std::atomic<int> slotInWork{kNoSlot};
    std::atomic<bool> stop{false};
    std::atomic<bool> started{false};
    int year = -1;  // fixed before the worker starts
    int month = -1;
    int day = -1;
    int daySerial = 0;  // the stamp of the page's day that the run belongs to
};

struct CBlackFileAutoTime::SWorkerBlock {
    CBlackFileAutoTime* scheduler;
    std::shared_ptr<SRun> run;
};

int SlotOfTime(const COleDateTime& time) {
    if (time.GetStatus() != COleDateTime::valid) {
        return kNoSlot;
    }
    return (time.GetHour() * 60 + time.GetMinute()) / 15;
}

void GetSlotRange(int slot, int year, int month, int day, COleDateTime& start, COleDateTime& end) {
    const int hour = (slot * kSlotSeconds) / 3600;
    const int minute = (slot * kSlotSeconds - hour * 3600) / 60;
    start = COleDateTime(year, month, day, hour, minute, 0);
    end = slot == kLastSlot ? COleDateTime(year, month, day, 23, 59, 59)
                            : start + COleDateTimeSpan(0, 0, 14, 59);
}

CBlackFileAutoTime::CBlackFileAutoTime() : m_run(std::make_shared<SRun>()) {}

CBlackFileAutoTime::~CBlackFileAutoTime() {
    Shutdown();
}

void CBlackFileAutoTime::Wire(IPlaybackSearch* search, IThemeElement* target, IKzCtrlSlider* slider,
                              IPlaybackTabStrip* tabStrip, CBlackFileDownloadMsg* downloadEnd) {
    m_search = search;
    m_target = target;
    m_slider = slider;
    m_tabStrip = tabStrip;
    m_downloadEnd = downloadEnd;
}

void CBlackFileAutoTime::Start(const COleDateTime& first, const COleDateTime& from, const COleDateTime& to,
                               int daySerial) {
    if (m_worker != nullptr) {
        Stop(kStopWaitMs);
    }
    auto run = std::make_shared<SRun>();
    run->prioritySlot.store(SlotOfTime(first));
    run->year = first.GetYear();
    run->month = first.GetMonth();
    run->day = first.GetDay();
    run->daySerial = daySerial;
    const int firstSlot = SlotOfTime(from);
    const int lastSlot = SlotOfTime(to);
    for (int slot = 0; slot < kSlotsPerDay; ++slot) {
        const bool wanted = firstSlot <= lastSlot && slot >= firstSlot && slot <= lastSlot;
        run->slots[slot].store(AsInt(wanted ? EBlackFileSlotState::Pending : EBlackFileSlotState::Applied));
    }
    run->started.store(true);
    m_run = run;
    auto block = std::make_unique<SWorkerBlock>(SWorkerBlock{this, run});
    m_worker = BeginOwnedThread(&CBlackFileAutoTime::RunWorker, block.get());
    if (m_worker != nullptr) {
        block.release();  // the worker frees it
    }
}

void CBlackFileAutoTime::PrioritizeTime(const COleDateTime& time) {
    SRun& run = *m_run;
    const int slot = SlotOfTime(time);
    if (!run.started.load() || slot == kNoSlot) {
        return;
    }
    int expected = AsInt(EBlackFileSlotState::Pending);
    if (run.slots[slot].compare_exchange_strong(expected, AsInt(EBlackFileSlotState::Prioritised))) {
        run.prioritySlot.store(slot);
        // The slot in work goes back to pending when its download is cut short.
        if (run.slotInWork.load() != kNoSlot && m_search != nullptr) {
            m_search->NewStopThread(kStopReasonReprioritise);
        }
    } else if (expected == AsInt(EBlackFileSlotState::Downloaded)) {
        run.prioritySlot.store(slot);
    }
}

void CBlackFileAutoTime::Stop(DWORD waitMs) {
    m_run->stop.store(true);
    if (m_worker == nullptr) {
        return;
    }
    if (m_search != nullptr) {
        m_search->NewStopThread(kStopReasonStop);
    }
    if (!m_worker->WaitForEnd(waitMs)) {
        m_lingering.Keep(std::move(m_worker));
    }
    m_worker.reset();
}

void CBlackFileAutoTime::StopAndReset() {
    Stop(kStopWaitMs);
    m_run = std::make_shared<SRun>();
}

void CBlackFileAutoTime::Shutdown() {
    Stop(INFINITE);
    m_lingering.JoinAll();
}

bool CBlackFileAutoTime::IsRunning() const {
    return m_worker != nullptr && !m_worker->WaitForEnd(0);
}

EBlackFileSlotState CBlackFileAutoTime::GetSlotState(int slot) const {
    return static_cast<EBlackFileSlotState>(m_run->slots.at(slot).load());
}

int CBlackFileAutoTime::GetPrioritySlot() const {
    return m_run->prioritySlot.load();
}

int CBlackFileAutoTime::GetSlotInWork() const {
    return m_run->slotInWork.load();
}

UINT CBlackFileAutoTime::RunWorker(LPVOID parameter) {
    const std::unique_ptr<SWorkerBlock> block(static_cast<SWorkerBlock*>(parameter));
    block->scheduler->Work(*block->run);
    return 0;
}

int CBlackFileAutoTime::DownloadSlot(SRun& run, int slot) {
    if (run.slots[slot].load() == AsInt(EBlackFileSlotState::Downloaded)) {
        return kDownloadDone;
    }
    run.slots[slot].store(AsInt(EBlackFileSlotState::Downloading));
    run.slotInWork.store(slot);
    COleDateTime start;
    COleDateTime end;
    GetSlotRange(slot, run.year, run.month, run.day, start, end);
    const int result = m_search->NewStartThread(start, end, 0);
    EBlackFileSlotState state = EBlackFileSlotState::Failed;
    if (result == kDownloadDone) {
        state = EBlackFileSlotState::Downloaded;
    } else if (result == kDownloadInterrupted) {
        state = EBlackFileSlotState::Pending;
    }
    run.slots[slot].store(AsInt(state));
    run.slotInWork.store(kNoSlot);
    return result;
}

void CBlackFileAutoTime::Apply(SRun& run) {
    if (m_slider != nullptr) {
        m_slider->BeginLoading();
        m_slider->UpdateDataRanges();
        m_slider->EndLoading();
    }
    for (std::atomic<int>& slot : run.slots) {
        int expected = AsInt(EBlackFileSlotState::Downloaded);
        slot.compare_exchange_strong(expected, AsInt(EBlackFileSlotState::Applied));
    }
}

void CBlackFileAutoTime::Work(SRun& run) {
    const auto allFinished = [&run] {
        for (const std::atomic<int>& slot : run.slots) {
            if (!IsFinished(slot.load())) {
                return false;
            }
        }
        return true;
    };
    const auto priorityCandidate = [&run] {
        const int slot = run.prioritySlot.load();
        if (slot < 0 || slot >= kSlotsPerDay) {
            return kNoSlot;
        }
        const int state = run.slots[slot].load();
        return IsWaiting(state) || state == AsInt(EBlackFileSlotState::Downloaded) ? slot : kNoSlot;
    };
    const auto nextWaiting = [&run](int handledLast) {
        const int from = handledLast == kNoSlot || handledLast == kLastSlot ? 0 : handledLast + 1;
        for (int slot = from; slot < kSlotsPerDay; ++slot) {
            if (IsWaiting(run.slots[slot].load())) {
                return slot;
            }
        }
        return kNoSlot;
    };

    while (!run.stop.load() && !allFinished()) {
        int handledLast = kNoSlot;
        while (!run.stop.load()) {
            int slot = priorityCandidate();
            const bool prioritised = slot != kNoSlot;
            if (!prioritised) {
                slot = nextWaiting(handledLast);
                if (slot == kNoSlot) {
                    break;
                }
            }
            const int result = DownloadSlot(run, slot);
            handledLast = slot;
            if (result == kDownloadDone && prioritised && !run.stop.load()) {
                ApplyBlackBoxUnits(m_search->GetBlackBoxData());
                Apply(run);
            }
        }
    }
    if (run.stop.load()) {
        return;
    }
    Apply(run);
    // The final apply is the slow part of a heavy day; a day change during it stops the run, and
    // the day it was started for has then nothing more to hear.
    if (run.stop.load()) {
        return;
    }
    if (m_downloadEnd != nullptr) {
        m_downloadEnd->OnDownloadEnd();
    }
    PostThreadEnd(kThreadSucceeded, kThreadInitBlackFileAllEnd, m_target, {}, run.daySerial);
}
