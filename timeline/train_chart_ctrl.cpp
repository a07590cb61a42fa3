/*
 * Shows a stretch of time over several curves, with kilometre and time labels, a marker at the
 * current value and a band of signal colours. The setters put points into maps sorted by time, in
 * milliseconds from the start of the day, and do not repaint the chart; a timer does so once a
 * second, and each paint draws everything anew from those maps. The view is a start and a span.
 * The zoom and scroll controls change it by posting a request to the window itself, which
 * OnViewMessage then applies.
 */
#include "timeline/train_chart_ctrl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "frame/mem_dc.h"
#include "platform/theme/theme_resource_mgr.h"
#include "platform/window/scoped_select.h"
#include "platform/window/win32.h"
#include "timeline/timeline_painters.h"

namespace {

constexpr UINT kRepaintTimer = 0;
// Adding data does not invalidate the window, so this is about how long a new point can wait
// before it shows.
constexpr UINT kRepaintMs = 1000;
constexpr int kLegendMargin = 20;
constexpr int kOuterMargin = 2;
constexpr int kLegendColumn = 50;
// At 0 the row of controls above the chart takes no space. OnSize lays the controls out with this
// height and hides them, and Draw places the titles by it.
constexpr int kTopRowHeight = 0;
constexpr int kLegendRowHeight = 20;
constexpr int kButtonWidth = 20;
constexpr int kRealTimeBoxWidth = 150;
constexpr int kStripHeight = 20;
constexpr int kSignalBandHeight = 15;
constexpr int kLabelGap = 6;  // pixels kept free between two time labels
constexpr int kResizedTimeDivisions = 10;
// Below this many milliseconds a division, the grid draws one line per millisecond instead.
constexpr int64_t kFineGridMs = 39;
// Both limits are compared with the span already reached, not with the next one: a span of
// 19999999 ms may still be doubled to 39999998, and one of 50001 ms halved to 25000.
constexpr int64_t kLongestZoomableSpan = 19999999;
constexpr int64_t kShortestZoomableSpan = 50000;
constexpr COLORREF kGridColour = 0x583702;
constexpr COLORREF kFrameColour = 0x634221;
constexpr COLORREF kSignalYellow = RGB(255, 255, 0);
constexpr COLORREF kSignalLowerGrey = RGB(19, 19, 19);
constexpr int kGreyStep = 20;
constexpr double kSecondsPerDay = 86400.0;

TRIVERTEX Vertex(int x, int y, COLORREF colour) {
    TRIVERTEX vertex{};
    vertex.x = x;
    vertex.y = y;
    vertex.Red = static_cast<COLOR16>(GetRValue(colour) << 8);
    vertex.Green = static_cast<COLOR16>(GetGValue(colour) << 8);
    vertex.Blue = static_cast<COLOR16>(GetBValue(colour) << 8);
    return vertex;
}

void VerticalGradient(CDC& dc, int left, int top, int right, int bottom, COLORREF from, COLORREF to) {
    // GradientFill accepts corners in either order, so a reversed rectangle would be painted too;
    // this turns it away along with an empty one.
    if (right <= left || bottom <= top) {
        return;
    }
    TRIVERTEX vertices[2] = {Vertex(left, top, from), Vertex(right, bottom, to)};
    GRADIENT_RECT rect{0, 1};
    GradientFill(dc, vertices, 2, &rect, 1, GRADIENT_FILL_RECT_V);
}

// The grey a signal colour fades to: every component equal to the colour's red plus a step.
COLORREF FadeGrey(COLORREF colour) {
    // The remainder keeps the sum within a byte, so a full red wraps to a dark grey: 255 + 20
    // gives 19, while 200 + 20 stays 220.
    const int grey = (GetRValue(colour) + kGreyStep) % 256;
    return RGB(grey, grey, grey);
}

// A signal value truncated to its code; a value with no int of its own (not a number, or beyond the
// ints) is code 0, which lights nothing.
int SignalCode(double value) {
    constexpr double kBeyondInts = 2147483648.0;
    // A NaN fails both comparisons. Both bounds are exclusive, so -2147483648 gives 0 as well, and
    // 5.9 gives 5.
    return value > -kBeyondInts && value < kBeyondInts ? static_cast<int>(value) : 0;
}

// The format must take exactly one double, because it goes to Format as it is.
CString FormatNumber(const CString& format, double value) {
    CString text;
    text.Format(format, value);
    return text;
}

}  // namespace

CTrainChartCtrl::CTrainChartCtrl() = default;

CTrainChartCtrl::~CTrainChartCtrl() {
    // Done here while the members still exist and WindowProc is still this class's: destroying the
    // window sends it messages, and in the base destructor they would no longer arrive here.
    if (GetSafeHwnd() != nullptr) {
        DestroyWindow();
    }
}

