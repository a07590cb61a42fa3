/*
 * Keeps the latest vehicle data sent as JSON text and paints it as labelled rows above a strip of
 * status cells. ParseInfo only fills m_info; a one-second timer invalidates the window, and Paint
 * then formats the stored texts through InfoRows and draws everything into an off-screen bitmap.
 * The cell geometry comes from LayOutStatusCells and StatusCellRect, which work on plain numbers
 * and need no window. Mouse presses are passed to the parent, two quick ones as a double click.
 */
#include "timeline/user_frame_info.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include <json/json.h>

#include "frame/theme_text.h"
#include "platform/data/unit_change.h"
#include "platform/theme/theme_resource_mgr.h"
#include "platform/window/scoped_select.h"
#include "timeline/text_parts.h"

namespace {

constexpr UINT kRepaintTimer = 1;
constexpr UINT kRepaintMs = 1000;
// Two button-downs this close (ms) reach the parent as a double click.
constexpr DWORD kDoubleClickMs = 500;
constexpr int kMinimumWidth = 300;
constexpr int kMinimumHeight = 180;
constexpr int kLabelLeft = 5;
constexpr int kValueGap = 10;
constexpr int kBandPadding = 10;
constexpr COLORREF kSeparatorColour = 0xC8FAC8;
constexpr COLORREF kCellLight = 0xC8C8C8;
constexpr COLORREF kCellShadow = 0x646464;
constexpr int kCellsInAWideRow = 10;
constexpr int kCellsInANarrowRow = 5;
// Pixels kept free between a cell's name and each side of its frame, and above and below it.
constexpr int kCellTextMarginX = 3;
constexpr int kCellTextMarginY = 2;
constexpr int kCellFrameWidth = 1;
// Pixels between the separator line above the cells and their first row.
constexpr int kCellsBelowSeparator = 2;
// No status name is drawn smaller than this (pixels of character height).
constexpr int kSmallestCellFont = 9;
// Deeper frame texts than this are refused rather than parsed.
constexpr int kFrameTextDepthLimit = 64;
// Degrees beyond any real coordinate are shown as this many, so the conversion stays in range.
constexpr double kDegreesLimit = 1e6;
const char* const kInvalid = "INVALID";

using timeline_text::Part;
using timeline_text::SplitParts;

// The member as text when it is a string; false (absent) otherwise.
bool ReadMember(const Json::Value& param, const char* name, CString* text) {
    // Looking up a member is only allowed on an object or a null value, so other kinds are turned
    // away first.
    if (!param.isObject()) {
        return false;
    }
    const Json::Value* member = param.find(name, name + std::char_traits<char>::length(name));
    if (member == nullptr || !member->isString()) {
        return false;
    }
    *text = member->asString().c_str();
    return true;
}

// Gives the PARAM object, or a null value for a null, broken or too deep text and for a PARAM that
// is absent or no object. ReadMember finds nothing in a null value, so callers need no separate
// error check.
Json::Value ParseParam(const char* text) {
    if (text == nullptr) {
        return Json::Value();
    }
    Json::CharReaderBuilder builder;
    builder["collectComments"] = true;
    builder["stackLimit"] = kFrameTextDepthLimit;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    try {
        if (!reader->parse(text, text + std::char_traits<char>::length(text), &root, &errors)) {
            return Json::Value();  // what a broken text held is not trusted
        }
    } catch (const std::exception&) {
        return Json::Value();  // too deep
    }
    if (!root.isObject()) {
        return Json::Value();
    }
    const Json::Value* param = root.find("PARAM", "PARAM" + 5);
    return param != nullptr && param->isObject() ? *param : Json::Value();
}

bool IsShownValue(const CString& text) {
    return !text.IsEmpty() && text != kInvalid;
}

}  // namespace

CUserFrameInfo::CUserFrameInfo() = default;

// Destroying the window here, while the object is still whole, lets the closing messages reach
// this class's WindowProc; from a base destructor they no longer would.
CUserFrameInfo::~CUserFrameInfo() {
    if (GetSafeHwnd() != nullptr) {
        DestroyWindow();
    }
}

