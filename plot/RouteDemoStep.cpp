/*
 * Runs the route demo one call at a time, keeping all progress in the shared route globals between
 * calls. A pointer click is appended to clickX/clickY, and from the second click on it also counts
 * as a pending vertex. A right click, or the first call after the goal click, runs a planning
 * phase. That phase either consumes the pending vertices, filling a blue obstacle polygon when
 * there are at least two, or, with none pending, plans legs from click 0 to click 1 and animates
 * each one. curDC points at the given context only while a step runs.
 */
#include "plot/RouteDemoStep.h"

#include <algorithm>
#include <iterator>

#include <wx/brush.h>
#include <wx/dc.h>

#include "plot/DetourPlanner.h"
#include "plot/DrawingLayer.h"
#include "plot/RouteGeometry.h"
#include "plot/RouteRunner.h"
#include "plot/RouteStorage.h"

namespace {

void RecordClick()
{
    // The lists are full: the click is ignored.
    if (clickCount >= static_cast<int>(std::size(clickX)))
        return;
    DrawPointAt(mouseX, mouseY);
    curDC->SetBrush(*wxBLUE_BRUSH);
    clickX[clickCount] = mouseX;
    clickY[clickCount] = mouseY;
    ++clickCount;
    // The goal click counts too: the automatic phase right after it consumes that single vertex
    // without drawing a polygon.
    if (clickCount >= 2)
        ++pendingVertices;
}

// Fills the obstacle of the pending vertices in blue.
void CloseObstacle(int pending)
{
    const int capacity = static_cast<int>(std::size(obstaclePoly));
    // Copies the clicks from lastPolygonClick + 2 through consumedClicks, at most 50 of them, then
    // marks them used.
    if (consumedClicks - 1 > lastPolygonClick) {
        const int first = lastPolygonClick + 2;
        const int count = std::min(consumedClicks - first + 1, capacity);
        for (int i = 0; i < count; ++i)
            obstaclePoly[i] = wxPoint(clickX[first + i], clickY[first + i]);
        lastPolygonClick = consumedClicks - 1;
    }
    curDC->SetBrush(*wxBLUE_BRUSH);
    curDC->SetPen(bluePen);
    // The vertex count is capped at obstaclePoly's 50 entries; odd-even filling decides the inside
    // of self-crossing outlines.
    curDC->DrawPolygon(std::min(pending, capacity), obstaclePoly, 0, 0, wxODDEVEN_RULE);
}

void RunPlanningPhase()
{
    ++planPhaseCount;
    clickState = 0;
    const int pending = pendingVertices;
    if (pending > 0) {
        consumedClicks += pending;
        if (pending > 1)
            CloseObstacle(pending);
        pendingVertices = 0;
        return;
    }
    StoreWaypoint(0, wxPoint(clickX[0], clickY[0]));
    // Up to four clicks leave the waypoints as start and goal and plan nothing.
    if (clickCount <= 4) {
        StoreWaypoint(1, wxPoint(clickX[1], clickY[1]));
        return;
    }
    PlanRoute();
    // Leg k is animated from waypoint k to waypoint k + 1.
    for (legIndex = 0; legIndex < legCount; ++legIndex)
        AnimateLeg(Waypoint(legIndex), Waypoint(legIndex + 1));
}

} // namespace

void PlanRoute()
{
    // The first leg runs from start to goal; PlanSegment's result adds the legs still to plan.
    legCount = 1 + PlanSegment(clickX[0], clickY[0], clickX[1], clickY[1]);
    for (legIndex = 1; legIndex < legCount; ++legIndex) {
        const wxPoint from = Waypoint(legIndex);
        // Leg k ends at waypoint k + 1: stop where the lists end.
        if (legIndex >= lastWaypoint || NextWaypointIndex(from.x) > lastWaypoint) {
            legCount = legIndex;
            break;
        }
        // Each later leg restarts from the waypoint just placed toward the goal; legCount grows,
        // which extends this loop.
        legCount += PlanSegment(from.x, from.y, clickX[1], clickY[1]);
    }
}

void RouteDemoStep(double, double, wxDC& dc)
{
    const DrawingTarget target(dc);
    if (demoCallCount == 0)
        demoStartTime = DemoSeconds();
    // Calls closer together than 10 ms on average are dropped.
    const double now = DemoSeconds();
    // E.g. after 100 counted calls, the next is accepted only once more than 1.0 s has passed
    // since the first.
    if (demoCallCount != 0 && now - demoStartTime <= demoCallCount * 0.01)
        return;
    ++demoCallCount;

    // The axes are redrawn only when the pointer has moved to positive coordinates.
    if ((mouseX != axesMouseX || mouseY != axesMouseY) && mouseX > 0 && mouseY > 0) {
        axesMouseX = mouseX;
        axesMouseY = mouseY;
        DrawRouteAxes();
    }
    if (clickState == 1) {
        clickState = 0;
        RecordClick();
    }
    // Right after the goal click, one phase runs by itself.
    if (clickState == 2 || (clickCount == 2 && planPhaseCount == 0))
        RunPlanningPhase();
}
