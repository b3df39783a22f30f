/*
 * Finds detour waypoints by scanning straight lines across curDC's pixels for the obstacle blue.
 * ScanRay walks unit steps and gives the distance to the first blue pixel. CheckCorridor runs two
 * such scans beside A-B, and SteerClear uses both to keep B or to turn the heading one degree at a
 * time until a corridor is free. Waypoints go into waypointX/waypointY through StoreWaypoint,
 * which ignores indices outside the lists. Since scans draw each free pixel they pass, planning
 * also paints the examined lines.
 */
#include "plot/RouteGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/PixelAccess.h"
#include "plot/DrawingLayer.h"
#include "plot/RouteStorage.h"

namespace {

constexpr double pi = 3.141592653589793;
constexpr long obstacleRgb = 0x0000FF;
// Turning and sweeping stop after one full turn of one-degree steps.
constexpr int fullTurn = 360;

double Radians(double degrees)
{
    return 2.0 * pi * degrees / 360.0;
}

int TruncatedLength(double length)
{
    // Capping at 32767 keeps the int conversion in range for very long distances.
    return static_cast<int>(std::min(length, 32767.0));
}

// A zero divisor of the angle computations.
double NonZeroDivisor(double value)
{
    return value == 0.0 ? 0.0001 : value;
}

// Unit steps from the truncated A toward the truncated B.
struct Ray {
    Ray(double ax, double ay, double bx, double by)
    {
        // Truncation toward zero, as in ScanRay's pixel positions: e.g. 3.9 gives 3 and -0.5 gives
        // 0.
        const int xa = static_cast<int>(ax), ya = static_cast<int>(ay);
        const int xb = static_cast<int>(bx), yb = static_cast<int>(by);
        const double dx = static_cast<double>(xb) - xa, dy = static_cast<double>(yb) - ya;
        length = std::sqrt(dx * dx + dy * dy);
        const double g = std::atan2(dy, dx == 0.0 ? 1e-7 : dx);
        stepX = std::cos(g);
        stepY = std::sin(g);
        x = xa;
        y = ya;
    }
    void Advance()
    {
        x += stepX;
        y += stepY;
    }
    double length, stepX, stepY, x, y;
};

void TangentPoint(int ax, int ay, int cx, int cy, int idx, double side)
{
    const int d = TruncatedLength(Distance(ax, ay, cx, cy));
    const double r = clearRadius + 7;
    // t is the tangent length sqrt(d² - r²); fabs keeps it real when A lies inside the circle.
    // E.g. clearRadius 20: r = 27, d = 45 gives t = 36 and s = asin(0.75), about 48.6 degrees.
    const double t = std::sqrt(std::fabs(static_cast<double>(d) * d - r * r));
    const double h = HeadingDeg(ax, ay, cx, cy);
    const double s = ToDegrees(SafeAsin(r / NonZeroDivisor(t)));
    const wxPoint w = TruncatedPoint(ax, ay, h + side * s, t);
    StoreWaypoint(idx, w);
    ScanRay(ax, ay, w.x, w.y);
}

// Turns from h0 in one-degree steps while the corridor keeps the code q of
// the line A-B: a free corridor stores its point (1); another code gives q
// back with nothing stored; a full turn without either stores B (0).
int Turn(int ax, int ay, int bx, int by, int idx, double h0, double step, int q)
{
    double h = h0;
    for (int k = 0; k < fullTurn; ++k) {
        h += step;
        // Each probe ends at 2 * clearRadius along the new heading.
        const wxPoint t = OffsetPoint(ax, ay, h, 2 * clearRadius);
        const int code = CheckCorridor(ax, ay, t.x, t.y);
        if (code == 2) {
            StoreWaypoint(idx, t);
            return 1;
        }
        if (code != q)
            return q;
    }
    StoreWaypoint(idx, wxPoint(bx, by));
    return 0;
}

// Sweeps from h0 in one-degree steps until the corridor to the point at
// distance `reach` is free, keeping the last hit distance over 1 of the
// rays scanned on the way (1 if none); false after a full turn.
bool SweepToFreeCorridor(int ax, int ay, int bx, int by, double h0, int reach, double step,
                         double& h, int& hit)
{
    hit = 1;
    h = h0;
    // The first scan goes toward B itself; later ones go to the point at `reach` on each new
    // heading.
    wxPoint t(bx, by);
    for (int k = 0; k < fullTurn; ++k) {
        const int scan = ScanRay(ax, ay, t.x, t.y);
        // Free scans (1) do not reset hit, so it keeps the last obstacle distance seen.
        if (scan > 1)
            hit = scan;
        h += step;
        t = OffsetPoint(ax, ay, h, reach);
        if (CheckCorridor(ax, ay, t.x, t.y) == 2)
            return true;
    }
    return false;
}

} // namespace

