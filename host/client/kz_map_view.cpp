/*
 * Draws a track and a position marker on a plain grid, scaled to fit the window, and reports
 * clicks on track points. Project computes the scale from the track, the marker and the client
 * size, both for painting and for hit testing, so a click is measured against what is drawn.
 * Title, grid and track are kept in m_trackPicture and redrawn when the size or projection changes
 * or a setter drops the picture; the marker is painted over a copy of it.
 */
#include "host/client/kz_map_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/client/client_look.h"
#include "host/client/client_text.h"

namespace {

constexpr int kMargin = 24;
constexpr int kGridStep = 40;
constexpr int kMarkerRadius = 7;
constexpr int kMarkerNose = 14;
// How near a click must come to a point of the track, in pixels.
constexpr int kPickRadius = 10;
constexpr double kDegreesToRadians = 3.14159265358979323846 / 180.0;

}  // namespace

CKzMapView::~CKzMapView() {
    DestroyWindow();
}

BOOL CKzMapView::Create(CWnd* parent, const RECT& rect, UINT id) {
    return CWnd::Create(nullptr, "", WS_CHILD | WS_VISIBLE, rect, parent, id);
}

void CKzMapView::ShowDevice(CString name) {
    m_deviceName = name;
    // The name is part of the cached picture, so the picture must be redrawn.
    m_trackPicture.Drop();
    Invalidate(FALSE);
}

void CKzMapView::AddObserver(IKzMapObserver* observer) {
    if (observer != nullptr &&
        std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end()) {
        m_observers.push_back(observer);
    }
}

void CKzMapView::ClearMarks() {
    // The cached picture stays: the marker is not drawn into it, and if the marker had widened the
    // bounds, the changed projection makes Fits fail.
    m_hasMarker = false;
    Invalidate(FALSE);
}

void CKzMapView::ClearTrack() {
    m_track.clear();
    m_trackName.Empty();
    m_trackPicture.Drop();
    Invalidate(FALSE);
}

void CKzMapView::ClearObjects() {
    ClearTrack();
    ClearMarks();
}

// Copies the points, so the segment is not needed after the call; a null one gives an empty track
// that still has its name. The order is taken as it comes, and MoveToTime's search relies on
// rising times.
void CKzMapView::SetTrack(int, CString name, SGpsTrackSegment* segment) {
    m_trackName = name;
    m_track.clear();
    if (segment != nullptr) {
        m_track.reserve(segment->points.size());
        for (const SGpsPoint& point : segment->points) {
            m_track.push_back({point.x, point.y, static_cast<DATE>(point.time), point.angle});
        }
    }
    m_trackPicture.Drop();
    Invalidate(FALSE);
}

void CKzMapView::SetNoTrack(CString name) {
    m_trackName = name;
    m_track.clear();
    m_trackPicture.Drop();
    Invalidate(FALSE);
}

void CKzMapView::MoveToTime(CString, COleDateTime time) {
    // The last point at or before the time; the track is in time order.
    const auto after = std::upper_bound(m_track.begin(), m_track.end(), static_cast<DATE>(time),
                                        [](DATE t, const STrackPoint& p) { return t < p.time; });
    // With points at 10, 20 and 30, time 25 finds 30 and steps back to 20. Time 5 finds the first
    // point and leaves the marker alone, as does an empty track.
    if (after == m_track.begin()) {
        return;
    }
    const STrackPoint& point = *(after - 1);
    MoveToPosition(CString(), point.x, point.y, point.angle);
}

void CKzMapView::MoveToPosition(CString, double x, double y, int angle) {
    m_markerX = x;
    m_markerY = y;
    m_markerAngle = angle;
    m_hasMarker = true;
    Invalidate(FALSE);
}

// With area.left 24, minX 100 and scale 5, an x of 110 lands at 24 + 50 = 74.
POINT CKzMapView::SProjection::ToPixel(double x, double y) const {
    // North is up: latitude grows towards the top.
    return POINT{area.left + static_cast<LONG>(std::lround((x - minX) * scale)),
                 area.bottom - static_cast<LONG>(std::lround((y - minY) * scale))};
}

bool CKzMapView::SProjection::operator==(const SProjection& other) const {
    // Exact comparison is enough: unchanged inputs give the same doubles, and a difference costs
    // one redraw.
    return minX == other.minX && minY == other.minY && scale == other.scale && EqualRect(&area, &other.area);
}

