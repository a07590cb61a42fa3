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
        bool operator==(const SProjection& other) const;
    };

    // Everything but the marker, kept between paints: a day's track has a point a second, which a wide
    // pen takes its time to draw, and the marker moves with every play time. Drawn again when the
    // track, the title, the size or the projection changes.
    class CTrackPicture {
      public:
        ~CTrackPicture() { Release(); }
        bool Fits(SIZE size, const SProjection& projection) const;
        // A context of the size for the caller to draw into; the picture then fits until it is dropped.
        HDC Start(HDC like, SIZE size, const SProjection& projection);
        HDC Dc() const { return m_dc; }
        void Drop() { m_valid = false; }

      private:
        void Release();
        HDC m_dc = nullptr;
        HBITMAP m_bitmap = nullptr;
        HGDIOBJ m_previous = nullptr;
        SIZE m_size{};
        SProjection m_projection;
        bool m_valid = false;
    };

    // What the view needs of a track point. A day's track has a point a second, and the segment's
    // points carry a text each that the view never shows.
    struct STrackPoint {
        double x = 0.0;
        double y = 0.0;
        DATE time = 0.0;
        int angle = 0;
    };

    SProjection Project() const;
    void PaintTrack(HDC dc, const RECT& client, const SProjection& projection);
    void PaintMarker(HDC dc, const SProjection& projection);
    void OnClick(POINT point);

    std::vector<STrackPoint> m_track;
    CTrackPicture m_trackPicture;
    std::vector<IKzMapObserver*> m_observers;
    CString m_deviceName;
    CString m_trackName;
    double m_zoom = 1.0;
    double m_markerX = 0;
    double m_markerY = 0;
    int m_markerAngle = 0;
    bool m_hasMarker = false;
};
