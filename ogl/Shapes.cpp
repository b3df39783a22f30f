/*
 * Implements the rectangle, ellipse, circle and polygon shapes. Each keeps its own size, draws
 * centred on the shape's position, and answers bounding-box, perimeter-point and hit queries. A
 * polygon keeps two lists of points relative to its position: the originals given to Create and a
 * working copy that SetSize rescales. Because every resize scales from the originals, repeated
 * resizes do not build up rounding error. Ellipses and polygons override the outline hook, so
 * drags show their own form.
 */
#include "ogl/Shapes.h"

#include "ogl/Outline.h"

#include <algorithm>
#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(wxRectangleShape, wxShape);
wxIMPLEMENT_DYNAMIC_CLASS(wxEllipseShape, wxShape);
// The circle's class info names the ellipse as its base, matching its C++ base class.
wxIMPLEMENT_DYNAMIC_CLASS(wxCircleShape, wxEllipseShape);
wxIMPLEMENT_DYNAMIC_CLASS(wxPolygonShape, wxShape);

using ogl::Round;

namespace {

// Setting a pen or brush on a drawing context is not cheap: only changes.
void UsePenAndBrush(wxDC& dc, const wxPen* pen, const wxBrush* brush)
{
    // A null pen or brush leaves the dc's current one in place.
    if (pen && !pen->IsSameAs(dc.GetPen()))
        dc.SetPen(*pen);
    if (brush && !brush->IsSameAs(dc.GetBrush()))
        dc.SetBrush(*brush);
}

} // namespace

// Rectangle.

wxRectangleShape::wxRectangleShape(double w, double h) : m_width(w), m_height(h)
{
}

void wxRectangleShape::GetBoundingBoxMin(double* w, double* h)
{
    *w = m_width;
    *h = m_height;
}

// Rectangles use the base perimeter-point calculation unchanged.
bool wxRectangleShape::GetPerimeterPoint(double x1, double y1, double x2, double y2, double* x3, double* y3)
{
    return wxShape::GetPerimeterPoint(x1, y1, x2, y2, x3, y3);
}

// A negative radius is a fraction of the shorter side: -0.1 on a 100x40 rectangle gives 4. A
// positive radius is used as given.
double wxRectangleShape::GetDrawnCornerRadius() const
{
    if (m_cornerRadius < 0)
        return -m_cornerRadius * std::min(m_width, m_height);
    return m_cornerRadius;
}

void wxRectangleShape::OnDraw(wxDC& dc)
{
    UsePenAndBrush(dc, m_pen, m_brush);
    // The rectangle is drawn from its top-left corner, worked out from the centre and rounded to
    // device units.
    wxCoord x = Round(m_xpos - m_width / 2), y = Round(m_ypos - m_height / 2);
    double radius = GetDrawnCornerRadius();
    if (radius != 0)
        dc.DrawRoundedRectangle(x, y, Round(m_width), Round(m_height), radius);
    else
        dc.DrawRectangle(x, y, Round(m_width), Round(m_height));
}

// The third argument is not read; only the width and height change.
void wxRectangleShape::SetSize(double x, double y, bool)
{
    m_width = x;
    m_height = y;
}

// Ellipse and circle.

wxEllipseShape::wxEllipseShape(double w, double h) : m_width(w), m_height(h)
{
}

void wxEllipseShape::GetBoundingBoxMin(double* w, double* h)
{
    *w = m_width;
    *h = m_height;
}

// Only the outside point is used. Its direction from the centre is scaled onto the ellipse. For
// example, with a = 50, b = 25 and a point 100 to the right, t is 0.5 and the result is 50 to the
// right. A point at the centre, or a flat ellipse, gives the centre.
bool wxEllipseShape::GetPerimeterPoint(double, double, double x2, double y2, double* x3, double* y3)
{
    double dx = x2 - m_xpos, dy = y2 - m_ypos;
    double a = m_width / 2, b = m_height / 2;
    if ((dx == 0 && dy == 0) || a <= 0 || b <= 0) {
        *x3 = m_xpos;
        *y3 = m_ypos;
        return true;
    }
    double t = 1.0 / std::sqrt((dx / a) * (dx / a) + (dy / b) * (dy / b));
    *x3 = m_xpos + dx * t;
    *y3 = m_ypos + dy * t;
    return true;
}

bool wxEllipseShape::HitTest(double x, double y, int* attachment, double* distance)
{
    // Inside the ellipse grown by the mousing allowance.
    double a = std::max(m_width, 4.0) / 2 + 2, b = std::max(m_height, 4.0) / 2 + 2;
    double dx = x - m_xpos, dy = y - m_ypos;
    if ((dx / a) * (dx / a) + (dy / b) * (dy / b) > 1.0)
        return false;
    // The ellipse test only rejects points outside it; the base test decides the final result and
    // fills in the attachment and distance.
    return wxShape::HitTest(x, y, attachment, distance);
}

