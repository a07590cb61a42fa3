// The train chart that the train tab shows in place of the rows: its set-up and the seconds around the
// cursor that it is fed.
#include "timeline/control_player.h"

#include "platform/data/black_box_data.h"
#include "timeline/control_player_detail.h"

using namespace control_player_detail;

namespace {

// The train chart's view, series and scales at creation.
constexpr int64_t kTrainViewSpanMs = 300000;
// Counts the curves alone; the kilometre posts go in by a call of their own.
constexpr int kTrainValueSeries = 3;
constexpr double kTrainSpeedRange = 200.0;
constexpr double kTrainPressureRange = 800.0;
// The chart gets the seconds from shortly before the cursor to well after it.
constexpr int kTrainFeedFirstSecond = -75;
// From -75 to 224 is 300 seconds, as long as the 300000 ms view.
constexpr int kTrainFeedLastSecond = 224;
// Series 0..2 are curves; series 3 holds the kilometre posts.
constexpr int kTrainMilestoneSeries = 3;
constexpr int64_t kTrainSpeedMark = 50;
constexpr int64_t kMsPerSecond = 1000;
constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerMinute = 60;

}  // namespace

// Sets up the chart even when there is no parent window; then no chart window is made, and ShowTab
// checks for that.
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
    // Created without WS_VISIBLE, the chart stays hidden until ShowTab shows it.
    if (m_hWnd != nullptr && m_trainChart.Create("", WS_CHILD, m_trainRect, this)) {
        m_trainChart.MoveWindow(&m_trainRect);
    }
}

// Replaces the chart's contents with the seconds around the cursor. It takes m_lock itself, so it
// must be called with the lock free.
void CControlPlayer::FeedTrainChart() {
    std::vector<CString> fields;
    CBlackBoxData* data = nullptr;
    {
        // The data pointer and a copy of the field names are taken under the lock, which is
        // released before the many reads below.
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
    // Seconds since the cursor's midnight: 08:30:15 gives 28800 + 1800 + 15 = 30615, passed on as
    // 30615000 ms.
    const int64_t cursorSecond =
        cursor.GetHour() * kSecondsPerHour + cursor.GetMinute() * kSecondsPerMinute + cursor.GetSecond();
    double speed = 0.0;
    const int speedId = data->GetIdByName("realSpeed");
    const bool haveSpeed = speedId != -1 && data->GetDataByTime(cursor, speedId, speed) != 0;
    m_trainChart.SetCurrentTime(cursorSecond * kMsPerSecond, haveSpeed ? kTrainSpeedMark : 0,
                                haveSpeed ? speed : 0.0);

    // Stores a field's samples with times counted from the cursor's midnight. Seconds without a
    // sample are left out. Close to midnight times can be negative: at 00:00:10 the first second
    // is 10 - 75 = -65, or -65000 ms.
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
    // Emptied first, because the loop below just adds to what the chart holds.
    m_trainChart.ClearSeries();
    // The order of the fields in the train tab gives them their part: the first three are curves,
    // the fourth the kilometre posts, and later ones are not read.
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
