#pragma once
// Shared by the files of the canvas surface (not for other code).
#include <cairo.h>
#include <wx/pen.h>

#include <wx/geometry.h>

#include <map>
#include <memory>
#include <vector>

class wxWindow;

namespace platform {

class CanvasSurface;

namespace detail {

// The buffer's pixels live in the cairo image surface of the wxGTK bitmap.
inline cairo_surface_t* AsSurface(void* surface)
{
    return static_cast<cairo_surface_t*>(surface);
}

// Every window's surface.
std::map<const wxWindow*, std::unique_ptr<CanvasSurface>>& Surfaces();

// Dotted and dashed pens invert two pixels on, two off.
bool IsDotted(const wxPen& pen);

// Device coordinates the drawing back end holds exactly (cairo keeps 24.8
// fixed point): drawing is clipped to the box of this half-width around the
// origin, so far coordinates stay off the buffer and never overflow.
constexpr double kFar = 1 << 20;

inline bool Near(double x, double y)
{
    return x > -kFar && x < kFar && y > -kFar && y < kFar;
}

// Cuts the segment from a to b to the part inside the box; false when
// nothing is left.
bool ClipSegment(double& ax, double& ay, double& bx, double& by);
// Cuts the polygon to the box (its outline may run along the box's edges).
std::vector<wxRealPoint> ClipPolygon(std::vector<wxRealPoint> polygon);

} // namespace detail
} // namespace platform
