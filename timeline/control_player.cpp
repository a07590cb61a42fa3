#include "timeline/control_player.h"

#include <algorithm>
#include <cstdio>

#include "frame/date_time_text.h"
#include "frame/theme_text.h"
#include "platform/data/black_box_data.h"
#include "platform/theme/theme_resource_mgr.h"
#include "timeline/curve_builder.h"
#include "timeline/timeline_gdi.h"
#include "timeline/timeline_painters.h"

namespace {

// One pair for every time-line of the module; written only by SelectTab on the UI thread.
int s_leftMargin = 30;
int s_rightMargin = 30;

constexpr int kMarginBase = 30;
constexpr int kMarginPadding = 4;
constexpr int kMaxRows = 32;
constexpr int kNarrowChannelCount = 8;
constexpr int kFewRows = 4;
constexpr int kManyRows = 8;
constexpr int kClipHalfPixels = 30;
constexpr double kNoMaximum = -10000.0;
constexpr double kNoMinimum = 10000.0;
constexpr int kValueAreaPadding = 28;
constexpr int kFallbackValueHeight = 140;
constexpr int kFitReach = 999;
constexpr int kHiddenTabAreaHeight = 40;
constexpr int kShownTabAreaHeight = 150;
constexpr UINT kRefreshMessage = WM_APP + 0x41;
constexpr int kHeaderHeight = 50;
constexpr UINT kFlashTimer = 2;
constexpr UINT kFlashMs = 500;

const char* const kTrainTab = "Tab_Train";
// The train chart's view, series and scales at creation.
constexpr int64_t kTrainViewSpanMs = 300000;
constexpr int kTrainValueSeries = 3;
constexpr double kTrainSpeedRange = 200.0;
constexpr double kTrainPressureRange = 800.0;
// The chart gets the seconds from shortly before the cursor to well after it.
constexpr int kTrainFeedFirstSecond = -75;
constexpr int kTrainFeedLastSecond = 224;
// Series 0..2 are curves; series 3 holds the kilometre posts.
constexpr int kTrainMilestoneSeries = 3;
constexpr int64_t kTrainSpeedMark = 50;
constexpr int64_t kMsPerSecond = 1000;
constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerMinute = 60;
const char* const kSensorTab = "Sensor";

COleDateTime Today(int hour, int minute, int second) {
    const COleDateTime now = COleDateTime::GetCurrentTime();
    return COleDateTime(now.GetYear(), now.GetMonth(), now.GetDay(), hour, minute, second);
}

// The equal-values rule: a range of one value runs from 0 to it, and 0..0 becomes 0..1.
void SpreadRange(double& maximum, double& minimum) {
    if (maximum == minimum) {
        minimum = 0;
        if (maximum == 0) {
            maximum = 1;
        }
    }
}

}  // namespace

int CControlPlayer::LeftMargin() {
    return s_leftMargin;
}
int CControlPlayer::RightMargin() {
    return s_rightMargin;
}

CControlPlayer::CControlPlayer() : m_cursorTime(Today(0, 0, 0)), m_gdi(std::make_unique<SGdi>()) {
    m_axis.SetAxis(s_leftMargin, s_leftMargin, s_leftMargin);
}

CControlPlayer::~CControlPlayer() {
    const std::lock_guard<std::mutex> guard(m_lock);
    m_rows.clear();
    m_tabs.clear();
}

int CControlPlayer::Create(CWnd* parent) {
    m_uiThread = GetCurrentThreadId();
    const LPCSTR className = AfxRegisterWndClass(0);
    const BOOL created =
        CreateEx(WS_EX_NOACTIVATE, className, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), parent, 0);
    GetClientRect(&m_client);
    m_trainRect = m_client;
    m_trainRect.top += 50;
    CreateTrainChart();
    m_gdi->Create();
    RecreateRows(m_channelCount);
    return created;
}

bool CControlPlayer::OnUiThread() const {
    return m_uiThread == 0 || GetCurrentThreadId() == m_uiThread;
}

void CControlPlayer::RecreateRows(int count) {
    m_rows.clear();
    for (int row = 0; row <= std::clamp(count, 0, kMaxRows); ++row) {
        m_rows[row] = SChannelRow{};
    }
}

void CControlPlayer::SetListener(IMsgKzCtrlSlider* listener) {
    if (listener != nullptr) {
        m_listener = listener;
    }
}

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