void wxEllipseShape::OnDraw(wxDC& dc)
{
    UsePenAndBrush(dc, m_pen, m_brush);
    dc.DrawEllipse(Round(m_xpos - m_width / 2), Round(m_ypos - m_height / 2), Round(m_width), Round(m_height));
}

void wxEllipseShape::SetSize(double x, double y, bool)
{
    m_width = x;
    m_height = y;
}

void wxEllipseShape::DrawOutlineShape(wxDC& dc, double x, double y, double w, double h)
{
    ogl::InvertEllipse(dc, x, y, w, h);
}

wxCircleShape::wxCircleShape(double diameter) : wxEllipseShape(diameter, diameter)
{
    // Keeping the aspect ratio makes a resize by a handle keep the circle round.
    SetMaintainAspectRatio(true);
}

bool wxCircleShape::GetPerimeterPoint(double x1, double y1, double x2, double y2, double* x3, double* y3)
{
    return wxEllipseShape::GetPerimeterPoint(x1, y1, x2, y2, x3, y3);
}

// Polygon.

wxPolygonShape::wxPolygonShape() = default;

wxPolygonShape::~wxPolygonShape()
{
    ClearPoints();
}

void wxPolygonShape::ClearPoints()
{
    // Both lists are owned, with their points stored cast to wxObject pointers, so each point and
    // each list is deleted here.
    for (wxList* list : {m_points, m_originalPoints}) {
        if (!list)
            continue;
        for (wxList::compatibility_iterator node = list->GetFirst(); node; node = node->GetNext())
            delete reinterpret_cast<wxRealPoint*>(node->GetData());
        delete list;
    }
    m_points = m_originalPoints = nullptr;
}

// The list passed in becomes owned as the originals and must not be null. The working list gets
// copies of its points.
void wxPolygonShape::Create(wxList* points)
{
    ClearPoints();
    m_originalPoints = points;
    m_points = new wxList;
    for (wxList::compatibility_iterator node = points->GetFirst(); node; node = node->GetNext()) {
        auto* p = reinterpret_cast<wxRealPoint*>(node->GetData());
        m_points->Append(reinterpret_cast<wxObject*>(new wxRealPoint(p->x, p->y)));
    }
    CalculateBoundingBox();
    // The starting size is kept as the basis that SetSize scales from.
    m_originalWidth = m_boundWidth;
    m_originalHeight = m_boundHeight;
}

void wxPolygonShape::CalculateBoundingBox()
{
    double left, top, right, bottom;
    GetExtent(&left, &top, &right, &bottom);
    m_boundWidth = right - left;
    m_boundHeight = bottom - top;
}

// The extent is taken over the working points, relative to the position. With no points, all four
// values are 0.
void wxPolygonShape::GetExtent(double* left, double* top, double* right, double* bottom)
{
    *left = *top = *right = *bottom = 0;
    if (!m_points || m_points->IsEmpty())
        return;
    bool first = true;
    for (wxList::compatibility_iterator node = m_points->GetFirst(); node; node = node->GetNext()) {
        auto* p = reinterpret_cast<wxRealPoint*>(node->GetData());
        if (first || p->x < *left) *left = p->x;
        if (first || p->x > *right) *right = p->x;
        if (first || p->y < *top) *top = p->y;
        if (first || p->y > *bottom) *bottom = p->y;
        first = false;
    }
}

void wxPolygonShape::GetBoundingBoxMin(double* w, double* h)
{
    *w = m_boundWidth;
    *h = m_boundHeight;
}

namespace {

// These are absolute copies; the stored points are not changed.
std::vector<wxRealPoint> Absolute(wxList* points, double x, double y)
{
    std::vector<wxRealPoint> result;
    if (!points)
        return result;
    for (wxList::compatibility_iterator node = points->GetFirst(); node; node = node->GetNext()) {
        auto* p = reinterpret_cast<wxRealPoint*>(node->GetData());
        result.emplace_back(p->x + x, p->y + y);
    }
    return result;
}

// The projection onto the segment is clamped to the segment's ends. A segment of zero length
// measures the distance to a.
double SegmentDistance(const wxRealPoint& a, const wxRealPoint& b, double x, double y)
{
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / len2 : 0;
    t = std::max(0.0, std::min(1.0, t));
    return std::hypot(a.x + t * dx - x, a.y + t * dy - y);
}

bool Inside(const std::vector<wxRealPoint>& poly, double x, double y)
{
    bool inside = false;
    // This is an even-odd ray test: each edge that straddles y to the right of x flips the result.
    // j starts at the last vertex, so the closing edge is included.
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        if (((poly[i].y > y) != (poly[j].y > y)) &&
            (x < (poly[j].x - poly[i].x) * (y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x))
            inside = !inside;
    }
    return inside;
}

} // namespace

