/*
 * Tests the elimination solver on SolverWorkspace directly, along with the small matrix helpers.
 * Enter loads a 1-based augmented matrix into m_a, with the right-hand side in column n+1.
 * SolveSystem then runs EliminateStep for each step, taking the largest remaining entry as the
 * pivot and recording its row and column, and finally BackSubstitute, which fills m_c. A zero
 * pivot gives normalised row values of 10000. Guarded workspaces check that full and over-sized
 * systems stay within the workspace.
 */
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "GuardedWorkspace.h"
#include "numerics/MatrixHelpers.h"
#include "numerics/SolverWorkspace.h"

namespace {

struct SmallSystem {
    const char* name;
    std::vector<std::vector<double>> rows; // A with the right-hand side last
    std::vector<double> c;
    std::vector<int> pivotRows;
    std::vector<int> pivotCols;
};

void Enter(SolverWorkspace& ws, const std::vector<std::vector<double>>& rows)
{
    // Resetting first makes every entry beyond the given rows and columns zero.
    ResetSolver(ws);
    ws.m_n = static_cast<int>(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = 0; j < rows[i].size(); ++j)
            ws.m_a[i + 1][j + 1] = rows[i][j];
}

} // namespace

TEST(Solver, SmallSystemsTakeTheirPivotsAndSolutions)
{
    // Ties go to the first entry found, scanning row by row; the singular case is traced step by
    // step in the next test.
    const SmallSystem cases[] = {
        {"tie: first of equal magnitudes wins", {{2, -2, 0}, {1, 1, 2}}, {1, 1}, {1, 2}, {1, 2}},
        {"tie across rows: the earlier row wins", {{1, 2, 3}, {2, 1, 3}}, {1, 1}, {1, 2}, {2, 1}},
        // The search covers every row left, so the 3 of row 2 beats the tied 2s of row 1.
        {"larger element in a later row", {{2, -2, 0}, {1, 3, 4}}, {1, 1}, {2, 1}, {2, 1}},
        {"singular: zero pivot yields 10000", {{1, 2, 3}, {2, 4, 6}}, {10000.0, -4998.5}, {2, 1}, {2, 1}},
        // 1 + (-(3 * 0.333...)) is exactly 0 only when the product is rounded
        // before the addition; a fused multiply-add would leave 5.55e-17 as pivot.
        {"product rounded before the addition", {{3, 1, 1}, {3, 1, 2}}, {10000.0, 0.0}, {1, 2}, {1, 1}},
        {"one unknown", {{4, 2}}, {0.5}, {1}, {1}},
        {"one zero unknown", {{0, 2}}, {10000.0}, {1}, {1}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        auto ws = std::make_unique<SolverWorkspace>();
        Enter(*ws, tc.rows);
        SolveSystem(*ws);
        const int n = static_cast<int>(tc.c.size());
        for (int k = 1; k <= n; ++k) {
            EXPECT_EQ(ws->m_c[k], tc.c[k - 1]) << "c" << k;
            EXPECT_EQ(ws->m_rows[k], tc.pivotRows[k - 1]) << "row of step " << k;
            EXPECT_EQ(ws->m_cols[k], tc.pivotCols[k - 1]) << "column of step " << k;
        }
        // Every solve ends with m_step one past the last step and m_lastStep at 1.
        EXPECT_EQ(ws->m_step, n + 1);
        EXPECT_EQ(ws->m_lastStep, 1);
    }
}

TEST(Solver, ZeroPivotStepFillsNormalisedRowWith10000)
{
    auto ws = std::make_unique<SolverWorkspace>();
    Enter(*ws, {{1, 2, 3}, {2, 4, 6}});
    // The steps of the driver, one by one, to see the row values before the
    // back substitution overwrites them.
    ws->m_step = 1;
    // Set as the driver would before the first of the two steps.
    ws->m_lastStep = 0;
    EliminateStep(*ws);
    // Step 1 picks the 4 in row 2 and divides that row by it, giving 2/4 = 0.5 and 6/4 = 1.5. Row
    // 1 is exactly half of row 2, so it is eliminated to zeros.
    EXPECT_EQ(ws->m_pivot, 4.0);
    EXPECT_EQ(ws->m_pivotRowVals[1], 0.5);
    EXPECT_EQ(ws->m_pivotRowVals[3], 1.5);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(ws->m_a[1][k], 0.0) << k;
    ws->m_step = 2;
    ws->m_lastStep = 1;
    EliminateStep(*ws);
    // The last step met only zeros: its pivot is 0.0 and its row values 10000.
    EXPECT_EQ(ws->m_pivot, 0.0);
    // With nothing but zeros left, the search keeps its first candidate: row 1, column 1.
    EXPECT_EQ(ws->m_pivotRow, 1);
    EXPECT_EQ(ws->m_pivotCol, 1);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(ws->m_work1[2][k], 0.0);
        EXPECT_EQ(ws->m_pivotRowVals[k], 10000.0) << k;
    }
    BackSubstitute(*ws);
    // c1 takes the 10000, and then c2 = 1.5 - 0.5 * 10000 = -4998.5.
    EXPECT_EQ(ws->m_c[1], 10000.0);
    EXPECT_EQ(ws->m_c[2], -4998.5);
}