void CControlPlayer::SetChannelCount(int count) {
    const std::lock_guard<std::mutex> guard(m_lock);
    m_channelCount = count;
    m_visibleRows = count < kNarrowChannelCount ? kFewRows : kManyRows;
    m_firstRow = 1;
    RecreateRows(count);
}

void CControlPlayer::AddChannelTab(CString, int count) {
    const std::lock_guard<std::mutex> guard(m_lock);
    m_channelCount = count;
    RecreateRows(count);
}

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
        RECT header{};
        ::GetClientRect(m_hWnd, &header);
        header.bottom = kHeaderHeight;
        return ::InvalidateRect(m_hWnd, &header, TRUE);
    }
    return ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

void CControlPlayer::InvalidateWhole() {
    if (m_hWnd != nullptr) {
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    }
}

COleDateTime CControlPlayer::GetCurrentTime() {
    return m_cursorTime;
}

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

void CControlPlayer::SetSwitchItems(std::vector<int>* rows) {
    const std::lock_guard<std::mutex> guard(m_lock);
    m_switchLayer.SetItems(rows != nullptr ? *rows : std::vector<int>{});
}

void CControlPlayer::SetTickMarks(std::vector<STickMark*> marks) {
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        m_tickLayer.SetMarks(marks);
    }
    Invalidate();
}

// Geometry and zoom.

void CControlPlayer::Layout() {
    if (m_hWnd != nullptr) {
        GetClientRect(&m_client);
    }
    m_axisRect = {m_client.left + s_leftMargin, m_client.top, m_client.right - s_rightMargin, 32};
    m_rowsRect = {m_client.left + s_leftMargin, m_client.top + 32, m_client.right - s_rightMargin,
                  m_client.bottom};
    if (m_currentTab == kTrainTab) {
        m_rowsRect.bottom = 50;
    }
    m_headerRect = {m_client.left, m_client.top, m_client.right, 50};
    m_axis.SetAxis(s_leftMargin, m_axisRect.left, m_axisRect.right);
}

void CControlPlayer::UpdateZoomLabel() {
    if (const SZoomLevel* row = m_axis.CurrentRow()) {
        m_zoomLabel = GetThemeText(row->labelKey, "");
        if (m_zoomLabel.IsEmpty()) {
            m_zoomLabel = row->labelKey;
        }
    }
}

void CControlPlayer::NotifyRangeChange() {
    if (m_listener == nullptr) {
        return;
    }
    if (m_axis.level == 0) {
        m_axis.visibleStart = m_axis.dayStart;
        m_axis.visibleEnd = m_axis.dayEnd;
        m_listener->RangeChange(m_axis.dayStart, m_axis.dayEnd);
        return;
    }
    m_listener->RangeChange(m_axis.visibleStart, m_axis.visibleEnd);
}

void CControlPlayer::ScrollVisibleRange(int seconds, bool backwards) {
    m_axis.Scroll(seconds, backwards);
    FitValueRange();
    NotifyRangeChange();
    InvalidateWhole();
}

void CControlPlayer::FlashZoomLabel() {
    m_zoomFlash = true;
    if (m_hWnd != nullptr) {
        KillTimer(kFlashTimer);
        SetTimer(kFlashTimer, kFlashMs);
    }
}

void CControlPlayer::AfterZoomChange(bool flash) {
    m_axis.UpdateZoomScale();
    UpdateZoomLabel();
    m_axis.RecentreOnCursor(m_cursorTime, m_cursorX);
    NotifyRangeChange();
    if (flash) {
        FlashZoomLabel();
    }
    m_cursorX = m_axis.TimeToX(m_cursorTime);
}

int CControlPlayer::ZoomIn() {
    if (m_hWnd != nullptr) {
        SetFocus();
    }
    if (!m_axis.StepZoomIn()) {
        return m_axis.level;
    }
    AfterZoomChange(true);
    return Refresh();
}

int CControlPlayer::ZoomOut() {
    if (m_hWnd != nullptr) {
        SetFocus();
    }
    if (!m_axis.StepZoomOut()) {
        return m_axis.level;
    }
    AfterZoomChange(true);
    return Refresh();
}

int CControlPlayer::GetZoomLevel() {
    return m_axis.ZoomCode();
}

int CControlPlayer::SetZoomLevel(int code) {
    m_axis.SetZoomCode(code);
    AfterZoomChange(false);
    return Refresh();
}

void CControlPlayer::SetDayRange(COleDateTime start, COleDateTime end) {
    m_axis.SetDayRange(start, end);
}