void CTrainChartCtrl::SetSeriesCount(int count) {
    // The clamp keeps loops up to m_seriesCount inside the arrays of kMaxSeries. The legend boxes
    // follow a new count only at the next WM_SIZE.
    m_seriesCount = std::clamp(count, 0, kMaxSeries);
}

void CTrainChartCtrl::SetLegendText(int series, const CString& text) {
    if (series < 0 || series >= kMaxSeries) {
        return;
    }
    // Kept even without a window, since OnCreate labels the boxes from it. The legend's width is
    // measured in OnSize, so a longer text does not widen it until then.
    m_legendTexts[series] = text;
    if (m_legend[series].GetSafeHwnd() != nullptr) {
        m_legend[series].SetWindowText(text);
    }
}

void CTrainChartCtrl::SetTitles(const CString& left, const CString& right) {
    m_leftTitle = left;
    m_rightTitle = right;
}

void CTrainChartCtrl::SetUpperScale(double minimum, double range) {
    // The scale runs from the minimum to minimum + range; the second value is not the upper end.
    m_upperMinimum = minimum;
    m_upperRange = range;
}

void CTrainChartCtrl::SetStripScale(double minimum, double range) {
    m_stripMinimum = minimum;
    m_stripRange = range;
}

void CTrainChartCtrl::SetView(int64_t start, int64_t span) {
    // Takes effect at the next paint. Unlike a view that comes through PostView, it leaves the
    // enabled state of the zoom buttons alone.
    m_viewStart = start;
    m_span = span;
}

void CTrainChartCtrl::SetRealTimeText(const CString& text) {
    m_realTimeText = text;
    if (m_realTimeBox.GetSafeHwnd() != nullptr) {
        m_realTimeBox.SetWindowText(text);
    }
}

void CTrainChartCtrl::AddPoint(int series, int64_t time, double value) {
    if (series >= 0 && series < kMaxSeries) {
        // A second point at the same time replaces the first. The map's order by time is what lets
        // DrawSeries start at the view and stop at its end.
        m_series[series][time] = value;
    }
}

void CTrainChartCtrl::AddSignal(int64_t time, double code) {
    m_signals[time] = code;
}

void CTrainChartCtrl::AddKilometrePost(int64_t time, double metres) {
    m_kilometrePosts[time] = metres;
}

void CTrainChartCtrl::ClearSeries() {
    for (auto& series : m_series) {
        series.clear();
    }
    // The posts go with the curves, whereas signals stay until ClearSignals.
    m_kilometrePosts.clear();
}

void CTrainChartCtrl::ClearSignals() {
    m_signals.clear();
}

void CTrainChartCtrl::SetDay(COleDateTime day) {
    // Midnight is the zero of the chart's times: Draw adds a time's seconds to this day to get the
    // label.
    m_day = COleDateTime(day.GetYear(), day.GetMonth(), day.GetDay(), 0, 0, 0);
}

void CTrainChartCtrl::SetCurrentTime(int64_t time, int64_t mark, double value) {
    (void)mark;
    m_currentTime = time;
    m_currentValue = value;
    if (m_realTime != 0) {
        // While following real time, the current time stands a quarter of the way across the view:
        // at 100000 ms and a span of 40000 the view starts at 90000.
        m_viewStart = time - static_cast<int64_t>(static_cast<uint64_t>(m_span) / 4);
    }
}

bool CTrainChartCtrl::IsLegendChecked(int series) const {
    if (series < 0 || series >= kMaxSeries) {
        return false;
    }
    // Once the box exists it is the authority, because a click changes the box but not
    // m_legendChecked. The stored flag counts only while there is no window.
    if (m_legend[series].GetSafeHwnd() != nullptr) {
        return m_legend[series].GetCheck() == BST_CHECKED;
    }
    return m_legendChecked[series];
}

void CTrainChartCtrl::SetLegendChecked(int series, bool checked) {
    if (series < 0 || series >= kMaxSeries) {
        return;
    }
    m_legendChecked[series] = checked;
    if (m_legend[series].GetSafeHwnd() != nullptr) {
        m_legend[series].SetCheck(checked ? BST_CHECKED : BST_UNCHECKED);
    }
}