// ReadMember writes only when it succeeds, so a member that is absent or not a string keeps its
// earlier value. The acceleration is the exception: it starts from INVALID on each call, so a text
// that cannot be parsed resets it and leaves the rest alone.
void CUserFrameInfo::ParseInfo(const char* text) {
    const Json::Value param = ParseParam(text);

    CString accel = kInvalid;
    ReadMember(param, "ACCEL", &accel);
    if (accel != kInvalid) {
        // The text "0.1,0.2,0.9" becomes "X: 0.1 Y: 0.2 Z: 0.9".
        const std::vector<CString> axes = SplitParts(accel, ',');
        m_info.accel.Format("X: %s Y: %s Z: %s", Part(axes, 0).GetString(), Part(axes, 1).GetString(),
                            Part(axes, 2).GetString());
    } else {
        m_info.accel = accel;
    }
    ReadMember(param, "COMPANY NAME", &m_info.companyName);
    ReadMember(param, "GPSX", &m_info.gpsX);
    ReadMember(param, "GPSY", &m_info.gpsY);
    ReadMember(param, "HDD TEMP", &m_info.hddTemp);
    ReadMember(param, "Htr", &m_info.htr);
    ReadMember(param, "Ign", &m_info.ign);
    CString sensors;
    // The ignition is appended as one more cell, so Ign has to be read before this: sensors
    // "A:1,B:0" with Ign "1" give "A:1,B:0,IGN:1".
    if (ReadMember(param, "SENSOR", &sensors)) {
        m_info.statusCells = sensors + ",IGN:" + m_info.ign;
    }
    ReadMember(param, "SPEED", &m_info.speed);
    ReadMember(param, "SYSTEM TEMP", &m_info.systemTemp);
    ReadMember(param, "SYSTEM VOLTAGE", &m_info.systemVoltage);
    ReadMember(param, "VEHICLE ID", &m_info.vehicleId);
    ReadMember(param, "F/W VERSION", &m_info.fwVersion);
    ReadMember(param, "MCU VERSION", &m_info.mcuVersion);
}

// Splits decimal degrees into degrees, minutes and seconds, working on the absolute value and
// taking the hemisphere from the sign. For latitude -33.5125 the degrees are 33, the rest 0.5125 *
// 60 = 30.75 gives 30 minutes, and 0.75 * 60 gives 45.00 seconds, S.
CString CUserFrameInfo::DegreesText(const CString& coordinate, bool longitude) {
    const double signedValue = std::atof(coordinate);
    double value = std::fabs(signedValue);
    // The text may parse as infinity or NaN, which cannot be converted to an int; both are shown
    // as 0.
    if (!std::isfinite(value)) {
        value = 0.0;
    }
    value = std::min(value, kDegreesLimit);
    const int degrees = static_cast<int>(value);
    const double minutesValue = (value - degrees) * 60.0;
    const int minutes = static_cast<int>(minutesValue);
    const float seconds = static_cast<float>((minutesValue - minutes) * 60.0);
    const char* hemisphere = longitude ? (signedValue > 0 ? "E" : "W") : (signedValue > 0 ? "N" : "S");
    CString text;
    text.Format("%d %d'%.2f\"  %s", degrees, minutes, static_cast<double>(seconds), hemisphere);
    return text;
}

// A cell reads "name:number": "A:1" is lit, "A:0" is not. Without a colon the whole text is the
// name and the cell stays unlit, as it does when no number follows the colon.
void CUserFrameInfo::StatusCell(const CString& cells, int index, CString* name, bool* lit) {
    const std::vector<CString> parts = SplitParts(cells, ',');
    const CString cell = cells.IsEmpty() ? CString() : Part(parts, static_cast<size_t>(index));
    const int colon = cell.Find(':');
    *name = colon == -1 ? cell : cell.Left(colon);
    *lit = colon != -1 && std::atoi(cell.Mid(colon + 1)) != 0;
}

