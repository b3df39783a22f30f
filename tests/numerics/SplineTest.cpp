/*
 * Checks the natural cubic spline code on small hand-worked knot sets. Knots copies 0-based
 * vectors into the workspace's 1-based m_x and m_y and sets m_n. CreateSplineMatrix then builds
 * and solves the system for the interior second derivatives, and SampleSpline walks each interval
 * into a PlotSeries and writes a trace file. The tests also cover the demo knot sets, the exit
 * taken below three knots, the clamp at workspace capacity, and degenerate intervals.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "numerics/Spline.h"
#include "util/Trace.h"

namespace {

std::unique_ptr<SolverWorkspace> Knots(const std::vector<double>& xs, const std::vector<double>& ys)
{
    // Heap-allocated and reset first, so every test starts from a zeroed workspace whatever its
    // size.
    auto ws = std::make_unique<SolverWorkspace>();
    ResetSolver(*ws);
    ws->m_n = static_cast<int>(xs.size());
    for (std::size_t k = 0; k < xs.size(); ++k) {
        // Index 0 is left unused, so knot k of the caller lands at k + 1.
        ws->m_x[k + 1] = xs[k];
        ws->m_y[k + 1] = ys[k];
    }
    return ws;
}

} // namespace

TEST(Spline, ThreeKnotsHaveOneInteriorSecondDerivative)
{
    struct Case {
        std::vector<double> xs, ys;
        double diagonal, rightHandSide, m2, h;
    } cases[] = {
        {{0, 2, 4}, {0, 2, 0}, 8, -12, -1.5, 2},
        {{0, 1, 2}, {0, 1, 0}, 4, -12, -3, 1},
    };
    for (const auto& tc : cases) {
        auto ws = Knots(tc.xs, tc.ys);
        CreateSplineMatrix(*ws);
        EXPECT_EQ(ws->m_work1[1][1], tc.diagonal);
        EXPECT_EQ(ws->m_work1[1][2], tc.rightHandSide);
        // After CreateSplineMatrix alone, the single unknown sits at m_c[1].
        EXPECT_EQ(ws->m_c[1], tc.m2);
        EXPECT_EQ(ws->m_c[2], 0.0);
        EXPECT_EQ(ws->m_h[2], tc.h);
        EXPECT_EQ(ws->m_h[3], tc.h);
        EXPECT_EQ(ws->m_n, 3);
    }
}

TEST(Spline, SamplesEachIntervalInTenths)
{
    ClearTrace();
    auto ws = Knots({0, 2, 4}, {0, 2, 0});
    CreateSplineMatrix(*ws);
    PlotSeries series;
    SampleSpline(series, *ws);

    // After SampleSpline, m_c holds M_1..M_3 at indices 1..3, with the natural zero ends around
    // -1.5.
    EXPECT_EQ(ws->m_c[1], 0.0);
    EXPECT_EQ(ws->m_c[2], -1.5);
    EXPECT_EQ(ws->m_c[3], 0.0);
    EXPECT_EQ(series.m_owner, ws.get());
    EXPECT_EQ(series.m_count, 3);
    // Step 0.2: [0, 2] gives x = 0, 0.2, ..., just under 2 (11 samples), and [2, 4] gives 2.0 up
    // to about 3.8 (10 samples).
    ASSERT_EQ(series.m_xs.size(), 21u); // 11 on [0, 2], 10 on [2, 4]
    ASSERT_EQ(series.m_ys.size(), 21u);
    EXPECT_EQ(series.m_xs[0], 0.0);
    EXPECT_LT(series.m_xs[10], 2.0);
    EXPECT_GT(series.m_xs[10], 1.99);
    EXPECT_EQ(series.m_xs[11], 2.0);
    EXPECT_GT(series.m_xs[20], 3.79);
    EXPECT_LT(series.m_xs[20], 3.81);
    // The spline on [0, 2]: f(0) = 0, f(2) = 3 - 1 = 2, f''(x) = -0.75x, so f''(2) = -1.5 = M_2;
    // [2, 4] mirrors it.
    const auto f = [](double x) { return 1.5 * x - 0.125 * x * x * x; };
    for (std::size_t k = 0; k < 21; ++k) {
        const double x = series.m_xs[k];
        const double expected = x <= 2.0 ? f(x) : f(4.0 - x);
        EXPECT_NEAR(series.m_ys[k], expected, 1e-6) << "x = " << x;
        // Each sample must survive a round trip through float, so the ys carry float precision
        // only.
        EXPECT_EQ(series.m_ys[k], static_cast<double>(static_cast<float>(series.m_ys[k])));
    }
    // xs[5] is 1.0, and f(1) = 1.5 - 0.125 = 1.375.
    EXPECT_FLOAT_EQ(series.m_ys[5], 1.375f);

    const std::string trace = ReadFileBytes("fout.txt");
    // One trace line per sample, tab-separated with 14 decimals.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), '\n'), 21);
    EXPECT_EQ(trace.substr(0, trace.find('\n') + 1), "0.00000000000000\t0.00000000000000\n");
}

TEST(Spline, RungeSecondDerivatives)
{
    auto ws = std::make_unique<SolverWorkspace>();
    SplineDemoRunge(*ws);
    ASSERT_EQ(ws->m_n, 11);
    struct Expected {
        int knot;
        double m;
    } expected[] = {{6, -1.87151}, {5, 0.74302}, {7, 0.74302}, {2, 0.01640}, {10, 0.01640}};
    for (const auto& e : expected)
        EXPECT_NEAR(ws->m_c[e.knot - 1], e.m, 1e-5) << "M_" << e.knot;
    for (int k = 2; k <= 10; ++k)
        EXPECT_NEAR(ws->m_c[k - 1], ws->m_c[12 - k - 1], 1e-9) << "symmetry at M_" << k;
}

TEST(Spline, DemonstrationSetsLoadTheirKnots)
{
    struct Case {
        void (*demo)(SolverWorkspace&);
        int knots;
        double firstX, lastY;
    } cases[] = {
        {SplineDemoScreen, 6, -512, 111},
        {SplineDemoRunge, 11, -5, 0.038462},
        {SplineDemoCubic, 4, -1.4, 4.668},
    };
    for (const auto& tc : cases) {
        auto ws = std::make_unique<SolverWorkspace>();
        tc.demo(*ws);
        EXPECT_EQ(ws->m_n, tc.knots);
        EXPECT_EQ(ws->m_x[1], tc.firstX);
        EXPECT_EQ(ws->m_y[tc.knots], tc.lastY);
        // The last interval width is m_x[N] - m_x[N-1].
        EXPECT_EQ(ws->m_h[tc.knots], ws->m_x[tc.knots] - ws->m_x[tc.knots - 1]);
        EXPECT_EQ(ws->m_c[tc.knots - 1], 0.0); // M_N is not an unknown
    }
}

TEST(Spline, FewerThanThreeKnotsEndTheProcess)
{
    // Every count up to 2 has n - 2 <= 0, including negative counts.
    for (int knots : {2, 1, 0, -4}) {
        SCOPED_TRACE(knots);
        MessageBoxRecorder boxes;
        ExitTrap trap;
        // The exit is caught as ProcessExitCalled while trap lives; the checks below show nothing
        // was written before it.
        auto ws = Knots({0, 1}, {5, 6});
        ws->m_n = knots;
        int code = -1;
        try {
            CreateSplineMatrix(*ws);
        } catch (const ProcessExitCalled& exit) {
            code = exit.code;
        }
        EXPECT_EQ(code, 1);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, "CreateSplineMatrix(if((n-2) <= 0))");
        EXPECT_EQ(boxes.Boxes()[0].caption, "!ENOUGH POINTS 4 MATRIX M: ERROR");
        EXPECT_TRUE(boxes.Boxes()[0].style & wxICON_ERROR);
        EXPECT_TRUE(boxes.Boxes()[0].style & wxOK);
        EXPECT_FALSE(boxes.Boxes()[0].style & wxCANCEL);
        EXPECT_EQ(ws->m_n, knots);
        EXPECT_EQ(ws->m_h[2], 0.0);
        EXPECT_EQ(ws->m_a[1][1], 0.0);
    }
}

TEST(Spline, FullCapacitySplineStaysInsideTheWorkspace)
{
    // Guard sits right after the workspace; its untouched 123.25 values prove no write ran past
    // the workspace's end.
    struct Guarded {
        SolverWorkspace ws;
        double guard[64];
    };
    auto g = std::make_unique<Guarded>();
    std::fill(std::begin(g->guard), std::end(g->guard), 123.25);
    ResetSolver(g->ws);
    // The fill below covers only indices below solverCapacity; CreateSplineMatrix is expected to
    // cut m_n to 49.
    g->ws.m_n = 60; // beyond capacity: the first 49 knots
    for (int k = 1; k < solverCapacity; ++k) {
        g->ws.m_x[k] = k;
        g->ws.m_y[k] = (k % 3) - 1;
    }
    CreateSplineMatrix(g->ws);
    EXPECT_EQ(g->ws.m_n, 49);
    PlotSeries series;
    SampleSpline(series, g->ws);
    EXPECT_EQ(series.m_count, 49);
    EXPECT_EQ(g->ws.m_c[1], 0.0);
    EXPECT_EQ(g->ws.m_c[49], 0.0);
    // 48 intervals of 10 or 11 samples each.
    EXPECT_GE(series.m_ys.size(), 48u * 10u);
    EXPECT_LE(series.m_ys.size(), 48u * 11u);
    EXPECT_TRUE(std::all_of(std::begin(g->guard), std::end(g->guard), [](double v) { return v == 123.25; }));
}

TEST(Spline, RepeatedKnotGivesNoNaNSamplesAndEnds)
{
    // The repeated x = 1 gives an interval of width zero; samples must stay finite and at most 23.
    auto ws = Knots({0, 1, 1, 2}, {0, 1, 1, 0});
    CreateSplineMatrix(*ws);
    PlotSeries series;
    SampleSpline(series, *ws);
    for (double y : series.m_ys)
        EXPECT_TRUE(std::isfinite(y));
    EXPECT_LE(series.m_ys.size(), 23u);
}

TEST(Spline, DescendingIntervalGivesNoSamples)
{
    // x falls from 2 to 1 on the last interval, so sampling must not go past 2.
    auto ws = Knots({0, 2, 1}, {0, 1, 0});
    CreateSplineMatrix(*ws);
    PlotSeries series;
    SampleSpline(series, *ws);
    for (double x : series.m_xs)
        EXPECT_LE(x, 2.0);
}