CTrainChartCtrl::SSignalLook CTrainChartCtrl::SignalLook(int code) {
    SSignalLook look;
    const auto single = [&look](COLORREF colour) {
        look.drawn = true;
        look.upper = colour;
    };
    const auto split = [&look](COLORREF upper) {
        look.drawn = true;
        look.split = true;
        look.upper = upper;
        look.lower = kSignalYellow;
    };
    // Only the low four bits count, so 17 looks like 1. Code 0 and 9 to 15 leave the look undrawn,
    // which shows as a gap in the band.
    switch (code & 0xF) {
        case 1:
            single(RGB(0, 255, 0));
            break;
        case 2:
            single(kSignalYellow);
            break;
        case 3:
            split(kSignalYellow);
            break;
        case 4:
            split(RGB(255, 0, 0));
            break;
        case 5:
            single(RGB(255, 0, 0));
            break;
        case 6:
            single(RGB(255, 255, 255));
            break;
        case 7:
            split(RGB(0, 255, 0));
            break;
        case 8:
            single(RGB(200, 200, 0));
            break;
        default:
            break;
    }
    return look;
}

CString CTrainChartCtrl::KilometreLabel(int64_t time) const {
    if (m_kilometrePosts.empty()) {
        // No posts at all reads "0"; posts that merely lack this second leave the label empty.
        return "0";
    }
    // Rounds down to the whole second, also before zero, where division alone would round up:
    // 12345 gives 12000 and -1500 gives -2000. A post is therefore found only if it was stored at
    // a whole second.
    const int64_t wholeSecond = time >= 0 ? time / 1000 * 1000 : (time - 999) / 1000 * 1000;
    const auto post = m_kilometrePosts.find(wholeSecond);
    if (post == m_kilometrePosts.end()) {
        return "";
    }
    CString text;
    text.Format("%.3f", post->second / 1000.0);
    return text;
}

LRESULT CTrainChartCtrl::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_CREATE: {
            const LRESULT created = CStatic::WindowProc(message, wparam, lparam);
            // The base class goes first, as the children are created inside its window; -1 makes
            // the creation fail.
            return created == -1 ? -1 : OnCreate();
        }
        case WM_SIZE: {
            const LRESULT result = CStatic::WindowProc(message, wparam, lparam);
            OnSize(LOWORD(lparam), HIWORD(lparam));
            return result;
        }
        case WM_HSCROLL:
            if (m_timeDivisions > 0 && (LOWORD(wparam) == SB_LINELEFT || LOWORD(wparam) == SB_LINERIGHT)) {
                // One arrow click moves the view by one division: 60000 ms for a span of 600000
                // with ten divisions. The test above also keeps this from dividing by zero.
                const int64_t step = m_span / m_timeDivisions;
                PostView(LOWORD(wparam) == SB_LINELEFT ? m_viewStart - step : m_viewStart + step, m_span);
            }
            break;
        case WM_COMMAND:
            OnCommand(LOWORD(wparam));
            return 0;
        case WM_ERASEBKGND:
            // Reports the background as erased. Draw fills the whole client area itself, so
            // erasing first would only flicker.
            return 1;
        case WM_PAINT: {
            CPaintDC dc(this);
            for (CButton& legend : m_legend) {
                if (legend.GetSafeHwnd() != nullptr && legend.IsWindowVisible()) {
                    RECT rect;
                    legend.GetWindowRect(&rect);
                    ScreenToClient(&rect);
                    // The chart covers the whole client area, so each visible legend box is cut
                    // out of the clip region; otherwise every repaint would paint over it.
                    dc.ExcludeClipRect(&rect);
                }
            }
            RECT client;
            GetClientRect(&client);
            Draw(&dc, client);
            return 0;
        }
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORSTATIC: {
            const int id = ::GetDlgCtrlID(reinterpret_cast<HWND>(lparam));
            // The control ids of the boxes run on from kFirstLegendId in series order, so the
            // difference is the series. Other controls fall outside the range and get the base
            // class's colours.
            const int series = id - kFirstLegendId;
            if (series >= 0 && series < kMaxSeries) {
                HDC dc = reinterpret_cast<HDC>(wparam);
                ::SetBkMode(dc, TRANSPARENT);
                ::SetTextColor(dc, 0xFFFFFF);
                // The brush in the curve's colour becomes the box's background and shows through
                // behind the white text. It stays owned by the chart, so it must live as long as
                // the box.
                return reinterpret_cast<LRESULT>(
                    static_cast<HBRUSH>(m_legendBrushes[series].GetSafeHandle()));
            }
            break;
        }
        case WM_TIMER:
            Invalidate(TRUE);
            break;
        case kRealTimeMessage:
            // The mode changes here and not on a click of the box: the click only posts this
            // message to the parent.
            m_realTime = static_cast<int>(wparam);
            if (m_realTimeBox.GetSafeHwnd() != nullptr) {
                m_realTimeBox.SetCheck(m_realTime != 0 ? BST_CHECKED : BST_UNCHECKED);
            }
            break;
        case kViewMessage:
            OnViewMessage();
            break;
        default:
            break;
    }
    return CStatic::WindowProc(message, wparam, lparam);
}