// The line from the centre towards (x2, y2) is intersected with each edge. t runs from 0 at the
// centre to 1 at the outside point, and u along the edge. Parallel edges are skipped. Of the
// crossings with t and u in [0, 1], the one with the largest t is kept. For example, with a square
// of half-side 10 and the point (20, 0), the crossing at t = 0.5 gives (10, 0). With no crossing
// the centre is returned.
bool wxPolygonShape::GetPerimeterPoint(double, double, double x2, double y2, double* x3, double* y3)
{
    // The crossing of the outline by the segment from the centre to the
    // outside point that lies nearest to that point.
    std::vector<wxRealPoint> poly = Absolute(m_points, m_xpos, m_ypos);
    *x3 = m_xpos;
    *y3 = m_ypos;
    double best = -1;
    for (size_t i = 0; i < poly.size(); ++i) {
        const wxRealPoint& a = poly[i];
        const wxRealPoint& b = poly[(i + 1) % poly.size()];
        double rx = x2 - m_xpos, ry = y2 - m_ypos, sx = b.x - a.x, sy = b.y - a.y;
        double denom = rx * sy - ry * sx;
        if (denom == 0)
            continue;
        double t = ((a.x - m_xpos) * sy - (a.y - m_ypos) * sx) / denom;
        double u = ((a.x - m_xpos) * ry - (a.y - m_ypos) * rx) / denom;
        if (t < 0 || t > 1 || u < 0 || u > 1)
            continue;
        if (t > best) {
            best = t;
            *x3 = m_xpos + t * rx;
            *y3 = m_ypos + t * ry;
        }
    }
    return true;
}

bool wxPolygonShape::HitTest(double x, double y, int* attachment, double* distance)
{
    std::vector<wxRealPoint> poly = Absolute(m_points, m_xpos, m_ypos);
    // A polygon with fewer than two points is never hit.
    if (poly.size() < 2)
        return false;
    bool hit = Inside(poly, x, y);
    // A point outside the polygon but within 4 units of any edge, the closing edge included, still
    // counts as a hit.
    for (size_t i = 0; !hit && i < poly.size(); ++i)
        hit = SegmentDistance(poly[i], poly[(i + 1) % poly.size()], x, y) <= 4.0;
    if (!hit)
        return false;
    *attachment = 0;
    *distance = 999999.0;
    // The attachment chosen is the one nearest the point. If no attachment position is available,
    // attachment stays 0 and distance stays 999999.
    int n = GetNumberOfAttachments();
    for (int i = 0; i < n; ++i) {
        double xp, yp;
        if (GetAttachmentPosition(i, &xp, &yp)) {
            double l = std::hypot(xp - x, yp - y);
            if (l < *distance) {
                *distance = l;
                *attachment = i;
            }
        }
    }
    return true;
}

void wxPolygonShape::OnDraw(wxDC& dc)
{
    std::vector<wxRealPoint> poly = Absolute(m_points, m_xpos, m_ypos);
    // A polygon with fewer than two points draws nothing.
    if (poly.size() < 2)
        return;
    std::vector<wxPoint> points;
    for (const wxRealPoint& p : poly)
        points.emplace_back(Round(p.x), Round(p.y));
    UsePenAndBrush(dc, m_pen, m_brush);
    dc.DrawPolygon((int)points.size(), points.data());
}

void wxPolygonShape::SetSize(double newWidth, double newHeight, bool)
{
    if (!m_points || !m_originalPoints)
        return;
    // Scales are taken from the original size and made positive, so a negative size does not
    // mirror the points. A zero original dimension keeps a scale of 1 on that axis.
    double xScale = m_originalWidth != 0 ? std::fabs(newWidth / m_originalWidth) : 1.0;
    double yScale = m_originalHeight != 0 ? std::fabs(newHeight / m_originalHeight) : 1.0;
    wxList::compatibility_iterator node = m_points->GetFirst();
    wxList::compatibility_iterator original = m_originalPoints->GetFirst();
    // Each point is rewritten from its original, pair by pair, stopping at the end of the shorter
    // list.
    for (; node && original; node = node->GetNext(), original = original->GetNext()) {
        auto* p = reinterpret_cast<wxRealPoint*>(node->GetData());
        auto* o = reinterpret_cast<wxRealPoint*>(original->GetData());
        p->x = o->x * xScale;
        p->y = o->y * yScale;
    }
    m_boundWidth = std::fabs(newWidth);
    m_boundHeight = std::fabs(newHeight);
}

// The outline uses the current working points at (x, y); w and h are not read.
void wxPolygonShape::DrawOutlineShape(wxDC& dc, double x, double y, double, double)
{
    ogl::InvertOutline(dc, Absolute(m_points, x, y));
}
