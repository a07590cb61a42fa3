#pragma once
#include <optional>
#include <vector>

#include "platform/window/controls.h"
#include "platform/window/cstring.h"
#include "platform/window/gdi_object.h"

// The vehicle at one played frame, as the video engine describes it. Each field keeps the last value
// received until the record is cleared.
struct SFrameInfo {
    CString accel;
    CString companyName;
    CString gpsX;
    CString gpsY;
    CString hddTemp;
    CString htr;
    CString ign;
    CString statusCells;  // "name:value" cells separated by ",", the ignition last
    CString speed;        // "number:unit"
    CString systemTemp;   // a number and "C" or "F"
    CString systemVoltage;
    CString vehicleId;
    CString mcuVersion;
    CString fwVersion;
};

// One line of the panel: the language key of its label and the value written after it, in the invalid
// colour when the frame reported no such value.
struct SFrameInfoRow {
    const char* key;
    CString value;
    bool invalid;
};

// Where the ten status cells stand: in one row along the panel's bottom, or in two rows of five when a
// name would not fit a tenth of the width; the font shrinks only for a name or a row still too small.
struct SStatusCellLayout {
    int columns = 0;
    int top = 0;  // of the first row
    int rowHeight = 0;
    double fontScale = 1.0;  // of the panel font
};

// The vehicle information panel: a child window that paints the record of the last frame, redrawn
// once a second, and hands its clicks on to its parent. UI thread only.
class CUserFrameInfo : public CStatic {
  public:
    static constexpr int kStatusCellCount = 10;

    CUserFrameInfo();
    ~CUserFrameInfo() override;

    // Takes the members of a frame's information text (JSON, its "PARAM" object of texts). No text,
    // however malformed, throws: what cannot be read counts as absent and leaves its field as it was.
    void ParseInfo(const char* text);
    void ClearInfo() { m_info = SFrameInfo(); }
    const SFrameInfo& Info() const { return m_info; }
    // The lines the panel writes, top to bottom, from the record.
    std::vector<SFrameInfoRow> InfoRows() const;

    // Creates the panel's window in the parent; its timer repaints it every second.
    BOOL CreatePanel(CWnd* parent);
    LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;

    // A coordinate of decimal degrees as "degrees minutes'seconds\"  hemisphere".
    static CString DegreesText(const CString& coordinate, bool longitude);
    // The status cell's name and whether it is lit, from the status list.
    // Whether a button-down at now (tick count, ms) follows the last one, if any, closely enough.
    static bool IsDoubleClick(DWORD now, std::optional<DWORD> last);
    static void StatusCell(const CString& cells, int index, CString* name, bool* lit);
    // The cells of an area whose single row starts below rowTop, leaving the rows of text above freeTop
    // alone, for names at most widestName wide and lines textHeight high in the panel font (pixels).
    static SStatusCellLayout LayOutStatusCells(const RECT& area, int rowTop, int freeTop, int widestName,
                                               int textHeight);
    static RECT StatusCellRect(const RECT& area, const SStatusCellLayout& layout, int index);

  private:
    void Paint(CDC& dc);
    void PaintStatusCells(CDC& dc, int rowTop, int freeTop);

    SFrameInfo m_info;
    RECT m_drawRect{0, 0, 0, 0};
    COLORREF m_background = 0x222222;
    COLORREF m_labelText = 0xFFFFFF;
    COLORREF m_valueText = 0x64FF64;
    COLORREF m_litText = 0x000000;
    COLORREF m_unlitFill = 0x149F5F;
    COLORREF m_litFill = 0x193EAC;
    COLORREF m_invalidText = 0x646464;
    CFont m_font;
    std::optional<DWORD> m_lastClickTick;
};