bool CKzMapView::CTrackPicture::Fits(SIZE size, const SProjection& projection) const {
    return m_valid && size.cx == m_size.cx && size.cy == m_size.cy && projection == m_projection;
}

HDC CKzMapView::CTrackPicture::Start(HDC like, SIZE size, const SProjection& projection) {
    if (m_dc == nullptr || size.cx != m_size.cx || size.cy != m_size.cy) {
        Release();
        m_dc = CreateCompatibleDC(like);
        // The DC passed as like must have a colour bitmap selected, as the one from WM_PAINT does;
        // a fresh memory DC holds a monochrome one, and the picture would lose its colours. The
        // size is at least 1 by 1, so an empty client still gives a bitmap.
        m_bitmap = CreateCompatibleBitmap(like, std::max<LONG>(size.cx, 1), std::max<LONG>(size.cy, 1));
        m_previous = SelectObject(m_dc, m_bitmap);
    }
    m_size = size;
    m_projection = projection;
    // Marked valid before anything is drawn, so the caller must fill the returned DC at once.
    m_valid = true;
    return m_dc;
}

void CKzMapView::CTrackPicture::Release() {
    if (m_dc != nullptr) {
        // A bitmap must not be deleted while it is selected, so the old one goes back first.
        SelectObject(m_dc, m_previous);
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
    }
    m_dc = nullptr;
    m_bitmap = nullptr;
    m_valid = false;
}

CKzMapView::SProjection CKzMapView::Project() const {
    SProjection projection;
    RECT client{};
    GetClientRect(&client);
    projection.area = RECT{client.left + kMargin, client.top + kMargin + client_look::kLineHeight,
                           client.right - kMargin, client.bottom - kMargin};
    // The limits start crossed, so the first point sets them; if they are still crossed
    // afterwards, there is neither track nor marker.
    double minX = std::numeric_limits<double>::max(), maxX = -minX, minY = minX, maxY = -minX;
    auto include = [&](double x, double y) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    };
    for (const STrackPoint& point : m_track) {
        include(point.x, point.y);
    }
    if (m_hasMarker) {
        include(m_markerX, m_markerY);
    }
    if (minX > maxX) {
        return projection;
    }
    const double width = std::max<LONG>(projection.area.right - projection.area.left, 1);
    const double height = std::max<LONG>(projection.area.bottom - projection.area.top, 1);
    // A single point or a straight east-west line has no extent on an axis; the floor avoids a
    // division by zero.
    const double spanX = std::max(maxX - minX, 1e-6);
    const double spanY = std::max(maxY - minY, 1e-6);
    // The smaller scale lets both axes fit: for 400 by 300 pixels and spans of 0.02 by 0.01,
    // min(20000, 30000) gives 20000. The height then covers 0.015, and the spare 0.005 is split,
    // moving minY down by 0.0025.
    projection.scale = std::min(width / spanX, height / spanY);
    // Centred in the area along the axis that has room to spare.
    projection.minX = minX - (width / projection.scale - spanX) / 2;
    projection.minY = minY - (height / projection.scale - spanY) / 2;
    return projection;
}

void CKzMapView::Paint(HDC dc) {
    RECT client{};
    GetClientRect(&client);
    const SIZE size{client.right, client.bottom};
    const SProjection projection = Project();
    // Moving the marker inside the track's bounds leaves the projection alone, so such a step
    // costs a copy and the marker.
    if (!m_trackPicture.Fits(size, projection)) {
        PaintTrack(m_trackPicture.Start(dc, size, projection), client, projection);
    }
    BitBlt(dc, 0, 0, size.cx, size.cy, m_trackPicture.Dc(), 0, 0, SRCCOPY);
    if (m_hasMarker) {
        PaintMarker(dc, projection);
    }
}

