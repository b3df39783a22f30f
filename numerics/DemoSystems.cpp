/*
 * Fixed linear systems for exercising the solver. Each public function either enters rows of an
 * augmented matrix directly through SolveRows, or enters x and y points through SolvePoints, which
 * builds a Vandermonde system from them; both reset the workspace first and end by calling
 * SolveSystem, so the coefficients are left in m_c. Every list here holds at most seven values,
 * well inside the workspace's 1-based vectors.
 */
#include "numerics/DemoSystems.h"

#include <initializer_list>

#include "numerics/PolynomialFit.h"

namespace {

// Rows of A with the right-hand side last.
void SolveRows(SolverWorkspace& ws, std::initializer_list<std::initializer_list<double>> rows)
{
    // Resetting first keeps values from an earlier, larger system out of the unused rows and
    // columns.
    ResetSolver(ws);
    // Each row holds m_n coefficients and then the right-hand side, which lands in column m_n + 1
    // as SolveSystem expects.
    ws.m_n = static_cast<int>(rows.size());
    // Workspace indices are 1-based, so the first row and column go to index 1.
    int i = 1;
    for (const auto& row : rows) {
        int j = 1;
        for (double value : row)
            ws.m_a[i][j++] = value;
        ++i;
    }
    SolveSystem(ws);
}

// standard uses powers of x with y as the right-hand side; swapped uses powers of y with x as the
// right-hand side.
enum class Fill { standard, swapped };

void SolvePoints(SolverWorkspace& ws, Fill fill, std::initializer_list<double> xs,
                 std::initializer_list<double> ys)
{
    ResetSolver(ws);
    // The count comes from xs; a shorter ys leaves its missing entries at the 0.0 set by
    // ResetSolver.
    ws.m_n = static_cast<int>(xs.size());
    int k = 1;
    for (double x : xs)
        ws.m_x[k++] = x;
    k = 1;
    for (double y : ys)
        ws.m_y[k++] = y;
    if (fill == Fill::standard)
        FillVandermonde(ws);
    else
        FillVandermondeSwapped(ws);
    SolveSystem(ws);
}

// Points shared by the cubic demos; SolveDemoCubicRows enters the same points as explicit rows of
// 1, x, x^2, x^3.
const std::initializer_list<double> cubicXs = {-1.4, -0.2, 1.2, 2.6};
const std::initializer_list<double> cubicYs = {2.108, -0.484, -2.416, 4.668};
const std::initializer_list<double> cubic2Ys = {-1.42159, -0.59976, 0.984697, 0.791139};

} // namespace

void SolveDemoSystem(SolverWorkspace& ws)
{
    // The last three rows pin unknowns 4 to 6 at 0, leaving x1 + x2 = 10, x1 - x3 = 3 and 4x1 + x2
    // = 28, so x1 = 6, x2 = 4, x3 = 3.
    SolveRows(ws, {
        {1, 1, 0, 1, 0, 0, 10},
        {1, 0, -1, 0, 1, 0, 3},
        {4, 1, 0, 0, 0, 1, 28},
        {0, 0, 0, 1, 0, 0, 0},
        {0, 0, 0, 0, 1, 0, 0},
        {0, 0, 0, 0, 0, 1, 0},
    });
}

void SolveDemoInteger(SolverWorkspace& ws)
{
    // The solution is (1, 2, 3, 4): row one gives 1 + 2 + 6 + 12 = 21, and the other rows check
    // the same way.
    SolveRows(ws, {
        {1, 1, 2, 3, 21},
        {2, 4, 5, 7, 53},
        {3, 5, 9, 13, 92},
        {-2, 4, 3, 6, 39},
    });
}

void SolveDemoCubicRows(SolverWorkspace& ws)
{
    // Row k is 1, x, x^2, x^3 for cubicXs[k]; for example (-1.4)^2 = 1.96 and (-1.4)^3 = -2.744.
    // This gives the same system as SolveDemoCubic.
    SolveRows(ws, {
        {1, -1.4, 1.96, -2.744, 2.108},
        {1, -0.2, 0.04, -0.008, -0.484},
        {1, 1.2, 1.44, 1.728, -2.416},
        {1, 2.6, 6.76, 17.576, 4.668},
    });
}

void SolveDemoCubic(SolverWorkspace& ws)
{
    SolvePoints(ws, Fill::standard, cubicXs, cubicYs);
}

void SolveDemoCubicSwapped(SolverWorkspace& ws)
{
    SolvePoints(ws, Fill::swapped, cubicXs, cubicYs);
}

void SolveDemoCubic2(SolverWorkspace& ws)
{
    SolvePoints(ws, Fill::swapped, cubicXs, cubic2Ys);
}

void SolveDemoSet1(SolverWorkspace& ws)
{
    // With the swapped fill, powers of {21, 53, 92, 39} form the matrix and the large values form
    // the right-hand side, the same system SolveDemoSet3 builds.
    SolvePoints(ws, Fill::swapped, {38410, 604043, 3140330, 241918}, {21, 53, 92, 39});
}

void SolveDemoSet2(SolverWorkspace& ws)
{
    SolvePoints(ws, Fill::standard, {1.6, 3, 6, 2}, {21, 53, 92, 39});
}

void SolveDemoSet3(SolverWorkspace& ws)
{
    SolvePoints(ws, Fill::standard, {21, 53, 92, 39}, {38410, 604043, 3140330, 241918});
}

void SolveDemoFive(SolverWorkspace& ws)
{
    // Five points give five unknowns, the coefficients of a degree-4 polynomial.
    SolvePoints(ws, Fill::standard, {1, 2, 3, 4, 5}, {-3, 2, 1, 3, 4});
}

void SolveDemoSix(SolverWorkspace& ws)
{
    SolvePoints(ws, Fill::standard, {-526, -435, -340, -237, -115, -30},
                {151, 29, -56, -97, -102, -20});
}

void SolveDemoMixed(SolverWorkspace& ws)
{
    // The x values here are the y values of the cubic points.
    SolvePoints(ws, Fill::standard, {2.108, -0.484, -2.416, 4.668}, cubic2Ys);
}