int CTrainChartCtrl::OnCreate() {
    const RECT none{0, 0, 0, 0};
    // The children are made without a size; OnSize gives them their places.
    m_realTimeBox.Create(m_realTimeText, WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, none, this, kRealTimeId);
    m_realTimeBox.SetCheck(BST_CHECKED);
    m_scrollBar.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, none, this, 0);
    m_scrollBar.SetScrollRange(0, 100, FALSE);
    // The thumb rests in the middle and is not tied to the view, since only the two arrows are
    // acted on.
    m_scrollBar.SetScrollPos(50, FALSE);
    m_zoomOutButton.Create("-", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, none, this, kZoomOutId);
    m_zoomInButton.Create("+", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, none, this, kZoomInId);
    m_copyButton.Create("C", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, none, this, kCopyId);

    LOGFONTA font{};
    HFONT theme = CThemeResourceMgr::GetThemeResourceMgr()->GetDefaultFont(0);
    if (theme == nullptr || GetObjectA(theme, sizeof font, &font) == 0) {
        GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    }
    // Dropped first, because a window created again on the same object comes here with the old
    // font still held. The legend brushes below are handled alike.
    m_font.DeleteObject();
    m_font.CreateFontIndirect(&font);

    for (int i = 0; i < kMaxSeries; ++i) {
        m_legendBrushes[i].DeleteObject();
        m_legendBrushes[i].CreateSolidBrush(m_colours[i]);
        m_legend[i].Create(m_legendTexts[i], WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, none, this,
                           kFirstLegendId + i);
        m_legend[i].SetCheck(m_legendChecked[i] ? BST_CHECKED : BST_UNCHECKED);
        m_legend[i].SetFont(&m_font, FALSE);
    }
    LoadTrainPicture();
    SetTimer(kRepaintTimer, kRepaintMs);
    return 0;
}

void CTrainChartCtrl::LoadTrainPicture() {
    char path[MAX_PATH]{};
    HMODULE module = nullptr;
    // The address of a constant in this module finds the module that holds this code, be it a DLL
    // or the program. The reference count stays as it was, so there is nothing to free afterwards.
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&kFineGridMs), &module);
    GetModuleFileNameA(module, path, MAX_PATH);
    CString folder = path;
    // Cuts off the file name. With no backslash in the path ReverseFind gives -1, which the
    // maximum turns into an empty folder.
    folder = folder.Left(std::max(0, folder.ReverseFind('\\')));
    m_trainPicture.DeleteObject();
    m_trainPicture.LoadImageFile(folder + "\\theme\\kz\\train.bmp");
}

void CTrainChartCtrl::OnSize(int width, int height) {
    const int top = 0;
    m_realTimeBox.MoveWindow(0, top, kRealTimeBoxWidth, kTopRowHeight);
    // 210 is the width of the box, 150, plus three buttons of 20 each; the maximum keeps a narrow
    // window from asking for a negative width.
    m_scrollBar.MoveWindow(kRealTimeBoxWidth, top, std::max(0, width - 210), kTopRowHeight);
    m_zoomOutButton.MoveWindow(width - 60, top, kButtonWidth, kTopRowHeight);
    m_zoomInButton.MoveWindow(width - 40, top, kButtonWidth, kTopRowHeight);
    m_copyButton.MoveWindow(width - 20, top, kButtonWidth, kTopRowHeight);
    for (CWnd* control : std::initializer_list<CWnd*>{&m_realTimeBox, &m_scrollBar, &m_zoomOutButton,
                                                      &m_zoomInButton, &m_copyButton}) {
        control->ShowWindow(SW_HIDE);
    }

    int widest = 0;
    {
        CClientDC dc(this);
        // The width has to be measured in the font the boxes use, or their texts could be cut off.
        ScopedSelect font(dc, m_font);
        for (const CString& text : m_legendTexts) {
            widest = std::max(widest, static_cast<int>(dc.GetTextExtent(text).cx));
        }
    }
    // With a widest text of 60 pixels the legend is 100 wide, and each box starts 20 pixels in and
    // is 80 wide.
    m_legendWidth = kLegendMargin + kLegendMargin + widest;
    const int legendLeft = width - m_legendWidth;
    const int legendBottom = height - kOuterMargin;
    for (int i = 0; i < kMaxSeries; ++i) {
        if (i < m_seriesCount) {
            // Stacks the boxes from the bottom up, with series 0 lowest: at a height of 300 it
            // starts at 278 and series 1 at 258.
            m_legend[i].MoveWindow(legendLeft + kLegendMargin, legendBottom - kLegendRowHeight * (i + 1),
                                   m_legendWidth - kLegendMargin, kLegendRowHeight);
        } else {
            m_legend[i].MoveWindow(0, 0, 0, 0);
        }
    }
    m_timeDivisions = kResizedTimeDivisions;
    // Asked for, not painted here: a layout pass may place the time-line somewhere in passing before
    // its final place, and a chart painted there would stay on the screen over the windows around it
    // until they repaint.
    Invalidate(FALSE);
}

