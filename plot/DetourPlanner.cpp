#include "plot/DetourPlanner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "plot/RouteGeometry.h"
#include "plot/RouteStorage.h"

int waypointCount = 0;

namespace {

int ScanHeading(int ax, int ay, double h, int reach)
{
    const wxPoint end = OffsetPoint(ax, ay, h, reach);
    return ScanRay(ax, ay, end.x, end.y);
}

// A ray that reaches at least R further than expected, or is free.
bool IsEdge(int scan, int expected)
{
    return scan >= expected + clearRadius || scan == 1;
}

// The distance the next ray is expected to reach after a ray that did not.
int Expected(int scan)
{
    return scan + clearRadius + clearRadius / 2;
}

// The corridor of heading h between distances R and u from A.
int CorridorAt(int ax, int ay, double h, int u)
{
    const wxPoint near = OffsetPoint(ax, ay, h, clearRadius);
    const wxPoint far = OffsetPoint(ax, ay, h, u);
    return CheckCorridor(near.x, near.y, far.x, far.y);
}

// The angle at A between P and Q in degrees, NaN when A is at P or Q.
double AngleAt(int ax, int ay, const wxPoint& p, const wxPoint& q)
{
    const double ap = Distance(ax, ay, p.x, p.y), aq = Distance(ax, ay, q.x, q.y);
    if (ap == 0.0 || aq == 0.0)
        return std::numeric_limits<double>::quiet_NaN();
    const double pq = Distance(p.x, p.y, q.x, q.y);
    return ToDegrees(SafeAcos((ap * ap + aq * aq - pq * pq) / (2.0 * ap * aq)));
}

// Chooses between the clockwise waypoint wc and the counter-clockwise
// tangent point past T3 = P(A, hPrev, u), at the sweep's heading h.
void Decide(int ax, int ay, int bx, int by, int wc, double h, int u, double hPrev)
{
    const wxPoint x3 = OffsetPoint(ax, ay, h, u);
    const wxPoint t3 = OffsetPoint(ax, ay, hPrev, u);
    const wxPoint w = Waypoint(wc);
    const double viaW = PathLength(ax, ay, w, bx, by);
    if (wc == 1) {
        if (viaW > PathLength(ax, ay, x3, bx, by))
            TangentPointMinus(ax, ay, t3.x, t3.y, wc);
        return;
    }
    TangentPointMinus(ax, ay, t3.x, t3.y, wc);
    const wxPoint m = Waypoint(wc);
    StoreWaypoint(wc, w);
    // Angles toward the point before A: below 30 degrees the route turns back.
    const wxPoint before = Waypoint(wc - 2);
    const double alpha = AngleAt(ax, ay, w, before), beta = AngleAt(ax, ay, m, before);
    if ((beta > 30 && viaW > PathLength(ax, ay, t3, bx, by)) || (alpha < 30 && beta > alpha))
        TangentPointMinus(ax, ay, t3.x, t3.y, wc);
}

} // namespace

int NextWaypointIndex(int ax)
{
    return (ax == clickX[0] ? 0 : waypointCount) + 1;
}

int PlanSegment(int ax, int ay, int bx, int by)
{
    const int wc = NextWaypointIndex(ax);
    if (wc > lastWaypoint)
        return 0;
    waypointCount = wc;
    const double h0 = HeadingDeg(ax, ay, bx, by);
    const int m0 = static_cast<int>(h0);
    const int reach = static_cast<int>(std::min(Distance(ax, ay, bx, by) + clearRadius, 32767.0));
    int u = ScanRay(ax, ay, bx, by);
    if (u == 1)
        return SteerClear(ax, ay, bx, by, wc);

    // Clockwise: the first ray past the obstacle's edge.
    double hPrev = h0;
    bool found = false;
    wxPoint t;
    for (double h = h0; static_cast<int>(h) < m0 + 180; h += 1.0) {
        const int scan = ScanHeading(ax, ay, h, reach);
        if (h != h0 && IsEdge(scan, u)) {
            CorridorAt(ax, ay, h, u);
            t = OffsetPoint(ax, ay, hPrev, u);
            TangentPointPlus(ax, ay, t.x, t.y, wc);
            found = true;
            break;
        }
        hPrev = h;
        u = Expected(scan);
    }

    // Clockwise again: the first heading with a free corridor.
    if (found) {
        for (double h = h0; static_cast<int>(h) < m0 + 180; h += 1.0) {
            ScanHeading(ax, ay, h, reach);
            if (CorridorAt(ax, ay, h, u) == 2) {
                TangentPointPlus(ax, ay, t.x, t.y, wc);
                break;
            }
        }
    }

    // Counter-clockwise: past the edge, the first heading with a free corridor.
    bool pastEdge = false;
    for (double h = h0; static_cast<int>(h) > m0 - 180; h -= 1.0) {
        const int scan = ScanHeading(ax, ay, h, reach);
        if (h == h0) {
            u = scan;
            continue;
        }
        if (!pastEdge) {
            if (IsEdge(scan, u)) {
                pastEdge = true;
            } else {
                hPrev = h;
                u = Expected(scan);
            }
        }
        if (pastEdge && CorridorAt(ax, ay, h, u) == 2) {
            Decide(ax, ay, bx, by, wc, h, u, hPrev);
            return 1;
        }
    }
    return 1;
}
