// The route demonstration on the program's canvas: pointer clicks handed over
// as the Pointer tool does, right clicks sent to the canvas. Expected
// waypoints and runner positions from route_expectations.py.
#include <cmath>
#include <vector>

#include "AppFixture.h"
#include "RouteTestSupport.h"
#include "TestColours.h"
#include "UiTestSupport.h"
#include "app/MyFrame.h"
#include "platform/CanvasSurface.h"
#include "plot/DetourPlanner.h"
#include "plot/DrawingLayer.h"
#include "plot/RouteDemoStep.h"
#include "plot/RouteGeometry.h"
#include "plot/RouteStorage.h"
#include "ui/MyCanvas.h"

namespace {

class RouteDemoTest : public PlotiraTest {
protected:
    // The axes (x = W / 2, y = H / 2) cross no obstacle of the scenes.
    static constexpr int W = 1400, H = 1000;

    void SetUp() override
    {
        PlotiraTest::SetUp();
        SetFrameClientSize(frame, 900, 700);
        ResetRouteState();
        mouseX = 666;
        mouseY = 0;
        clickState = 0;
        {
            platform::CanvasDC dc(canvas); // fits the buffer to the window
        }
        ASSERT_GE(Surface().GetSize().x, 720);
        ASSERT_GE(Surface().GetSize().y, 480);
        Surface().Clear(*wxWHITE);
        canvasWidth = W;
        canvasHeight = H;
    }

    platform::CanvasSurface& Surface() { return platform::CanvasSurface::Of(canvas); }
    wxColour Pixel(int x, int y) { return Surface().GetPixel(x, y); }

    // A Pointer-tool click at (x, y), a moment after the last call.
    void Click(int x, int y) { PointerClick(canvas, clock, x, y); }
    void Clicks(const std::vector<wxPoint>& points)
    {
        for (const wxPoint& p : points)
            Click(p.x, p.y);
    }
    // A right click on the empty canvas; the pointer moved there first when
    // `moved`, so the axes are drawn and the scans draw in yellow.
    void RightClick(bool moved = false)
    {
        clock.now += 100;
        if (moved) {
            mouseX = 850;
            mouseY = 10 + ++m_moves;
        }
        SendMouse(canvas, wxEVT_RIGHT_DOWN, 850, 20);
        SendMouse(canvas, wxEVT_RIGHT_UP, 850, 20);
    }

    std::vector<wxPoint> Pixels(const wxColour& colour)
    {
        std::vector<wxPoint> found;
        const wxSize size = Surface().GetSize();
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                if (Pixel(x, y) == colour)
                    found.emplace_back(x, y);
        return found;
    }
    std::vector<wxPoint> Waypoints(int count)
    {
        std::vector<wxPoint> points;
        for (int i = 0; i < count; ++i)
            points.push_back(Waypoint(i));
        return points;
    }

    // The runner left a black trail along each leg: about 7 pixels to the
    // right of the route the edges of all its steps overlap.
    void ExpectTrailAlong(const wxPoint& s, const wxPoint& e)
    {
        const double dx = e.x - s.x, dy = e.y - s.y, length = std::sqrt(dx * dx + dy * dy);
        for (double f = 0.2; f <= 0.8; f += 0.05) {
            const int x = static_cast<int>(std::lround(s.x + f * dx - 7 * dy / length));
            const int y = static_cast<int>(std::lround(s.y + f * dy + 7 * dx / length));
            int blackAround = 0;
            for (int ox = -1; ox <= 1; ++ox)
                for (int oy = -1; oy <= 1; ++oy)
                    blackAround += Pixel(x + ox, y + oy) == black;
            EXPECT_GE(blackAround, 1) << "near " << x << "," << y;
        }
    }
    // The only green left is the edge of the runner's step before its last.
    void ExpectGreenOnlyOnTheLastEdge()
    {
        const wxPoint a(trailEdge[0], trailEdge[1]), b(trailEdge[2], trailEdge[3]);
        const std::vector<wxPoint> greens = Pixels(green);
        EXPECT_FALSE(greens.empty());
        const double length = Distance(a.x, a.y, b.x, b.y);
        for (const wxPoint& p : greens) {
            const double across = std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / length;
            EXPECT_LE(across, 1.5) << p.x << "," << p.y;
            EXPECT_LE(Distance(p.x, p.y, a.x, a.y) + Distance(p.x, p.y, b.x, b.y), length + 2)
                << p.x << "," << p.y;
        }
    }