void CTrainChartCtrl::OnCommand(UINT id) {
    switch (id) {
        case kZoomOutId:
            // The start stays put in both zoom directions, so the left edge of the chart is the
            // fixed point.
            PostView(m_viewStart, m_span * 2);
            break;
        case kZoomInId:
            PostView(m_viewStart, static_cast<int64_t>(static_cast<uint64_t>(m_span) >> 1));
            break;
        case kRealTimeId:
            if (CWnd* parent = GetParent()) {
                parent->PostMessage(kRealTimeMessage, static_cast<WPARAM>(m_realTimeBox.GetCheck()), 0);
            }
            break;
        case kCopyId:
            CopyToClipboard();
            break;
        default:
            break;  // legend boxes toggle themselves; the next paint follows them
    }
}

void CTrainChartCtrl::PostView(int64_t start, int64_t span) {
    // Only the latest request is kept. If two are posted before the first is handled, the first
    // message applies the newer view and the second finds nothing left.
    m_pendingView = SPendingView{start, span};
    PostMessage(kViewMessage);
}

// The message carries nothing: any program may post it, and only a view this chart posted is taken.
void CTrainChartCtrl::OnViewMessage() {
    if (!m_pendingView.has_value()) {
        return;
    }
    m_viewStart = m_pendingView->start;
    m_span = m_pendingView->span;
    m_pendingView.reset();
    // The buttons are switched here, after the new span is in place, so that they answer to the
    // view now shown.
    m_zoomOutButton.EnableWindow(m_span <= kLongestZoomableSpan);
    m_zoomInButton.EnableWindow(m_span > kShortestZoomableSpan);
}

void CTrainChartCtrl::CopyToClipboard() {
    if (!OpenClipboard(GetSafeHwnd())) {
        return;
    }
    RECT client;
    GetClientRect(&client);
    HDC window = ::GetDC(GetSafeHwnd());
    HDC memory = CreateCompatibleDC(window);
    HBITMAP bitmap = CreateCompatibleBitmap(window, client.right, client.bottom);
    // The previous bitmap is kept so that it can go back in before the hand-over: a bitmap still
    // selected into a context must not be given to the clipboard.
    HGDIOBJ previous = ::SelectObject(memory, bitmap);
    ::BitBlt(memory, 0, 0, client.right, client.bottom, window, 0, 0, SRCCOPY);
    ::SelectObject(memory, previous);
    DeleteDC(memory);
    // Besides clearing the contents this makes the window the clipboard's owner, which placing
    // data requires.
    EmptyClipboard();
    // Once taken, the bitmap belongs to the system and must not be deleted here.
    if (SetClipboardData(CF_BITMAP, bitmap) == nullptr) {
        ::DeleteObject(bitmap);  // not taken by the clipboard, so still ours
    }
    CloseClipboard();
    ::ReleaseDC(GetSafeHwnd(), window);
}

int LabelStride(int divisions, double spacing, int needed) {
    for (int stride = 1; stride < divisions; ++stride) {
        // Only a divisor of the count will do, so that steps from 0 land exactly on the last
        // division. Ten divisions 30 pixels apart that need 70 give 5: 2 yields only 60, and 3 and
        // 4 do not divide ten.
        if (divisions % stride == 0 && stride * spacing >= needed) {
            return stride;
        }
    }
    // When nothing fits, only the two ends are labelled. The result is at least 1, so a loop
    // stepping by it always advances.
    return std::max(divisions, 1);
}

std::vector<int> LabelledDivisions(int divisions, int plotWidth, int labelWidth, int gap) {
    if (divisions <= 0) {
        return {0};
    }
    const int stride = LabelStride(divisions, static_cast<double>(plotWidth) / divisions, labelWidth + gap);
    std::vector<int> labelled;
    for (int i = 0; i <= divisions; i += stride) {
        // Uses the same integer step as the grid's lines, so a label is centred on its line.
        const int centre = i * (plotWidth / divisions);
        // The first and last labels are aligned inwards and take a full label width each, so an
        // inner one must clear that and the gap. Ten divisions over 400 pixels, with labels of 60
        // and a gap of 6, give stride 2; divisions 2 and 8 come too close to the ends, leaving 0,
        // 4, 6 and 10.
        const bool clearsTheEnds = centre - labelWidth / 2 >= labelWidth + gap &&
                                   centre + labelWidth / 2 <= plotWidth - labelWidth - gap;
        if (i == 0 || i == divisions || clearsTheEnds) {
            labelled.push_back(i);
        }
    }
    return labelled;
}

