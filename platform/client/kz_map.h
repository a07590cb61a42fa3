#pragma once
#include <vector>

#include "platform/window/cstring.h"
#include "platform/window/ole_date_time.h"

class IThemeElement;

// One point of a day's GPS track.
struct SGpsPoint {
    double x = 0.0;  // black-box field "gpsx"
    double y = 0.0;  // black-box field "gpsy"
    int angle = 0;
    COleDateTime time;
    CString text;
};

// A day's track in time order.
struct SGpsTrackSegment {
    std::vector<SGpsPoint> points;
};

// What the map view reports when the operator picks a point of the track; the data is a COleDateTime*.
inline constexpr int kMapEventTrackPointPicked = 4;

// Listener of the client's map view.
class IKzMapObserver {
  public:
    virtual int OnMapNotify(int code, void* data) {
        (void)code;
        (void)data;
        return 1;
    }
    virtual int OnMapEvent(int code, void* data) {
        (void)code;
        (void)data;
        return 1;
    }
    virtual void OnMapText(CString text) { (void)text; }

  protected:
    ~IKzMapObserver() = default;
};

// The client's map view. UI thread only.
class IKzMapView {
  public:
    virtual void AddObserver(IKzMapObserver* observer) = 0;
    virtual void SetZoom(double zoom) = 0;
    virtual void ClearMarks() = 0;
    virtual void ClearTrack() = 0;
    virtual void ClearObjects() = 0;
    // The view copies the segment.
    virtual void SetTrack(int kind, CString name, SGpsTrackSegment* segment) = 0;
    virtual void SetNoTrack(CString name) = 0;
    virtual void MoveToTime(CString name, COleDateTime time) = 0;
    virtual void MoveToPosition(CString name, double x, double y, int angle) = 0;

  protected:
    ~IKzMapView() = default;
};

// The client's map object.
class IKzMapMain {
  public:
    virtual IKzMapView* GetMapView() = 0;
    virtual IThemeElement* GetElement() = 0;
    virtual void ShowDevice(CString name) = 0;

  protected:
    ~IKzMapMain() = default;
};
