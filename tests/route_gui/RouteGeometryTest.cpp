// Ray scans on canvas pixels and the detour geometry. Expected numbers are
// worked out by hand or by route_expectations.py.
#include <cmath>
#include <vector>

#include "PlotCanvasFixture.h"
#include "RouteTestSupport.h"
#include "TestColours.h"
#include "plot/DrawingLayer.h"
#include "plot/RouteGeometry.h"
#include "plot/RouteStorage.h"

namespace {

struct Px {
    int x, y;
};

class RouteGeometryTest : public PlotCanvasTest {
protected:
    platform::CanvasSurface& Surface() { return m_dc->GetSurface(); }
    void PaintWhite(int x0, int y0, int x1, int y1)
    {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                Surface().SetPixel(x, y, *wxWHITE);
    }
    wxImage Image() const { return m_dc->GetSurface().GetBitmap().ConvertToImage(); }
    // Waypoint idx set to a value no routine stores.
    static void MarkWaypoint(int idx)
    {
        waypointX[idx] = -5;
        waypointY[idx] = -5;
    }
};

Pixels Row(int x0, int x1, int y)
{
    Pixels pixels;
    for (int x = x0; x <= x1; ++x)
        pixels.insert({x, y});
    return pixels;
}

} // namespace

TEST(RouteHeading, ClockwiseFromTheRightInDegrees)
{
    struct Case {
        double ax, ay, bx, by, heading;
    } cases[] = {
        {0, 0, 10, 0, 360},          {0, 0, 0, 10, 90},          {0, 0, -10, 0, 180.000573},
        {0, 0, 0, -10, 270.000573},  {5, 5, 5, 5, 360},          {0, 0, 10, 10, 45},
        {0, 0, -10, -10, 225},       {0, 0, 100, 0, 360},        {3, 4, 3, 4 - 100, 270.0000573},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(HeadingDeg(c.ax, c.ay, c.bx, c.by), c.heading, 5e-7)
            << c.ax << "," << c.ay << " -> " << c.bx << "," << c.by;
}

TEST_F(RouteGeometryTest, ScanRayFindsTheFirstBluePixelDrawingTheFreeOnes)
{
    const Pixels unchecked{{-1, -1}};
    struct Case {
        double ax, ay, bx, by;
        std::vector<Px> blue;
        int result;
        Pixels drawn; // in the pen's red
    } cases[] = {
        {100, 100, 100, 100, {}, 1, Row(101, 120, 100)}, // A = B: R pixels to the right
        {0, 0, 50, 0, {{30, 0}}, 30, Row(1, 29, 0)},
        {0, 0, 50, 0, {{1, 0}}, 2, {}},                  // distance 1 is never reported as 1
        {10, 10, 110, 60, {{36, 23}}, 29, unchecked},    // hit at step 30, rounding short
        {10, 10, 110, 37, {{10, 10}}, 0, unchecked},     // hit at the first step, below 1
        {20, 50, 80, 50, {{90, 50}}, 70, unchecked},     // 10 pixels beyond B still blocks
        {20, 50, 80, 50, {{100, 50}}, 80, unchecked},    // the last pixel examined
        {20, 50, 80, 50, {{101, 50}}, 1, Row(21, 100, 50)},
        {20.9, 50.7, 80, 50, {{30, 50}}, 9, unchecked},  // distance from the untruncated A
        {290, 100, 350, 100, {}, 1, Row(291, 299, 100)}, // off the canvas: free, not drawn
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ax << "," << c.ay << " -> " << c.bx << "," << c.by);
        Fill(*wxWHITE);
        for (const Px& p : c.blue)
            Surface().SetPixel(p.x, p.y, blue);
        curDC->SetPen(*wxRED_PEN);
        EXPECT_EQ(ScanRay(c.ax, c.ay, c.bx, c.by), c.result);
        Pixels drawn;
        for (const auto& p : Drawn())
            if (Pixel(p.first, p.second) != blue) {
                EXPECT_EQ(Pixel(p.first, p.second), red);
                drawn.insert(p);
            }
        if (c.drawn != unchecked) {
            EXPECT_EQ(drawn, c.drawn);
        }
        for (const Px& p : c.blue)
            EXPECT_EQ(Pixel(p.x, p.y), blue);
    }
}

