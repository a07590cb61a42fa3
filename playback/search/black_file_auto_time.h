#pragma once
#include <array>
#include <atomic>
#include <memory>

#include "playback/search/owned_workers.h"
#include "platform/window/ole_date_time.h"
#include "frame/owned_thread.h"

class CBlackFileDownloadMsg;
class IKzCtrlSlider;
class IPlaybackSearch;
class IPlaybackTabStrip;
class IThemeElement;

inline constexpr int kSlotsPerDay = 96;
inline constexpr int kSlotSeconds = 15 * 60;

enum class EBlackFileSlotState : int {
    Pending = 1,
    Downloading = 2,
    Downloaded = 3,  // not yet applied to the time-line
    Applied = 4,     // or not needed
    Failed = 5,
    Prioritised = 6,  // pending, to be fetched next
};

// The quarter hour of the day that holds the time (0 to 95), or -1 for a time that is not valid.
int SlotOfTime(const COleDateTime& time);
// The first and last second of a slot on a day.
void GetSlotRange(int slot, int year, int month, int day, COleDateTime& start, COleDateTime& end);

// Downloads a day's black-box data a quarter of an hour at a time on a worker of its own, the slot of
// the play time first. Each run has a state of its own: a worker that outlasts the stop wait keeps its
// stopped state, so it never sees the slots or the stop flag of the next run. Started, stopped and
// prioritised on the UI thread.
class CBlackFileAutoTime {
  public:
    CBlackFileAutoTime();
    CBlackFileAutoTime(const CBlackFileAutoTime&) = delete;
    CBlackFileAutoTime& operator=(const CBlackFileAutoTime&) = delete;
    // Stops and joins every worker.
    ~CBlackFileAutoTime();

    // Borrowed, set once before the first run.
    void Wire(IPlaybackSearch* search, IThemeElement* target, IKzCtrlSlider* slider,
              IPlaybackTabStrip* tabStrip, CBlackFileDownloadMsg* downloadEnd);

    // Begins a run over the slots from `from` to `to`, the slot of `first` first, for the page's day
    // of that stamp (its end carries it). A run still going is stopped first, so there is never more
    // than one worker downloading.
    void Start(const COleDateTime& first, const COleDateTime& from, const COleDateTime& to, int daySerial);
    // Makes the slot of the time the next one fetched.
    void PrioritizeTime(const COleDateTime& time);
    // Stops the run, waits a bounded time for its worker, then starts over with every slot pending.
    void StopAndReset();
    // Stops every run and waits for every worker without a limit.
    void Shutdown();

    bool IsRunning() const;
    EBlackFileSlotState GetSlotState(int slot) const;
    int GetPrioritySlot() const;
    int GetSlotInWork() const;

  private:
    struct SRun;
    struct SWorkerBlock;

    static UINT RunWorker(LPVOID parameter);
    void Work(SRun& run);
    int DownloadSlot(SRun& run, int slot);
    void Apply(SRun& run);
    void Stop(DWORD waitMs);

    IPlaybackSearch* m_search = nullptr;
    IThemeElement* m_target = nullptr;
    IKzCtrlSlider* m_slider = nullptr;
    IPlaybackTabStrip* m_tabStrip = nullptr;
    CBlackFileDownloadMsg* m_downloadEnd = nullptr;

    std::shared_ptr<SRun> m_run;
    std::unique_ptr<COwnedThread> m_worker;
    COwnedWorkers m_lingering;
};
