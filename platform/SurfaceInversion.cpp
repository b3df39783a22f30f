// Inversion on the canvas surface's pixels (the drawing back end ignores
// wxINVERT).
#include "platform/CanvasSurface.h"
#include "platform/SurfaceInternal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform {

bool detail::IsDotted(const wxPen& pen)
{
    if (!pen.IsOk())
        return false;
    switch (pen.GetStyle()) {
    case wxPENSTYLE_DOT:
    case wxPENSTYLE_LONG_DASH:
    case wxPENSTYLE_SHORT_DASH:
    case wxPENSTYLE_DOT_DASH:
        return true;
    default:
        return false;
    }
}

namespace {

// Calls visit(x, y) for every pixel of the line from (x1, y1) up to, not
// including, (x2, y2).
template <typename Visit>
void WalkLine(int x1, int y1, int x2, int y2, Visit visit)
{
    int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    int x = x1, y = y1;
    while (x != x2 || y != y2) {
        visit(x, y);
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x += sx; }
        if (e2 <= dx) { err += dx; y += sy; }
    }
}

} // namespace

void CanvasSurface::InvertPixel(int x, int y)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    Row(y)[x] ^= 0x00FFFFFFu;
    Changed();
    MarkDirty(wxRect(x, y, 1, 1));
}

void CanvasSurface::InvertLine(int x1, int y1, int x2, int y2, bool dotted)
{
    // Far ends are cut to the far box first: the walk stays short and its
    // sums stay inside the int range.
    if (!detail::Near(x1, y1) || !detail::Near(x2, y2)) {
        double ax = x1, ay = y1, bx = x2, by = y2;
        if (!detail::ClipSegment(ax, ay, bx, by))
            return;
        x1 = (int)std::lround(ax);
        y1 = (int)std::lround(ay);
        x2 = (int)std::lround(bx);
        y2 = (int)std::lround(by);
    }
    int n = 0;
    WalkLine(x1, y1, x2, y2, [&](int x, int y) {
        bool on = !dotted || (n & 2) == 0;
        ++n;
        if (on && x >= 0 && y >= 0 && x < m_width && y < m_height)
            Row(y)[x] ^= 0x00FFFFFFu;
    });
    Changed();
    MarkDirty(wxRect(wxPoint(std::min(x1, x2), std::min(y1, y2)),
                     wxPoint(std::max(x1, x2), std::max(y1, y2))));
}

// A canvas DC inverts the line's pixels itself (far ends clipped there).
void InvertLine(wxDC& dc, wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2)
{
    wxRasterOperationMode old = dc.GetLogicalFunction();
    dc.SetLogicalFunction(wxINVERT);
    dc.DrawLine(x1, y1, x2, y2);
    dc.SetLogicalFunction(old);
}

} // namespace platform