// The buffer's pixels are read and written directly for a plain pen; through
// the DC's own calls (here forced by a clipping region that leaves out the
// bottom row, which no ray reaches) the result is the same.
TEST_F(RouteGeometryTest, DirectAndDeviceContextScansAgree)
{
    const wxPen pens[] = {*wxRED_PEN, wxPen(wxColour(255, 255, 0), 1, wxPENSTYLE_SOLID), *wxBLACK_PEN};
    for (const wxPen& pen : pens) {
        std::vector<int> results[2];
        wxImage images[2];
        for (int path = 0; path < 2; ++path) {
            Fill(*wxWHITE);
            PaintDisc(Surface(), 150, 100, 25);
            curDC->SetPen(pen);
            if (path == 1)
                curDC->SetClippingRegion(0, 0, surfaceWidth, surfaceHeight - 1);
            for (int h = 0; h < 360; h += 7) {
                const wxPoint end = OffsetPoint(150, 100, h, 70);
                results[path].push_back(ScanRay(150, 100, end.x, end.y));
                results[path].push_back(ScanRay(40, 100, 260, 100 + h % 50));
            }
            curDC->DestroyClippingRegion();
            images[path] = Image();
        }
        EXPECT_EQ(results[0], results[1]);
        ASSERT_EQ(images[0].GetSize(), images[1].GetSize());
        EXPECT_TRUE(std::equal(images[0].GetData(),
                               images[0].GetData() + 3 * surfaceWidth * surfaceHeight,
                               images[1].GetData()))
            << pen.GetColour().GetAsString().ToStdString();
    }
}

TEST_F(RouteGeometryTest, ScanRayWorksInLogicalCoordinatesOfAScrolledDC)
{
    curDC->SetDeviceOrigin(-50, -30); // as a canvas scrolled by (50, 30)
    Surface().SetPixel(110, 70, blue);  // logical (160, 100)
    curDC->SetPen(*wxRED_PEN);
    EXPECT_EQ(ScanRay(140, 100, 140, 100), 20);
    EXPECT_EQ(Drawn(), Row(91, 110, 70)); // the last one blue
    EXPECT_EQ(Pixel(109, 70), red);
    EXPECT_EQ(Pixel(110, 70), blue);
    Fill(*wxWHITE);
    EXPECT_EQ(ScanRay(150, 100, 150, 100), 1);
    EXPECT_EQ(Drawn(), Row(101, 120, 70));
    curDC->SetDeviceOrigin(0, 0);
}

TEST_F(RouteGeometryTest, TangentPointsPassTheCircleOnEitherSide)
{
    struct Case {
        int ax, ay, cx, cy;
        bool plus;
        wxPoint point;
    } cases[] = {
        {40, 50, 150, 120, true, {130, 139}},   {40, 50, 150, 120, false, {159, 93}},
        {250, 170, 100, 60, true, {119, 40}},   {250, 170, 100, 60, false, {87, 84}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ax << "," << c.ay << " around " << c.cx << ","
                                        << c.cy << (c.plus ? " plus" : " minus"));
        Fill(*wxWHITE);
        MarkWaypoint(7);
        if (c.plus)
            TangentPointPlus(c.ax, c.ay, c.cx, c.cy, 7);
        else
            TangentPointMinus(c.ax, c.ay, c.cx, c.cy, 7);
        EXPECT_EQ(Waypoint(7), c.point);
        // The ray to the point is scanned (and drawn).
        EXPECT_GT(Drawn().size(), 100u);
    }
}

