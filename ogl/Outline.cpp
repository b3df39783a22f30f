/*
 * Draws drag feedback as dotted, inverted polylines, boxes and ellipses, and hands out the white
 * pen and brush used for erasing.
 */
#include "ogl/Outline.h"

#include "platform/CanvasSurface.h"

namespace ogl {

void InvertOutline(wxDC& dc, const std::vector<wxRealPoint>& points, bool closed)
{
    // Fewer than two points make no segment, so nothing is drawn.
    if (points.size() < 2)
        return;
    wxPen old = dc.GetPen();
    dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
    // A closed outline adds the segment from the last point back to the first through the modulo.
    size_t n = closed ? points.size() : points.size() - 1;
    for (size_t i = 0; i < n; ++i) {
        const wxRealPoint& a = points[i];
        const wxRealPoint& b = points[(i + 1) % points.size()];
        platform::InvertLine(dc, Round(a.x), Round(a.y), Round(b.x), Round(b.y));
    }
    dc.SetPen(old);
}

void InvertBox(wxDC& dc, double x, double y, double w, double h)
{
    double l = x - w / 2, t = y - h / 2, r = x + w / 2, b = y + h / 2;
    InvertOutline(dc, {{l, t}, {r, t}, {r, b}, {l, b}});
}

void InvertEllipse(wxDC& dc, double x, double y, double w, double h)
{
    std::vector<wxRealPoint> points;
    // The ellipse is drawn as a 36-sided polygon, one vertex every 10 degrees.
    const int steps = 36;
    for (int i = 0; i < steps; ++i) {
        double a = 2 * M_PI * i / steps;
        points.emplace_back(x + w / 2 * std::cos(a), y + h / 2 * std::sin(a));
    }
    InvertOutline(dc, points);
}

const wxPen& BackgroundPen()
{
    // Made once and never freed, so the returned reference stays valid until exit.
    static const wxPen* pen = new wxPen(*wxWHITE, 1, wxPENSTYLE_SOLID);
    return *pen;
}

const wxBrush& BackgroundBrush()
{
    static const wxBrush* brush = new wxBrush(*wxWHITE, wxBRUSHSTYLE_SOLID);
    return *brush;
}

} // namespace ogl
