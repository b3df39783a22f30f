/*
 * Tests the series drawing functions on the fixture's surface with canvasWidth 200 and
 * canvasHeight 100, so a sample (x, y) lands at (100 + x*sx, 50 - y*sy), truncated toward zero.
 * Line, projection, index and marker drawings are checked by their exact pixels and by the cursor,
 * run and last-value fields they leave in the PlotSeries.
 */
#include <memory>
#include <vector>

#include "PlotCanvasFixture.h"
#include "TestSupport.h"
#include "numerics/SeriesDrawing.h"
#include "numerics/Spline.h"
#include "plot/DrawingLayer.h"

namespace {

// Scales default to 1; every other PlotSeries field keeps its default.
PlotSeries Series(std::vector<double> xs, std::vector<double> ys, float sx = 1, float sy = 1)
{
    PlotSeries series;
    series.m_xs = std::move(xs);
    series.m_ys = std::move(ys);
    series.m_sx = sx;
    series.m_sy = sy;
    return series;
}

// The 11 pixels of the diagonal from (100, 50) to (110, endY).
Pixels Diagonal(int startY = 50, int endY = 40)
{
    Pixels pixels;
    // The sign of dy picks rising or falling rows; the default goes from row 50 up to row 40.
    const int dy = endY > startY ? 1 : -1;
    for (int k = 0; k <= 10; ++k)
        pixels.insert({100 + k, startY + dy * k});
    return pixels;
}

class SeriesDrawingTest : public PlotCanvasTest {
protected:
    void SetUp() override
    {
        PlotCanvasTest::SetUp();
        // These globals, not the 300 by 200 surface, set the centre at (100, 50).
        canvasWidth = 200;
        canvasHeight = 100;
        DL5::setcolor(DL5_BLACK);
    }
};

} // namespace

TEST_F(SeriesDrawingTest, LineJoinsEachSampleToThePreviousOne)
{
    PlotSeries series = Series({0, 10}, {0, 10});
    DrawSeriesLine(series);
    EXPECT_EQ(Drawn(), Diagonal());
    // m_cursor counts the samples used, and m_curX and m_curY hold the last sample's unscaled
    // values.
    EXPECT_EQ(series.m_cursor, 2);
    EXPECT_EQ(series.m_curX, 10.0f);
    EXPECT_EQ(series.m_curY, 10.0f);
}

TEST_F(SeriesDrawingTest, LineCases)
{
    struct Case {
        const char* name;
        std::vector<double> xs, ys;
        float sx, sy;
        Pixels expected;
        int cursor;
    } cases[] = {
        {"a sample on row 0 is not joined to the next", {0, 10}, {50, 40}, 1, 1, {{100, 0}, {110, 10}}, 2},
        {"only as many samples as the shorter array", {0, 10, 20}, {0, 10}, 1, 1, Diagonal(), 2},
        {"scales apply before truncation toward zero", {0, 0.26}, {0, 0.5}, 40, -21, Diagonal(50, 60), 2},
        {"empty series draws nothing", {}, {}, 1, 1, {}, 0},
    };
    // In the scale case, 0.26*40 = 10.4 gives 10 and 0.5*-21 = -10.5 gives -10, so row 50 - (-10)
    // = 60. In the row-0 case, y 50 lands on row 0, 40 on row 10.
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        Fill(*wxWHITE);
        PlotSeries series = Series(tc.xs, tc.ys, tc.sx, tc.sy);
        DrawSeriesLine(series);
        EXPECT_EQ(Drawn(), tc.expected);
        EXPECT_EQ(series.m_cursor, tc.cursor);
    }
}

TEST_F(SeriesDrawingTest, ProjectionsDrawThreePointsPerSampleAndNoLine)
{
    PlotSeries series = Series({0, 10}, {20, 10});
    DrawSeriesProjections(series);
    // Each sample gives its point, a point on row 50 and a point on column 100; the first sample's
    // column-100 point is (100, 30) itself, so five pixels remain.
    EXPECT_EQ(Drawn(), (Pixels{{100, 30}, {100, 50}, {110, 40}, {110, 50}, {100, 40}}));
    EXPECT_EQ(series.m_cursor, 2);
}

