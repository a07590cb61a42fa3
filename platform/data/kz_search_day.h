#pragma once
// The search object: a source's recorded days, a day's recordings, event log and user log, and the
// download of its black-box data. The source is the shared data's search source (CKzDataInfo), a folder
// in the layout that docs/data-format.md describes, or a single recording file.
//
// The searches run on the caller's thread. NewStartThread returns when its download has ended;
// NewStopThread and BlackFileStop may be called from any thread while it runs, and also just before it
// begins: a stop that finds no download running ends at once the next download that begins on another
// thread which was already running when the stop came.

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/data/black_box_data.h"
#include "platform/data/string_split.h"
#include "platform/window/cstring.h"
#include "platform/window/export.h"
#include "platform/window/ole_date_time.h"

enum ESearchingState : int {
    Searching_Failed = 0,
    Searching_Running = 1,
    Searching_Done = 2,
};

// One recorded file of a day.
struct SKzSearchFile {
    COleDateTime m_start;
    COleDateTime m_end;
    int m_fileType = 0;  // 0 a normal recording, non-zero an alarm recording
    int m_channel = 0;   // 0-based
    int m_size = 0;      // bytes
    CString m_path;      // the recording's file, when the store names one
};

// One event of a day's event log.
struct SSearchEventDataIo {
    CString m_detail;
    CString m_type;
    int m_inputKind = 0;  // 1: a user input whose detail is a code to translate
    CString m_name;
    CString m_text2;
    COleDateTime m_time;
    COleDateTime m_time2;  // end of the event, or null
};

// What opening a single recording file found.
struct SSearchFileRes {
    CString m_name;
    int m_year = 0;
    int m_month = 0;
    int m_day = 0;
};

struct SKzSearchDay {
    int m_year = 0;
    int m_month = 0;
    int m_day = 0;
};

// Progress of a whole-day black-box download, in percent, told on the download's thread.
class IKzSearchDayMsg {
  public:
    virtual void OnSearchProgress(int percent) = 0;
    virtual void OnAnalyseProgress(int percent) = 0;

  protected:
    ~IKzSearchDayMsg() = default;
};

// Results of NewStartThread.
constexpr int kDownloadDone = 1;
constexpr int kDownloadInterrupted = -1;
constexpr int kDownloadFailed = 0;

class KZ_DATA_API CKzSearchDay {
  public:
    CKzSearchDay();
    ~CKzSearchDay();
    CKzSearchDay(const CKzSearchDay&) = delete;
    CKzSearchDay& operator=(const CKzSearchDay&) = delete;

    // Forgets every result and empties the black-box data.
    int Init();
    // The listener of download progress (not owned), or null.
    int NewInit(IKzSearchDayMsg* listener);

    // The day's recordings: copies them into the records and keeps them; count := the highest channel
    // number found plus 1 (0 without recordings). Non-zero when the day could be searched, also when it
    // holds no recording; 0 for no source or a damaged list.
    int SearchFile(std::vector<SKzSearchFile>& records, int& count, int year, int month, int day);
    // The recordings of the last SearchFile, in time order.
    std::vector<SKzSearchFile>* GetSearchFileChannelInfo();

    // The logs of the day of the last SearchFile. Start reads them; GetPos tells the state.
    int EventLog_Start();
    ESearchingState EventLog_GetPos() const;
    int UserLog_Start();
    ESearchingState UserLog_GetPos() const;
    // Valid until the next search.
    std::vector<SSearchEventDataIo>* GetEventDataIo();
    // Columns "Time,Code,Detail". After the entries comes one closing row "Total,<count>," that is no
    // entry, so a reader of every row but the last reads every entry.
    CStringSplit* UserLog_GetData();

    // Downloads the black-box samples from start to end (within one day) and merges them into the data.
    // With report non-zero the listener hears the progress. Returns kDownloadDone, kDownloadInterrupted
    // when NewStopThread or BlackFileStop cut it short, or kDownloadFailed.
    int NewStartThread(const COleDateTime& start, const COleDateTime& end, int report);
    // Loads a GPS file (a black-box table with dates) into the data, the samples from start to end of the
    // day of its first sample.
    int NewStartThread(const COleDateTime& start, const COleDateTime& end, const char* path);
    // Interrupts the download that runs now, if any; the argument is only traced (1 stop, 0 re-prioritise).
    int NewStopThread(int reason);
    // Interrupts the running download and forgets the cached day.
    int BlackFileStop();
    // Non-zero when the source has black-box samples for the day.
    int HaveBlackFile(int year, int month, int day);
    CBlackBoxData* GetBlackBoxData();

    // The text of the source for the day: the folder of its recordings, or the single file.
    CString GetSearchData(int year, int month, int day);

    // The days that have recordings, in date order, of one month, one year (month -1) or all (-1, -1).
    std::vector<SKzSearchDay>* SearchDay(int year, int month);
    // The days of the last SearchDay.
    std::vector<SKzSearchDay>* GetDay();

    // Makes a single recording file the search source; non-zero when it holds at least one readable
    // recording list. The result names the file and the day of its first recording.
    int SearchOpenFile(const char* path, SSearchFileRes* result);
    // Unpacks an archive into the temporary folder and makes that folder the search source; the folder
    // is given back. 0 for a damaged archive or an entry that would land outside the folder.
    int SearchOpenFileZip(const char* path, CString& folder);

    // Features of the source: 1, black-box data can be downloaded by time range.
    int IsSupport(int feature);
    // Stream code type of the source's recordings (its "CodeType" setting, 0 by default).
    int GetCodeType();

    // Joins overlapping or touching recordings into time ranges, in time order; returns their count.
    static int CombineTimeRange(const std::vector<SKzSearchFile>& records,
                                std::vector<std::pair<COleDateTime, COleDateTime>>& ranges);

  private:
    struct State;
    std::unique_ptr<State> m_state;
};