int CTrainChartCtrl::TimeToX(int64_t time, const RECT& area) const {
    const double width = area.right - area.left;
    // With the view at 0, a span of 60000 ms and a width of 400, time 15000 lies 100 pixels in. A
    // span of zero gives an infinity or a NaN, which PixelOf turns into a far-off pixel instead of
    // an undefined cast.
    return area.left + PixelOf(static_cast<double>(time - m_viewStart) * width / static_cast<double>(m_span));
}

void CTrainChartCtrl::Draw(CDC* target, const RECT& rect) {
    if (target == nullptr) {
        return;
    }
    CMemDC memory(target, CRect(rect));
    CDC& dc = memory;
    dc.FillSolidRect(&rect, 0x000000);
    dc.SetTextColor(0xFFFFFF);
    ScopedSelect font(dc, m_font);

    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(rect.left, rect.top + kTopRowHeight, m_leftTitle);

    // The legend's boxes stand right of the box, over the pressure scale's column: a legend wider than the
    // column pushes the box left, so that the scale stays readable.
    const int right = std::min(rect.right - kOuterMargin - kLegendColumn,
                               rect.right - (m_legendWidth - kLegendMargin) - kOuterMargin);
    // For a legend 100 wide the right edge is 82 pixels in from the window's, being 100 - 20 + 2.
    // Up to a width of 70 the fixed column decides, with 50 + 2.
    const RECT box{rect.left + kOuterMargin, rect.top + kOuterMargin, right, rect.bottom - kOuterMargin};
    const int textHeight = dc.GetTextExtent(CString("sdf")).cy;
    const double widestValue = m_upperMinimum + m_upperRange;
    RECT plot{};
    // Leaves a text line above for the kilometres and one below for the times, with the signal
    // band under that. The side margins are measured from formatted values, so they follow the
    // scale and the font.
    plot.top = box.top + textHeight;
    plot.bottom = box.bottom - textHeight - kSignalBandHeight;
    plot.left = box.left + dc.GetTextExtent(FormatNumber(m_valueFormat, widestValue)).cx + 2;
    plot.right = box.right - dc.GetTextExtent(FormatNumber(m_valueFormat, widestValue * 2)).cx - 2;
    // The right title sits on the left title's line, over the strip scale.
    dc.TextOut(plot.right + 2, rect.top + kTopRowHeight, m_rightTitle);
    // With no room for a plot above the strip only the background and the titles are shown. The
    // code below relies on both areas having a positive width and height.
    if (plot.right <= plot.left || plot.bottom <= plot.top + kStripHeight) {
        target->BitBlt(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, &dc, rect.left,
                       rect.top, SRCCOPY);
        return;
    }
    const RECT upper{plot.left, plot.top, plot.right, plot.bottom - kStripHeight};
    const RECT strip{plot.left, plot.bottom - kStripHeight, plot.right, plot.bottom};
    DrawGrid(dc, upper, m_upperDivisions);
    DrawGrid(dc, strip, m_stripDivisions);

    const int plotWidth = plot.right - plot.left;
    // On a narrow chart only every n-th division is labelled, so that no two labels run into each other.
    const int timeWidth =
        std::max(dc.GetTextExtent(COleDateTime(2000, 1, 1, 0, 0, 0).Format(m_timeFormat)).cx,
                 dc.GetTextExtent(CString("0000.000")).cx);
    for (const int i : LabelledDivisions(m_timeDivisions, plotWidth, timeWidth, kLabelGap)) {
        // Multiplies before dividing, so the last label falls exactly on the end of the view: for
        // a span of 1005 and ten divisions it is 1005 ms in, where dividing first would give 1000.
        const int64_t time = m_viewStart + i * m_span / m_timeDivisions;
        // A DATE counts in days, so the whole seconds are divided by those of a day; 43200 seconds
        // add 0.5, which is noon.
        const COleDateTime label =
            static_cast<DATE>(m_day) + static_cast<double>(time / 1000) / kSecondsPerDay;
        RECT below{plot.left, plot.bottom, plot.right, box.bottom};
        RECT above{plot.left, box.top, plot.right, plot.top};
        UINT align = DT_LEFT;
        if (i == m_timeDivisions) {
            align = DT_RIGHT;
        } else if (i > 0) {
            const int x = plot.left + i * (plotWidth / m_timeDivisions);
            // A rectangle reaching equally far to both sides of x makes DT_CENTER put the middle
            // of the text on the division.
            below.left = above.left = x - plotWidth;
            below.right = above.right = x + plotWidth;
            align = DT_CENTER;
        }
        dc.DrawText(label.Format(m_timeFormat), &below, align | DT_SINGLELINE | DT_TOP);
        dc.DrawText(KilometreLabel(time), &above, align | DT_SINGLELINE | DT_BOTTOM);
    }

    const auto valueLabels = [&dc, &box, &plot, textHeight, this](const RECT& area, double minimum,
                                                                  double range, int divisions, bool left) {
        const double height = area.bottom - area.top;
        // Labels are skipped by their height here, as the time labels are by their width, so that
        // lines of text do not overlap.
        const int stride = LabelStride(divisions, height / divisions, textHeight);
        for (int i = 0; i <= divisions; i += stride) {
            const int y = area.bottom - static_cast<int>(i * (height / divisions));
            RECT band =
                left ? RECT{box.left, y - 8, plot.left, y + 12} : RECT{plot.right, y - 8, box.right, y + 12};
            dc.DrawText(FormatNumber(m_valueFormat, minimum + i * (range / divisions)), &band,
                        (left ? DT_RIGHT : DT_LEFT) | DT_VCENTER | DT_SINGLELINE);
        }
    };
    valueLabels(upper, m_upperMinimum, m_upperRange, m_upperDivisions, true);
    valueLabels(strip, m_stripMinimum, m_stripRange, m_stripDivisions, false);

    for (int i = 0; i < m_seriesCount; ++i) {
        if (!IsLegendChecked(i)) {
            continue;
        }
        // The third series has its own scale and is drawn in the strip at the bottom; the others
        // share the upper area.
        if (i == 2) {
            DrawSeries(dc, i, strip, m_stripMinimum, m_stripRange);
        } else {
            DrawSeries(dc, i, upper, m_upperMinimum, m_upperRange);
        }
    }
    // Drawn after the curves, so that the marker stays on top of them.
    DrawMarker(dc, plot, upper);
    DrawSignalBand(dc, RECT{plot.left, box.bottom - kSignalBandHeight, plot.right, box.bottom});
}