void CControlPlayer::SetVisibleRange(COleDateTime start, COleDateTime end) {
    m_axis.visibleStart = start;
    m_axis.visibleEnd = end;
    m_cursorX = m_axis.TimeToX(m_cursorTime);
    FitValueRange();
    if (m_hWnd != nullptr) {
        if (m_currentTab == kTrainTab) {
            RedrawWindow(&m_headerRect, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
        } else {
            InvalidateWhole();
        }
    }
    NotifyRangeChange();
}

int CControlPlayer::SetCurrentTime(COleDateTime time) {
    m_cursorTime = time;
    if (!m_buttonHeld) {
        m_cursorX = m_axis.TimeToX(time);
        FollowCursor();
    }
    if (m_currentTab == kTrainTab) {
        FeedTrainChart();
    }
    return 1;
}

int CControlPlayer::SetPlayTime(COleDateTime time) {
    SetCurrentTime(time);
    return 1;
}

void CControlPlayer::FollowCursor() {
    const COleDateTimeSpan twoSeconds = SecondsToTimeSpan(2);
    if (m_cursorTime >= m_axis.visibleEnd + twoSeconds && m_cursorTime <= m_axis.dayEnd) {
        ScrollVisibleRange(WholeSeconds(m_cursorTime - m_axis.visibleEnd), false);
        m_cursorX = m_axis.TimeToX(m_cursorTime);
    } else if (m_cursorTime < m_axis.visibleStart && m_cursorTime > m_axis.dayStart) {
        ScrollVisibleRange(WholeSeconds(m_axis.visibleStart - m_cursorTime), true);
        m_cursorX = m_axis.axisLeft;
    }
    Invalidate();
}

void CControlPlayer::CenterCurrentTime() {
    const int half = WholeSeconds(m_axis.visibleEnd - m_axis.visibleStart) / 2;
    const int distance = WholeSeconds(m_cursorTime - m_axis.visibleStart) - half;
    const COleDateTime startBefore = m_axis.visibleStart;
    if (distance > 0) {
        ScrollVisibleRange(distance, false);
    } else {
        ScrollVisibleRange(-distance, true);
    }
    const bool unstopped = WholeSeconds(m_axis.visibleStart - startBefore) == distance;
    SetCurrentTime(m_cursorTime);
    if (unstopped) {
        SetCurrentTime(m_axis.visibleStart + SecondsToTimeSpan(half));
    }
}

// Clip marks.

int CControlPlayer::SetClipMode(int on) {
    Invalidate();
    m_clipMode = on;
    if (on == 0) {
        SetClipMark(0, m_clipStart);
        SetClipMark(1, m_clipEnd);
        return on;
    }
    const double pixelsPerSecond = m_axis.pixelsPerSecond > 0 ? m_axis.pixelsPerSecond : 1.0;
    const COleDateTimeSpan half = SecondsToTimeSpan(static_cast<int>(kClipHalfPixels / pixelsPerSecond));
    COleDateTime start = std::max(m_cursorTime - half, m_axis.dayStart);
    COleDateTime end = std::min(m_cursorTime + half, m_axis.dayEnd);
    start = std::max(start, m_axis.visibleStart);
    end = std::min(end, m_axis.visibleEnd);
    SetClipMark(0, start);
    SetClipMark(1, end);
    return on;
}

int CControlPlayer::SetClipMark(int mark, COleDateTime time) {
    if (m_hWnd != nullptr) {
        SetFocus();
    }
    if (m_clipMode == 0) {
        Invalidate();
        return 0;
    }
    if (mark == 0) {
        m_clipStart = time;
    } else if (mark == 1) {
        m_clipEnd = time;
    }
    auto markX = [this](const COleDateTime& at) {
        const COleDateTimeSpan slack = SecondsToTimeSpan(3);
        if (at < m_axis.visibleStart - slack || at > m_axis.visibleEnd + slack) {
            return -s_leftMargin;
        }
        return static_cast<int>(WholeSeconds(at - m_axis.visibleStart) * m_axis.pixelsPerSecond +
                                s_leftMargin);
    };
    m_clipStartX = markX(m_clipStart);
    m_clipEndX = markX(m_clipEnd);
    Invalidate();
    return 1;
}

int CControlPlayer::GetClipRange(COleDateTime* first, COleDateTime* second) {
    if (m_clipStart == m_clipEnd || first == nullptr || second == nullptr) {
        return 0;
    }
    *first = std::min(m_clipStart, m_clipEnd);
    *second = std::max(m_clipStart, m_clipEnd);
    return 1;
}

int CControlPlayer::ShowClipMarkTip(int mark, int show) {
    m_tipMark = show != 0 ? mark : -1;
    return Invalidate();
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

// Tabs.

SChartTab* CControlPlayer::FindTab(const CString& id) {
    const auto found = m_tabs.find(id);
    return found != m_tabs.end() ? &found->second : nullptr;
}

SChartTab& CControlPlayer::TabFor(const CString& id) {
    if (SChartTab* existing = FindTab(id)) {
        return *existing;
    }
    SChartTab& made = m_tabs[id];
    made.id = id;
    m_tabOrder.push_back(id);
    return made;
}

void CControlPlayer::CreateTab(const CString& id, const CString& title, const CString& unit, int decimals,
                               int type, int sameScale) {
    SChartTab& tab = TabFor(id);
    tab.title = title;
    tab.unit = unit;
    tab.decimals = decimals;
    tab.type = type;
    tab.sameScale = sameScale;
}

void CControlPlayer::SetValueSeries(const CString& id, const SChartField& field) {
    TabFor(id).SetValueSeries(field.fieldName, field.title, field.unit, field.decimals, field.colour);
}

void CControlPlayer::AddLineTab(CString id, std::vector<SChartField>* fields, int sameScale) {
    if (fields == nullptr || fields->empty()) {
        return;
    }
    const std::lock_guard<std::mutex> guard(m_lock);
    const SChartField& first = fields->front();
    CreateTab(id, first.title, first.unit, first.decimals, static_cast<int>(EChartTabType::Value), sameScale);
    for (const SChartField& field : *fields) {
        SetValueSeries(id, field);
    }
}

void CControlPlayer::AddStateTab(CString id, std::vector<SStateName>* names, std::vector<int>* colours) {
    const std::lock_guard<std::mutex> guard(m_lock);
    CreateTab(id, "state", "", 0, static_cast<int>(EChartTabType::State), 1);
    const std::vector<COLORREF> copied = colours != nullptr
                                             ? std::vector<COLORREF>(colours->begin(), colours->end())
                                             : std::vector<COLORREF>{};
    if (names == nullptr) {
        return;
    }
    for (const SStateName& name : *names) {
        TabFor(id).SetStateSeries(name.name, name.title, copied);
    }
}

int CControlPlayer::AddStateSeries(CString id, std::vector<SStateName>* names, std::vector<int>* colours) {
    if (names == nullptr || names->empty()) {
        return 1;
    }
    const std::lock_guard<std::mutex> guard(m_lock);
    const std::vector<COLORREF> copied = colours != nullptr
                                             ? std::vector<COLORREF>(colours->begin(), colours->end())
                                             : std::vector<COLORREF>{};
    for (const SStateName& name : *names) {
        TabFor(id).SetStateSeries(name.name, name.title, copied);
    }
    return 1;
}

int CControlPlayer::SetStateColours(CString id, int, std::vector<int>* colours) {
    const std::lock_guard<std::mutex> guard(m_lock);
    SChartTab* tab = FindTab(id);
    if (tab == nullptr) {
        return 0;
    }
    const std::vector<COLORREF> copied = colours != nullptr
                                             ? std::vector<COLORREF>(colours->begin(), colours->end())
                                             : std::vector<COLORREF>{};
    for (auto& entry : tab->series) {
        entry.second.stateColours = copied;
    }
    return 1;
}

void CControlPlayer::AddSensorTab(CString id, std::vector<SChartField>* fields) {
    const std::lock_guard<std::mutex> guard(m_lock);
    CreateTab(id, "state", "", 0, static_cast<int>(EChartTabType::Sensor), 1);
    if (fields == nullptr) {
        return;
    }
    for (const SChartField& field : *fields) {
        TabFor(id).SetValueSeries(field.fieldName, field.title, "", 0, field.colour);
    }
}

int CControlPlayer::SetSensorList(CString id, std::vector<SChartField>* fields) {
    AddSensorTab(id, fields);
    return 1;
}

void CControlPlayer::AddTrainTab(CString id, std::vector<SChartField>* fields) {
    if (fields == nullptr) {
        return;
    }
    for (const char* name : {"realSpeed", "speedLimit", "pipe", "mailStone"}) {
        SChartField field;
        field.fieldName = name;
        field.unit = CString(name) == "mailStone" ? "" : "KM/H";
        field.firstValue = 1.0;
        fields->push_back(field);
    }
    const std::lock_guard<std::mutex> guard(m_lock);
    const SChartField& first = fields->front();
    CreateTab(id, first.title, first.unit, first.decimals, static_cast<int>(EChartTabType::Train), 1);
    for (const SChartField& field : *fields) {
        SetValueSeries(id, field);
    }
}

void CControlPlayer::AddEventTab(CString id) {
    const std::lock_guard<std::mutex> guard(m_lock);
    m_eventLayer.SetName(id, 0);
    CreateTab(id, "Event", "", 0, static_cast<int>(EChartTabType::Event), 1);
}

void CControlPlayer::SetEventLayer(CString, CString name, int value) {
    const std::lock_guard<std::mutex> guard(m_lock);
    m_eventLayer.SetName(name, value);
}

void CControlPlayer::AddEventItem(CString, COleDateTime time) {
    const std::lock_guard<std::mutex> guard(m_lock);
    m_eventLayer.AddInterval(time);
}

void CControlPlayer::AddEvent(CString tab, COleDateTime time) {
    AddEventItem(tab, time);
}

void CControlPlayer::AddSensorEvent(CString tab, COleDateTime start, COleDateTime, CString key) {
    AddStateItem(tab, start, key);
}

void CControlPlayer::AddStateItem(CString id, COleDateTime time, CString key) {
    const std::lock_guard<std::mutex> guard(m_lock);
    TabFor(id).AddPoint(key, "", time, 0.0, 0);
}

void CControlPlayer::GetTabFields(CString id, std::vector<SChartField>* fields) {
    const std::lock_guard<std::mutex> guard(m_lock);
    SChartTab* tab = FindTab(id);
    if (tab == nullptr || fields == nullptr) {
        return;
    }
    for (const CString& key : tab->seriesOrder) {
        const SChartSeries* series = tab->FindSeries(key);
        if (series == nullptr) {
            continue;
        }
        SChartField field;
        field.title = series->title;
        field.fieldName = series->key;
        field.unit = series->unit;
        field.colour = series->colour;
        field.decimals = series->decimals;
        fields->push_back(field);
    }
}

int CControlPlayer::GetSensorList(CString id, std::vector<SChartField>* fields) {
    const std::lock_guard<std::mutex> guard(m_lock);
    SChartTab* tab = FindTab(id);
    if (tab == nullptr) {
        return 0;
    }
    for (const CString& key : tab->seriesOrder) {
        const SChartSeries* series = tab->FindSeries(key);
        if (series == nullptr || fields == nullptr) {
            continue;
        }
        SChartField field;
        field.title = series->key;
        field.fieldName = series->key;
        field.colour = series->colour;
        fields->push_back(field);
    }
    return 1;
}

void CControlPlayer::SetTabFields(CString id, std::vector<SChartField>* fields) {
    if (fields == nullptr) {
        return;
    }
    const std::lock_guard<std::mutex> guard(m_lock);
    if (FindTab(id) == nullptr) {
        return;
    }
    for (const SChartField& field : *fields) {
        SetValueSeries(id, field);
    }
}

void CControlPlayer::SetTabRange(CString id, double minimum, double maximum) {
    SpreadRange(maximum, minimum);
    const std::lock_guard<std::mutex> guard(m_lock);
    for (const CString& key : {id, id + "N"}) {
        if (SChartTab* tab = FindTab(key)) {
            tab->currentMaximum = tab->fullMaximum = maximum;
            tab->currentMinimum = tab->fullMinimum = minimum;
        }
    }
}

void CControlPlayer::ClearTab(CString id) {
    const std::lock_guard<std::mutex> guard(m_lock);
    if (id == m_eventLayer.Name()) {
        m_eventLayer.Clear();
    }
    if (SChartTab* tab = FindTab(id)) {
        tab->ClearPoints();
    }
    if (id == "EventFlag") {
        m_tickLayer.Clear();
    }
}

void CControlPlayer::ClearAllTabs() {
    const std::lock_guard<std::mutex> guard(m_lock);
    for (auto& entry : m_tabs) {
        entry.second.ClearPoints();
    }
    m_eventLayer.Clear();
    m_tickLayer.Clear();
}

void CControlPlayer::BeginLoading() {
    m_loadingState = 1;
}

int CControlPlayer::EndLoading() {
    m_loadingState = 2;
    return Refresh();
}

int CControlPlayer::Refresh() {
    if (!OnUiThread()) {
        // Re-selecting shows and hides windows: that part waits for the UI thread.
        PostMessage(kRefreshMessage);
        return Invalidate();
    }
    SelectTab(m_currentTab, 1);
    return Invalidate();
}

void CControlPlayer::SetCheckStates(const int* states) {
    if (states == nullptr) {
        return;
    }
    std::copy(states, states + 3, m_checkStates);
}

void CControlPlayer::SetSliderMode(int mode) {
    m_axis.m_fourLevels = mode != 0;
}

double CControlPlayer::ValueScaleFor(double maximum, double minimum) const {
    int height = (m_rowsRect.bottom - m_rowsRect.top) - kValueAreaPadding;
    if (height < 0) {
        height = kFallbackValueHeight;
    }
    // A range of one value would divide by zero; it is spread as a tab's range is.
    SpreadRange(maximum, minimum);
    return height / (maximum - minimum);
}

void CControlPlayer::SetValueScale(double maximum, double minimum) {
    m_valueScale = ValueScaleFor(maximum, minimum);
}

void CControlPlayer::SelectTab(CString id, int skipLayout) {
    if (m_hWnd != nullptr) {
        SetFocus();
    }
    int count = 0;
    bool multi = false;
    bool showTrain = false;
    bool showScrollBar = false;
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        SChartTab* tab = FindTab(id);
        if (tab == nullptr) {
            m_currentTab = "";
            showScrollBar = true;
        } else if (tab->type == static_cast<int>(EChartTabType::Value)) {
            SetValueScale(tab->currentMaximum, tab->currentMinimum);
            m_currentTab = id;
            count = static_cast<int>(tab->seriesOrder.size());
            multi = count > 1;
        } else if (tab->type == static_cast<int>(EChartTabType::Train)) {
            showTrain = true;
            m_currentTab = kTrainTab;
        } else {
            if (tab->type == static_cast<int>(EChartTabType::Event)) {
                m_eventLayer.view = {m_axis.visibleStart, m_axis.visibleEnd, m_axis.secondsPerPixel,
                                     m_axis.pixelsPerSecond};
                m_eventLayer.Group();
            }
            m_currentTab = id;
        }
    }
    m_trainShown = showTrain;
    if (m_trainChart.GetSafeHwnd() != nullptr) {
        m_trainChart.ShowWindow(showTrain ? SW_SHOW : SW_HIDE);
    }
    FitValueRange();
    ShowChannelScrollBar(showScrollBar ? 1 : 0);
    RecomputeMargins();
    {
        // The value scale that workers build curves with depends on the rows rectangle.
        const std::lock_guard<std::mutex> guard(m_lock);
        Layout();
    }
    m_axis.UpdateZoomScale();
    UpdateZoomLabel();
    m_cursorX = m_axis.TimeToX(m_cursorTime);
    Invalidate();
    m_checkBoxArea = m_rowsRect;
    m_tickLayer.view = {m_axis.visibleStart, m_axis.visibleEnd, m_axis.secondsPerPixel,
                        m_axis.pixelsPerSecond};
    if (skipLayout == 0) {
        LayoutCheckBoxes(count, multi ? 1 : 0, m_checkBoxArea.left, m_checkBoxArea.top, m_checkBoxArea.right,
                         m_checkBoxArea.bottom);
    }
}

void CControlPlayer::RecomputeMargins() {
    int leftWidth = kMarginBase;
    int rightWidth = kMarginBase;
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        SChartTab* tab = FindTab(m_currentTab);
        if (tab != nullptr && m_hWnd != nullptr) {
            CClientDC dc(this);
            const ScopedSelect font(dc, m_gdi->labelFont);
            for (size_t i = 0; i < tab->seriesOrder.size(); ++i) {
                const SChartSeries* series = tab->FindSeries(tab->seriesOrder[i]);
                if (series == nullptr ||
                    (m_currentTab == kSensorTab && (m_sensorMask & (1 << (i % 32))) == 0)) {
                    continue;
                }
                leftWidth = std::max(leftWidth, static_cast<int>(dc.GetTextExtent(series->title).cx));
                CString label;
                if (tab->sameScale != 0) {
                    label.Format(ValueFormatText(tab->decimals), tab->currentMaximum,
                                 static_cast<const char*>(tab->unit));
                } else {
                    label.Format(ValueFormatText(series->decimals), series->maximum,
                                 static_cast<const char*>(series->unit));
                }
                rightWidth = std::max(rightWidth, static_cast<int>(dc.GetTextExtent(label).cx));
            }
        }
    }
    s_leftMargin = leftWidth + kMarginPadding;
    s_rightMargin = rightWidth + kMarginPadding;
}

