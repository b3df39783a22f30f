// Speed of the dense solver and the polynomial fit.
#include <memory>
#include <vector>

#include "Bench.h"
#include "numerics/PolynomialFit.h"
#include "numerics/SolverWorkspace.h"
#include "util/Trace.h"

namespace {

// Fills all solverMaxUnknowns equations with 1-based indices, and puts the right-hand side b_i = i
// in column solverMaxUnknowns + 1. The diagonal is 60, while each off-diagonal term 1/(i + 2j) is
// at most 1/3, so the diagonal dominates every row.
void FillFullSystem(SolverWorkspace& ws)
{
    ResetSolver(ws);
    ws.m_n = solverMaxUnknowns;
    for (int i = 1; i <= solverMaxUnknowns; ++i) {
        for (int j = 1; j <= solverMaxUnknowns; ++j)
            ws.m_a[i][j] = i == j ? 60.0 : 1.0 / (i + 2 * j);
        ws.m_a[i][solverMaxUnknowns + 1] = i;
    }
}

} // namespace

PLOTIRA_BENCHMARK("numerics: SolveSystem 49 x 49, full pivoting", false)
{
    auto ws = std::make_unique<SolverWorkspace>();
    const double median = bench::MedianMicroseconds(201, [&] {
        FillFullSystem(*ws);
        SolveSystem(*ws);
    });
    // The fill alone, to state what the figure includes.
    const double fill = bench::MedianMicroseconds(201, [&] { FillFullSystem(*ws); });
    return bench::Result{median, "us", "< 150 us", "includes the reset and fill, median " +
                                                     std::to_string(fill) + " us"};
}

PLOTIRA_BENCHMARK("numerics: FitPolynomial of 49 points, traces included", false)
{
    std::vector<IntPoint> points;
    // x runs from -240 to 240 in steps of 10, and y = (37k mod 200) - 100; for k = 6, 222 % 200 =
    // 22 gives y = -78.
    for (int k = 0; k < 49; ++k)
        points.push_back({k * 10 - 240, (k * 37) % 200 - 100});
    auto ws = std::make_unique<SolverWorkspace>();
    const double median = bench::MedianMicroseconds(101, [&] {
        // The trace is emptied before each of the 101 fits, so its growth does not pile up over
        // the repeats.
        ClearTrace();
        FitPolynomial(*ws, points);
    });
    // Leaves no trace behind once the timing is done.
    ClearTrace();
    return bench::Result{median, "us", "report", "includes emptying fout.txt before each fit"};
}
