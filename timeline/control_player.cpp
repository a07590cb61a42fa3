// The time-line window's core: creation, the channel rows, invalidation, loading state and the copies
// handed to tests and the wrapper.
#include "timeline/control_player.h"

#include <algorithm>

#include "frame/date_time_text.h"
#include "timeline/control_player_detail.h"
#include "timeline/timeline_gdi.h"

using namespace control_player_detail;

namespace {

constexpr int kMaxRows = 32;
constexpr int kNarrowChannelCount = 8;
constexpr int kFewRows = 4;
constexpr int kManyRows = 8;
constexpr int kHiddenTabAreaHeight = 40;
constexpr int kShownTabAreaHeight = 150;
constexpr int kHeaderHeight = 50;

COleDateTime Today(int hour, int minute, int second) {
    const COleDateTime now = COleDateTime::GetCurrentTime();
    return COleDateTime(now.GetYear(), now.GetMonth(), now.GetDay(), hour, minute, second);
}

}  // namespace

// The axis starts with no width, left and right both at the margin; Layout gives it its real
// edges.
CControlPlayer::CControlPlayer() : m_cursorTime(Today(0, 0, 0)), m_gdi(std::make_unique<SGdi>()) {
    m_axis.SetAxis(LeftMargin(), LeftMargin(), LeftMargin());
}

// Taking the lock lets a thread that is still inside a locked method finish before the rows and
// tabs go.
CControlPlayer::~CControlPlayer() {
    const std::lock_guard<std::mutex> guard(m_lock);
    m_rows.clear();
    m_tabs.clear();
}

int CControlPlayer::Create(CWnd* parent) {
    const LPCSTR className = AfxRegisterWndClass(0);
    // The window is created with an empty rectangle, so Layout has to run again once it has been
    // given a size.
    const BOOL created = CreateEx(WS_EX_NOACTIVATE, className, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                                  CRect(0, 0, 0, 0), parent, 0);
    GetClientRect(&m_client);
    m_trainRect = m_client;
    m_trainRect.top += 50;
    CreateTrainChart();
    m_gdi->Create();
    {
        // The day search may be filling the rows already.
        const std::lock_guard<std::mutex> guard(m_lock);
        RecreateRows(m_channelCount);
    }
    return created;
}

bool CControlPlayer::OnUiThread() const {
    return GetCurrentThreadId() == m_uiThread;
}

// The caller must hold m_lock, which is not taken here because a std::mutex cannot be locked twice
// by one thread. Row 0 collects the segments of all channels and channel c has row c + 1, hence
// the <= in the loop: a count of 8 gives rows 0 to 8, and 40 is cut to 32 and gives rows 0 to 32.
// All earlier segments are dropped.
void CControlPlayer::RecreateRows(int count) {
    m_rows.clear();
    for (int row = 0; row <= std::clamp(count, 0, kMaxRows); ++row) {
        m_rows[row] = SChannelRow{};
    }
}

// A null listener is ignored and the previous one stays, so this cannot be used to detach it.
void CControlPlayer::SetListener(IMsgKzCtrlSlider* listener) {
    if (listener != nullptr) {
        m_listener = listener;
    }
}

// Stores the segment twice, in the shared row 0 and in the channel's own row. Channels count from
// 0. A row that does not exist yet is created by the map. No repaint is asked for, so a caller
// that adds many records can refresh once at the end.
int CControlPlayer::AddRecord(int channel, COleDateTime start, COleDateTime end, int type) {
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        const SRecordSegment segment{start, end, type};
        m_rows[0].segments.push_back(segment);
        m_rows[channel + 1].segments.push_back(segment);
    }
    return 1;
}

void CControlPlayer::AddChannelItem(CString, int channel, COleDateTime start, COleDateTime end, int type) {
    AddRecord(channel, start, end, type);
}

// Must come before the records are added, as it empties the rows. A count of 7 shows four rows at
// a time, 8 shows eight. Scrolling starts at row 1, the first channel's own row.
void CControlPlayer::SetChannelCount(int count) {
    const std::lock_guard<std::mutex> guard(m_lock);
    m_channelCount = count;
    m_visibleRows = count < kNarrowChannelCount ? kFewRows : kManyRows;
    m_firstRow = 1;
    RecreateRows(count);
}

// Unlike SetChannelCount, this leaves the number of visible rows and the scroll position as they
// are.
void CControlPlayer::AddChannelTab(CString, int count) {
    const std::lock_guard<std::mutex> guard(m_lock);
    m_channelCount = count;
    RecreateRows(count);
}

// The lock is released for the middle part, since a call there that took m_lock itself would hang
// if it were still held. Another thread may add records in that gap; the second locked part
// discards them and leaves empty rows for the current channel count.
void CControlPlayer::ClearChannels() {
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        m_rows.clear();
    }
    m_axis.level = 0;
    m_axis.UpdateZoomScale();
    UpdateZoomLabel();
    NotifyRangeChange();
    m_firstRow = 1;
    ResetChannelScrollBar();
    const std::lock_guard<std::mutex> guard(m_lock);
    RecreateRows(m_channelCount);
}