// Chooses one row of ten or two rows of five, then the font scale. In a 300 by 180 area with
// rowTop 162, freeTop 161, names up to 40 wide and text 13 high, a name needs 46 pixels but a
// tenth offers 30, so there are two rows. They start at 161 and are (179 - 161) / 2 = 9 high; the
// frame leaves 7, so the font scale is at most 7/13.
SStatusCellLayout CUserFrameInfo::LayOutStatusCells(const RECT& area, int rowTop, int freeTop, int widestName,
                                                    int textHeight) {
    const double width = area.right - area.left;
    const int bottom = static_cast<int>(area.bottom);
    const int neededWidth = widestName + 2 * kCellTextMarginX;
    const int neededHeight = textHeight + 2 * kCellTextMarginY;
    SStatusCellLayout layout;
    layout.columns = kCellsInAWideRow;
    layout.top = rowTop + kCellsBelowSeparator;
    layout.rowHeight = bottom - 1 - layout.top;
    if (neededWidth > width / kCellsInAWideRow) {
        // Two rows as high as a line needs each, short of the texts above; never lower than one row.
        constexpr int kRows = kCellsInAWideRow / kCellsInANarrowRow;
        layout.columns = kCellsInANarrowRow;
        layout.top = std::min(layout.top, std::max(freeTop, bottom - 1 - kRows * neededHeight));
        layout.rowHeight = (bottom - 1 - layout.top) / kRows;
    }
    // The margins only choose the rows; the font shrinks for text that would meet the cell's frame.
    const double insideWidth = width / layout.columns - 2 * kCellFrameWidth;
    const int insideHeight = layout.rowHeight - 2 * kCellFrameWidth;
    // Width and height each may lower the scale, and the smaller result wins, so the text fits
    // both ways.
    if (widestName > insideWidth && widestName > 0) {
        layout.fontScale = std::min(layout.fontScale, insideWidth / widestName);
    }
    if (textHeight > insideHeight && textHeight > 0) {
        layout.fontScale = std::min(layout.fontScale, static_cast<double>(insideHeight) / textHeight);
    }
    return layout;
}

// With five columns in a 300 wide area, index 7 falls in the second row, third column, from x 120
// to 179. Both edges are computed from the fractional width, so rounding does not add up along the
// row.
RECT CUserFrameInfo::StatusCellRect(const RECT& area, const SStatusCellLayout& layout, int index) {
    const int columns = std::max(layout.columns, 1);
    const double cellWidth = (area.right - area.left) / static_cast<double>(columns);
    const int column = index % columns;
    const int top = layout.top + (index / columns) * layout.rowHeight;
    // The last row reaches down to the area's bottom edge and takes the pixels that the division
    // into rows left over.
    const bool lastRow = index / columns == (kStatusCellCount - 1) / columns;
    return RECT{static_cast<int>(area.left + column * cellWidth), top,
                static_cast<int>(area.left + (column + 1) * cellWidth - 1),
                lastRow ? area.bottom - 1 : top + layout.rowHeight - 1};
}

// Ticks 0xFFFFFFF0 and then 0x10 differ by 32 ms and make a double click. The first press has no
// predecessor and is a single one.
bool CUserFrameInfo::IsDoubleClick(DWORD now, std::optional<DWORD> last) {
    // The tick count wraps every 49 days; the unsigned difference stays right across the wrap, and a
    // click long after the last stays long after at any uptime.
    return last.has_value() && now - *last <= kDoubleClickMs;
}

BOOL CUserFrameInfo::CreatePanel(CWnd* parent) {
    const BOOL created = CreateEx(WS_EX_NOACTIVATE, AfxRegisterWndClass(0), "",
                                  WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(0, 0, 0, 0), parent, 0);
    LOGFONTA font{};
    HFONT theme = CThemeResourceMgr::GetThemeResourceMgr()->GetDefaultFont(0);
    // Only the description of the theme's font is copied, and the panel makes its own font from
    // it. The system's GUI font steps in when the theme has none or it cannot be read.
    if (theme == nullptr || GetObjectA(theme, sizeof font, &font) == 0) {
        GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    }
    m_font.DeleteObject();
    m_font.CreateFontIndirect(&font);
    if (created) {
        SetTimer(kRepaintTimer, kRepaintMs);
    }
    return created;
}

LRESULT CUserFrameInfo::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_PAINT: {
            CPaintDC dc(this);
            Paint(dc);
            return 0;
        }
        // Claiming the background as erased avoids flicker, since Paint covers the whole client
        // area anyway.
        case WM_ERASEBKGND:
            return 1;
        case WM_TIMER:
            // ParseInfo asks for no repaint, so new values become visible through this tick.
            Invalidate(FALSE);
            break;
        case WM_LBUTTONDOWN: {
            const DWORD now = GetTickCount();
            // The window class is registered without CS_DBLCLKS, so Windows reports no double
            // clicks for it and the time between presses has to decide.
            const bool doubleClick = IsDoubleClick(now, m_lastClickTick);
            // Stored only after the test, or each press would be compared with itself.
            m_lastClickTick = now;
            if (CWnd* parent = GetParent()) {
                if (doubleClick) {
                    parent->SendMessage(WM_LBUTTONDBLCLK, static_cast<WPARAM>(-1), static_cast<LPARAM>(-1));
                } else {
                    // The position stays in this panel's client coordinates, not the parent's.
                    parent->SendMessage(WM_LBUTTONDOWN, wparam, lparam);
                }
            }
            break;
        }
        case WM_LBUTTONDBLCLK:
            if (CWnd* parent = GetParent()) {
                parent->SendMessage(WM_LBUTTONDBLCLK, wparam, lparam);
            }
            break;
        default:
            break;
    }
    return CStatic::WindowProc(message, wparam, lparam);
}