    TestClock clock{1000, 1};

private:
    int m_moves = 0;
};

std::vector<int> Edge()
{
    return std::vector<int>(std::begin(trailEdge), std::end(trailEdge));
}

} // namespace

TEST_F(RouteDemoTest, TriangleIsFilledAtTheFirstRightClickAndPassedAtTheSecond)
{
    Clicks({{100, 300}, {600, 300}});
    // The goal click is used up by the phase that follows it.
    EXPECT_EQ(clickCount, 2);
    EXPECT_EQ(planPhaseCount, 1);
    EXPECT_EQ(consumedClicks, 1);
    EXPECT_EQ(pendingVertices, 0);

    Clicks({{330, 260}, {330, 340}, {410, 340}});
    EXPECT_EQ(pendingVertices, 3);
    RightClick();
    EXPECT_EQ(clickState, 0);
    EXPECT_EQ(lastPolygonClick, 3);
    EXPECT_EQ(obstaclePoly[2], wxPoint(410, 340));
    // Right angle at (330, 340): 81 * 82 / 2 pixels, the border included.
    const std::vector<wxPoint> triangle = Pixels(blue);
    EXPECT_EQ(triangle.size(), 3321u);
    for (const wxPoint& p : triangle)
        EXPECT_TRUE(p.x >= 330 && p.y <= 340 && p.y - 260 >= p.x - 330) << p.x << "," << p.y;
    EXPECT_EQ(legCount, 0); // no route yet
    EXPECT_TRUE(Pixels(green).empty());

    RightClick(true);
    EXPECT_EQ(planPhaseCount, 3);
    EXPECT_EQ(legCount, 2);
    EXPECT_EQ(Waypoints(3), (std::vector<wxPoint>{{100, 300}, {351, 233}, {600, 300}}));
    // Step 256 of the last leg's 257.
    EXPECT_EQ(Edge(), (std::vector<int>{582, 296, 603, 316}));
    ExpectGreenOnlyOnTheLastEdge();
    ExpectTrailAlong({100, 300}, {351, 233});
    ExpectTrailAlong({351, 233}, {600, 300});
    EXPECT_EQ(Pixels(blue).size(), 3321u); // the runner kept off the obstacle
    for (const wxPoint& p : {wxPoint(W / 2, 60), wxPoint(W / 2, 400), wxPoint(20, H / 2), wxPoint(800, H / 2)})
        EXPECT_EQ(Pixel(p.x, p.y), yellow) << "axis at " << p.x << "," << p.y;
}

TEST_F(RouteDemoTest, FreeRouteIsOneLegOfOneStepPerPixelEvery30ms)
{
    Clicks({{100, 200}, {600, 260}, {330, 390}, {330, 450}, {390, 450}});
    RightClick();
    ASSERT_EQ(Pixels(blue).size(), 61u * 62 / 2);
    const long before = clock.now;
    RightClick(true);
    EXPECT_EQ(legCount, 1);
    EXPECT_EQ(Waypoints(2), (std::vector<wxPoint>{{100, 200}, {600, 260}}));
    // floor(|(500, 60)|) = 503 steps: the last starts 502 * 30 ms after the first.
    const long elapsed = clock.now - 100 - before;
    EXPECT_GE(elapsed, 502 * 30);
    EXPECT_LE(elapsed, 502 * 30 + 5);
    EXPECT_EQ(Edge(), (std::vector<int>{582, 258, 606, 276}));
    ExpectGreenOnlyOnTheLastEdge();
    ExpectTrailAlong({100, 200}, {600, 260});
}

