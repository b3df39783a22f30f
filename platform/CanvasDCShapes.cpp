// The canvas DC's shapes: stamped where they came before (CanvasDCStamps.cpp),
// inverted on the pixels under wxINVERT, drawn by the back end otherwise, and
// cut to the far box when they reach beyond it.
#include "platform/CanvasDCImpl.h"

#include <algorithm>
#include <cmath>

namespace platform {

using detail::ClipPolygon;
using detail::ClipSegment;
using detail::IsDotted;
using detail::Near;

namespace {

bool AllNear(const std::vector<wxRealPoint>& device)
{
    return std::all_of(device.begin(), device.end(), [](const wxRealPoint& p) { return Near(p.x, p.y); });
}

} // namespace

void CanvasDCImpl::DoDrawPoint(wxCoord x, wxCoord y)
{
    const double dx = DevX(x), dy = DevY(y);
    if (!Near(dx, dy))
        return;
    if (m_logicalFunction == wxINVERT) {
        m_surface->InvertPixel((int)dx, (int)dy);
    } else if (OnePixelPoints()) {
        // What the back end draws, at a fraction of its cost.
        m_surface->SetPixel((int)dx, (int)dy, m_pen.GetColour());
        CalcBoundingBox(x, y);
    } else {
        wxGCDCImpl::DoDrawPoint(x, y);
    }
    Drawn();
}

void CanvasDCImpl::DoDrawLine(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2)
{
    m_device.assign({{DevX(x1), DevY(y1)}, {DevX(x2), DevY(y2)}});
    if (m_logicalFunction != wxINVERT && PenDraws() && AllNear(m_device) && StampedPoints('d', m_device))
        return;
    DrawDeviceLine(m_device[0].x, m_device[0].y, m_device[1].x, m_device[1].y);
}

void CanvasDCImpl::DoDrawLines(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset)
{
    const std::vector<wxRealPoint>& device = ToDevice(n, points, xoffset, yoffset);
    if (m_logicalFunction != wxINVERT && AllNear(device)) {
        if (n >= 2 && PenDraws() && StampedPoints('l', device))
            return;
        wxGCDCImpl::DoDrawLines(n, points, xoffset, yoffset);
        Drawn();
        return;
    }
    for (size_t i = 0; i + 1 < device.size(); ++i)
        DrawDeviceLine(device[i].x, device[i].y, device[i + 1].x, device[i + 1].y);
}

void CanvasDCImpl::DoDrawPolygon(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset,
                                 wxPolygonFillMode fillStyle)
{
    if (m_logicalFunction == wxINVERT)
        return;
    const std::vector<wxRealPoint>& device = ToDevice(n, points, xoffset, yoffset);
    if (AllNear(device)) {
        if (n >= 2 && StampedPoints(fillStyle == wxODDEVEN_RULE ? 'p' : 'w', device))
            return;
        wxGCDCImpl::DoDrawPolygon(n, points, xoffset, yoffset, fillStyle);
        Drawn();
        return;
    }
    DrawDevicePolygon(device, fillStyle);
}

void CanvasDCImpl::DoDrawRectangle(wxCoord x, wxCoord y, wxCoord width, wxCoord height)
{
    const double left = DevX(x), top = DevY(y);
    const double right = DevX(double(x) + width), bottom = DevY(double(y) + height);
    if (m_logicalFunction == wxINVERT) {
        // The outline only, each pixel once.
        const double r = DevX(double(x) + width - 1), b = DevY(double(y) + height - 1);
        DrawDeviceLine(left, top, r, top);
        DrawDeviceLine(r, top, r, b);
        DrawDeviceLine(r, b, left, b);
        DrawDeviceLine(left, b, left, top);
        return;
    }
    if (Near(left, top) && Near(right, bottom)) {
        if (StampedBox('r', left, top, width, height, 0.0))
            return;
        wxGCDCImpl::DoDrawRectangle(x, y, width, height);
        Drawn();
        return;
    }
    DrawDevicePolygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}}, wxODDEVEN_RULE);
}

