/*
 * Feeds JSON frame texts to a panel that keeps the last values read, and checks the stored fields,
 * the helpers that format them and a real window. ParseInfo merges each frame into the state that
 * Info and InfoRows read, so the order of the calls matters: several checks rest on what an
 * earlier frame left behind. Coordinates, status cells, cell layout and double-click timing are
 * checked through static functions that need no panel. The window test sends its messages
 * synchronously and reads the result from the log of a parent window.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/data/unit_change.h"
#include "platform/window/wnd.h"
#include "timeline/theme_control_frame_info.h"
#include "timeline/user_frame_info.h"

namespace {

// Every value is a JSON string, the numbers included; the malformed texts below put other types
// under the same keys. "Ign" stands outside the SENSOR list, yet the expected cells end in IGN:1,
// so the two members are joined into one list.
const char* const kFullFrame =
    R"({"PARAM": {"ACCEL": "0.10,-0.20,0.98", "COMPANY NAME": "Fleet", "GPSX": "-122.5",
  "GPSY": "37.25", "Ign": "1", "SENSOR": "BRK:1,HORN:0", "SPEED": "36:KM/H", "SYSTEM TEMP": "40C",
  "SYSTEM VOLTAGE": "24.1V", "VEHICLE ID": "B-1234", "F/W VERSION": "2.1", "MCU VERSION": "0.9"}})";

TEST(FrameInfo, ReadsEveryMemberAndKeepsWhatALaterFrameLacks) {
    CUserFrameInfo panel;
    panel.ParseInfo(kFullFrame);
    // Taken once as a reference: the later expectations read the panel's current fields through it
    // after each further ParseInfo and after ClearInfo.
    const SFrameInfo& info = panel.Info();
    EXPECT_EQ(info.accel, "X: 0.10 Y: -0.20 Z: 0.98");
    EXPECT_EQ(info.statusCells, "BRK:1,HORN:0,IGN:1");
    EXPECT_EQ(info.speed, "36:KM/H");
    EXPECT_EQ(info.fwVersion, "2.1");
    EXPECT_EQ(info.vehicleId, "B-1234");

    // With two parts instead of three, the Z label stays with nothing behind it. SENSOR is
    // missing, so the new "Ign" reaches its own field but not the joined cells.
    panel.ParseInfo(R"({"PARAM": {"ACCEL": "1,2", "Ign": "0"}})");
    EXPECT_EQ(info.accel, "X: 1 Y: 2 Z: ");
    EXPECT_EQ(info.fwVersion, "2.1");
    EXPECT_EQ(info.ign, "0");
    EXPECT_EQ(info.statusCells, "BRK:1,HORN:0,IGN:1") << "the cells change only with a sensor list";

    panel.ClearInfo();
    EXPECT_EQ(info.fwVersion, "");
}

// No frame text, however malformed, throws or loses the fields read before: only the acceleration,
// which a frame without one reports as invalid, changes.
TEST(FrameInfo, MalformedTextsChangeOnlyTheAcceleration) {
    // Nesting this deep can exhaust the stack of a parser that recurses once per bracket. The
    // second text puts the nesting under PARAM, where the value belongs to a member the panel
    // looks up.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string deepObject = R"({"PARAM": )" + std::string(5000, '[') + std::string(5000, ']') + "}";
    const std::vector<std::string> texts = {
        "",
        "not json at all",
        "[1, 2, 3]",
        "42",
        deep,
        deepObject,
        R"({"PARAM": [1, 2]})",
        R"({"PARAM": "text"})",
        R"({"PARAM": {"ACCEL": 5, "GPSX": {"a": 1}, "SENSOR": null, "F/W VERSION": [1], "SPEED": true}})",
        R"({"PARAM": {"ACCEL": "1,2,3")",
        "{\"PARAM\": {\"VEHICLE ID\": \"\xff\xfe\"",
    };
    CUserFrameInfo panel;
    for (const std::string& text : texts) {
        // The full frame is read again before each text. Without it, "INVALID" could be left over
        // from the text before, and a lost field could not be pinned on one text.
        panel.ParseInfo(kFullFrame);
        // The failure message is cut to 60 characters because the deepest text is 200,000 long.
        EXPECT_NO_THROW(panel.ParseInfo(text.c_str())) << text.substr(0, 60);
        const SFrameInfo& info = panel.Info();
        EXPECT_EQ(info.accel, "INVALID") << text.substr(0, 60);
        EXPECT_EQ(info.fwVersion, "2.1") << text.substr(0, 60);
        EXPECT_EQ(info.gpsX, "-122.5") << text.substr(0, 60);
        EXPECT_EQ(info.statusCells, "BRK:1,HORN:0,IGN:1") << text.substr(0, 60);
    }
    EXPECT_NO_THROW(panel.ParseInfo(nullptr));
}

TEST(FrameInfo, CoordinatesAndStatusCells) {
    struct SCase {
        const char* coordinate;
        bool longitude;
        const char* text;
    };
    // 116.3975 leaves 0.3975 degrees, which is 23.85 minutes, and 0.85 minutes is 51 seconds. Only
    // values above zero read as E or N: zero takes W or S, and so does "abc", which counts as
    // zero.
    for (const SCase& c :
         {SCase{"-122.5", true, "122 30'0.00\"  W"}, SCase{"37.25", false, "37 15'0.00\"  N"},
          SCase{"0", true, "0 0'0.00\"  W"}, SCase{"0", false, "0 0'0.00\"  S"},
          SCase{"116.3975", true, "116 23'51.00\"  E"}, SCase{"abc", false, "0 0'0.00\"  S"}}) {
        EXPECT_EQ(CUserFrameInfo::DegreesText(c.coordinate, c.longitude), c.text) << c.coordinate;
    }
    // Out-of-range numbers stay defined.
    EXPECT_FALSE(CUserFrameInfo::DegreesText("1e300", true).IsEmpty());
    EXPECT_FALSE(CUserFrameInfo::DegreesText("nan", false).IsEmpty());

    const CString cells = "BRK:1,HORN:0,IGN:1";
    struct SCell {
        int index;
        const char* name;
        bool lit;
    };
    for (const SCell& c : {SCell{0, "BRK", true}, SCell{1, "HORN", false}, SCell{2, "IGN", true},
                           SCell{3, "", false}, SCell{9, "", false}}) {
        CString name;
        // Starts as true so that the indexes past the last cell, 3 and 9, prove that StatusCell
        // writes false there instead of leaving the argument alone.
        bool lit = true;
        CUserFrameInfo::StatusCell(cells, c.index, &name, &lit);
        EXPECT_EQ(name, c.name) << c.index;
        EXPECT_EQ(lit, c.lit) << c.index;
    }
}

// Ten cells a row cut names such as "REVERSE" on a panel a side pane wide: they go in two rows of five
// then, below the texts above, and only a name or row still too small for the panel font shrinks it.
TEST(FrameInfo, StatusCellsShowTheirNamesWhole) {
    struct SCase {
        int width;
        int height;
        int freeTop;
        int widest;
        int columns;
        int top;
        bool shrunk;
    };
    constexpr int kTextHeight = 18;
    // At 340 wide, ten columns give 34 pixels each, too few for a 55 pixel name, so five of 68 are
    // used. At 300 even five columns give 60 for a name of 70, and the font shrinks. At 180 high
    // the cells start at 164, which leaves 15 pixels for a text line of 18, so it shrinks there
    // too, even in a single row.
    for (const SCase& c :
         {SCase{1000, 400, 350, 55, 10, 362, false}, SCase{340, 395, 348, 55, 5, 350, false},
          SCase{340, 395, 360, 55, 5, 353, false}, SCase{300, 395, 348, 70, 5, 350, true},
          SCase{340, 180, 168, 55, 5, 164, true}, SCase{1000, 180, 170, 30, 10, 164, true}}) {
        const RECT area{0, 0, c.width, c.height};
        // The division comes first and drops the remainder: 395 gives 39 and then 351, the value
        // the two-row check after the loop passes directly.
        const int rowTop = 9 * (c.height / 10);
        const SStatusCellLayout layout =
            CUserFrameInfo::LayOutStatusCells(area, rowTop, c.freeTop, c.widest, kTextHeight);
        EXPECT_EQ(layout.columns, c.columns) << c.width << "x" << c.height;
        EXPECT_EQ(layout.top, c.top) << c.width << "x" << c.height;
        EXPECT_EQ(layout.fontScale < 1.0, c.shrunk) << c.width << "x" << c.height;
        const RECT first = CUserFrameInfo::StatusCellRect(area, layout, 0);
        const RECT last = CUserFrameInfo::StatusCellRect(area, layout, CUserFrameInfo::kStatusCellCount - 1);
        EXPECT_EQ(first.top, layout.top);
        EXPECT_EQ(last.bottom, c.height - 1) << "the last row reaches the bottom";
        EXPECT_EQ(last.right, c.width - 1);
        if (!c.shrunk) {
            EXPECT_GE(first.right - first.left, c.widest + 2) << "room for the widest name";
            EXPECT_GE(first.bottom - first.top, kTextHeight) << "room for a line";
        }
    }
    const SStatusCellLayout twoRows =
        CUserFrameInfo::LayOutStatusCells(RECT{0, 0, 340, 395}, 351, 348, 55, 18);
    // With five columns, index 5 is the first cell of the second row: back at the left edge and
    // one row height down.
    const RECT secondRow = CUserFrameInfo::StatusCellRect(RECT{0, 0, 340, 395}, twoRows, 5);
    EXPECT_EQ(secondRow.left, 0);
    EXPECT_EQ(secondRow.top, twoRows.top + twoRows.rowHeight);
}

// A status list of 50,000 cells is split in one walk: a search from each cell's start walked the whole
// list before it, and reading the first cells of such a list took seconds, once a second, on every paint.
TEST(FrameInfo, ALongStatusListIsReadInOneWalk) {
    constexpr int kCells = 50000;
    // Wide enough that a slow machine passes, while time that grows with the square of the list
    // does not. Building the list is kept outside the measured span.
    constexpr ULONGLONG kGenerousMs = 5000;
    CString cells;
    for (int i = 0; i < kCells; ++i) {
        // The names differ in byte length, so a cell's offset cannot be worked out from its index.
        cells += i % 2 == 0 ? "门:1," : "B:0,";
    }
    const ULONGLONG start = GetTickCount64();
    for (int index = 0; index < CUserFrameInfo::kStatusCellCount; ++index) {
        CString name;
        bool lit = false;
        CUserFrameInfo::StatusCell(cells, index, &name, &lit);
        EXPECT_EQ(name, index % 2 == 0 ? "门" : "B");
        EXPECT_EQ(lit, index % 2 == 0);
    }
    EXPECT_LT(GetTickCount64() - start, kGenerousMs);
}

TEST(FrameInfo, ButtonDownsCloseTogetherAreADoubleClick) {
    struct SCase {
        DWORD now;
        std::optional<DWORD> last;
        bool doubleClick;
    };
    // Past 24.8 days of uptime a signed difference of a click long after the last turns negative.
    for (const SCase& c : {SCase{10400, 10000, true}, SCase{10600, 10000, false}, SCase{10500, 10000, true},
                           SCase{200, 0xFFFFFF00u, true}, SCase{0x90000000u, 0, false},
                           SCase{0x90000000u, 0x10000000u, false}, SCase{300, std::nullopt, false}}) {
        EXPECT_EQ(CUserFrameInfo::IsDoubleClick(c.now, c.last), c.doubleClick)
            << c.now << " " << c.last.value_or(0) << " " << c.last.has_value();
    }
}

// The lines the panel writes for a frame: the units the frame names choose the conversion, the position
// reads longitude first, a measured acceleration is in g, and what the frame reports invalid is greyed.
TEST(FrameInfo, ItsLinesTakeTheFramesUnitsPositionOrderAndValidity) {
    CUserFrameInfo panel;
    panel.ParseInfo(kFullFrame);
    // Asks for the rows anew on each call, so a line reflects the latest frame. An unknown key
    // gives a row reading "missing", which fails the comparison.
    const auto line = [&panel](const char* key) {
        for (const SFrameInfoRow& row : panel.InfoRows()) {
            if (CString(row.key) == key) {
                return row;
            }
        }
        return SFrameInfoRow{key, "missing", true};
    };
    EXPECT_EQ(line("Sys_Acc").value, "X: 0.10 Y: -0.20 Z: 0.98 (g)");
    EXPECT_FALSE(line("Sys_Acc").invalid);
    EXPECT_EQ(line("Sys_Gps").value, "LON:122 30'0.00\"  W   LAT:37 15'0.00\"  N");
    EXPECT_FALSE(line("Sys_Gps").invalid);
    EXPECT_EQ(line("Sys_Speed").value, CFUnitChange::ChangeDataSpeed(36.0, 2, 0, -1));
    EXPECT_EQ(line("Sys_Temp").value, CFUnitChange::ChangeDataTemp(40.0, 2, 0, -1));
    EXPECT_EQ(line("Sys_Vol").value, "24.1V");

    panel.ParseInfo(R"({"PARAM": {"ACCEL": "INVALID", "GPSX": "INVALID", "SPEED": "36:MPH",
                                 "SYSTEM TEMP": "104F"}})");
    EXPECT_EQ(line("Sys_Acc").value, "INVALID");
    EXPECT_TRUE(line("Sys_Acc").invalid);
    // This frame has no GPSY, so the latitude of the first one is still held; one invalid
    // coordinate is enough to make the whole line invalid.
    EXPECT_EQ(line("Sys_Gps").value, "INVALID");
    EXPECT_TRUE(line("Sys_Gps").invalid);
    EXPECT_EQ(line("Sys_Speed").value, CFUnitChange::ChangeDataSpeed(36.0, 2, 1, -1));
    // Shows that the two units give different texts for 36; otherwise the check above would pass
    // whichever unit was chosen.
    EXPECT_NE(line("Sys_Speed").value, CFUnitChange::ChangeDataSpeed(36.0, 2, 0, -1));
    EXPECT_EQ(line("Sys_Temp").value, CFUnitChange::ChangeDataTemp(104.0, 2, 1, -1));
    EXPECT_NE(line("Sys_Temp").value, CFUnitChange::ChangeDataTemp(104.0, 2, 0, -1));
    // K is neither of the two temperature units used above, and the line is left blank instead of
    // showing an unconverted number.
    panel.ParseInfo(R"({"PARAM": {"SYSTEM TEMP": "40K"}})");
    EXPECT_EQ(line("Sys_Temp").value, "");
}

// A parent that notes the mouse messages its panel hands on.
class CMouseLog : public CWnd {
  public:
    // Notes the two button messages and then passes everything to CWnd, so the parent window
    // otherwise behaves normally.
    LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override {
        if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) {
            messages.push_back({message, wparam, lparam});
        }
        return CWnd::WindowProc(message, wparam, lparam);
    }
    struct SMessage {
        UINT message;
        WPARAM wparam;
        LPARAM lparam;
    };
    std::vector<SMessage> messages;
};

TEST(FrameInfoWindow, PaintsSmallAndHandsClicksToItsParent) {
    CMouseLog parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "frame info test", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                                nullptr));
    CThemeControlFrameInfo panel;
    ASSERT_TRUE(panel.CreatePanel(&parent));
    panel.MoveWindow(0, 0, 200, 100);  // smaller than the layout, which is clipped
    panel.OnFrameInfo(kFullFrame);
    panel.Invalidate(FALSE);
    // Paints at once, inside this call, so the drawing is exercised without a message loop.
    panel.UpdateWindow();

    panel.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 6));
    // Follows the first press well within the double-click time, so the parent gets
    // WM_LBUTTONDBLCLK, with -1 for both parameters in place of the keys and the position.
    panel.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 6));
    ASSERT_EQ(parent.messages.size(), 2u);
    EXPECT_EQ(parent.messages[0].message, static_cast<UINT>(WM_LBUTTONDOWN));
    EXPECT_EQ(parent.messages[0].lparam, MAKELPARAM(5, 6));
    EXPECT_EQ(parent.messages[1].message, static_cast<UINT>(WM_LBUTTONDBLCLK));
    EXPECT_EQ(parent.messages[1].wparam, static_cast<WPARAM>(-1));
    EXPECT_EQ(parent.messages[1].lparam, static_cast<LPARAM>(-1));

    panel.SetVisibility(VisibilityType::Hidden);
    EXPECT_FALSE(panel.IsWindowVisible());
    panel.SetVisibility(VisibilityType::Visible);
    EXPECT_TRUE(panel.IsWindowVisible());
    panel.Clear();
    EXPECT_EQ(panel.Info().vehicleId, "");
    // The child goes first, since destroying the parent window would take the child's window with
    // it.
    panel.DestroyWindow();
    parent.DestroyWindow();
}

}  // namespace