void CTrainChartCtrl::DrawGrid(CDC& dc, const RECT& area, int divisions) const {
    CPen dotted;
    dotted.CreatePen(PS_DOT, 1, kGridColour);
    ScopedSelect pen(dc, dotted);
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    // With ten divisions this covers spans up to 399 ms, as 399 / 10 gives 39. The number of lines
    // then stays below the span, so it remains small.
    if (m_span / m_timeDivisions <= kFineGridMs) {
        for (int64_t ms = 1; ms < m_span; ++ms) {
            const int x = TimeToX(m_viewStart + ms, area);
            dc.MoveTo(x, area.top);
            dc.LineTo(x, area.bottom);
        }
    } else {
        // Starts at 1 and stops short of the count, because the frame already draws the outer
        // edges.
        for (int i = 1; i < m_timeDivisions; ++i) {
            const int x = area.left + i * (width / m_timeDivisions);
            dc.MoveTo(x, area.top);
            dc.LineTo(x, area.bottom);
        }
    }
    for (int i = 1; i < divisions; ++i) {
        const int y = area.top + i * (height / divisions);
        dc.MoveTo(area.left, y);
        dc.LineTo(area.right, y);
    }
    CBrush frame;
    frame.CreateSolidBrush(kFrameColour);
    dc.FrameRect(&area, &frame);
}

void CTrainChartCtrl::DrawSeries(CDC& dc, int series, const RECT& area, double minimum, double range) const {
    // The scale is drawn in whole numbers; a range of nothing has no curve to draw.
    const double wholeMinimum = std::trunc(minimum);
    const double wholeRange = std::trunc(range);
    // Tested after truncation: a range of 0.5 becomes 0 here and would otherwise be a divisor.
    if (m_span <= 0 || wholeRange == 0.0) {
        return;
    }
    CPen line;
    line.CreatePen(PS_SOLID, 2, m_colours[series]);
    ScopedSelect pen(dc, line);
    const double height = area.bottom - area.top;
    const auto& points = m_series[series];
    bool havePrevious = false;
    int64_t previousTime = 0;
    POINT previous{};
    // Starts at the first point inside the view, so a line joins only points that both lie in it,
    // its two ends included.
    for (auto point = points.lower_bound(m_viewStart);
         point != points.end() && point->first <= m_viewStart + m_span; ++point) {
        // Height above the area's bottom is the value's share of the range: for a minimum of 0, a
        // range of 500 and a height of 250, a scaled value of 100 lies 50 pixels up.
        const POINT current{
            TimeToX(point->first, area),
            area.bottom -
                PixelOf((point->second * m_valueScale + m_valueOffset - wholeMinimum) * height / wholeRange)};
        // Steps that stay on the same pixel are left out, which saves calls when many points share
        // a column. A point at time 0 is not joined to the one after it.
        if (havePrevious && previousTime != 0 && (current.x != previous.x || current.y != previous.y)) {
            dc.MoveTo(previous);
            dc.LineTo(current);
        }
        havePrevious = true;
        previousTime = point->first;
        previous = current;
    }
}

