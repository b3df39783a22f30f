/*
 * Dense solver over a fixed workspace. SolveSystem runs EliminateStep for steps 1 ... n: each step
 * picks the largest element of the rows not yet chosen, saves that row raw into m_work1 and
 * normalised into m_pivotRowVals, and removes its column from every other row. BackSubstitute then
 * reorders the saved rows by pivot column into an upper triangle, solves it from the bottom and
 * writes each unknown into m_c at its own column. All vectors are 1-based, and m_n is read through
 * SolverUnknowns so that it stays within capacity.
 */
#include "numerics/SolverWorkspace.h"

#include <cmath>

namespace {
// Used in place of a quotient whenever the divisor is exactly zero.
const double zeroPivotValue = 10000.0;
} // namespace

int SolverUnknowns(const SolverWorkspace& ws)
{
    // A negative count, such as LoadFitPoints leaves for an empty list, is read as 0.
    if (ws.m_n < 0)
        return 0;
    return ws.m_n > solverMaxUnknowns ? solverMaxUnknowns : ws.m_n;
}

void ZeroVector(double (&v)[solverCapacity])
{
    for (int i = 0; i < solverCapacity; ++i)
        v[i] = 0.0;
}

void ZeroIntVector(int (&v)[solverCapacity])
{
    for (int i = 0; i < solverCapacity; ++i)
        v[i] = 0;
}

void ZeroMatrix(double (*rows)[solverRowSize])
{
    // Covers rows 0 ... 49 only; m_a has 100 rows.
    for (int i = 0; i < solverCapacity; ++i)
        for (int j = 0; j < solverRowSize; ++j)
            rows[i][j] = 0.0;
}

int FindFirstZero(const double (&v)[solverRowSize])
{
    // Scans indices 1 ... 50, the last of which is column n + 1 of a full system.
    for (int i = 1; i <= solverCapacity; ++i)
        if (v[i] == 0.0)
            return i;
    return 0;
}

bool IsPivotRow(const SolverWorkspace& ws, int row)
{
    int n = SolverUnknowns(ws);
    for (int s = 1; s <= n; ++s)
        if (ws.m_rows[s] == row)
            return true;
    return false;
}

// Clears values and results, but m_n, m_step, m_cols and the loop counters keep their values;
// callers set m_n after the reset.
void ResetSolver(SolverWorkspace& ws)
{
    ZeroVector(ws.m_x);
    ZeroVector(ws.m_y);
    ZeroMatrix(ws.m_a);
    ws.m_pivot = 0.0;
    ZeroMatrix(ws.m_work1);
    ZeroMatrix(ws.m_work2);
    for (double& v : ws.m_pivotRowVals)
        v = 0.0;
    ZeroVector(ws.m_c);
    ZeroIntVector(ws.m_rows);
    ZeroVector(ws.m_h);
}

namespace {

// True when the row was a pivot row in any of steps 1 ... step - 1.
bool ChosenEarlier(const SolverWorkspace& ws, int row, int step)
{
    for (int t = 1; t < step; ++t)
        if (ws.m_rows[t] == row)
            return true;
    return false;
}

void SearchPivot(SolverWorkspace& ws, int n, int s)
{
    // Forces the first candidate in, so a pivot left by the previous step cannot win.
    ws.m_firstCandidate = 1;
    // The search covers every column of each unchosen row, which makes the pivoting full.
    for (int i = 1; i <= n; ++i) {
        if (ChosenEarlier(ws, i, s))
            continue;
        for (int j = 1; j <= n; ++j) {
            double a = ws.m_a[i][j];
            // Only a strictly larger magnitude replaces the current pivot, so ties keep the
            // earliest row and then the earliest column.
            if (ws.m_firstCandidate == 1 || std::fabs(a) > std::fabs(ws.m_pivot)) {
                ws.m_firstCandidate = 0;
                ws.m_pivot = a;
                ws.m_pivotRow = i;
                ws.m_pivotCol = j;
                // Records the choice for this step; BackSubstitute reads m_cols to restore the
                // order of the unknowns.
                ws.m_rows[s] = i;
                ws.m_cols[s] = j;
            }
        }
    }
}

void SavePivotRow(SolverWorkspace& ws, int n, int s)
{
    // The raw row is kept for back substitution, and the normalised row is used for elimination.
    const double* pivotRow = ws.m_a[ws.m_pivotRow];
    for (int k = 1; k <= n + 1; ++k) {
        ws.m_work1[s][k] = pivotRow[k];
        // A zero pivot stores 10000.0 for every element instead of dividing.
        ws.m_pivotRowVals[k] = ws.m_pivot == 0.0 ? zeroPivotValue : pivotRow[k] / ws.m_pivot;
    }
}

void Eliminate(SolverWorkspace& ws, int n)
{
    const int pr = ws.m_pivotRow;
    const int pc = ws.m_pivotCol;
    // Every other row, including rows chosen in earlier steps, loses the pivot column.
    for (int r = 1; r <= n; ++r) {
        if (r == pr)
            continue;
        double* row = ws.m_a[r];
        // With pivot row 2, 4 | 6 normalised to 1, 2 | 3, a row 3, 1 | 5 has m = 3 and becomes 0,
        // -5 | -4.
        const double m = row[pc];
        for (int k = 1; k <= n + 1; ++k) {
            const double product = -m * ws.m_pivotRowVals[k];
            row[k] = row[k] + product;
        }
    }
}

} // namespace