double ToDegrees(double radians)
{
    return radians * 360.0 / (2.0 * pi);
}

double PathLength(int ax, int ay, const wxPoint& via, int bx, int by)
{
    return Distance(ax, ay, via.x, via.y) + Distance(via.x, via.y, bx, by);
}

double HeadingDeg(double ax, double ay, double bx, double by)
{
    // u grows upward because window y grows down. E.g. B 10 right of A gives a = 0 and heading
    // 360; B 10 below A gives a = 270 and heading 90.
    const double u = ay - by, r = bx - ax;
    double a;
    if (r >= 0 && u >= 0)
        a = ToDegrees(std::atan(u / NonZeroDivisor(r)));
    else if (r < 0 && u >= 0)
        a = 90 + ToDegrees(std::atan(-r / NonZeroDivisor(u)));
    else if (r < 0)
        a = 180 + ToDegrees(std::atan(u / r));
    else
        a = 270 + ToDegrees(std::atan(r / -u));
    return 360 - a;
}

int ScanRay(double ax, double ay, double bx, double by)
{
    Ray ray(ax, ay, bx, by);
    platform::PixelAccess pixels(*curDC);
    // The scan runs clearRadius pixels past B, so an obstacle just beyond the end point still
    // counts.
    const double limit = ray.length + clearRadius;
    for (int k = 1; k <= limit; ++k) {
        ray.Advance();
        const int x = static_cast<int>(ray.x), y = static_cast<int>(ray.y);
        if (pixels.Read(x, y) == obstacleRgb) {
            const int d = TruncatedLength(Distance(ax, ay, ray.x, ray.y));
            // A hit at distance 1 would read as 1, the free result, so it is given as 2.
            return d == 1 ? 2 : d;
        }
        pixels.DrawPoint(x, y);
    }
    return 1;
}

wxPoint OffsetPoint(int ax, int ay, double h, double r)
{
    // The two differ only in rounding: A = 10 and offset -2.5 give 8 here but int(7.5) = 7 in
    // TruncatedPoint.
    return wxPoint(ax + static_cast<int>(r * std::cos(Radians(h))),
                   ay + static_cast<int>(r * std::sin(Radians(h))));
}

wxPoint TruncatedPoint(double ax, double ay, double h, double r)
{
    return wxPoint(static_cast<int>(ax + r * std::cos(Radians(h))),
                   static_cast<int>(ay + r * std::sin(Radians(h))));
}

void StoreWaypoint(int idx, const wxPoint& point)
{
    if (idx < 0 || idx > lastWaypoint)
        return;
    waypointX[idx] = point.x;
    waypointY[idx] = point.y;
}

wxPoint Waypoint(int idx)
{
    // An index outside the lists reads as (0, 0).
    if (idx < 0 || idx > lastWaypoint)
        return wxPoint(0, 0);
    return wxPoint(waypointX[idx], waypointY[idx]);
}

void TangentPointMinus(int ax, int ay, int cx, int cy, int idx)
{
    TangentPoint(ax, ay, cx, cy, idx, -1.0);
}

void TangentPointPlus(int ax, int ay, int cx, int cy, int idx)
{
    TangentPoint(ax, ay, cx, cy, idx, 1.0);
}

int CheckCorridor(double ax, double ay, double bx, double by)
{
    const double r = clearRadius;
    const int d = TruncatedLength(Distance(ax, ay, bx, by));
    const double t = std::sqrt(std::fabs(static_cast<double>(d) * d - r * r));
    const double h = HeadingDeg(ax, ay, bx, by);
    const double s = ToDegrees(SafeAsin(r / NonZeroDivisor(t)));
    // p lies r to the right of A-B; e shifts the lines sideways.
    const wxPoint p = TruncatedPoint(ax, ay, h + s, t);
    const double ex = bx - p.x, ey = by - p.y;
    const bool rightFree = ScanRay(static_cast<int>(ax - ex), static_cast<int>(ay - ey), p.x, p.y) == 1;
    const bool leftFree = ScanRay(static_cast<int>(ax + ex), static_cast<int>(ay + ey),
                                  static_cast<int>(bx + ex), static_cast<int>(by + ey)) == 1;
    // 2 both free, 1 left only, 0 right only, 3 both blocked.
    if (rightFree && leftFree)
        return 2;
    if (leftFree)
        return 1;
    return rightFree ? 0 : 3;
}

