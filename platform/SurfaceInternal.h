#pragma once
// Shared by the files of the canvas surface (not for other code).
#include <cairo.h>
#include <wx/pen.h>

#include <map>
#include <memory>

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

} // namespace detail
} // namespace platform
