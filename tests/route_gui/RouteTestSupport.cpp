/*
 * Paints blue obstacle pixels into a canvas buffer, installs a clock that tests drive, feeds a
 * simulated Pointer click to the route step, and zeroes the route demonstration's globals.
 * TestClock installs its lambda when constructed and removes it when destroyed, so the clock must
 * outlive any code that reads the time during a test.
 */
#include "RouteTestSupport.h"

#include <algorithm>
#include <iterator>

#include <wx/window.h>

#include "TestColours.h"
#include "platform/Clock.h"
#include "plot/DrawingLayer.h"
#include "plot/RouteDemoStep.h"
#include "plot/DetourPlanner.h"
#include "plot/RouteStorage.h"

void PaintRect(platform::CanvasSurface& surface, int x0, int y0, int x1, int y1)
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            surface.SetPixel(x, y, blue);
}

void PaintDisc(platform::CanvasSurface& surface, int cx, int cy, int r)
{
    PaintRing(surface, cx, cy, 0, r);
}

void PaintRing(platform::CanvasSurface& surface, int cx, int cy, int r0, int r1)
{
    for (int y = cy - r1; y <= cy + r1; ++y)
        for (int x = cx - r1; x <= cx + r1; ++x) {
            const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            // The bounds on squared distance are inclusive, so r0 = 0 makes PaintDisc a filled
            // disc; with r1 = 2 it paints the 13 pixels where d2 <= 4.
            if (d2 >= r0 * r0 && d2 <= r1 * r1)
                surface.SetPixel(x, y, blue);
        }
}

TestClock::TestClock(long start, long stepMs) : now(start), step(stepMs)
{
    // Each read returns now and then advances it by step, so a clock started at 1000 with step 1
    // reads 1000, 1001, and so on. onRead runs before the value is taken, so any change it makes
    // to now shows in that read.
    platform::SetClockSource([this] {
        ++reads;
        if (onRead)
            onRead();
        const long value = now;
        now += step;
        return value;
    });
}

TestClock::~TestClock()
{
    // Installs an empty source so the lambda, which captures this, is not called after the clock
    // is gone.
    platform::SetClockSource({});
}

void PointerClick(wxWindow* canvas, TestClock& clock, int x, int y)
{
    // The clock and the mouse globals are updated before RouteDemoStep runs, so the step sees this
    // click's time and position.
    clock.now += 100;
    mouseX = x;
    mouseY = y;
    clickState = 1;
    platform::CanvasDC dc(canvas);
    // PrepareDC applies the canvas's scroll offset, if it has one, so the step draws in logical
    // coordinates.
    canvas->PrepareDC(dc);
    RouteDemoStep(x, y, dc);
}

void ResetRouteState()
{
    // Every array and counter is zeroed so that each test starts from the same state, whatever ran
    // before it.
    std::fill(std::begin(clickX), std::end(clickX), 0);
    std::fill(std::begin(clickY), std::end(clickY), 0);
    std::fill(std::begin(waypointX), std::end(waypointX), 0);
    std::fill(std::begin(waypointY), std::end(waypointY), 0);
    std::fill(std::begin(obstaclePoly), std::end(obstaclePoly), wxPoint(0, 0));
    std::fill(std::begin(trailEdge), std::end(trailEdge), 0);
    clickCount = pendingVertices = planPhaseCount = consumedClicks = lastPolygonClick = 0;
    demoStartTime = 0.0;
    demoCallCount = axesMouseX = axesMouseY = legCount = legIndex = waypointCount = 0;
}