// Paint picks these rows by position (0-1, 2-3, 4-6, 7-8), so adding, removing or moving one means
// changing the bands there as well.
std::vector<SFrameInfoRow> CUserFrameInfo::InfoRows() const {
    const bool accelShown = IsShownValue(m_info.accel);
    const bool gpsShown = IsShownValue(m_info.gpsX);
    const CString position =
        gpsShown ? "LON:" + DegreesText(m_info.gpsX, true) + "   LAT:" + DegreesText(m_info.gpsY, false)
                 : CString(kInvalid);
    // A speed such as "12.5:KM/H" is split into number and unit; any unit other than exactly
    // "KM/H" is passed on as 1.
    const std::vector<CString> speedParts = SplitParts(m_info.speed, ':');
    const CString speed = CFUnitChange::ChangeDataSpeed(std::atof(Part(speedParts, 0)), 2,
                                                        Part(speedParts, 1) == "KM/H" ? 0 : 1, -1);
    CString temperature;
    const CString& temp = m_info.systemTemp;
    // The last letter names the unit, and atof stops before it: "45.5C" gives 45.5 with unit 0. A
    // text with another ending leaves the value empty.
    if (!temp.IsEmpty() && (temp.Right(1) == "C" || temp.Right(1) == "F")) {
        temperature = CFUnitChange::ChangeDataTemp(std::atof(temp), 2, temp.Right(1) == "C" ? 0 : 1, -1);
    }
    return {{"Sys_Fw", m_info.fwVersion, false},
            {"Sys_Mcu", m_info.mcuVersion, false},
            {"Sys_Company", m_info.companyName, false},
            {"Sys_IdCar", m_info.vehicleId, false},
            {"Sys_Acc", accelShown ? m_info.accel + " (g)" : m_info.accel, !accelShown},
            {"Sys_Gps", position, !gpsShown},
            {"Sys_Speed", speed, false},
            {"Sys_Vol", m_info.systemVoltage, false},
            {"Sys_Temp", temperature, false}};
}

void CUserFrameInfo::Paint(CDC& target) {
    RECT client{};
    GetClientRect(&client);
    // The layout never gets smaller than 300 by 180; a smaller window shows only its upper left
    // part.
    m_drawRect = client;
    if (m_drawRect.right - m_drawRect.left < kMinimumWidth) {
        m_drawRect.right = kMinimumWidth;
    }
    if (m_drawRect.bottom - m_drawRect.top < kMinimumHeight) {
        m_drawRect.bottom = kMinimumHeight;
    }
    const RECT& r = m_drawRect;
    const int height = r.bottom - r.top;
    // Dividing first makes every band a multiple of a whole tenth. At height 187 the tenth is 18,
    // the lines lie at 36, 72 and 126, the cells' row starts at 162, and the spare 7 pixels end up
    // at the bottom.
    const int a1 = 2 * (height / 10);
    const int a2 = 4 * (height / 10);
    const int a3 = 7 * (height / 10);
    const int a9 = 9 * (r.bottom / 10);

    CDC dc;
    dc.CreateCompatibleDC(&target);
    CBitmap bitmap;
    // Made compatible with the target, because a new memory DC holds a monochrome bitmap and would
    // yield another one.
    bitmap.CreateCompatibleBitmap(&target, r.right - r.left, r.bottom - r.top);
    ScopedSelect selectedBitmap(dc, bitmap);
    ScopedSelect selectedFont(dc, m_font);
    dc.SetBkMode(TRANSPARENT);
    dc.FillSolidRect(&r, m_background);

    // Spaces rows for count places but draws only rowCount of them. A band from 0 to 36 with two
    // places has a step of (36 - 10) / 2 = 13, which puts the texts at y 6 and 19.
    const auto drawBand = [&dc, this](int top, int bottom, int count, const SFrameInfoRow* rows,
                                      int rowCount) {
        const int step = (bottom - top - kBandPadding) / count;
        for (int k = 0; k < rowCount; ++k) {
            const int y = static_cast<int>(top + step * 0.5 + k * step);
            const CString label = GetThemeText(rows[k].key, "");
            dc.SetTextColor(m_labelText);
            dc.TextOut(kLabelLeft, y, label);
            dc.SetTextColor(rows[k].invalid ? m_invalidText : m_valueText);
            // The label itself starts at 5, so 5 of the 10 pixels remain as the visible gap.
            dc.TextOut(dc.GetTextExtent(label).cx + kValueGap, y, rows[k].value);
        }
    };
    const std::vector<SFrameInfoRow> rows = InfoRows();
    drawBand(r.top, a1, 2, &rows[0], 2);
    drawBand(a1, a2, 2, &rows[2], 2);
    drawBand(a2, a3, 3, &rows[4], 3);
    drawBand(a3, r.bottom, 3, &rows[7], 2);
    // The cells may take the band's third place, left empty, but not the temperature's line.
    const int lastRowStep = (r.bottom - a3 - kBandPadding) / 3;
    // Repeats drawBand's position for the second row and adds the text height, so the two have to
    // change together. At height 180 with text 13 high this is 126 + 7 + 14 + 13 + 1 = 161.
    const int freeTop =
        static_cast<int>(a3 + lastRowStep * 0.5 + lastRowStep) + dc.GetTextExtent("Ag").cy + 1;
    PaintStatusCells(dc, a9, freeTop);

    CPen separator;
    separator.CreatePen(PS_SOLID, 1, kSeparatorColour);
    ScopedSelect selectedPen(dc, separator);
    for (const int y : {a1, a2, a3}) {
        dc.MoveTo(0, y);
        dc.LineTo(r.right, y);
    }
    // The finished picture reaches the screen in one copy, so no half-drawn state is seen.
    target.BitBlt(r.left, r.top, r.right - r.left, r.bottom - r.top, &dc, r.left, r.top, SRCCOPY);
}