TEST_F(SeriesDrawingTest, IndexDrawingsPlaceValuesAgainstARunningCoordinate)
{
    struct Case {
        const char* name;
        void (*draw)(PlotSeries&);
        Pixels expected;
    } cases[] = {
        // run = -100, -99; values 30, 31
        {"points by index", DrawSeriesPointsByIndex, {{0, 20}, {1, 19}}},
        {"points swapped", DrawSeriesPointsSwapped, {{130, 150}, {131, 149}}},
        {"by index flipped", DrawSeriesByIndexFlipped, {{0, 80}, {1, 81}}},
        {"swapped", DrawSeriesSwapped, {{130, 150}, {131, 149}}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        Fill(*wxWHITE);
        PlotSeries series = Series({}, {30, 31});
        tc.draw(series);
        EXPECT_EQ(Drawn(), tc.expected);
        // m_run starts at -canvasWidth/2 = -100 and grows by one per sample, so two samples leave
        // -98; m_curY keeps the last value.
        EXPECT_EQ(series.m_run, -98.0f);
        EXPECT_EQ(series.m_curY, 31.0f);
    }
}

TEST_F(SeriesDrawingTest, JoinedIndexDrawingsDrawLines)
{
    PlotSeries series = Series({}, {0, 10}, 10, 1);
    DrawSeriesSwapped(series);
    // (100, 150) then (200, 149), joined.
    const Pixels drawn = Drawn();
    // With sx 10, the values 0 and 10 give x 100 and 200, and the run gives rows 150 and 149.
    EXPECT_TRUE(drawn.count({100, 150}));
    EXPECT_TRUE(drawn.count({200, 149}));
    EXPECT_GE(drawn.size(), 100u);
}

TEST_F(SeriesDrawingTest, IndexDrawingsStopAtTheCanvasWidth)
{
    canvasWidth = 10;
    PlotSeries series = Series({}, std::vector<double>(40, 0.0));
    DrawSeriesPointsByIndex(series);
    Pixels expected;
    for (int x = 0; x < 10; ++x)
        expected.insert({x, 50});
    EXPECT_EQ(Drawn(), expected);
    // With width 10 the run starts at -5 and drawing stops once x reaches 10, so 10 of the 40
    // samples are drawn and m_run ends at 5.
    EXPECT_EQ(series.m_run, 5.0f);
}

TEST_F(SeriesDrawingTest, MarkersMarkTheOwnersKnotsOnly)
{
    auto ws = std::make_unique<SolverWorkspace>();
    ResetSolver(*ws);
    ws->m_n = 3;
    const double xs[] = {0, 2, 4}, ys[] = {0, 2, 0};
    for (int k = 1; k <= 3; ++k) {
        // Knots are stored from index 1, so m_x[1..3] hold the three knots.
        ws->m_x[k] = xs[k - 1];
        ws->m_y[k] = ys[k - 1];
    }
    CreateSplineMatrix(*ws);
    PlotSeries series;
    SampleSpline(series, *ws);
    ASSERT_EQ(series.m_ys.size(), 21u);
    // With scale 20, knot (2, 2) lands at (140, 10) and knot (4, 0) at (180, 50).
    series.m_sx = 20;
    series.m_sy = 20;
    DrawSeriesMarkers(series);

    EXPECT_EQ(series.m_cursor, 4); // elements 0 ... 3 of the owner
    // Knot 2 at (140, 10): a black cross, a blue tick on the x axis, a red
    // tick on the y axis.
    EXPECT_EQ(Pixel(140, 10), *wxBLACK);
    EXPECT_EQ(Pixel(142, 10), *wxBLACK);
    EXPECT_EQ(Pixel(140, 12), *wxBLACK);
    EXPECT_EQ(Pixel(140, 52), wxColour(0, 0, 255));
    EXPECT_EQ(Pixel(102, 10), wxColour(255, 0, 0));
    // Knot 3 at (180, 50).
    EXPECT_EQ(Pixel(178, 50), *wxBLACK);
    // The index text sits to the lower right of the knot and the black pen is left.
    bool text = false;
    for (int y = 16; y < 40 && !text; ++y)
        for (int x = 143; x < 160 && !text; ++x)
            text = Pixel(x, y) == *wxBLACK;
    EXPECT_TRUE(text);
    EXPECT_EQ(curDC->GetPen().GetColour(), *wxBLACK);
}

TEST_F(SeriesDrawingTest, MarkersOfASeriesWithoutOwnerDrawNothing)
{
    // Built directly rather than by SampleSpline, this series has no owner, so no markers are
    // drawn.
    PlotSeries series = Series({0, 1}, {0, 1});
    DrawSeriesMarkers(series);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(SeriesDrawingTest, ScaledCoordinatesBeyondTheIntRangeDoNotLandOnTheMostNegativeInt)
{
    // The mapping itself is checked with ScreenCoord; here the drawing runs.
    PlotSeries series = Series({0, 0}, {-1e12, 0});
    // The second sample (0, 0) must still be drawn at the centre even though the first sample's
    // scaled y lies far outside int range.
    DrawSeriesLine(series);
    EXPECT_EQ(series.m_cursor, 2);
    EXPECT_TRUE(Drawn().count({100, 50}));
}