int CControlPlayer::Invalidate() {
    if (m_hWnd == nullptr) {
        return 0;
    }
    // Callable from any thread: it reads only the window and one atomic flag.
    if (m_trainShown) {
        // Only the top 50 pixels are marked while the train view is shown; the area below is left
        // as it is.
        RECT header{};
        ::GetClientRect(m_hWnd, &header);
        header.bottom = kHeaderHeight;
        return ::InvalidateRect(m_hWnd, &header, TRUE);
    }
    return ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

// Unlike Invalidate, this paints before it returns, because of RDW_UPDATENOW.
void CControlPlayer::InvalidateWhole() {
    if (m_hWnd != nullptr) {
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    }
}

COleDateTime CControlPlayer::GetCurrentTime() {
    return m_cursorTime;
}

// Either pointer may be null when the caller wants only one end.
void CControlPlayer::GetVisibleRange(COleDateTime* start, COleDateTime* end) {
    if (start != nullptr) {
        *start = m_axis.visibleStart;
    }
    if (end != nullptr) {
        *end = m_axis.visibleEnd;
    }
}

void CControlPlayer::SetBlackBoxData(CBlackBoxData* data) {
    m_blackBox = data;
}

int CControlPlayer::SetTextData(CString, int, int, int, int) {
    return 1;
}

void CControlPlayer::SetSensorMask(int mask, int rows) {
    m_sensorMask = mask;
    m_sensorRows = rows;
}

// The list is copied, so the caller may change or free it afterwards. Null gives an empty list,
// with which the switch layer draws nothing, not the default eight rows.
void CControlPlayer::SetSwitchItems(std::vector<int>* rows) {
    const std::lock_guard<std::mutex> guard(m_lock);
    m_switchLayer.SetItems(rows != nullptr ? *rows : std::vector<int>{});
}

// Only the pointers are copied: the marks must stay alive until other marks are set.
void CControlPlayer::SetTickMarks(std::vector<STickMark*> marks) {
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        m_tickLayer.SetMarks(marks);
    }
    Invalidate();
}

void CControlPlayer::Layout() {
    if (m_hWnd != nullptr) {
        GetClientRect(&m_client);
    }
    m_axisRect = {m_client.left + LeftMargin(), m_client.top, m_client.right - RightMargin(), 32};
    m_rowsRect = {m_client.left + LeftMargin(), m_client.top + 32, m_client.right - RightMargin(),
                  m_client.bottom};
    // On the train tab the rows keep only the strip from 32 to 50, which ends level with the
    // header.
    if (m_currentTab == kTrainTab) {
        m_rowsRect.bottom = 50;
    }
    m_headerRect = {m_client.left, m_client.top, m_client.right, 50};
    // Comes last because it takes its edges from the m_axisRect computed above.
    m_axis.SetAxis(LeftMargin(), m_axisRect.left, m_axisRect.right);
}

int CControlPlayer::HideTabArea(int hide) {
    m_tabAreaHidden = hide != 0;
    LayoutTabArea(hide != 0 ? kHiddenTabAreaHeight : kShownTabAreaHeight);
    return Invalidate();
}

void CControlPlayer::SetStatusText(CString text) {
    m_statusText = text;
    Invalidate();
}

// Asks for no repaint, so the state shows with the next paint that happens anyway.
void CControlPlayer::BeginLoading() {
    m_loadingState = 1;
}

int CControlPlayer::EndLoading() {
    // Set before Refresh, so that the paint it causes already sees the finished state.
    m_loadingState = 2;
    return Refresh();
}

// May be called from a worker thread: the repaint is then requested at once, while the tab is
// selected again later, when the posted message is handled.
int CControlPlayer::Refresh() {
    if (!OnUiThread()) {
        // Re-selecting shows and hides windows: that part waits for the UI thread.
        PostMessage(kRefreshMessage);
        return Invalidate();
    }
    // Data landed, the operator chose nothing: the keyboard focus stays wherever it is.
    ShowTab(m_currentTab, 1);
    return Invalidate();
}

// Reads exactly three values, so the array must hold at least that many; null keeps the current
// states.
void CControlPlayer::SetCheckStates(const int* states) {
    if (states == nullptr) {
        return;
    }
    std::copy(states, states + 3, m_checkStates);
}

void CControlPlayer::SetSliderMode(int mode) {
    m_axis.m_fourLevels = mode != 0;
}

// The copy is complete before the guard is released, so the caller can read it without the lock.
std::map<int, SChannelRow> CControlPlayer::RowsSnapshot() {
    const std::lock_guard<std::mutex> guard(m_lock);
    return m_rows;
}

// Returns false and leaves *copy untouched when no tab has this id; copy itself must not be null.
bool CControlPlayer::TabSnapshot(const CString& id, SChartTab* copy) {
    const std::lock_guard<std::mutex> guard(m_lock);
    const SChartTab* tab = FindTab(id);
    if (tab == nullptr) {
        return false;
    }
    *copy = *tab;
    return true;
}

// Gives the bins of the last Group, so events added since then are missing. Grouping no events
// leaves one bin of count 0, so a list that is not empty does not prove there were events.
std::vector<SChartInterval> CControlPlayer::EventBins() {
    const std::lock_guard<std::mutex> guard(m_lock);
    return m_eventLayer.Grouped().intervals;
}