// A far rounded rectangle is drawn with plain corners (they lie off the
// buffer unless the rectangle is millions of pixels large).
void CanvasDCImpl::DoDrawRoundedRectangle(wxCoord x, wxCoord y, wxCoord width, wxCoord height, double radius)
{
    if (m_logicalFunction != wxINVERT && NearBox(x, y, width, height)) {
        if (StampedBox('o', DevX(x), DevY(y), width, height, radius))
            return;
        wxGCDCImpl::DoDrawRoundedRectangle(x, y, width, height, radius);
        Drawn();
        return;
    }
    DoDrawRectangle(x, y, width, height);
}

void CanvasDCImpl::DoDrawEllipse(wxCoord x, wxCoord y, wxCoord width, wxCoord height)
{
    if (m_logicalFunction != wxINVERT && NearBox(x, y, width, height)) {
        if (StampedBox('e', DevX(x), DevY(y), width, height, 0.0))
            return;
        wxGCDCImpl::DoDrawEllipse(x, y, width, height);
    }
    Drawn();
}

void CanvasDCImpl::DoDrawBitmap(const wxBitmap& bitmap, wxCoord x, wxCoord y, bool useMask)
{
    IfNear(x, y, [&] { wxGCDCImpl::DoDrawBitmap(bitmap, x, y, useMask); });
}

void CanvasDCImpl::DoDrawIcon(const wxIcon& icon, wxCoord x, wxCoord y)
{
    IfNear(x, y, [&] { wxGCDCImpl::DoDrawIcon(icon, x, y); });
}

// Whether a point is exactly one pixel in the pen's colour: a plain opaque
// pen of width 1, copied, unclipped, unscaled.
bool CanvasDCImpl::OnePixelPoints() const
{
    return m_logicalFunction == wxCOPY && !m_clipping && m_pen.IsOk() && m_pen.GetStyle() == wxPENSTYLE_SOLID &&
           m_pen.GetWidth() <= 1 && m_pen.GetColour().Alpha() == wxALPHA_OPAQUE && m_scaleX == 1.0 &&
           m_scaleY == 1.0;
}

// The points in device positions (in m_device).
const std::vector<wxRealPoint>& CanvasDCImpl::ToDevice(int n, const wxPoint points[], wxCoord xoffset,
                                                       wxCoord yoffset)
{
    m_device.clear();
    for (int i = 0; i < n; ++i)
        m_device.emplace_back(DevX(double(points[i].x) + xoffset), DevY(double(points[i].y) + yoffset));
    return m_device;
}

bool CanvasDCImpl::NearBox(wxCoord x, wxCoord y, wxCoord width, wxCoord height) const
{
    return Near(DevX(x), DevY(y)) && Near(DevX(double(x) + width), DevY(double(y) + height));
}

// Logical position of a device position inside the far box.
wxPoint CanvasDCImpl::ToLogical(const wxRealPoint& device) const
{
    return wxPoint(DeviceToLogicalX(std::lround(device.x)), DeviceToLogicalY(std::lround(device.y)));
}

// A line in device coordinates: inverted on the pixels, or drawn.
void CanvasDCImpl::DrawDeviceLine(double ax, double ay, double bx, double by)
{
    const bool whole = Near(ax, ay) && Near(bx, by);
    if (!whole && !ClipSegment(ax, ay, bx, by))
        return;
    if (m_logicalFunction == wxINVERT) {
        m_surface->InvertLine(std::lround(ax), std::lround(ay), std::lround(bx), std::lround(by), IsDotted(m_pen));
    } else {
        const wxPoint a = ToLogical({ax, ay}), b = ToLogical({bx, by});
        wxGCDCImpl::DoDrawLine(a.x, a.y, b.x, b.y);
    }
    Drawn();
}

void CanvasDCImpl::DrawDevicePolygon(const std::vector<wxRealPoint>& device, wxPolygonFillMode fillStyle)
{
    std::vector<wxPoint> logical;
    for (const wxRealPoint& p : ClipPolygon(device))
        logical.push_back(ToLogical(p));
    if (logical.size() >= 3)
        wxGCDCImpl::DoDrawPolygon((int)logical.size(), logical.data(), 0, 0, fillStyle);
    Drawn();
}

} // namespace platform