int SteerClear(int ax, int ay, int bx, int by, int idx)
{
    const double h0 = HeadingDeg(ax, ay, bx, by);
    const int reach = TruncatedLength(Distance(ax, ay, bx, by) + clearRadius);
    const int line = ScanRay(ax, ay, bx, by);
    // A blocked line gives its hit distance less one, e.g. 30 gives 29 and 2 gives 1.
    if (line != 1)
        return line - 1;
    CheckCorridor(ax, ay, bx, by);
    // Only the right side free turns clockwise (+1) while that stays so; only the left side free
    // turns counter-clockwise.
    switch (CheckCorridor(ax, ay, bx, by)) {
    case 2:
        StoreWaypoint(idx, wxPoint(bx, by));
        return 0;
    case 0:
        return Turn(ax, ay, bx, by, idx, h0, 1.0, 0);
    case 1:
        return Turn(ax, ay, bx, by, idx, h0, -1.0, 1);
    default:
        break;
    }
    double h1, h2;
    int hit1, hit2;
    // The clockwise sweep places w1 along the first free heading, at the last obstacle distance
    // met on the way.
    if (!SweepToFreeCorridor(ax, ay, bx, by, h0, reach, 1.0, h1, hit1)) {
        StoreWaypoint(idx, wxPoint(bx, by));
        return 0;
    }
    const wxPoint w1 = OffsetPoint(ax, ay, h1, hit1);
    StoreWaypoint(idx, w1);
    const int length1 = static_cast<int>(PathLength(ax, ay, w1, bx, by));
    // w1 stays stored unless the counter-clockwise detour through w2 is shorter.
    if (!SweepToFreeCorridor(ax, ay, bx, by, h0, reach, -1.0, h2, hit2)) {
        StoreWaypoint(idx, wxPoint(bx, by));
        return 0;
    }
    const wxPoint w2 = OffsetPoint(ax, ay, h2, hit2);
    if (length1 > PathLength(ax, ay, w2, bx, by))
        StoreWaypoint(idx, OffsetPoint(ax, ay, h2, hit2 + clearRadius));
    return 1;
}

int DrawRayRed(int, double ax, double ay, double bx, double by)
{
    curDC->SetPen(*wxRED_PEN);
    Ray ray(ax, ay, bx, by);
    platform::PixelAccess pixels(*curDC);
    // Unlike ScanRay it stops at B, without the clearRadius extension, and reads no pixels.
    for (int k = 1; k <= ray.length; ++k) {
        ray.Advance();
        pixels.DrawPoint(static_cast<int>(ray.x), static_cast<int>(ray.y));
    }
    return 1;
}

double Distance(double ax, double ay, double bx, double by)
{
    const double dx = bx - ax, dy = by - ay;
    return std::sqrt(dx * dx + dy * dy);
}

double FoldAngle(double a)
{
    // E.g. 270 folds to 90; 180 gives 180.
    return a >= 180 ? 360 - a : a;
}

void CopyInts(int n, int* dst, const int* src)
{
    for (int i = 0; i <= n + 1; ++i)
        dst[i] = src[i];
}

void DoNothing()
{
}

double NonZeroSigned(double a, double b)
{
    if (b != 0.0)
        return b;
    // E.g. a = -3, b = 0 gives -0.0001.
    return a > 0 ? 0.0001 : -0.0001;
}

double SafeAsin(double x)
{
    // Clamping keeps ratios such as r / t above 1 within asin's domain, giving 90 degrees instead
    // of NaN.
    return std::asin(x > 1.0 ? 1.0 : (x < -1.0 ? -1.0 : x));
}

double SafeAcos(double x)
{
    return std::acos(x > 1.0 ? 1.0 : (x < -1.0 ? -1.0 : x));
}
