/*
 * Tests the polynomial fit built on the 1-based SolverWorkspace: the demonstration systems, the
 * point loaders, the Vandermonde fills and FitPolynomial. A fit loads up to 49 points into m_x and
 * m_y. It fills m_a with powers of one coordinate, puts the other coordinate in column n+1 as the
 * right-hand side, and solves, so that m_c[k] is the coefficient of t^(k-1). The pivot chosen at
 * step s is recorded in m_rows[s] and m_cols[s]. Loading also writes each point as a tab-separated
 * line to the trace file fout.txt, which ClearTrace empties before each check.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GuardedWorkspace.h"
#include "TestSupport.h"
#include "numerics/DemoSystems.h"
#include "numerics/PolynomialFit.h"
#include "util/Trace.h"

namespace {

std::vector<double> Solution(const SolverWorkspace& ws)
{
    // m_c is 1-based and element 0 is not part of the solution, so the copy starts at m_c + 1 and
    // takes m_n values.
    return std::vector<double>(ws.m_c + 1, ws.m_c + 1 + ws.m_n);
}

std::vector<std::pair<int, int>> Pivots(const SolverWorkspace& ws)
{
    std::vector<std::pair<int, int>> pivots;
    // Step s chose row m_rows[s] and column m_cols[s]; the pairs in step order record the whole
    // pivot search.
    for (int s = 1; s <= ws.m_n; ++s)
        pivots.emplace_back(ws.m_rows[s], ws.m_cols[s]);
    return pivots;
}

std::size_t CountLines(const std::string& text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

} // namespace

TEST(Fit, DemonstrationSystems)
{
    struct Case {
        const char* name;
        void (*solve)(SolverWorkspace&);
        std::vector<double> c;
        double tolerance;
    } cases[] = {
        {"SolveDemoSystem", SolveDemoSystem, {6, 4, 3, 0, 0, 0}, 1e-12},
        {"SolveDemoInteger", SolveDemoInteger, {1, 2, 3, 4}, 1e-12},
        {"SolveDemoCubic", SolveDemoCubic, {-1, -2.5, 0.5, 0.5}, 1e-12},
        {"SolveDemoCubicRows", SolveDemoCubicRows, {-1, -2.5, 0.5, 0.5}, 1e-12},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        auto ws = std::make_unique<SolverWorkspace>();
        tc.solve(*ws);
        // Each demonstration sets its own number of unknowns, which must match the expected
        // coefficient count.
        ASSERT_EQ(ws->m_n, static_cast<int>(tc.c.size()));
        for (std::size_t k = 0; k < tc.c.size(); ++k)
            EXPECT_NEAR(ws->m_c[k + 1], tc.c[k], tc.tolerance) << "c" << k + 1;
        // After a full solve the step counter sits one past the last step, and m_lastStep is left
        // at 1.
        EXPECT_EQ(ws->m_step, ws->m_n + 1);
        EXPECT_EQ(ws->m_lastStep, 1);
    }
}

// The comparisons are exact, so these values hold only for the step order described below; any
// change to the arithmetic or its order must be checked against them.
TEST(Fit, DemonstrationSystemsAgreeBitForBitWithTheStepOrder)
{
    // Reference values from an independent run of the pivot search, the
    // normalisation by division, the elimination with the product rounded
    // before the addition and the back substitution, in that order.
    struct Case {
        const char* name;
        void (*solve)(SolverWorkspace&);
        std::vector<double> c;
        std::vector<std::pair<int, int>> pivots;
    } cases[] = {
        {"SolveDemoCubic", SolveDemoCubic,
         {-0x1.0000000000000p+0, -0x1.3ffffffffffffp+1, 0x1.0000000000003p-1, 0x1.ffffffffffffcp-2},
         {{4, 4}, {1, 3}, {3, 2}, {2, 1}}},
        {"SolveDemoCubicRows", SolveDemoCubicRows,
         {-0x1.ffffffffffffep-1, -0x1.4000000000000p+1, 0x1.0000000000000p-1, 0x1.0000000000000p-1},
         {{4, 4}, {1, 3}, {3, 2}, {2, 1}}},
        {"SolveDemoInteger", SolveDemoInteger,
         {0x1.0000000000008p+0, 0x1.0000000000007p+1, 0x1.7fffffffffffdp+1, 0x1.ffffffffffffep+1},
         {{3, 4}, {4, 1}, {2, 2}, {1, 3}}},
        {"SolveDemoFive", SolveDemoFive,
         {-0x1.2000000000024p+5, 0x1.ccaaaaaaaaaecp+5, -0x1.ef555555555a2p+4, 0x1.baaaaaaaaaaf2p+2,
          -0x1.1555555555583p-1},
         {{5, 5}, {4, 4}, {2, 3}, {1, 1}, {3, 2}}},
        {"SolveDemoSix", SolveDemoSix,
         {0x1.ac9817d968507p+5, 0x1.84d790677fc80p+1, 0x1.6265a630d2cc7p-6, 0x1.382c01c716bb4p-14,
          0x1.152654b6af5aep-23, 0x1.6c8195029cbc8p-34},
         {{1, 6}, {2, 5}, {4, 4}, {5, 3}, {3, 2}, {6, 1}}},
        {"SolveDemoCubicSwapped", SolveDemoCubicSwapped,
         {-0x1.3313c84981989p-1, -0x1.94f0d51a7912ep-1, 0x1.867709c7197dcp-4, 0x1.83be543a758f5p-5},
         {{4, 4}, {3, 3}, {1, 2}, {2, 1}}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        auto ws = std::make_unique<SolverWorkspace>();
        tc.solve(*ws);
        // Pivots are checked before the solution, because a different pivot sequence accounts for
        // a different solution.
        EXPECT_EQ(Pivots(*ws), tc.pivots);
        EXPECT_EQ(Solution(*ws), tc.c);
    }
}

TEST(Fit, CubicTakesItsPivotsInOrder)
{
    const std::vector<std::pair<int, int>> expected = {{4, 4}, {1, 3}, {3, 2}, {2, 1}};
    // Both ways of entering the cubic must produce the same pivot sequence.
    for (auto solve : {SolveDemoCubic, SolveDemoCubicRows}) {
        auto ws = std::make_unique<SolverWorkspace>();
        solve(*ws);
        EXPECT_EQ(Pivots(*ws), expected);
    }
}

TEST(Fit, PointSystemsLoadTheirPointsAndFill)
{
    // swapped marks systems built on y with x as the right-hand side, so the check below evaluates
    // the polynomial at y and compares the result with x.
    struct Case {
        const char* name;
        void (*solve)(SolverWorkspace&);
        std::vector<double> xs, ys;
        bool swapped;
    } cases[] = {
        {"SolveDemoCubicSwapped", SolveDemoCubicSwapped, {-1.4, -0.2, 1.2, 2.6}, {2.108, -0.484, -2.416, 4.668}, true},
        {"SolveDemoCubic2", SolveDemoCubic2, {-1.4, -0.2, 1.2, 2.6}, {-1.42159, -0.59976, 0.984697, 0.791139}, true},
        {"SolveDemoSet1", SolveDemoSet1, {38410, 604043, 3140330, 241918}, {21, 53, 92, 39}, true},
        {"SolveDemoSet2", SolveDemoSet2, {1.6, 3, 6, 2}, {21, 53, 92, 39}, false},
        {"SolveDemoSet3", SolveDemoSet3, {21, 53, 92, 39}, {38410, 604043, 3140330, 241918}, false},
        {"SolveDemoFive", SolveDemoFive, {1, 2, 3, 4, 5}, {-3, 2, 1, 3, 4}, false},
        {"SolveDemoSix", SolveDemoSix, {-526, -435, -340, -237, -115, -30}, {151, 29, -56, -97, -102, -20}, false},
        {"SolveDemoMixed", SolveDemoMixed, {2.108, -0.484, -2.416, 4.668}, {-1.42159, -0.59976, 0.984697, 0.791139}, false},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        auto ws = std::make_unique<SolverWorkspace>();
        tc.solve(*ws);
        const int n = static_cast<int>(tc.xs.size());
        ASSERT_EQ(ws->m_n, n);
        // Loading leaves m_i one past the last point.
        EXPECT_EQ(ws->m_i, n + 1);
        for (int k = 1; k <= n; ++k) {
            EXPECT_EQ(ws->m_x[k], tc.xs[k - 1]);
            EXPECT_EQ(ws->m_y[k], tc.ys[k - 1]);
        }
        // The solution reproduces the right-hand sides: sum c_j * t^(j-1).
        for (int k = 1; k <= n; ++k) {
            const double t = tc.swapped ? tc.ys[k - 1] : tc.xs[k - 1];
            const double rhs = tc.swapped ? tc.xs[k - 1] : tc.ys[k - 1];
            double value = 0.0;
            // Horner's scheme from the highest coefficient; for three coefficients this is (c3 t +
            // c2) t + c1.
            for (int j = n; j >= 1; --j)
                value = value * t + ws->m_c[j];
            // The tolerance is relative, 1e-6 with a floor of 1, so large right-hand sides such as
            // 3140330 are not held to an absolute 1e-6.
            EXPECT_NEAR(value, rhs, 1e-6 * std::max(1.0, std::fabs(rhs))) << "point " << k;
        }
    }
}

TEST(Fit, ThreePointsPivotsSolutionAndTrace)
{
    ClearTrace();
    auto ws = std::make_unique<SolverWorkspace>();
    // The points lie on 1 + t + t^2 (at t = 2: 1 + 2 + 4 = 7), so the solution is exactly {1, 1,
    // 1}. The first pivot is the largest entry: 4, which is 2^2 in row 3, column 3.
    FitPolynomial(*ws, {{0, 1}, {1, 3}, {2, 7}});
    EXPECT_EQ(Pivots(*ws), (std::vector<std::pair<int, int>>{{3, 3}, {1, 1}, {2, 2}}));
    EXPECT_EQ(Solution(*ws), (std::vector<double>{1, 1, 1}));
    // One trace line per point: x, a tab, then y, each with 14 decimals.
    EXPECT_EQ(ReadFileBytes("fout.txt"),
              "0.00000000000000\t1.00000000000000\n"
              "1.00000000000000\t3.00000000000000\n"
              "2.00000000000000\t7.00000000000000\n");
}

TEST(Fit, SmallAndDegeneratePointLists)
{
    struct Case {
        const char* name;
        std::vector<IntPoint> points;
        std::vector<double> c;
        std::size_t traceLines;
    } cases[] = {
        {"single point", {{5, 7}}, {7}, 1},
        {"same x twice: the second step takes column 1 again", {{1, 2}, {1, 3}}, {10000.0, 0.0}, 2},
        {"no points", {}, {}, 0},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        ClearTrace();
        auto ws = std::make_unique<SolverWorkspace>();
        // A repeated x makes the system singular; the expected {10000, 0} pins down how the
        // zero-pivot case turns out.
        FitPolynomial(*ws, tc.points);
        EXPECT_EQ(Solution(*ws), tc.c);
        EXPECT_EQ(CountLines(ReadFileBytes("fout.txt")), tc.traceLines);
        // Past the solution, every coefficient up to solverCapacity must stay zero, for the empty
        // fit as well.
        for (int k = static_cast<int>(tc.c.size()) + 1; k < solverCapacity; ++k)
            EXPECT_EQ(ws->m_c[k], 0.0) << k;
    }
}

TEST(Fit, MoreThan49PointsUseTheFirst49)
{
    std::vector<IntPoint> points;
    // Sixty points, all with y = 3, which is eleven more than the workspace takes.
    for (int k = 0; k < 60; ++k)
        points.push_back({k, 3});
    ClearTrace();
    auto guarded = std::make_unique<GuardedWorkspace>();
    FitPolynomial(guarded->ws, points);
    EXPECT_EQ(guarded->ws.m_n, 49);
    // Index 49 holds x = 48, the 49th point of the list, so the first 49 points are kept and the
    // rest are dropped.
    EXPECT_EQ(guarded->ws.m_x[49], 48.0);
    EXPECT_EQ(CountLines(ReadFileBytes("fout.txt")), 49u);
    // Element 0 and the guard after the workspace stay untouched even under a full load.
    EXPECT_EQ(guarded->ws.m_c[0], 0.0);
    EXPECT_TRUE(guarded->GuardIntact());

    ClearTrace();
    // LoadFitPoints also stops at 49; it puts each y into m_c.
    LoadFitPoints(guarded->ws, points);
    EXPECT_EQ(guarded->ws.m_n, 49);
    EXPECT_EQ(guarded->ws.m_c[49], 3.0);
    EXPECT_EQ(CountLines(ReadFileBytes("fout.txt")), 49u);
    EXPECT_TRUE(guarded->GuardIntact());
}

TEST(Fit, LoadFitPointsLeavesTheLastPointOut)
{
    ClearTrace();
    auto ws = std::make_unique<SolverWorkspace>();
    // Three points give two unknowns: the last point is left out. Each loaded y goes into m_c and
    // into column n+1 = 3 of m_a, and only the loaded points are traced.
    LoadFitPoints(*ws, {{2, 5}, {4, -1}, {9, 9}});
    EXPECT_EQ(ws->m_n, 2);
    EXPECT_EQ(ws->m_c[1], 5.0);
    EXPECT_EQ(ws->m_c[2], -1.0);
    EXPECT_EQ(ws->m_c[3], 0.0);
    EXPECT_EQ(ws->m_a[2][2], 4.0);
    EXPECT_EQ(ws->m_a[2][3], -1.0);
    EXPECT_EQ(ws->m_step, 0); // nothing solved
    EXPECT_EQ(ReadFileBytes("fout.txt"),
              "2.00000000000000\t5.00000000000000\n4.00000000000000\t-1.00000000000000\n");

    // With zero or one point, m_n becomes -1 or 0, nothing is traced and m_c stays zero.
    for (std::size_t size : {0u, 1u}) {
        SCOPED_TRACE(size);
        ClearTrace();
        auto empty = std::make_unique<SolverWorkspace>();
        LoadFitPoints(*empty, std::vector<IntPoint>(size, IntPoint{1, 1}));
        EXPECT_EQ(empty->m_n, static_cast<int>(size) - 1);
        EXPECT_EQ(empty->m_c[1], 0.0);
        EXPECT_EQ(ReadFileBytes("fout.txt"), "");
    }
}

TEST(Fit, VandermondeFillsUsePowersOfTheirBase)
{
    auto ws = std::make_unique<SolverWorkspace>();
    ResetSolver(*ws);
    ws->m_n = 3;
    const double xs[] = {0, 2, -3}, ys[] = {5, 0.5, 4};
    for (int k = 1; k <= 3; ++k) {
        ws->m_x[k] = xs[k - 1];
        ws->m_y[k] = ys[k - 1];
    }
    // Row i holds x_i^0 up to x_i^(n-1), then y_i in column n+1; row 3 therefore holds (-3)^2 = 9
    // followed by 4.
    FillVandermonde(*ws);
    EXPECT_EQ(ws->m_a[1][1], 1.0); // 0^0
    EXPECT_EQ(ws->m_a[3][3], 9.0);
    EXPECT_EQ(ws->m_a[3][4], 4.0);
    // The fill leaves m_i one past the last row.
    EXPECT_EQ(ws->m_i, 4);
    // The swapped fill uses y as the base and x as the right-hand side: row 2 holds 0.5^2 = 0.25
    // followed by 2, and row 1 holds 5^2 = 25.
    FillVandermondeSwapped(*ws);
    EXPECT_EQ(ws->m_a[2][3], 0.25);
    EXPECT_EQ(ws->m_a[2][4], 2.0);
    EXPECT_EQ(ws->m_a[1][3], 25.0);
}
