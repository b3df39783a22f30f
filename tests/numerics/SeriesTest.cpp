/*
 * Tests sampling a fitted polynomial into a PlotSeries for drawing, and mapping values to screen
 * coordinates. SamplePolynomial evaluates the solution in m_c at x steps of 0.1, starting 5 below
 * the smallest point in these cases. It leaves out samples too large for an int, stops after a
 * million samples and sets the scales m_sx = 20 and m_sy = 5. LoadSeriesPoints copies raw points
 * instead of sampling. ScreenCoord combines a half size with a truncated product and saturates at
 * ±INT_MAX.
 */
#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "numerics/PolynomialFit.h"
#include "numerics/SeriesDrawing.h"
#include "util/Trace.h"

TEST(Series, SamplesTheFittedPolynomial)
{
    auto ws = std::make_unique<SolverWorkspace>();
    FitPolynomial(*ws, {{0, 1}, {1, 3}, {2, 7}});
    ClearTrace();
    PlotSeries series;
    series.m_sx = 1;
    series.m_sy = 1;
    SamplePolynomial(series, *ws);
    // m_count is the solution size plus one, so three points give 4.
    EXPECT_EQ(series.m_count, 4);
    EXPECT_EQ(series.m_sx, 20.0f);
    EXPECT_EQ(series.m_sy, 5.0f);
    ASSERT_EQ(series.m_xs.size(), 90u);
    ASSERT_EQ(series.m_ys.size(), 90u);
    EXPECT_EQ(series.m_xs[0], -5.0);
    double x = -5.0;
    for (std::size_t k = 0; k < 90; ++k) {
        EXPECT_EQ(series.m_xs[k], x) << k;
        // The polynomial is 1 + x + x^2 with every sum rounded to float, so the samples are float
        // values stored as double.
        const float expected = static_cast<float>(static_cast<float>(1.0f + x) + x * x);
        EXPECT_EQ(series.m_ys[k], static_cast<double>(expected)) << "x = " << x;
        // x advances by repeated addition and drifts from exact tenths; the expected values follow
        // the same drift.
        x = x + 0.1;
    }
    EXPECT_GT(x, 4.0); // the 91st x overshoots the end
    EXPECT_EQ(ReadFileBytes("fout.txt"), "");
}

TEST(Series, SamplesOfAnEmptyFitAreZero)
{
    auto ws = std::make_unique<SolverWorkspace>();
    FitPolynomial(*ws, {});
    PlotSeries series;
    SamplePolynomial(series, *ws);
    // With no points, m_count is 1 and there are 71 samples from -5 to 2, all zero.
    EXPECT_EQ(series.m_count, 1);
    ASSERT_EQ(series.m_ys.size(), 71u);
    EXPECT_EQ(series.m_xs.front(), -5.0);
    EXPECT_NEAR(series.m_xs.back(), 2.0, 1e-9);
    EXPECT_TRUE(std::all_of(series.m_ys.begin(), series.m_ys.end(), [](double y) { return y == 0.0; }));
}

TEST(Series, SamplesTooLargeForAnIntAreLeftOut)
{
    auto ws = std::make_unique<SolverWorkspace>();
    // y = 2e9 x passes INT_MAX once |x| exceeds about 1.07, so only samples near the two points
    // are kept.
    FitPolynomial(*ws, {{0, 0}, {1, 2000000000}});
    PlotSeries series;
    SamplePolynomial(series, *ws);
    ASSERT_FALSE(series.m_ys.empty());
    EXPECT_LT(series.m_ys.size(), 81u);
    for (std::size_t k = 0; k < series.m_ys.size(); ++k) {
        EXPECT_LT(std::fabs(series.m_ys[k]), 2147483647.0);
        EXPECT_LT(std::fabs(series.m_xs[k]), 1.1);
    }
}

TEST(Series, FullCapacityFitSamplesWithoutReadingPastTheSolution)
{
    std::vector<IntPoint> points;
    for (int k = 0; k < 49; ++k)
        points.push_back({k, 0});
    auto ws = std::make_unique<SolverWorkspace>();
    FitPolynomial(*ws, points);
    PlotSeries series;
    SamplePolynomial(series, *ws);
    // Forty-nine points give m_count 50, and sampling must read no further than their 49
    // coefficients.
    EXPECT_EQ(series.m_count, 50);
    EXPECT_FALSE(series.m_ys.empty());
}

TEST(Series, LoadSeriesPointsCopiesAndTraces)
{
    ClearTrace();
    PlotSeries series;
    series.m_sx = 1;
    // LoadSeriesPoints sets the same scales as sampling and traces each point it copies.
    LoadSeriesPoints(series, {{3, 4}, {-1, 2}});
    EXPECT_EQ(series.m_xs, (std::vector<double>{3, -1}));
    EXPECT_EQ(series.m_ys, (std::vector<double>{4, 2}));
    EXPECT_EQ(series.m_count, 2);
    EXPECT_EQ(series.m_sx, 20.0f);
    EXPECT_EQ(series.m_sy, 5.0f);
    EXPECT_EQ(ReadFileBytes("fout.txt"),
              "3.00000000000000\t4.00000000000000\n-1.00000000000000\t2.00000000000000\n");

    ClearTrace();
    PlotSeries empty;
    LoadSeriesPoints(empty, {});
    EXPECT_EQ(empty.m_count, 0);
    EXPECT_TRUE(empty.m_xs.empty());
    EXPECT_EQ(ReadFileBytes("fout.txt"), "");
}

TEST(Series, ScreenCoordTruncatesAndClamps)
{
    struct Case {
        int half;
        double product;
        bool subtract;
        int expected;
    } cases[] = {
        {100, 10.0, false, 110},
        {50, 10.0, true, 40},
        {100, 12.9, false, 112},
        {100, -12.9, false, 88},
        {50, -0.5, true, 50},
        {100, 3e9, false, INT_MAX},
        {100, -3e9, false, 100 - INT_MAX},
        {50, 3e9, true, 50 - INT_MAX},
        {50, -3e9, true, INT_MAX},
        {100, 2147483600.0, false, INT_MAX},
        {100, NAN, false, 100},
        {100, INFINITY, false, INT_MAX},
        {100, -INFINITY, false, 100 - INT_MAX},
        {-100, -INFINITY, false, -INT_MAX},
    };
    // The product is truncated before it is combined with the half size, so 100 - 12.9 gives 88,
    // not 87, and 50 - (-0.5) gives 50. Results beyond the int range saturate at INT_MAX or
    // -INT_MAX, never INT_MIN, and NaN contributes nothing.
    for (const auto& tc : cases)
        EXPECT_EQ(ScreenCoord(tc.half, tc.product, tc.subtract), tc.expected)
            << tc.half << (tc.subtract ? " - " : " + ") << tc.product;
}

TEST(Series, PointsFarApartStopAfterAMillionSamples)
{
    auto ws = std::make_unique<SolverWorkspace>();
    FitPolynomial(*ws, {{-1000000, 0}, {1000000, 0}});
    PlotSeries series;
    SamplePolynomial(series, *ws);
    // Points 2,000,000 apart would take about 20 million steps of 0.1, but sampling stops at
    // exactly 1,000,000.
    EXPECT_EQ(series.m_ys.size(), 1000000u);
    EXPECT_EQ(series.m_xs.front(), -1000005.0);
}
