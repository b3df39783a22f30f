#pragma once
// Helpers of the library's own drawing: rounding to pixels and the dotted,
// inverted outlines shown while dragging and resizing.
#include <wx/dc.h>
#include <cmath>
#include <vector>

namespace ogl {

inline wxCoord Round(double v) { return (wxCoord)std::floor(v + 0.5); }

// Inverts a closed (or open) polyline of logical points on dc with a dotted
// pen; drawing the same outline twice restores the canvas.
void InvertOutline(wxDC& dc, const std::vector<wxRealPoint>& points, bool closed = true);
void InvertBox(wxDC& dc, double x, double y, double w, double h);
void InvertEllipse(wxDC& dc, double x, double y, double w, double h);

// The canvas background used to erase (white).
const wxPen& BackgroundPen();
const wxBrush& BackgroundBrush();

} // namespace ogl
