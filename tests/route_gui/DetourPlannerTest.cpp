// One leg of the route around blue pixels. Expected waypoints from
// route_expectations.py.
#include <map>

#include "PlotCanvasFixture.h"
#include "RouteTestSupport.h"
#include "plot/DetourPlanner.h"
#include "plot/DrawingLayer.h"
#include "plot/RouteGeometry.h"
#include "plot/RouteStorage.h"

namespace {

// Before each test the route state is reset, so counts and waypoints from earlier tests do not
// carry over.
class DetourPlannerTest : public PlotCanvasTest {
protected:
    void SetUp() override
    {
        PlotCanvasTest::SetUp();
        ResetRouteState();
    }
    // This is the buffer behind the fixture's device context; PaintDisc draws the obstacle onto it
    // and PlanSegment scans it.
    platform::CanvasSurface& Surface() { return m_dc->GetSurface(); }
};

} // namespace

TEST_F(DetourPlannerTest, BlockedLegPassesTheObstacleByTheShorterOrStraighterSide)
{
    // A (40, 100) to B (260, 100) across a blue disc. The clockwise sweep
    // puts its tangent point below the disc, at (156, 154); the
    // counter-clockwise one offers (160, 44) above it.
    struct Case {
        const char* name;
        int discY;
        int startX;           // x of the start click
        int count;            // waypointCount before the call
        std::map<int, wxPoint> before;
        int index;
        wxPoint waypoint;
    } cases[] = {
        {"from the start, centred: the path below is not longer", 100, 40, 0, {}, 1, {156, 154}},
        {"from the start, disc lower: above is shorter", 108, 40, 0, {}, 1, {158, 56}},
        {"start click's x restarts the count", 100, 40, 7, {}, 1, {156, 154}},
        {"later leg, came from behind: above", 100, 0, 2, {{1, {10, 100}}}, 3, {160, 44}},
        {"later leg, came from ahead above: below", 100, 0, 2, {{1, {100, 40}}}, 3, {156, 154}},
        {"later leg, previous point is A: below", 100, 0, 2, {{1, {40, 100}}}, 3, {156, 154}},
    };
    // Each case starts from a white buffer with a freshly painted disc, so marks left by the
    // previous case's scan cannot act as obstacles.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(*wxWHITE);
        PaintDisc(Surface(), 150, c.discY, 25);
        // When this x equals the leg's start x (40), the new waypoint goes to index 1 whatever
        // waypointCount holds, as the count of 7 shows; with x 0 it follows the count, 2 giving 3.
        clickX[0] = c.startX;
        waypointCount = c.count;
        // On a later leg the stored previous waypoint decides the side.
        for (const auto& [index, point] : c.before)
            StoreWaypoint(index, point);
        EXPECT_EQ(PlanSegment(40, 100, 260, 100), 1);
        EXPECT_EQ(waypointCount, c.index);
        EXPECT_EQ(Waypoint(c.index), c.waypoint);
    }
}

TEST_F(DetourPlannerTest, FreeLegEndsAtTheGoal)
{
    clickX[0] = 40;
    // The placeholder at index 1 must be overwritten by the goal (260, 100) when no pixel blocks
    // the leg.
    StoreWaypoint(1, wxPoint(-5, -5));
    EXPECT_EQ(PlanSegment(40, 100, 260, 100), 0);
    EXPECT_EQ(waypointCount, 1);
    EXPECT_EQ(Waypoint(1), wxPoint(260, 100));
}

TEST_F(DetourPlannerTest, FullListsPlaceNothing)
{
    PaintDisc(Surface(), 150, 100, 25);
    const Pixels disc = Drawn();
    clickX[0] = 0;
    // With 55 waypoints the next index is 56, past the lists, so PlanSegment returns 0, changes
    // nothing and scans nothing, which leaves the drawn pixels equal to the disc.
    waypointCount = 55;
    StoreWaypoint(55, wxPoint(-5, -5));
    EXPECT_EQ(NextWaypointIndex(40), 56);
    EXPECT_EQ(PlanSegment(40, 100, 260, 100), 0);
    EXPECT_EQ(waypointCount, 55);
    EXPECT_EQ(Waypoint(55), wxPoint(-5, -5));
    EXPECT_EQ(Drawn(), disc); // nothing scanned
}
