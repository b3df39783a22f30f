/*
 * Builds and solves Vandermonde systems. Points are copied into the 1-based m_x and m_y, then
 * FillPowers writes each row as the powers 0 ... n - 1 of one base value, with the other vector as
 * the right-hand side in column n + 1. FitPolynomial solves that system, leaving the coefficients
 * in m_c, while LoadFitPoints only fills it and copies y into m_c without solving.
 */
#include "numerics/PolynomialFit.h"

#include <cmath>

#include "util/NumberText.h"
#include "util/Trace.h"

namespace {

int FitCount(std::size_t size)
{
    // Caps the count at 49, so a longer list uses only its first 49 points.
    return size > static_cast<std::size_t>(solverMaxUnknowns) ? solverMaxUnknowns
                                                              : static_cast<int>(size);
}

// Resets, stores and traces the first n points, fills the standard system.
void LoadAndFill(SolverWorkspace& ws, const std::vector<IntPoint>& points, int n)
{
    // Clears values left by an earlier, larger system before storing the points.
    ResetSolver(ws);
    ws.m_n = n;
    for (int k = 1; k <= n; ++k) {
        // Point k - 1 of the 0-based list goes to slot k.
        ws.m_x[k] = points[k - 1].x;
        ws.m_y[k] = points[k - 1].y;
        AppendTrace(DoubleToStr(ws.m_x[k]) + "\t" + DoubleToStr(ws.m_y[k]) + "\n");
    }
    FillVandermonde(ws);
}

void FillPowers(SolverWorkspace& ws, const double* base, const double* rightHandSide)
{
    const int n = SolverUnknowns(ws);
    // The workspace's own m_i and m_j serve as loop counters and are left at n + 1.
    for (ws.m_i = 1; ws.m_i <= n; ++ws.m_i) {
        const int i = ws.m_i;
        // For base 2 and n = 3 the row is 1, 2, 4 followed by the right-hand side.
        for (ws.m_j = 1; ws.m_j <= n; ++ws.m_j)
            ws.m_a[i][ws.m_j] = std::pow(base[i], static_cast<double>(ws.m_j - 1));
        // Column n + 1 holds the right-hand side, where SolveSystem reads it.
        ws.m_a[i][n + 1] = rightHandSide[i];
    }
}

} // namespace

void FillVandermonde(SolverWorkspace& ws)
{
    FillPowers(ws, ws.m_x, ws.m_y);
}

void FillVandermondeSwapped(SolverWorkspace& ws)
{
    // Same fill with the roles of x and y exchanged.
    FillPowers(ws, ws.m_y, ws.m_x);
}

void FitPolynomial(SolverWorkspace& ws, const std::vector<IntPoint>& points)
{
    // FitCount keeps m_n within the workspace, so n points give a polynomial of degree n - 1.
    LoadAndFill(ws, points, FitCount(points.size()));
    SolveSystem(ws);
}

void LoadFitPoints(SolverWorkspace& ws, const std::vector<IntPoint>& points)
{
    // All points but the last, so -1 for an empty list.
    const long long wanted = static_cast<long long>(points.size()) - 1;
    // For 5 points n is 4; for an empty list n is -1, which loads nothing, and SolverUnknowns then
    // reads m_n as 0.
    const int n = wanted > solverMaxUnknowns ? solverMaxUnknowns : static_cast<int>(wanted);
    LoadAndFill(ws, points, n);
    // The first n y values are taken directly as coefficients; no system is solved.
    for (int k = 1; k <= n; ++k)
        ws.m_c[k] = ws.m_y[k];
}