// Along a level leg every step moves the runner's edge by a pixel: each new
// edge is drawn 30 ms after the one before (the waits compare seconds in
// double precision, so a step may come a millisecond early or late), and the
// steps never drift from the leg's start.
TEST_F(RouteDemoTest, RunnerStepsFollowOneAnother30msApart)
{
    Clicks({{100, 200}, {600, 200}, {330, 390}, {330, 450}, {390, 450}});
    RightClick();
    std::vector<long> changes;
    std::vector<int> last = Edge();
    clock.onRead = [&] {
        if (Edge() != last) {
            last = Edge();
            changes.push_back(clock.now);
        }
    };
    RightClick(true);
    clock.onRead = nullptr;
    ASSERT_EQ(legCount, 1);
    // Steps 2 to 500 save the edge of the step before them; the clock is
    // looked at before each of steps 3 to 500, and sees the saving before it.
    ASSERT_EQ(changes.size(), 498u);
    for (size_t i = 1; i < changes.size(); ++i) {
        EXPECT_GE(changes[i] - changes[i - 1], 29) << "step " << i + 3;
        EXPECT_LE(changes[i] - changes[i - 1], 31) << "step " << i + 3;
    }
    EXPECT_NEAR(changes.back() - changes.front(), 497 * 30, 1);
}

TEST_F(RouteDemoTest, StartAndGoalAloneGiveNoRoute)
{
    Clicks({{100, 200}, {600, 260}});
    Surface().Clear(*wxWHITE);
    RightClick();
    // Nothing moved the pointer: not even the axes.
    EXPECT_TRUE(Pixels(yellow).empty());
    EXPECT_EQ(Waypoints(2), (std::vector<wxPoint>{{100, 200}, {600, 260}}));
    EXPECT_EQ(legCount, 0);
    Clicks({{50, 50}});
    RightClick(true); // one click pending: used up, nothing drawn
    EXPECT_TRUE(Pixels(blue).empty());
    EXPECT_TRUE(Pixels(green).empty());
    EXPECT_EQ(Pixel(W / 2, 100), yellow);
}

TEST_F(RouteDemoTest, SingleVertexObstacleIsDrawnWithTheNextOne)
{
    Clicks({{100, 500}, {700, 500}, {200, 100}});
    RightClick();
    EXPECT_TRUE(Pixels(blue).empty());
    EXPECT_EQ(consumedClicks, 2);
    EXPECT_EQ(lastPolygonClick, 0);

    Clicks({{300, 100}, {200, 200}, {600, 450}});
    RightClick();
    const std::vector<wxPoint> copied(obstaclePoly, obstaclePoly + 4);
    EXPECT_EQ(copied, (std::vector<wxPoint>{{200, 100}, {300, 100}, {200, 200}, {600, 450}}));
    EXPECT_EQ(lastPolygonClick, 4);
    // Three points drawn: the triangle with its right angle at (200, 100);
    // the last click is left out.
    const std::vector<wxPoint> triangle = Pixels(blue);
    EXPECT_EQ(triangle.size(), 101u * 102 / 2);
    for (const wxPoint& p : triangle)
        EXPECT_TRUE(p.x >= 200 && p.y >= 100 && (p.x - 200) + (p.y - 100) <= 100) << p.x << "," << p.y;
}

TEST_F(RouteDemoTest, EarlyRightClickCountsTheGoalIntoTheFirstObstacle)
{
    RightClick();
    EXPECT_EQ(planPhaseCount, 1);
    EXPECT_EQ(Waypoints(2), (std::vector<wxPoint>{{0, 0}, {0, 0}}));
    Clicks({{100, 500}, {700, 500}});
    EXPECT_EQ(planPhaseCount, 1); // no phase after the goal click
    EXPECT_EQ(pendingVertices, 1);
    Clicks({{300, 100}, {300, 200}, {200, 200}});
    RightClick();
    EXPECT_EQ(consumedClicks, 4);
    EXPECT_EQ(lastPolygonClick, 3);
    // Four points: the three clicks and the unused (0, 0) after them.
    EXPECT_EQ(Pixel(0, 0), blue);
    EXPECT_EQ(Pixel(30, 20), blue);  // between y = x / 3 and y = x
    EXPECT_EQ(Pixel(20, 30), *wxWHITE);
    EXPECT_EQ(Pixel(290, 150), blue);
}