// Steps outside 1 ... n do nothing, which makes a system with 0 unknowns a no-op.
void EliminateStep(SolverWorkspace& ws)
{
    const int n = SolverUnknowns(ws);
    const int s = ws.m_step;
    if (s < 1 || s > n)
        return;
    SearchPivot(ws, n, s);
    SavePivotRow(ws, n, s);
    // The last step only saves its row, since no later step needs its column removed from the
    // others.
    if (ws.m_lastStep != 1)
        Eliminate(ws, n);
}

void BackSubstitute(SolverWorkspace& ws)
{
    // Needs the m_work1 rows and m_cols left by steps 1 ... n.
    const int n = SolverUnknowns(ws);
    for (int k = 1; k <= n; ++k)
        if (ws.m_cols[k] < 0 || ws.m_cols[k] > solverMaxUnknowns)
            return; // not the bookkeeping of a solve
    // The solution is built in place of the normalised pivot row, which is no longer needed.
    double* z = ws.m_pivotRowVals;
    // Column k of row s takes the column chosen in step k. Row s was saved after the pivot columns
    // of earlier steps were removed, so the reordered rows form an upper triangle.
    for (int s = 1; s <= n; ++s) {
        for (int k = 1; k <= n; ++k)
            ws.m_work2[s][k] = ws.m_work1[s][ws.m_cols[k]];
        // The right-hand side stays in column n + 1.
        ws.m_work2[s][n + 1] = ws.m_work1[s][n + 1];
    }
    // Solves from the last row up, each row using the unknowns already found below it.
    for (int l = n; l >= 1; --l) {
        double sum = 0.0;
        for (int m = l + 1; m <= n; ++m)
            sum = sum + z[m] * ws.m_work2[l][m];
        const double d = ws.m_work2[l][l];
        // A zero diagonal gives 10000.0 rather than a division.
        z[l] = d == 0.0 ? zeroPivotValue : (ws.m_work2[l][n + 1] - sum) / d;
    }
    // Unknown k belongs to column m_cols[k], so the answers land in m_c in the order of the
    // original columns.
    for (int k = 1; k <= n; ++k)
        ws.m_c[ws.m_cols[k]] = z[k];
}

// On return m_c holds the solution and m_step is n + 1.
void SolveSystem(SolverWorkspace& ws)
{
    const int n = SolverUnknowns(ws);
    ws.m_step = 1;
    // Steps 1 ... n - 1 eliminate; with n = 1 only the final step runs.
    if (n > 1) {
        ws.m_lastStep = 0;
        while (ws.m_step < n) {
            EliminateStep(ws);
            ws.m_step += 1;
        }
    }
    // The final step saves its pivot row without eliminating.
    ws.m_lastStep = 1;
    EliminateStep(ws);
    BackSubstitute(ws);
    // 901: Natural cubic spline through the workspace's points. CreateSplineMatrix writes the
    // tridiagonal system for the second derivatives at the interior knots, solves it with m_n
    // lowered to the number of interior knots, then restores m_n. SampleSpline shifts the solution
    // so that index k holds the second derivative at knot k and evaluates each interval's cubic
    // from those values and the interval widths stored in m_h. CreateSplineMatrix must run first.
    ws.m_step += 1;
}
