#pragma once
// Helpers of the library's own drawing: rounding to pixels and the dotted,
// inverted outlines shown while dragging and resizing.
#include <wx/dc.h>
#include <cmath>
#include <vector>

namespace ogl {

// Positions from a file may lie anywhere (or be no number at all): beyond a
// billion pixels they are held at that distance, far off any canvas, so that
// the int they become and sums of a few of them stay in range.
inline wxCoord Round(double v)
{
    const double limit = 1e9;
    if (std::isnan(v))
        return 0;
    return (wxCoord)std::floor(std::fmax(-limit, std::fmin(limit, v)) + 0.5);
}

// Inverts a closed (or open) polyline of logical points on dc with a dotted
// pen; drawing the same outline twice restores the canvas.
void InvertOutline(wxDC& dc, const std::vector<wxRealPoint>& points, bool closed = true);
void InvertBox(wxDC& dc, double x, double y, double w, double h);
void InvertEllipse(wxDC& dc, double x, double y, double w, double h);

// The canvas background used to erase (white).
const wxPen& BackgroundPen();
const wxBrush& BackgroundBrush();

} // namespace ogl
