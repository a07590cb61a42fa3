#pragma once
#include <vector>

#include "platform/client/kz_map.h"
#include "platform/window/wnd.h"

// The client's map view: no tiles, only the day's track drawn to fit the window, with a marker at the
// vehicle's position pointing along its heading. A click near the track tells the observers the time
// of the nearest point. UI thread only.
class CKzMapView : public CWnd, public IKzMapMain, public IKzMapView {
  public:
    CKzMapView() = default;
    ~CKzMapView() override;

    BOOL Create(CWnd* parent, const RECT& rect, UINT id);
    size_t GetTrackSize() const { return m_track.size(); }
    // Draws the view as it is now into a device context of the window's size.
    void Paint(HDC dc);
    bool HasMarker() const { return m_hasMarker; }

    IKzMapView* GetMapView() override { return this; }
    IThemeElement* GetElement() override { return nullptr; }
    void ShowDevice(CString name) override;

    void AddObserver(IKzMapObserver* observer) override;
    void SetZoom(double zoom) override { m_zoom = zoom; }
    void ClearMarks() override;
    void ClearTrack() override;
    void ClearObjects() override;
    void SetTrack(int kind, CString name, SGpsTrackSegment* segment) override;
    void SetNoTrack(CString name) override;
    void MoveToTime(CString name, COleDateTime time) override;
    void MoveToPosition(CString name, double x, double y, int angle) override;

  protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    // Longitude and latitude to pixels of the drawing area, one scale for both so the route keeps its shape.
    struct SProjection {
        double minX = 0, minY = 0, scale = 1;
        RECT area{};
        POINT ToPixel(double x, double y) const;
    };

    SProjection Project() const;
    void OnClick(POINT point);

    std::vector<SGpsPoint> m_track;
    std::vector<IKzMapObserver*> m_observers;
    CString m_deviceName;
    CString m_trackName;
    double m_zoom = 1.0;
    double m_markerX = 0;
    double m_markerY = 0;
    int m_markerAngle = 0;
    bool m_hasMarker = false;
};