void CTrainChartCtrl::DrawMarker(CDC& dc, const RECT& plot, const RECT& upper) const {
    const double range = std::trunc(m_upperRange);
    if (m_span <= 0 || range == 0.0) {
        return;
    }
    const int x = TimeToX(m_currentTime, plot);
    const double height = upper.bottom - upper.top;
    // Uses the truncated minimum and range as DrawSeries does for the upper area, so the marker's
    // value lies at the height of those curves.
    const int y =
        upper.bottom - PixelOf((m_currentValue * m_valueScale + m_valueOffset - std::trunc(m_upperMinimum)) *
                               height / range);
    // The height counts too, although the line spans the whole plot: a value off the plot hides
    // the marker altogether.
    if (x < plot.left || x >= plot.right || y < plot.top || y >= plot.bottom) {
        return;
    }
    CPen white;
    white.CreatePen(PS_SOLID, 1, 0xFFFFFF);
    ScopedSelect pen(dc, white);
    dc.MoveTo(x, plot.top);
    dc.LineTo(x, plot.bottom);
    const int middle = plot.top + (plot.bottom - plot.top) / 2;
    if (m_trainPicture.GetSafeHandle() != nullptr) {
        const SIZE size = m_trainPicture.GetSize();
        CDC picture;
        picture.CreateCompatibleDC(&dc);
        // Declared after the picture context, so it is destroyed first and the bitmap is released
        // before its context goes.
        ScopedSelect bitmap(picture, m_trainPicture.GetSafeHandle());
        // The picture ends at the line and the value begins just right of it, so neither covers
        // the other.
        dc.BitBlt(x - size.cx, middle, size.cx, size.cy, &picture, 0, 0, SRCCOPY);
    }
    dc.TextOut(x + 1, middle, FormatNumber(m_valueFormat, m_currentValue * m_valueScale + m_valueOffset));
}

void CTrainChartCtrl::DrawSignalBand(CDC& dc, const RECT& band) const {
    CBrush frame;
    frame.CreateSolidBrush(kGridColour);
    dc.FrameRect(&band, &frame);
    if (m_span <= 0) {
        return;
    }
    const auto paintRun = [&dc, &band](int code, int left, int right) {
        const SSignalLook look = SignalLook(code);
        if (!look.drawn) {
            return;
        }
        if (!look.split) {
            // A plain colour fills the full height and fades into its grey towards the bottom.
            VerticalGradient(dc, left, band.top, right, band.bottom, look.upper, FadeGrey(look.upper));
            return;
        }
        // In a band 15 pixels high the upper part gets 7 and the lower 8.
        const int middle = band.top + (band.bottom - band.top) / 2;
        VerticalGradient(dc, left, band.top, right, middle, look.upper, FadeGrey(look.upper));
        VerticalGradient(dc, left, middle, right, band.bottom, look.lower, kSignalLowerGrey);
    };
    const int64_t end = m_viewStart + m_span;
    bool inRun = false;
    int runCode = 0;
    int runLeft = 0;
    int lastX = 0;
    // Points exactly at the start or the end of the view are left out.
    for (auto point = m_signals.upper_bound(m_viewStart); point != m_signals.end() && point->first < end;
         ++point) {
        const int code = SignalCode(point->second);
        const int x = TimeToX(point->first, band);
        // A run lasts until the code changes, and its colour reaches to the point that changed it.
        // Code 1 at x 10 and 20 and code 5 at 30 and 40 paint 1 from 10 to 30 and 5 from 30 to 40.
        if (inRun && code != runCode) {
            paintRun(runCode, runLeft, x);
            runLeft = x;
        } else if (!inRun) {
            runLeft = x;
        }
        inRun = true;
        runCode = code;
        lastX = x;
    }
    // The last run has no following change to close it and ends at its last point, not at the
    // band's edge. If that run is a single point, it has no width and nothing is painted.
    if (inRun) {
        paintRun(runCode, runLeft, lastX);
    }
}