TEST(Solver, NoUnknownsLeavesSolutionZero)
{
    auto ws = std::make_unique<SolverWorkspace>();
    ResetSolver(*ws);
    ws->m_n = 0;
    SolveSystem(*ws);
    // With no unknowns, the driver still leaves m_step at 2 and writes nothing to m_c.
    EXPECT_EQ(ws->m_step, 2);
    for (double c : ws->m_c)
        EXPECT_EQ(c, 0.0);
}

TEST(Solver, SavedRowsFormAnUpperTriangularSystem)
{
    auto ws = std::make_unique<SolverWorkspace>();
    Enter(*ws, {{2, 1, -1, 3, 1}, {-3, -1, 2, 1, 2}, {-2, 1, 2, 0, 3}, {1, 5, 1, -2, 4}});
    SolveSystem(*ws);
    const int n = 4;
    std::vector<bool> rowSeen(n + 1), colSeen(n + 1);
    // Each step's saved row m_work1[s] must be zero in every column pivoted earlier, and m_work2
    // must be zero left of the diagonal; every row and every column is pivoted exactly once.
    for (int s = 1; s <= n; ++s) {
        rowSeen[ws->m_rows[s]] = true;
        colSeen[ws->m_cols[s]] = true;
        for (int t = 1; t < s; ++t)
            EXPECT_EQ(ws->m_work1[s][ws->m_cols[t]], 0.0) << "step " << s << ", pivot column of step " << t;
        for (int k = 1; k < s; ++k)
            EXPECT_EQ(ws->m_work2[s][k], 0.0) << "row " << s << " left of the diagonal";
    }
    for (int k = 1; k <= n; ++k) {
        EXPECT_TRUE(rowSeen[k]) << k;
        EXPECT_TRUE(colSeen[k]) << k;
    }
    // Residual of the original system.
    const double a[4][5] = {{2, 1, -1, 3, 1}, {-3, -1, 2, 1, 2}, {-2, 1, 2, 0, 3}, {1, 5, 1, -2, 4}};
    for (const auto& row : a) {
        double sum = 0.0;
        for (int j = 0; j < 4; ++j)
            sum += row[j] * ws->m_c[j + 1];
        EXPECT_NEAR(sum, row[4], 1e-12);
    }
}

TEST(Solver, FullCapacitySystemStaysInsideTheWorkspace)
{
    auto guarded = std::make_unique<GuardedWorkspace>();
    SolverWorkspace& ws = guarded->ws;
    ResetSolver(ws);
    ws.m_n = solverMaxUnknowns;
    // Diagonally dominant, solution c_k = k.
    for (int i = 1; i <= solverMaxUnknowns; ++i) {
        double b = 0.0;
        for (int j = 1; j <= solverMaxUnknowns; ++j) {
            ws.m_a[i][j] = i == j ? 100.0 : 1.0 / (i + j);
            b += ws.m_a[i][j] * j;
        }
        ws.m_a[i][solverMaxUnknowns + 1] = b;
    }
    SolveSystem(ws);
    for (int k = 1; k <= solverMaxUnknowns; ++k)
        EXPECT_NEAR(ws.m_c[k], k, 1e-9) << k;
    // m_c[0] lies outside the solution and must stay zero.
    EXPECT_EQ(ws.m_c[0], 0.0);
    EXPECT_EQ(ws.m_step, solverMaxUnknowns + 1);
    EXPECT_TRUE(guarded->GuardIntact());
}

TEST(Solver, CountsBeyondCapacityAreTakenAsFullCapacity)
{
    for (int count : {50, 1000}) {
        SCOPED_TRACE(count);
        auto guarded = std::make_unique<GuardedWorkspace>();
        SolverWorkspace& ws = guarded->ws;
        ResetSolver(ws);
        for (int i = 1; i <= solverMaxUnknowns; ++i) {
            ws.m_a[i][i] = 2.0;
            ws.m_a[i][solverMaxUnknowns + 1] = 4.0;
        }
        // Counts of 50 and 1000 are solved as solverMaxUnknowns. With 2 on the diagonal and 4 on
        // the right, every c is 2, and nothing beyond the workspace is written.
        ws.m_n = count;
        SolveSystem(ws);
        EXPECT_EQ(ws.m_c[1], 2.0);
        EXPECT_EQ(ws.m_c[solverMaxUnknowns], 2.0);
        EXPECT_TRUE(guarded->GuardIntact());
    }
}