// Measures with the font the caller has selected, which has to be m_font, because the smaller font
// is scaled from that one.
void CUserFrameInfo::PaintStatusCells(CDC& dc, int rowTop, int freeTop) {
    const RECT& r = m_drawRect;
    std::vector<CString> names(kStatusCellCount);
    std::vector<bool> lit(kStatusCellCount);
    int widest = 0;
    for (int i = 0; i < kStatusCellCount; ++i) {
        // An element of vector<bool> has no bool address to hand over, hence the local.
        bool on = false;
        StatusCell(m_info.statusCells, i, &names[i], &on);
        lit[i] = on;
        widest = std::max(widest, static_cast<int>(dc.GetTextExtent(names[i]).cx));
    }
    const SStatusCellLayout layout =
        LayOutStatusCells(r, rowTop, freeTop, widest, static_cast<int>(dc.GetTextExtent("Ag").cy));

    // Declared before the selection that may use it, so that it outlives it.
    CFont smaller;
    if (layout.fontScale < 1.0) {
        LOGFONTA font{};
        GetObjectA(static_cast<HFONT>(m_font), sizeof font, &font);
        const int height =
            std::max(kSmallestCellFont, static_cast<int>(std::abs(font.lfHeight) * layout.fontScale));
        // The sign tells Windows whether the height means characters or whole cells, so it is kept
        // while the size changes. Width 0 lets the system choose one that suits the new height.
        font.lfHeight = font.lfHeight < 0 ? -height : height;
        font.lfWidth = 0;
        smaller.CreateFontIndirect(&font);
    }
    const ScopedSelect selectedFont(dc, smaller.GetSafeHandle() != nullptr ? smaller : m_font);
    for (int i = 0; i < kStatusCellCount; ++i) {
        RECT cell = StatusCellRect(r, layout, i);
        // The fill comes first, as it would otherwise cover the frame and the name.
        dc.FillSolidRect(&cell, lit[i] ? m_litFill : m_unlitFill);
        dc.SetTextColor(lit[i] ? m_litText : m_labelText);
        dc.Draw3dRect(&cell, kCellLight, kCellShadow);
        dc.DrawText(names[i], &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    CPen separator;
    separator.CreatePen(PS_SOLID, 1, kSeparatorColour);
    const ScopedSelect selectedPen(dc, separator);
    // The line follows the cells: it lies at rowTop for one row and moves up with them when two
    // rows start higher.
    dc.MoveTo(0, layout.top - kCellsBelowSeparator);
    dc.LineTo(r.right, layout.top - kCellsBelowSeparator);
}
