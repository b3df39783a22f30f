// Clipping of far device coordinates to the box that the canvas surface
// draws in.
#include "platform/SurfaceInternal.h"

#include <algorithm>

namespace platform {
namespace detail {

// Liang-Barsky.
bool ClipSegment(double& ax, double& ay, double& bx, double& by)
{
    // The segment is a + t(b - a) for t in [0, 1]. Each of the four sides of the square from -kFar
    // to kFar narrows [t0, t1], and an empty range means the segment misses the square.
    double t0 = 0, t1 = 1;
    const double dx = bx - ax, dy = by - ay;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ax + kFar, kFar - ax, ay + kFar, kFar - ay};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this side: if it lies outside, nothing is visible; if
        // inside, this side sets no limit.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        // Where the segment enters across this side (p < 0), t0 rises; where it leaves, t1 falls.
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    // The new start is kept apart until b is updated, because b's formula still needs the old a.
    const double nax = ax + t0 * dx, nay = ay + t0 * dy;
    bx = ax + t1 * dx;
    by = ay + t1 * dy;
    ax = nax;
    ay = nay;
    return true;
}

// Sutherland-Hodgman, one edge of the box after the other.
std::vector<wxRealPoint> ClipPolygon(std::vector<wxRealPoint> poly)
{
    // Each pass clips against one side of the square. A polygon emptied by one side stays empty,
    // and the loop stops.
    for (int edge = 0; edge < 4 && !poly.empty(); ++edge) {
        auto inside = [edge](const wxRealPoint& p) {
            switch (edge) {
            case 0: return p.x >= -kFar;
            case 1: return p.x <= kFar;
            case 2: return p.y >= -kFar;
            default: return p.y <= kFar;
            }
        };
        auto cross = [edge](const wxRealPoint& a, const wxRealPoint& b) {
            const double bound = (edge == 0 || edge == 2) ? -kFar : kFar;
            // This is only called when prev and cur lie on opposite sides of the bound, so the
            // difference being divided by is not zero.
            const double t = (edge < 2) ? (bound - a.x) / (b.x - a.x) : (bound - a.y) / (b.y - a.y);
            return wxRealPoint(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y));
        };
        std::vector<wxRealPoint> out;
        for (size_t i = 0; i < poly.size(); ++i) {
            const wxRealPoint& cur = poly[i];
            // Each polygon edge runs from the previous vertex to the current one, and the first
            // vertex wraps to the last, so the polygon is treated as closed.
            const wxRealPoint& prev = poly[(i + poly.size() - 1) % poly.size()];
            // Inside to inside keeps cur; outside to inside adds the crossing, then cur; inside to
            // outside adds only the crossing; outside to outside adds nothing.
            if (inside(cur)) {
                if (!inside(prev))
                    out.push_back(cross(prev, cur));
                out.push_back(cur);
            } else if (inside(prev)) {
                out.push_back(cross(prev, cur));
            }
        }
        poly.swap(out);
    }
    return poly;
}

} // namespace detail
} // namespace platform