TEST_F(RouteGeometryTest, CheckCorridorScansBothSideLines)
{
    // A (50, 100) to B (250, 100): the right line runs along y = 119, the left
    // one along y = 81, each R past its end.
    struct Case {
        const char* name;
        std::vector<wxRect> blue;
        int code;
    } cases[] = {
        {"free", {}, 2},
        {"near the left side", {wxRect(wxPoint(140, 76), wxPoint(160, 82))}, 0},
        {"near the right side", {wxRect(wxPoint(140, 118), wxPoint(160, 124))}, 1},
        {"near both", {wxRect(wxPoint(140, 76), wxPoint(160, 82)), wxRect(wxPoint(140, 118), wxPoint(160, 124))}, 3},
        {"across, beyond B", {wxRect(wxPoint(262, 60), wxPoint(266, 140))}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(*wxWHITE);
        for (const wxRect& r : c.blue)
            PaintRect(Surface(), r.GetLeft(), r.GetTop(), r.GetRight(), r.GetBottom());
        EXPECT_EQ(CheckCorridor(50, 100, 250, 100), c.code);
    }
}

TEST_F(RouteGeometryTest, SteerClearKeepsOrTurnsToAFreeCorridor)
{
    struct Case {
        const char* name;
        std::vector<wxRect> blue;
        int ax, ay, bx, by;
        int result;
        wxPoint waypoint;
    } cases[] = {
        {"free corridor", {}, 50, 100, 250, 100, 0, {250, 100}},
        {"left side blocked: turns right", {wxRect(wxPoint(110, 78), wxPoint(130, 84))}, 50, 100, 150, 100, 1, {89, 104}},
        {"right side blocked: turns left", {wxRect(wxPoint(110, 116), wxPoint(130, 122))}, 50, 100, 150, 100, 1, {89, 100}},
        {"both sides blocked: sweeps",
         {wxRect(wxPoint(100, 80), wxPoint(140, 88)), wxRect(wxPoint(100, 112), wxPoint(140, 120))},
         50, 100, 150, 100, 1, {112, 113}},
        {"line blocked", {wxRect(30, 0, 1, 1)}, 0, 0, 50, 0, 29, {-5, -5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(*wxWHITE);
        for (const wxRect& r : c.blue)
            PaintRect(Surface(), r.GetLeft(), r.GetTop(), r.GetRight(), r.GetBottom());
        MarkWaypoint(4);
        EXPECT_EQ(SteerClear(c.ax, c.ay, c.bx, c.by, 4), c.result);
        EXPECT_EQ(Waypoint(4), c.waypoint);
    }
}

// Where no heading gives a free corridor, the turn and the sweep end after a
// full turn with the goal as the waypoint.
TEST_F(RouteGeometryTest, SteerClearEndsAfterAFullTurn)
{
    // Every left side line meets the ring; no right one reaches it.
    PaintRing(Surface(), 150, 100, 58, 66);
    MarkWaypoint(4);
    EXPECT_EQ(SteerClear(150, 100, 180, 100, 4), 0);
    EXPECT_EQ(Waypoint(4), wxPoint(180, 100));

    // A box with a slit toward B: the line passes, no corridor does.
    Fill(*wxWHITE);
    PaintRect(Surface(), 116, 66, 184, 134);
    PaintWhite(120, 70, 180, 130);
    PaintWhite(180, 95, 184, 105);
    ASSERT_EQ(CheckCorridor(150, 100, 200, 100), 3);
    MarkWaypoint(4);
    EXPECT_EQ(SteerClear(150, 100, 200, 100, 4), 0);
    EXPECT_EQ(Waypoint(4), wxPoint(200, 100));
}

TEST_F(RouteGeometryTest, WaypointsOutsideTheListsAreNeitherStoredNorRead)
{
    const int before[2] = {waypointX[55], waypointY[55]};
    StoreWaypoint(56, wxPoint(1, 2));
    StoreWaypoint(-1, wxPoint(1, 2));
    TangentPointPlus(40, 50, 150, 120, 56);
    SteerClear(50, 100, 250, 100, 56);
    EXPECT_EQ(Waypoint(56), wxPoint(0, 0));
    EXPECT_EQ(waypointX[55], before[0]);
    EXPECT_EQ(waypointY[55], before[1]);
    StoreWaypoint(55, wxPoint(7, 8));
    EXPECT_EQ(Waypoint(55), wxPoint(7, 8));
}

TEST_F(RouteGeometryTest, DrawRayRedDrawsUpToBWithoutTesting)
{
    Surface().SetPixel(20, 10, blue);
    EXPECT_EQ(DrawRayRed(99, 10, 10, 30, 10), 1);
    EXPECT_EQ(Drawn(), Row(11, 30, 10));
    for (const auto& p : Drawn())
        EXPECT_EQ(Pixel(p.first, p.second), red);
    EXPECT_EQ(curDC->GetPen().GetColour(), red);
}

TEST(RouteHelpers, SmallValues)
{
    EXPECT_EQ(FoldAngle(270), 90);
    EXPECT_EQ(FoldAngle(90), 90);
    EXPECT_EQ(FoldAngle(180), 180);
    EXPECT_EQ(FoldAngle(360), 0);
    EXPECT_EQ(NonZeroSigned(0, 0), -0.0001);
    EXPECT_EQ(NonZeroSigned(1, 0), 0.0001);
    EXPECT_EQ(NonZeroSigned(-1, -0.0), -0.0001);
    EXPECT_EQ(NonZeroSigned(5, -3), -3);
    EXPECT_EQ(SafeAsin(2), std::asin(1.0));
    EXPECT_EQ(SafeAsin(-7), std::asin(-1.0));
    EXPECT_EQ(SafeAcos(-5), std::acos(-1.0));
    EXPECT_EQ(SafeAcos(0.5), std::acos(0.5));
    EXPECT_EQ(Distance(1, 1, 4, 5), 5);
}

TEST(RouteHelpers, CopyIntsCopiesNPlusTwoElements)
{
    const int src[6] = {1, 2, 3, 4, 5, 6};
    struct Case {
        int n, copied;
    } cases[] = {{2, 4}, {-1, 1}, {-2, 0}, {-5, 0}, {4, 6}};
    for (const auto& c : cases) {
        int dst[6] = {0, 0, 0, 0, 0, 0};
        CopyInts(c.n, dst, src);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(dst[i], i < c.copied ? src[i] : 0) << "n " << c.n << " element " << i;
    }
    DoNothing();
}