TEST_F(RouteDemoTest, ClickCloserThanThePacingIsLost)
{
    clock.step = 0;
    Click(100, 200);
    ASSERT_EQ(clickCount, 1);
    // The same moment, then 9 ms after the first call: held back.
    for (long wait : {0L, 9L}) {
        clock.now = 1100 + wait;
        mouseX = 600;
        mouseY = 260;
        clickState = 1;
        platform::CanvasDC dc(canvas);
        RouteDemoStep(0, 0, dc);
        EXPECT_EQ(clickState, 1) << wait;
        EXPECT_EQ(clickCount, 1) << wait;
        EXPECT_EQ(demoCallCount, 1);
    }
    // More than 10 ms: the next call proceeds with the pointer where it is now.
    clock.now = 1111;
    mouseX = 610;
    mouseY = 270;
    platform::CanvasDC dc(canvas);
    RouteDemoStep(0, 0, dc);
    EXPECT_EQ(clickCount, 2);
    EXPECT_EQ(clickX[1], 610);
    EXPECT_EQ(clickY[1], 270);
    EXPECT_EQ(demoCallCount, 2);
}

TEST_F(RouteDemoTest, ClicksPastTheListsAreIgnoredAndObstaclesKeepFiftyVertices)
{
    std::vector<wxPoint> clicks{{50, 500}, {700, 500}, {100, 100}};
    for (int i = 0; i < 48; ++i)
        clicks.emplace_back(110 + 10 * i, 100);
    clicks.emplace_back(600, 300); // vertex 49, the last one drawn
    clicks.insert(clicks.end(), {{100, 400}, {80, 300}, {60, 200}, {40, 150}});
    ASSERT_EQ(clicks.size(), 56u);
    Clicks(clicks);
    Clicks({{5, 5}, {6, 6}}); // recorded nowhere
    EXPECT_EQ(clickCount, 56);
    EXPECT_EQ(clickX[55], 40);
    EXPECT_EQ(pendingVertices, 54);
    RightClick();
    EXPECT_EQ(lastPolygonClick, 54);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(obstaclePoly[i], clicks[i + 2]) << i;
    // Fifty vertices: the polygon closes from (600, 300) back to (100, 100).
    EXPECT_EQ(Pixel(500, 150), blue);
    EXPECT_EQ(Pixel(150, 300), *wxWHITE);
    EXPECT_EQ(Pixel(5, 5), *wxWHITE);
}

TEST_F(RouteDemoTest, EnclosedGoalPlansUntilTheWaypointListsAreFull)
{
    Clicks({{100, 300}, {550, 300}});
    // A ring: the outer square, then the inner one the other way round; the
    // odd-even rule leaves the inner square empty.
    Clicks({{450, 200}, {650, 200}, {650, 400}, {450, 400}, {450, 200},
            {500, 250}, {500, 350}, {600, 350}, {600, 250}, {500, 250}});
    RightClick();
    ASSERT_EQ(Pixels(blue).size(), 201u * 201 - 99u * 99);
    EXPECT_EQ(Pixel(560, 300), *wxWHITE);

    RightClick(true);
    EXPECT_EQ(legCount, 55);
    EXPECT_EQ(waypointCount, 55);
    const std::vector<wxPoint> expected{
        {100, 300}, {469, 433}, {669, 423}, {675, 223}, {658, 169}, {442, 176}, {424, 313},
        {430, 427}, {657, 424}, {676, 261}, {668, 173}, {447, 176}, {423, 308}, {430, 426},
        {658, 424}, {676, 256}, {667, 173}, {449, 176}, {422, 255}, {428, 420}, {657, 425},
        {677, 262}, {667, 172}, {447, 177}, {423, 290}, {429, 425}, {656, 425}, {677, 268},
        {669, 172}, {439, 176}, {424, 372}, {441, 430}, {657, 423}, {677, 276}, {668, 173},
        {447, 176}, {423, 308}, {430, 426}, {658, 424}, {676, 256}, {667, 173}, {449, 176},
        {422, 255}, {428, 420}, {657, 425}, {677, 262}, {667, 172}, {447, 177}, {423, 290},
        {429, 425}, {656, 425}, {677, 268}, {669, 172}, {439, 176}, {424, 372}, {441, 430}};
    EXPECT_EQ(Waypoints(56), expected);
    // The clicks beside the lists are untouched.
    EXPECT_EQ(clickCount, 12);
    EXPECT_EQ(clickX[0], 100);
    EXPECT_EQ(clickY[11], 250);
    ExpectGreenOnlyOnTheLastEdge();
}