void CKzMapView::PaintTrack(HDC dc, const RECT& client, const SProjection& projection) {
    client_look::FillRect(dc, client, client_look::kVideoBackground);
    for (int x = client.left; x < client.right; x += kGridStep) {
        client_look::FillRect(dc, RECT{x, client.top, x + 1, client.bottom}, client_look::kSurface);
    }
    for (int y = client.top; y < client.bottom; y += kGridStep) {
        client_look::FillRect(dc, RECT{client.left, y, client.right, y + 1}, client_look::kSurface);
    }
    RECT title{client.left + client_look::kGap, client.top, client.right - client_look::kGap,
               client.top + client_look::kLineHeight};
    client_look::DrawText(dc, m_deviceName, title, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS,
                          client_look::kText);
    if (m_track.empty() && !m_hasMarker) {
        client_look::DrawText(dc, ClientText("Client_NoTrack", "无GPS轨迹"), client,
                              DT_CENTER | DT_VCENTER | DT_SINGLELINE, client_look::kTextDim);
    }
    if (m_track.size() > 1) {
        std::vector<POINT> line;
        line.reserve(m_track.size());
        for (const STrackPoint& point : m_track) {
            line.push_back(projection.ToPixel(point.x, point.y));
        }
        HPEN pen = CreatePen(PS_SOLID, 3, client_look::kTrack);
        const HGDIOBJ previous = SelectObject(dc, pen);
        Polyline(dc, line.data(), static_cast<int>(line.size()));
        SelectObject(dc, previous);
        DeleteObject(pen);
    }
    client_look::FrameRect(dc, client, client_look::kBorder);
}

void CKzMapView::PaintMarker(HDC dc, const SProjection& projection) {
    const POINT centre = projection.ToPixel(m_markerX, m_markerY);
    // The angle is the heading in degrees, clockwise from north.
    const double radians = m_markerAngle * kDegreesToRadians;
    // Heading 0 puts the nose 14 pixels above the centre, heading 90 puts it 14 to the right.
    const POINT nose{centre.x + static_cast<LONG>(std::lround(std::sin(radians) * kMarkerNose)),
                     centre.y - static_cast<LONG>(std::lround(std::cos(radians) * kMarkerNose))};
    HPEN pen = CreatePen(PS_SOLID, 3, client_look::kMarker);
    HBRUSH brush = CreateSolidBrush(client_look::kMarker);
    const HGDIOBJ previousPen = SelectObject(dc, pen);
    const HGDIOBJ previousBrush = SelectObject(dc, brush);
    MoveToEx(dc, centre.x, centre.y, nullptr);
    LineTo(dc, nose.x, nose.y);
    Ellipse(dc, centre.x - kMarkerRadius, centre.y - kMarkerRadius, centre.x + kMarkerRadius,
            centre.y + kMarkerRadius);
    SelectObject(dc, previousBrush);
    SelectObject(dc, previousPen);
    DeleteObject(brush);
    DeleteObject(pen);
}

void CKzMapView::OnClick(POINT point) {
    if (m_track.empty()) {
        return;
    }
    const SProjection projection = Project();
    const STrackPoint* nearest = nullptr;
    // One above the squared radius, as the test below is strict: an offset of 6 and 8 gives 100,
    // which is below 101 and counts. Of equally near points the earliest in the track wins.
    LONG best = kPickRadius * kPickRadius + 1;
    for (const STrackPoint& candidate : m_track) {
        const POINT pixel = projection.ToPixel(candidate.x, candidate.y);
        const LONG dx = pixel.x - point.x;
        const LONG dy = pixel.y - point.y;
        if (dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            nearest = &candidate;
        }
    }
    if (nearest == nullptr) {
        return;
    }
    // Copied out of the track, since an observer may replace the track while it is told. The
    // pointer passed on leads to this local and is good for the call.
    COleDateTime time(nearest->time);
    const std::vector<IKzMapObserver*> observers = m_observers;
    for (IKzMapObserver* observer : observers) {
        observer->OnMapEvent(kMapEventTrackPointPicked, &time);
    }
}

LRESULT CKzMapView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            return 1;
        case WM_SIZE:
            // A new size rescales the whole view, so more than the uncovered strip is out of date.
            Invalidate(FALSE);
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC target = BeginPaint(GetSafeHwnd(), &paint);
            RECT client{};
            GetClientRect(&client);
            // Drawn off-screen, then copied, so the track does not flicker while the marker moves.
            HDC memory = CreateCompatibleDC(target);
            HBITMAP bitmap = CreateCompatibleBitmap(target, std::max<LONG>(client.right, 1),
                                                    std::max<LONG>(client.bottom, 1));
            const HGDIOBJ previous = SelectObject(memory, bitmap);
            Paint(memory);
            BitBlt(target, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
            SelectObject(memory, previous);
            DeleteObject(bitmap);
            DeleteDC(memory);
            EndPaint(GetSafeHwnd(), &paint);
            return 0;
        }
        case WM_LBUTTONDOWN:
            // The casts keep the sign: an x of -3 would read as 65533 from LOWORD alone.
            OnClick(POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
            return 0;
        default:
            break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