bool CControlPlayer::IsValueTab(const CString& id) const {
    const auto found = m_tabs.find(id);
    return found != m_tabs.end() && found->second.type == static_cast<int>(EChartTabType::Value);
}

void CControlPlayer::FitValueRange() {
    if (m_loadingState == 1) {
        return;
    }
    const std::lock_guard<std::mutex> guard(m_lock);
    SChartTab* tab = FindTab(m_currentTab);
    if (tab == nullptr || tab->type != static_cast<int>(EChartTabType::Value)) {
        return;
    }
    if (m_axis.pixelsPerSecond < 1.0) {
        tab->currentMaximum = tab->fullMaximum;
        tab->currentMinimum = tab->fullMinimum;
        return;
    }
    if (m_blackBox == nullptr) {
        return;
    }
    SetValueScale(tab->currentMaximum, tab->currentMinimum);
    double maximum = kNoMaximum;
    double minimum = kNoMinimum;
    const int width = m_axis.axisRight - m_axis.axisLeft;
    // A column stands for the second this many seconds after the view's start. When the start is a
    // whole second of the data's day, points and samples are found by second and index, without
    // making each column's time; the result is the same.
    const auto offsetOf = [this](int column) { return static_cast<int>(column * m_axis.secondsPerPixel); };
    const int startIndex = m_blackBox->GetIndexByTime(m_axis.visibleStart);
    const bool bySecond =
        startIndex >= 0 && m_blackBox->GetTimeByTimeIndex(startIndex) == m_axis.visibleStart;
    const int64_t startSecond = SChartSeries::SecondOfTime(m_axis.visibleStart);
    const auto columnTime = [&](int column) {
        return m_axis.visibleStart + SecondsToTimeSpan(offsetOf(column));
    };
    for (const CString& key : tab->seriesOrder) {
        SChartSeries* series = tab->FindSeries(key);
        if (series == nullptr) {
            continue;
        }
        auto hasPoint = [&](int column) {
            return (bySecond ? series->FindPointOfSecond(startSecond + offsetOf(column))
                             : series->FindPoint(columnTime(column))) != nullptr;
        };
        int from = 0;
        int to = width;
        for (int column = -1; column >= -kFitReach; --column) {
            if (hasPoint(column)) {
                from = column;
            }
        }
        for (int column = width + 1; column <= width + kFitReach; ++column) {
            if (hasPoint(column)) {
                to = column;
            }
        }
        const int id = m_blackBox->GetIdByName(key);
        for (int column = from; column <= to; ++column) {
            double value = 0;
            const bool found = bySecond
                                   ? m_blackBox->GetDataByIndex(id, startIndex + offsetOf(column), value) != 0
                                   : m_blackBox->GetDataByTime(columnTime(column), id, value) != 0;
            if (found) {
                maximum = std::max(maximum, value);
                minimum = std::min(minimum, value);
            }
        }
    }
    if (maximum == kNoMaximum || minimum == kNoMinimum) {
        return;
    }
    if (maximum == minimum) {
        if (maximum != 0) {
            minimum = maximum - 1;
        } else {
            maximum = 1;
        }
    }
    tab->currentMaximum = maximum;
    tab->currentMinimum = minimum;
}

