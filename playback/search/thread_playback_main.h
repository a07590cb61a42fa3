#pragma once
#include <atomic>
#include <memory>
#include <mutex>

#include "platform/data/black_file_download_msg.h"
#include "platform/data/kz_search_day.h"
#include "platform/window/cstring.h"
#include "frame/owned_thread.h"
#include "playback/search/black_file_auto_time.h"
#include "playback/search/owned_workers.h"

struct SDataRecord;
class IKzCtrlSlider;
class IPlaybackSearch;
class IPlaybackTabStrip;
class IThemeElement;
class IThemeEvent;

// Download modes of the playback configuration.
inline constexpr int kDownloadModeQuarterHours = 0;
inline constexpr int kDownloadModeWholeDay = 1;

// The background half of the playback page: the day search (recordings and channels, then the logs)
// and the day's black-box download, whole or by quarter hours. The workers put what they find on the
// time-line and report to the page's element by posted thread events. Started and stopped on the UI
// thread; every worker is joined before this object goes.
class CThreadPlaybackMain : public IKzSearchDayMsg, public CBlackFileDownloadMsg {
  public:
    CThreadPlaybackMain() = default;
    CThreadPlaybackMain(const CThreadPlaybackMain&) = delete;
    CThreadPlaybackMain& operator=(const CThreadPlaybackMain&) = delete;
    ~CThreadPlaybackMain();

    // Borrowed, set once before the first search. Looks up the progress texts.
    void Wire(IThemeElement* target, IKzCtrlSlider* slider, IPlaybackSearch* search,
              IPlaybackTabStrip* tabStrip);

    // The shared data's record of the selected node (borrowed); it gives the minimum channel count.
    void SetSource(SDataRecord* source);
    int GetMinChannelCount() const { return m_minChannelCount; }

    void ThreadSearchChannelAndLog(int year, int month, int day);
    void StartBlackFile();
    void BlackFileStart_Normal();
    void BlackFileStart_AutoTime();
    // The time range of an opened file, downloaded by quarter hours.
    void SetTimeRange(const COleDateTime& start, const COleDateTime& end);
    void Stop();
    void BlackFileStop_Noraml();
    void BlackFileStop_AutoTime();
    // Stops every worker and waits for each without a limit; the page calls it before it goes.
    void Shutdown();
    // True for an event posted by the work of a day that was left since (by Stop or a new search);
    // false for the current day's and for events that carry no day.
    bool IsOfAnotherDay(IThemeEvent* event) const;

    void SetDownloadMode(int mode) { m_downloadMode = mode; }
    int GetDownloadMode() const { return m_downloadMode; }
    void SetBlackBoxEnabled(int enabled) { m_blackBoxEnabled = enabled; }
    int GetBlackBoxReady() const { return m_blackBoxReady.load(); }
    int GetSearchSucceeded() const { return m_searchSucceeded.load(); }
    int GetYear() const { return m_year; }
    int GetMonth() const { return m_month; }
    int GetDay() const { return m_day; }
    CBlackFileAutoTime& GetScheduler() { return m_scheduler; }

    // Progress of the whole-day download, told on the download's thread.
    void OnSearchProgress(int percent) override;
    void OnAnalyseProgress(int percent) override;
    // The scheduler finished every slot, on its thread.
    void OnDownloadEnd() override;

  private:
    struct SWorkerRun;
    struct SDaySearchBlock;
    struct SWholeDayBlock;

    // Marks the whole-day run stopped, before the library is told to cut its download short.
    void MarkWholeDayStopped();
    bool IsWholeDayRunning() const;
    // Waits until the run's worker is out of what it shares, and keeps it out. UI thread.
    static void Abandon(SWorkerRun* run);

    static UINT Thread_SearchDeviceItemDay(LPVOID parameter);
    static UINT Thraed_InitBlackFile(LPVOID parameter);
    void SearchDay(const SDaySearchBlock& block);
    bool SearchFiles(const SDaySearchBlock& block, struct SDayRange& range);
    bool SearchLogs(SWorkerRun& run);
    void AddEventItems();
    bool WaitForLog(const SWorkerRun& run, ESearchingState (IPlaybackSearch::*state)());
    void DownloadWholeDay(const SWholeDayBlock& block);
    void PostProgress(const CString& text, int percent);
    void WaitForWorker(DWORD waitMs);

    int m_year = -1;
    int m_month = -1;
    int m_day = -1;
    IThemeElement* m_target = nullptr;
    IKzCtrlSlider* m_slider = nullptr;
    IPlaybackSearch* m_search = nullptr;
    IPlaybackTabStrip* m_tabStrip = nullptr;
    SDataRecord* m_source = nullptr;
    int m_minChannelCount = 0;
    int m_downloadMode = kDownloadModeWholeDay;
    int m_blackBoxEnabled = 1;
    int m_rangeFromFile = 0;
    // Counts the days this object worked on; its workers stamp their events with it. UI thread only.
    int m_daySerial = 0;
    // Texts looked up on the UI thread, read by the workers.
    CString m_searchProgressText;
    CString m_analyseProgressText;

    std::atomic<int> m_blackBoxReady{1};
    std::atomic<int> m_searchSucceeded{0};
    // Asks the day search's log polling and the whole-day download to give up.
    std::atomic<int> m_stop{0};

    std::unique_ptr<COwnedThread> m_worker;   // the last day search or whole-day download
    std::shared_ptr<SWorkerRun> m_workerRun;  // and its run
    COwnedWorkers m_lingering;
    // Day searches abandoned while they ran: the next day search waits for them.
    COwnedWorkers m_lingeringSearches;
    CBlackFileAutoTime m_scheduler;
};
