#include "platform/data/kz_search_day.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "host/data/event_type_texts.h"
#include "host/data/file_text.h"
#include "host/data/search_source.h"
#include "host/data/stand_in_settings.h"
#include "host/data/table_records.h"
#include "host/data/zip_archive.h"
#include "platform/data/change_type.h"
#include "platform/data/data_environment.h"
#include "platform/data/ini_file.h"
#include "platform/data/kz_data_info.h"
#include "platform/data/system_api.h"

namespace {

constexpr const char* kRecordingsFile = "files.txt";
constexpr const char* kEventsFile = "events.txt";
constexpr const char* kUserLogFile = "userlog.txt";
constexpr const char* kBlackBoxFile = "blackbox.txt";
constexpr const char* kDeviceSettings = "device.ini";
constexpr const char* kUnpackFolder = "Archives\\";
// The page hands the unpacked folder on in a buffer of this many bytes, terminating zero included.
constexpr int kFolderTextBuffer = 10240;
constexpr int kProgressSteps = 10;
constexpr int kRowsBetweenStopChecks = 512;
// Channel numbers are 0-based and no recorder has as many as this; a larger number is damage, and the
// channel count, the highest number plus one, always fits.
constexpr int kMostChannels = 256;

// In 100 ns units since 1601, the unit of the thread times that a stop is compared with.
uint64_t Ticks(const FILETIME& time) {
    return (static_cast<uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

uint64_t Now() {
    FILETIME now{};
    GetSystemTimePreciseAsFileTime(&now);
    return Ticks(now);
}

// When the calling thread was started; 0 when the system does not say.
uint64_t CurrentThreadStart() {
    FILETIME creation{};
    FILETIME exit{};
    FILETIME kernel{};
    FILETIME user{};
    return GetThreadTimes(GetCurrentThread(), &creation, &exit, &kernel, &user) ? Ticks(creation) : 0;
}

CString DayFolderName(int year, int month, int day) {
    CString name;
    name.Format("%04d-%02d-%02d", year, month, day);
    return name;
}

bool ReadTable(const CString& path, CStringSplit& table) {
    std::string bytes;
    if (!data_files::ReadAll(path, bytes)) {
        return false;
    }
    table.Init(bytes.c_str());
    return table.GetColumnCount() > 0;
}

bool SameDay(const COleDateTime& time, int year, int month, int day) {
    return time.GetStatus() == COleDateTime::valid && time.GetYear() == year && time.GetMonth() == month &&
           time.GetDay() == day;
}

// The recordings of a table with the columns Channel, Start, End, Type, Size and File; false when a
// column or a time cannot be read.
bool ReadRecordings(const CStringSplit& table, std::vector<SKzSearchFile>& records) {
    const int channel = table.GetColoum("Channel");
    const int start = table.GetColoum("Start");
    const int end = table.GetColoum("End");
    if (channel < 0 || start < 0 || end < 0) {
        return false;
    }
    const int type = table.GetColoum("Type");
    const int size = table.GetColoum("Size");
    const int file = table.GetColoum("File");
    for (int row = 0; row < table.GetRowCount(); ++row) {
        SKzSearchFile record;
        if (!CFChangeType::ParseDateTime(table.GetData(row, start, ""), record.m_start) ||
            !CFChangeType::ParseDateTime(table.GetData(row, end, ""), record.m_end)) {
            return false;
        }
        record.m_channel = table.GetData(row, channel, -1);
        if (record.m_channel < 0 || record.m_channel >= kMostChannels) {
            return false;
        }
        record.m_fileType = table.GetData(row, type, 0);
        record.m_size = table.GetData(row, size, 0);
        if (record.m_size < 0) {
            return false;
        }
        record.m_path = table.GetData(row, file, "");
        records.push_back(record);
    }
    return true;
}

// A black-box table parsed once: the field of each column and the time and samples of each row, the
// samples of all rows in one block (a day has a row a second).
struct BlackBoxRows {
    std::vector<int> fieldIds;
    std::vector<COleDateTime> times;  // one a row
    std::vector<double> values;       // fieldIds.size() a row, NaN where the row has no sample

    size_t RowCount() const { return times.size(); }
    double Value(size_t row, size_t field) const { return values[row * fieldIds.size() + field]; }
};

// The file's text in the data library's table form. Columns after "Time" are fields, each "name" or
// "name:unit kind". Times are "HH:MM:SS" on the day given as "YYYY-MM-DD", or full times when the day is
// empty. False for a damaged table. Read row by row: the table has a row a second, far more than its
// parsed rows take.
bool ParseBlackBox(const std::string& text, CBlackBoxData& data, const CString& dayText,
                   BlackBoxRows& parsed) {
    parsed = {};
    bool header = true;
    bool damaged = false;
    ForEachTableRecord(
        text.c_str(), kTableFieldSeparator, kTableRecordSeparator, [&](std::vector<CString>& fields) {
            if (header) {
                header = false;
                damaged = fields.empty() || fields.front() != "Time";
                for (size_t column = 1; !damaged && column < fields.size(); ++column) {
                    const CString& name = fields[column];
                    const int colon = name.Find(':');
                    const int unit = colon >= 0 ? std::atoi(name.Mid(colon + 1)) : BlackBoxUnit_None;
                    parsed.fieldIds.push_back(data.AddField(colon >= 0 ? name.Left(colon) : name, unit));
                }
                return !damaged;
            }
            const CString timeText = dayText.IsEmpty() ? fields.front() : dayText + " " + fields.front();
            COleDateTime time;
            if (!CFChangeType::ParseDateTime(timeText, time)) {
                damaged = true;
                return false;
            }
            parsed.times.push_back(time);
            const size_t rowStart = parsed.values.size();
            parsed.values.resize(rowStart + parsed.fieldIds.size(), std::nan(""));
            for (size_t field = 0; field < parsed.fieldIds.size() && field + 1 < fields.size(); ++field) {
                const CString& cell = fields[field + 1];
                char* end = nullptr;
                const double value = std::strtod(cell.GetString(), &end);
                if (!cell.IsEmpty() && end != cell.GetString() && *end == '\0') {
                    parsed.values[rowStart + field] = value;
                }
            }
            return true;
        });
    return !header && !damaged;
}

// One event of the day's event table, its columns found by the table's header; false when its time
// cannot be read.
bool ReadEvent(const std::vector<CString>& header, const std::vector<CString>& record,
               SSearchEventDataIo& event) {
    const auto cell = [&](const char* column) { return TableCell(record, TableColumnOf(header, column)); };
    if (!CFChangeType::ParseDateTime(cell("Time"), event.m_time)) {
        return false;
    }
    if (!CFChangeType::ParseDateTime(cell("EndTime"), event.m_time2)) {
        event.m_time2.SetStatus(COleDateTime::null);
    }
    event.m_type = EventTypeText(cell("Type"));
    event.m_name = EventNameText(cell("Name"));
    event.m_detail = cell("Detail");
    event.m_inputKind = TableCellNumber(cell("Input"), 0);
    event.m_text2 = cell("Text2");
    return true;
}

int SecondOfDay(const COleDateTime& time) {
    return time.GetHour() * 3600 + time.GetMinute() * 60 + time.GetSecond();
}

// Archives are unpacked below the temporary folder, each into a folder named after the archive's file.
// Windows drops a folder name's trailing dots and spaces, so a name made of them alone would be the unpack
// folder itself or the temporary folder (".", ".."): such an archive keeps its extension in the name, and
// one named of nothing else gets a fixed name.
CString UnpackFolderFor(const char* archivePath) {
    constexpr const char* kDroppedAtNameEnd = ". ";
    constexpr const char* kUnnamedArchive = "archive";
    CString file = archivePath;
    const int slash = std::max(file.ReverseFind('\\'), file.ReverseFind('/'));
    file = file.Mid(slash + 1);
    CString name = file;
    const int dot = name.ReverseFind('.');
    if (dot > 0) {
        name = name.Left(dot);
    }
    if (name.TrimRight(kDroppedAtNameEnd).IsEmpty()) {
        name = file.TrimRight(kDroppedAtNameEnd);
    }
    if (name.IsEmpty()) {
        name = kUnnamedArchive;
    }
    return CDataEnvironment::GetData()->GetPathTemp() + kUnpackFolder + name + "\\";
}

bool HoldsDays(const CString& folder) {
    WIN32_FIND_DATAA found{};
    HANDLE search = FindFirstFileA(folder + "*", &found);
    if (search == INVALID_HANDLE_VALUE) {
        return false;
    }
    bool days = false;
    do {
        days = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
               CFSystemApi::FileExists(folder + found.cFileName + "\\" + kRecordingsFile);
    } while (!days && FindNextFileA(search, &found));
    FindClose(search);
    return days;
}

// The folder of the unpacked days: the unpack folder itself, or the one folder it holds when the archive
// was made of a recorder's folder.
CString RecordingsRootOf(const CString& folder) {
    if (HoldsDays(folder)) {
        return folder;
    }
    WIN32_FIND_DATAA found{};
    HANDLE search = FindFirstFileA(folder + "*", &found);
    if (search == INVALID_HANDLE_VALUE) {
        return folder;
    }
    std::vector<CString> subFolders;
    do {
        const CString name = found.cFileName;
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 && name != "." && name != "..") {
            subFolders.push_back(folder + name + "\\");
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return subFolders.size() == 1 && HoldsDays(subFolders.front()) ? subFolders.front() : folder;
}

}  // namespace

struct CKzSearchDay::State {
    mutable std::mutex lock;  // the results below
    int year = -1;
    int month = -1;
    int day = -1;
    std::vector<SKzSearchFile> files;
    std::vector<SSearchEventDataIo> events;
    CStringSplit userLog;
    std::vector<SKzSearchDay> days;
    std::atomic<int> eventState{Searching_Failed};
    std::atomic<int> userLogState{Searching_Failed};
    std::atomic<IKzSearchDayMsg*> listener{nullptr};

    CBlackBoxData blackBox;

    // One download at a time. A stop interrupts the download holding the ticket that runs now.
    std::mutex downloadLock;
    std::mutex stopLock;
    std::condition_variable stopped;
    uint64_t nextTicket = 0;
    uint64_t runningTicket = 0;
    uint64_t stoppedTicket = 0;
    // When a stop came while no download ran, or 0. A caller that starts a worker and stops it at once
    // may stop before the worker's download has begun; that stop is kept for the download which begins
    // next on another thread that was already running when the stop came. A later worker's download,
    // or one the stopping thread begins itself, is a new request and is not touched.
    uint64_t pendingStopTime = 0;
    DWORD pendingStopThread = 0;

    // The parsed black-box table of the last downloaded day, reused by the next slots of that day.
    CString cachedPath;
    BlackBoxRows cachedRows;

    CString SourcePath() const { return GetSearchSourcePath(); }
    bool SourceIsFile() const {
        int type = KzData_None;
        CString key;
        GetSearchSource(type, key);
        return type == kSearchSourceFile;
    }
    CString DayFolder(int y, int m, int d) const {
        const CString source = SourcePath();
        return source.IsEmpty() || SourceIsFile() ? CString() : source + DayFolderName(y, m, d) + "\\";
    }

    uint64_t BeginDownload() {
        std::lock_guard guard(stopLock);
        runningTicket = ++nextTicket;
        if (pendingStopTime != 0 && pendingStopThread != GetCurrentThreadId() &&
            pendingStopTime >= CurrentThreadStart()) {
            stoppedTicket = runningTicket;
        }
        pendingStopTime = 0;
        return runningTicket;
    }
    void EndDownload() {
        std::lock_guard guard(stopLock);
        runningTicket = 0;
    }
    bool IsStopped(uint64_t ticket) {
        std::lock_guard guard(stopLock);
        return stoppedTicket == ticket;
    }
    void Stop() {
        {
            std::lock_guard guard(stopLock);
            if (runningTicket != 0) {
                stoppedTicket = runningTicket;
            } else {
                pendingStopTime = Now();
                pendingStopThread = GetCurrentThreadId();
            }
            stopped.notify_all();
        }
        // Outside the stop lock: a held download checks its stop under the hold's lock.
        data_stand_in::WakeHeldDownloads();
    }
    // Waits the stand-in's delay; false when the download was stopped meanwhile.
    bool WaitStep(uint64_t ticket, int ms) {
        std::unique_lock guard(stopLock);
        return !stopped.wait_for(guard, std::chrono::milliseconds(ms),
                                 [&] { return stoppedTicket == ticket; });
    }
};

CKzSearchDay::CKzSearchDay() : m_state(std::make_unique<State>()) {}
CKzSearchDay::~CKzSearchDay() = default;

int CKzSearchDay::Init() {
    std::lock_guard guard(m_state->lock);
    m_state->year = m_state->month = m_state->day = -1;
    m_state->files.clear();
    m_state->events.clear();
    m_state->userLog.ClearAll();
    m_state->days.clear();
    m_state->blackBox.ClearData();
    return 1;
}

int CKzSearchDay::NewInit(IKzSearchDayMsg* listener) {
    m_state->listener.store(listener);
    return 1;
}

int CKzSearchDay::SearchFile(std::vector<SKzSearchFile>& records, int& count, int year, int month, int day) {
    std::vector<SKzSearchFile> found;
    const CString source = m_state->SourcePath();
    if (source.IsEmpty()) {
        return 0;
    }
    CStringSplit table;
    const CString listPath =
        m_state->SourceIsFile() ? source : m_state->DayFolder(year, month, day) + kRecordingsFile;
    if (ReadTable(listPath, table)) {
        if (!ReadRecordings(table, found)) {
            return 0;
        }
    } else if (m_state->SourceIsFile() || CFSystemApi::FileExists(listPath)) {
        return 0;  // the file is there but cannot be read
    }
    std::erase_if(found, [&](const SKzSearchFile& file) { return !SameDay(file.m_start, year, month, day); });
    std::stable_sort(found.begin(), found.end(),
                     [](const SKzSearchFile& a, const SKzSearchFile& b) { return a.m_start < b.m_start; });
    int channels = 0;
    for (const SKzSearchFile& file : found) {
        channels = std::max(channels, file.m_channel + 1);
    }
    {
        std::lock_guard guard(m_state->lock);
        m_state->year = year;
        m_state->month = month;
        m_state->day = day;
        m_state->files = found;
        m_state->events.clear();
        m_state->userLog.ClearAll();
        m_state->eventState.store(Searching_Failed);
        m_state->userLogState.store(Searching_Failed);
    }
    records = std::move(found);
    count = channels;
    return 1;
}

std::vector<SKzSearchFile>* CKzSearchDay::GetSearchFileChannelInfo() {
    return &m_state->files;
}

int CKzSearchDay::EventLog_Start() {
    m_state->eventState.store(Searching_Running);
    std::vector<SSearchEventDataIo> events;
    CString folder;
    {
        std::lock_guard guard(m_state->lock);
        if (m_state->year < 0) {
            m_state->eventState.store(Searching_Failed);
            return 0;
        }
        folder = m_state->DayFolder(m_state->year, m_state->month, m_state->day);
    }
    bool ok = true;
    std::string text;
    if (!folder.IsEmpty() && data_files::ReadAll(folder + kEventsFile, text)) {
        // Read record by record: a day may hold a hundred thousand events.
        std::vector<CString> header;
        ForEachTableRecord(text.c_str(), kTableFieldSeparator, kTableRecordSeparator,
                           [&](std::vector<CString>& fields) {
                               if (header.empty()) {
                                   header = std::move(fields);
                                   ok = TableColumnOf(header, "Time") >= 0;
                               } else {
                                   ok = ReadEvent(header, fields, events.emplace_back());
                               }
                               return ok;
                           });
        ok = ok && !header.empty();
    } else if (!folder.IsEmpty() && CFSystemApi::FileExists(folder + kEventsFile)) {
        ok = false;
    }
    std::lock_guard guard(m_state->lock);
    m_state->events = ok ? std::move(events) : std::vector<SSearchEventDataIo>();
    m_state->eventState.store(ok ? Searching_Done : Searching_Failed);
    return ok ? 1 : 0;
}

ESearchingState CKzSearchDay::EventLog_GetPos() const {
    const auto state = static_cast<ESearchingState>(m_state->eventState.load());
    return GetDataStandInSettings().eventLogHeld != 0 ? Searching_Running : state;
}

int CKzSearchDay::UserLog_Start() {
    m_state->userLogState.store(Searching_Running);
    CString folder;
    {
        std::lock_guard guard(m_state->lock);
        if (m_state->year < 0) {
            m_state->userLogState.store(Searching_Failed);
            return 0;
        }
        folder = m_state->DayFolder(m_state->year, m_state->month, m_state->day);
    }
    CStringSplit table;
    bool ok = true;
    CStringSplit log;
    log.Init("Time,Code,Detail;");
    if (!folder.IsEmpty() && ReadTable(folder + kUserLogFile, table)) {
        const int time = table.GetColoum("Time");
        const int code = table.GetColoum("Code");
        const int detail = table.GetColoum("Detail");
        ok = time >= 0 && code >= 0;
        for (int row = 0; ok && row < table.GetRowCount(); ++row) {
            log.AddRecord(
                {table.GetData(row, time, ""), table.GetData(row, code, ""), table.GetData(row, detail, "")});
        }
    } else if (!folder.IsEmpty() && CFSystemApi::FileExists(folder + kUserLogFile)) {
        ok = false;
    }
    if (ok) {
        log.AddRecord({"Total", CFChangeType::FAllChangeType(log.GetRowCount()), ""});
    }
    std::lock_guard guard(m_state->lock);
    if (ok) {
        m_state->userLog.Init(log.GetText());
    } else {
        m_state->userLog.ClearAll();
    }
    m_state->userLogState.store(ok ? Searching_Done : Searching_Failed);
    return ok ? 1 : 0;
}

ESearchingState CKzSearchDay::UserLog_GetPos() const {
    return static_cast<ESearchingState>(m_state->userLogState.load());
}

std::vector<SSearchEventDataIo>* CKzSearchDay::GetEventDataIo() {
    return &m_state->events;
}

CStringSplit* CKzSearchDay::UserLog_GetData() {
    return &m_state->userLog;
}

namespace {

struct DownloadBehaviour {
    int delayMs = 0;
    bool fails = false;
};

DownloadBehaviour BehaviourOf(const CString& source) {
    const SDataStandInSettings settings = GetDataStandInSettings();
    DownloadBehaviour behaviour{settings.downloadDelayMs, settings.downloadFails != 0};
    CFIniFile device;
    if (!source.IsEmpty() && device.SetPathName(source + kDeviceSettings)) {
        behaviour.delayMs = device.GetData("StandIn", "DownloadDelayMs", behaviour.delayMs);
        behaviour.fails = device.GetData("StandIn", "DownloadFails", behaviour.fails ? 1 : 0) != 0;
    }
    return behaviour;
}

}  // namespace

int CKzSearchDay::NewStartThread(const COleDateTime& start, const COleDateTime& end, int report) {
    if (start.GetStatus() != COleDateTime::valid || end.GetStatus() != COleDateTime::valid) {
        return kDownloadFailed;
    }
    State& state = *m_state;
    std::lock_guard download(state.downloadLock);
    const uint64_t ticket = state.BeginDownload();
    struct EndGuard {
        State& state;
        ~EndGuard() { state.EndDownload(); }
    } endGuard{state};

    IKzSearchDayMsg* listener = report != 0 ? state.listener.load() : nullptr;
    const CString source = state.SourceIsFile() ? CString() : state.SourcePath();
    const DownloadBehaviour behaviour = BehaviourOf(source);
    for (int step = 1; step <= kProgressSteps; ++step) {
        if (!state.WaitStep(ticket, behaviour.delayMs / kProgressSteps)) {
            return kDownloadInterrupted;
        }
        if (listener != nullptr) {
            listener->OnSearchProgress(step * 100 / kProgressSteps);
        }
    }
    if (!data_stand_in::WaitWhileHeld([&] { return state.IsStopped(ticket); })) {
        return kDownloadInterrupted;
    }
    if (behaviour.fails || source.IsEmpty()) {
        return kDownloadFailed;
    }
    const int year = start.GetYear();
    const int month = start.GetMonth();
    const int day = start.GetDay();
    const CString path = state.DayFolder(year, month, day) + kBlackBoxFile;
    if (state.cachedPath != path) {
        state.cachedPath.Empty();
        std::string text;
        if (!data_files::ReadAll(path, text) ||
            !ParseBlackBox(text, state.blackBox, DayFolderName(year, month, day), state.cachedRows)) {
            state.cachedRows = {};
            return kDownloadFailed;
        }
        state.cachedPath = path;
    }
    // A download of another day replaces the day the data holds.
    const COleDateTime held = state.blackBox.GetDay();
    if (held.GetStatus() == COleDateTime::valid && !SameDay(held, year, month, day)) {
        state.blackBox.ClearData();
    }
    const int first = SecondOfDay(start);
    const int last = SameDay(end, year, month, day) ? SecondOfDay(end) : kBlackBoxSecondsPerDay - 1;
    const BlackBoxRows& rows = state.cachedRows;
    const size_t rowCount = rows.RowCount();
    for (size_t row = 0; row < rowCount; ++row) {
        if (row % kRowsBetweenStopChecks == 0 && state.IsStopped(ticket)) {
            return kDownloadInterrupted;
        }
        const int second = SecondOfDay(rows.times[row]);
        if (second < first || second > last) {
            continue;
        }
        for (size_t field = 0; field < rows.fieldIds.size(); ++field) {
            const double value = rows.Value(row, field);
            if (!std::isnan(value)) {
                state.blackBox.SetSample(year, month, day, second, rows.fieldIds[field], value);
            }
        }
        if (listener != nullptr && rowCount >= kProgressSteps && row % (rowCount / kProgressSteps) == 0) {
            listener->OnAnalyseProgress(static_cast<int>(row * 100 / rowCount));
        }
    }
    if (listener != nullptr) {
        listener->OnAnalyseProgress(100);
    }
    return kDownloadDone;
}

int CKzSearchDay::NewStartThread(const COleDateTime& start, const COleDateTime& end, const char* path) {
    State& state = *m_state;
    std::lock_guard download(state.downloadLock);
    std::string text;
    BlackBoxRows rows;
    if (path == nullptr || !data_files::ReadAll(path, text) ||
        !ParseBlackBox(text, state.blackBox, CString(), rows) || rows.RowCount() == 0) {
        return kDownloadFailed;
    }
    const COleDateTime& firstTime = rows.times.front();
    const int year = firstTime.GetYear();
    const int month = firstTime.GetMonth();
    const int day = firstTime.GetDay();
    state.blackBox.ClearData();
    for (size_t row = 0; row < rows.RowCount(); ++row) {
        const COleDateTime& time = rows.times[row];
        if (!SameDay(time, year, month, day) || time < start || end < time) {
            continue;
        }
        for (size_t field = 0; field < rows.fieldIds.size(); ++field) {
            const double value = rows.Value(row, field);
            if (!std::isnan(value)) {
                state.blackBox.SetSample(year, month, day, SecondOfDay(time), rows.fieldIds[field], value);
            }
        }
    }
    state.cachedPath.Empty();
    return kDownloadDone;
}

int CKzSearchDay::NewStopThread(int reason) {
    CFSystemApi::Trace("CKzSearchDay::NewStopThread(%d)", reason);
    m_state->Stop();
    return 1;
}

int CKzSearchDay::BlackFileStop() {
    m_state->Stop();
    return 1;
}

int CKzSearchDay::HaveBlackFile(int year, int month, int day) {
    const CString folder = m_state->DayFolder(year, month, day);
    return !folder.IsEmpty() && CFSystemApi::FileExists(folder + kBlackBoxFile) ? 1 : 0;
}

CBlackBoxData* CKzSearchDay::GetBlackBoxData() {
    return &m_state->blackBox;
}

CString CKzSearchDay::GetSearchData(int year, int month, int day) {
    return m_state->SourceIsFile() ? m_state->SourcePath() : m_state->DayFolder(year, month, day);
}

std::vector<SKzSearchDay>* CKzSearchDay::SearchDay(int year, int month) {
    std::vector<SKzSearchDay> days;
    const CString source = m_state->SourcePath();
    const auto wanted = [&](int y, int m) { return (year < 0 || y == year) && (month < 0 || m == month); };
    if (m_state->SourceIsFile()) {
        CStringSplit table;
        std::vector<SKzSearchFile> files;
        if (ReadTable(source, table) && ReadRecordings(table, files)) {
            for (const SKzSearchFile& file : files) {
                days.push_back({file.m_start.GetYear(), file.m_start.GetMonth(), file.m_start.GetDay()});
            }
        }
    } else if (!source.IsEmpty()) {
        WIN32_FIND_DATAA found{};
        HANDLE search = FindFirstFileA(source + "*", &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                SKzSearchDay day;
                char rest = 0;
                if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
                    std::sscanf(found.cFileName, "%4d-%2d-%2d%c", &day.m_year, &day.m_month, &day.m_day,
                                &rest) == 3 &&
                    CFSystemApi::FileExists(source + found.cFileName + "\\" + kRecordingsFile)) {
                    days.push_back(day);
                }
            } while (FindNextFileA(search, &found));
            FindClose(search);
        }
    }
    std::erase_if(days, [&](const SKzSearchDay& day) { return !wanted(day.m_year, day.m_month); });
    const auto key = [](const SKzSearchDay& day) {
        return day.m_year * 10000 + day.m_month * 100 + day.m_day;
    };
    std::sort(days.begin(), days.end(),
              [&](const SKzSearchDay& a, const SKzSearchDay& b) { return key(a) < key(b); });
    days.erase(std::unique(days.begin(), days.end(),
                           [&](const SKzSearchDay& a, const SKzSearchDay& b) { return key(a) == key(b); }),
               days.end());
    std::lock_guard guard(m_state->lock);
    m_state->days = std::move(days);
    return &m_state->days;
}

std::vector<SKzSearchDay>* CKzSearchDay::GetDay() {
    return &m_state->days;
}

int CKzSearchDay::SearchOpenFile(const char* path, SSearchFileRes* result) {
    CStringSplit table;
    std::vector<SKzSearchFile> files;
    if (path == nullptr || result == nullptr || !ReadTable(path, table) || !ReadRecordings(table, files) ||
        files.empty()) {
        return 0;
    }
    const CString fullPath = path;
    int slash = fullPath.ReverseFind('\\');
    slash = std::max(slash, fullPath.ReverseFind('/'));
    result->m_name = fullPath.Mid(slash + 1);
    result->m_year = files.front().m_start.GetYear();
    result->m_month = files.front().m_start.GetMonth();
    result->m_day = files.front().m_start.GetDay();
    SetSearchSource(kSearchSourceFile, fullPath);
    return 1;
}

int CKzSearchDay::SearchOpenFileZip(const char* path, CString& folder) {
    folder.Empty();
    if (path == nullptr || !CFSystemApi::FileExists(path)) {
        return 0;
    }
    const CString target = UnpackFolderFor(path);
    if (target.GetLength() >= kFolderTextBuffer || !CFSystemApi::DirDelete(target)) {
        return 0;
    }
    const zip_archive::EUnpack result = zip_archive::Unpack(path, target);
    if (result != zip_archive::EUnpack::Done) {
        CFSystemApi::Trace("CKzSearchDay::SearchOpenFileZip: %s refused (%d)", path,
                           static_cast<int>(result));
        CFSystemApi::DirDelete(target);
        return 0;
    }
    folder = RecordingsRootOf(target);
    SetSearchSource(KzData_None, folder);
    return 1;
}

int CKzSearchDay::IsSupport(int feature) {
    constexpr int kTimeRangeDownload = 1;
    return feature == kTimeRangeDownload && !m_state->SourceIsFile() && !m_state->SourcePath().IsEmpty() ? 1
                                                                                                         : 0;
}

int CKzSearchDay::GetCodeType() {
    CFIniFile device;
    const CString source = m_state->SourceIsFile() ? CString() : m_state->SourcePath();
    return !source.IsEmpty() && device.SetPathName(source + kDeviceSettings)
               ? device.GetData("Device", "CodeType", 0)
               : 0;
}

int CKzSearchDay::CombineTimeRange(const std::vector<SKzSearchFile>& records,
                                   std::vector<std::pair<COleDateTime, COleDateTime>>& ranges) {
    ranges.clear();
    std::vector<std::pair<COleDateTime, COleDateTime>> spans;
    for (const SKzSearchFile& record : records) {
        if (record.m_start.GetStatus() == COleDateTime::valid &&
            record.m_end.GetStatus() == COleDateTime::valid && !(record.m_end < record.m_start)) {
            spans.emplace_back(record.m_start, record.m_end);
        }
    }
    std::sort(spans.begin(), spans.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& span : spans) {
        if (!ranges.empty() && !(ranges.back().second < span.first)) {
            if (ranges.back().second < span.second) {
                ranges.back().second = span.second;
            }
        } else {
            ranges.push_back(span);
        }
    }
    return static_cast<int>(ranges.size());
}
