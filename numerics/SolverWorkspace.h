#pragma once
// Fixed-capacity record of the dense linear solver: Gaussian elimination with
// full pivoting, one pivot step per call, then back substitution.
//
// Vectors are 1-based (element 0 unused). At most solverMaxUnknowns points or
// unknowns fit; operations take a larger count as solverMaxUnknowns and a
// negative one as 0. Matrix rows and the normalised pivot row have one element
// more than the vectors, so the right-hand side of a full system (column
// n + 1 = 50) has storage of its own.

constexpr int solverCapacity = 50;                   // elements per vector
constexpr int solverMaxUnknowns = solverCapacity - 1; // 49
constexpr int solverRowSize = solverCapacity + 1;    // columns 0 ... 50

struct SolverWorkspace {
    double m_x[solverCapacity] = {};
    double m_y[solverCapacity] = {};
    double m_a[2 * solverCapacity][solverRowSize] = {};
    double m_pivot = 0.0;
    double m_work1[solverCapacity][solverRowSize] = {};
    double m_work2[solverCapacity][solverRowSize] = {};
    double m_pivotRowVals[solverRowSize] = {};
    double m_c[solverCapacity] = {};
    int m_pivotRow = 0;
    int m_pivotCol = 0;
    int m_rows[solverCapacity] = {};
    int m_cols[solverCapacity] = {};
    int m_step = 0;
    double m_h[solverCapacity] = {};
    int m_lastStep = 0;
    int m_firstCandidate = 0;
    int m_j = 0;
    int m_n = 0;
    int m_i = 0;
};

// m_n limited to 0 ... solverMaxUnknowns.
int SolverUnknowns(const SolverWorkspace& ws);

void ResetSolver(SolverWorkspace& ws);
void EliminateStep(SolverWorkspace& ws);
void BackSubstitute(SolverWorkspace& ws);
void SolveSystem(SolverWorkspace& ws);

void ZeroVector(double (&v)[solverCapacity]);
void ZeroIntVector(int (&v)[solverCapacity]);
// Sets rows 0 ... 49 of a matrix, every element of each, to 0.0.
void ZeroMatrix(double (*rows)[solverRowSize]);
// First index 1 ... 50 whose element is 0.0, or 0 when there is none.
int FindFirstZero(const double (&v)[solverRowSize]);
bool IsPivotRow(const SolverWorkspace& ws, int row);