void CControlPlayer::BuildTabCurves(SChartTab& tab) {
    if (tab.sameScale != 0) {
        SetValueScale(tab.currentMaximum, tab.currentMinimum);
        for (auto& entry : tab.series) {
            BuildSeriesPoints(*m_blackBox, entry.second, m_valueScale);
        }
        return;
    }
    for (auto& entry : tab.series) {
        double maximum = 0;
        double minimum = 0;
        m_blackBox->GetDataRange(entry.first, maximum, minimum);
        m_valueScale = ValueScaleFor(maximum, minimum);
        BuildSeriesPoints(*m_blackBox, entry.second, m_valueScale);
    }
}

void CControlPlayer::UpdateDataRanges() {
    const std::lock_guard<std::mutex> guard(m_lock);
    if (m_blackBox == nullptr) {
        return;
    }
    for (const CString& id : m_tabOrder) {
        SChartTab* tab = FindTab(id);
        if (tab == nullptr) {
            continue;
        }
        if (tab->type == static_cast<int>(EChartTabType::Value)) {
            double maximum = kNoMaximum;
            double minimum = kNoMinimum;
            for (auto& entry : tab->series) {
                double fieldMaximum = 0;
                double fieldMinimum = 0;
                m_blackBox->GetDataRange(entry.first, fieldMaximum, fieldMinimum);
                entry.second.maximum = fieldMaximum;
                entry.second.minimum = fieldMinimum;
                SpreadRange(entry.second.maximum, entry.second.minimum);
                maximum = std::max(maximum, fieldMaximum);
                minimum = std::min(minimum, fieldMinimum);
            }
            if (!tab->series.empty()) {
                SpreadRange(maximum, minimum);
            }
            tab->currentMaximum = tab->fullMaximum = maximum;
            tab->currentMinimum = tab->fullMinimum = minimum;
            if (!tab->series.empty()) {
                BuildTabCurves(*tab);
            }
        } else if (tab->type == static_cast<int>(EChartTabType::State)) {
            for (auto& entry : tab->series) {
                BuildStateIntervals(*m_blackBox, entry.second);
            }
        }
    }
}

