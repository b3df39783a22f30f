/*
 * Moves the route demonstration's runner along one leg, paced by the wall clock, and redraws the
 * axes after every step. AnimateLeg turns both window points into centred coordinates and advances
 * one unit per step along the leg's direction. At each step, RunnerPoint gives two corners of the
 * runner's triangle. From the second step on, the previous edge is drawn green, and the kept
 * trailEdge is drawn black. The previous edge then replaces trailEdge when its second end lies
 * below the window's top row. trailEdge is shared storage, so successive legs continue one trail.
 */
#include "plot/RouteRunner.h"

#include <cmath>
#include <thread>

#include "platform/Clock.h"
#include "platform/PixelAccess.h"
#include "plot/DrawingLayer.h"
#include "plot/RouteStorage.h"

namespace {

// A point of the runner's frame (a forward, b to the left) around the centre
// (cx, cy) in centred coordinates, as a window pixel.
wxPoint RunnerPoint(double cx, double cy, float co, float si, double a, double b)
{
    // Rotates the frame offset (a, b) by the leg's angle, then flips y into window rows; for
    // example, co = 1, si = 0, a = -rho gives window (W/2 - rho, H/2) at the centre.
    const double x = cx + a * co - b * si;
    const double y = cy + a * si + b * co;
    return wxPoint(canvasWidth / 2 + static_cast<int>(x), canvasHeight / 2 - static_cast<int>(y));
}

} // namespace

double DemoSeconds()
{
    return platform::ClockMilliseconds() / 1000.0;
}

void DrawRouteAxes()
{
    const int w = canvasWidth, h = canvasHeight;
    DL5::setcolor(DL5_YELLOW);
    DrawLineAt(10, h / 2, w - 10, h / 2, *wxBLACK_PEN);
    DrawLineAt(w / 2, 50, w / 2, h - 20, *wxBLACK_PEN);
}

void AnimateLeg(const wxPoint& from, const wxPoint& to)
{
    const double sx = from.x - canvasWidth / 2, sy = canvasHeight / 2 - from.y;
    const double dx = (to.x - canvasWidth / 2) - sx, dy = (canvasHeight / 2 - to.y) - sy;
    const double length = std::sqrt(dx * dx + dy * dy);
    // A zero-length leg gives phi = 0 and steps = 0, so the loop never runs.
    const double phi = std::atan2(dy, dx == 0.0 ? 1e-7 : dx);
    const double stepX = std::cos(phi), stepY = std::sin(phi);
    const float co = static_cast<float>(stepX), si = static_cast<float>(stepY);
    // The drawn edge of the runner's triangle, rho from its centre.
    const double rho = clearRadius - 3;
    double cx = sx, cy = sy;
    wxPoint edge[2];
    // A leg from centred (0, 0) to (3, 4) has length 5, so it takes five unit steps.
    const double steps = std::floor(length);
    const double start = DemoSeconds();
    for (int i = 0; i < steps;) {
        // Step i starts only once 0.03 * i seconds have passed since the leg began; the thread
        // yields while waiting.
        while (DemoSeconds() - start <= 0.03 * i)
            std::this_thread::yield();
        ++i;
        // edge holds the previous step's corners only from the second step on.
        if (i >= 2) {
            DL5::setcolor(DL5_GREEN);
            DrawLineAt(edge[0].x, edge[0].y, edge[1].x, edge[1].y, *wxBLACK_PEN);
            DL5::setcolor(DL5_BLACK);
            DrawLineAt(trailEdge[0], trailEdge[1], trailEdge[2], trailEdge[3], *wxBLACK_PEN);
            if (edge[1].y > 0) {
                trailEdge[0] = edge[0].x;
                trailEdge[1] = edge[0].y;
                trailEdge[2] = edge[1].x;
                trailEdge[3] = edge[1].y;
            }
        }
        cx += stepX;
        cy += stepY;
        edge[0] = RunnerPoint(cx, cy, co, si, -rho, 0);
        edge[1] = RunnerPoint(cx, cy, co, si, rho / 2, -rho * std::sqrt(3.0) / 2);
        DrawRouteAxes();
        platform::PresentDrawing(*curDC);
    }
}