TEST(Solver, StepOutsideTheSystemChangesNothing)
{
    // Step 0, negative steps and any step above m_n = 2 must leave the matrix and the pivot
    // records unchanged.
    for (int step : {0, -3, 3, 50, 100000}) {
        SCOPED_TRACE(step);
        auto guarded = std::make_unique<GuardedWorkspace>();
        Enter(guarded->ws, {{1, 2, 3}, {4, 5, 6}});
        guarded->ws.m_step = step;
        EliminateStep(guarded->ws);
        EXPECT_EQ(guarded->ws.m_rows[1], 0);
        EXPECT_EQ(guarded->ws.m_a[2][1], 4.0);
        EXPECT_TRUE(guarded->GuardIntact());
    }
}

TEST(Solver, ResetKeepsTheStepBookkeeping)
{
    auto ws = std::make_unique<SolverWorkspace>();
    Enter(*ws, {{2, -2, 0}, {1, 1, 2}});
    SolveSystem(*ws);
    ws->m_i = 7;
    ws->m_j = 8;
    // ResetSolver zeroes the solution, the pivot rows and the matrix, but keeps m_cols[2], m_step,
    // m_n, m_i and m_j.
    ResetSolver(*ws);
    EXPECT_EQ(ws->m_c[1], 0.0);
    EXPECT_EQ(ws->m_rows[1], 0);
    EXPECT_EQ(ws->m_a[1][1], 0.0);
    EXPECT_EQ(ws->m_cols[2], 2);
    EXPECT_EQ(ws->m_step, 3);
    EXPECT_EQ(ws->m_n, 2);
    EXPECT_EQ(ws->m_i, 7);
    EXPECT_EQ(ws->m_j, 8);
}

TEST(Solver, FindFirstZero)
{
    struct Case {
        int zeroAt; // 0: no zero among 1 ... 50
        int expected;
    } cases[] = {{1, 1}, {17, 17}, {50, 50}, {0, 0}};
    for (const auto& tc : cases) {
        double v[solverRowSize];
        for (double& e : v)
            e = 1.5;
        v[0] = 0.0; // element 0 is not looked at
        if (tc.zeroAt)
            v[tc.zeroAt] = -0.0;
        // Only indices 1 to 50 are searched, and the first match is returned.
        EXPECT_EQ(FindFirstZero(v), tc.expected) << tc.zeroAt;
    }
}

TEST(Solver, IsPivotRowLooksAtTheChosenRows)
{
    auto ws = std::make_unique<SolverWorkspace>();
    Enter(*ws, {{1, 2, 3}, {2, 4, 6}, {0, 0, 0}});
    // Only the first two rows form the system, so row 3 is never a pivot row even though it is all
    // zeros.
    ws->m_n = 2;
    SolveSystem(*ws);
    EXPECT_TRUE(IsPivotRow(*ws, 1));
    EXPECT_TRUE(IsPivotRow(*ws, 2));
    EXPECT_FALSE(IsPivotRow(*ws, 3));
}

TEST(MatrixHelpers, Matrix10Diagonal)
{
    Matrix10 m;
    for (auto& row : m.m)
        for (double& v : row)
            v = 7.0;
    // Every entry is overwritten, so the 7.0 off the diagonal becomes 0.
    InitMatrix10Diagonal(m, 2.5);
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j)
            EXPECT_EQ(m.m[i][j], i == j ? 2.5 : 0.0);
    ZeroMatrix10(m);
    EXPECT_EQ(m.m[3][3], 0.0);
}

TEST(MatrixHelpers, MultiplyMatrices)
{
    HeapMatrix a(2, 3), square(2, 2), column(3, 1);
    // The inner sizes, 3 and 2, differ, so no product is made.
    EXPECT_EQ(MultiplyMatrices(a, square), nullptr);

    const double av[2][3] = {{1, 2, 3}, {4, 5, 6}};
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 3; ++j)
            a.m_rowData[i][j] = av[i - 1][j - 1];
    column.m_rowData[1][1] = 1;
    column.m_rowData[2][1] = -1;
    column.m_rowData[3][1] = 2;
    // The test takes ownership of the result and deletes it. Row 1 is 1 - 2 + 6 = 5 and row 2 is 4
    // - 5 + 12 = 11.
    std::unique_ptr<HeapMatrix> p(MultiplyMatrices(a, column));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_rowCount, 2);
    EXPECT_EQ(p->m_colCount, 1);
    EXPECT_EQ(p->Get(1, 1), 5.0);
    EXPECT_EQ(p->Get(2, 1), 11.0);
    // Get is 1-based and returns 0 for any index outside the matrix.
    EXPECT_EQ(p->Get(0, 1), 0.0);
    EXPECT_EQ(p->Get(3, 1), 0.0);
    EXPECT_EQ(p->Get(1, 2), 0.0);
    EXPECT_EQ(p->Get(-1, -1), 0.0);
}