void CControlPlayer::CreateTrainChart() {
    m_trainChart.SetLegendText(0, "速度");
    m_trainChart.SetLegendText(1, "限速");
    m_trainChart.SetLegendText(2, "管压");
    m_trainChart.SetTitles("公里", "千帕");
    m_trainChart.SetRealTimeText("实时跟踪");
    m_trainChart.SetView(0, kTrainViewSpanMs);
    m_trainChart.SetSeriesCount(kTrainValueSeries);
    m_trainChart.SetUpperScale(0.0, kTrainSpeedRange);
    m_trainChart.SetStripScale(0.0, kTrainPressureRange);
    if (m_hWnd != nullptr && m_trainChart.Create("", WS_CHILD, m_trainRect, this)) {
        m_trainChart.MoveWindow(&m_trainRect);
    }
}

void CControlPlayer::FeedTrainChart() {
    std::vector<CString> fields;
    CBlackBoxData* data = nullptr;
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        data = m_blackBox;
        if (const SChartTab* tab = FindTab(kTrainTab)) {
            fields = tab->seriesOrder;
        }
    }
    if (data == nullptr) {
        return;
    }
    const COleDateTime cursor = m_cursorTime;
    const COleDateTime midnight(cursor.GetYear(), cursor.GetMonth(), cursor.GetDay(), 0, 0, 0);
    m_trainChart.SetDay(midnight);
    const int64_t cursorSecond =
        cursor.GetHour() * kSecondsPerHour + cursor.GetMinute() * kSecondsPerMinute + cursor.GetSecond();
    double speed = 0.0;
    const int speedId = data->GetIdByName("realSpeed");
    const bool haveSpeed = speedId != -1 && data->GetDataByTime(cursor, speedId, speed) != 0;
    m_trainChart.SetCurrentTime(cursorSecond * kMsPerSecond, haveSpeed ? kTrainSpeedMark : 0,
                                haveSpeed ? speed : 0.0);

    const auto fill = [&](int fieldId, const auto& store) {
        if (fieldId == -1) {
            return;
        }
        for (int second = kTrainFeedFirstSecond; second <= kTrainFeedLastSecond; ++second) {
            double value = 0.0;
            if (data->GetDataByTime(cursor + COleDateTimeSpan(0, 0, 0, second), fieldId, value) != 0) {
                store((cursorSecond + second) * kMsPerSecond, value);
            }
        }
    };
    m_trainChart.ClearSeries();
    for (int i = 0; i < static_cast<int>(fields.size()) && i <= kTrainMilestoneSeries; ++i) {
        const int id = data->GetIdByName(fields[i]);
        if (i == kTrainMilestoneSeries) {
            fill(id, [this](int64_t time, double value) { m_trainChart.AddKilometrePost(time, value); });
        } else {
            fill(id, [this, i](int64_t time, double value) { m_trainChart.AddPoint(i, time, value); });
        }
    }
    m_trainChart.ClearSignals();
    fill(data->GetIdByName("signallight"),
         [this](int64_t time, double value) { m_trainChart.AddSignal(time, value); });
}

std::map<int, SChannelRow> CControlPlayer::RowsSnapshot() {
    const std::lock_guard<std::mutex> guard(m_lock);
    return m_rows;
}

bool CControlPlayer::TabSnapshot(const CString& id, SChartTab* copy) {
    const std::lock_guard<std::mutex> guard(m_lock);
    const SChartTab* tab = FindTab(id);
    if (tab == nullptr) {
        return false;
    }
    *copy = *tab;
    return true;
}

std::vector<SChartInterval> CControlPlayer::EventBins() {
    const std::lock_guard<std::mutex> guard(m_lock);
    return m_eventLayer.Grouped().intervals;
}
