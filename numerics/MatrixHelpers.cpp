/*
 * Helpers for a fixed 10 x 10 value matrix and a heap matrix addressed from 1. HeapMatrix
 * allocates one extra zeroed row and column so that rows 1 ... m_rowCount and columns 1 ...
 * m_colCount can be used directly, and MultiplyMatrices builds a new HeapMatrix from two such
 * matrices.
 */
#include "numerics/MatrixHelpers.h"

void ZeroMatrix10(Matrix10& matrix)
{
    for (auto& row : matrix.m)
        for (double& v : row)
            v = 0.0;
}

void InitMatrix10Diagonal(Matrix10& matrix, double d)
{
    // Zeroing first clears everything off the diagonal.
    ZeroMatrix10(matrix);
    for (int i = 0; i < 10; ++i)
        matrix.m[i][i] = d;
}

void MakeDiagonal10()
{
    Matrix10 local;
    InitMatrix10Diagonal(local, 2.0);
}

void DoNothing2()
{
}

// Negative counts become 0, which still allocates row 0 holding column 0.
HeapMatrix::HeapMatrix(int rowCount, int colCount)
    : m_rowCount(rowCount < 0 ? 0 : rowCount), m_colCount(colCount < 0 ? 0 : colCount),
      m_rowData(new double*[m_rowCount + 1])
{
    // Allocates m_rowCount + 1 rows of m_colCount + 1 zeroed doubles; for 2 x 3 that is 3 rows of
    // 4.
    for (int i = 0; i <= m_rowCount; ++i)
        m_rowData[i] = new double[m_colCount + 1]();
}

HeapMatrix::~HeapMatrix()
{
    // Frees the same m_rowCount + 1 rows that the constructor allocated.
    for (int i = 0; i <= m_rowCount; ++i)
        delete[] m_rowData[i];
    delete[] m_rowData;
}

double HeapMatrix::Get(int row, int col) const
{
    if (row < 1 || row > m_rowCount || col < 1 || col > m_colCount)
        return 0.0;
    return m_rowData[row][col];
}

HeapMatrix* MultiplyMatrices(const HeapMatrix& a, const HeapMatrix& b)
{
    if (a.m_colCount != b.m_rowCount)
        return nullptr;
    // The product starts zeroed, so its row 0 and column 0 stay 0.0; a 2 x 3 times a 3 x 4 gives a
    // 2 x 4.
    HeapMatrix* product = new HeapMatrix(a.m_rowCount, b.m_colCount);
    for (int i = 1; i <= a.m_rowCount; ++i)
        for (int k = 1; k <= b.m_colCount; ++k) {
            double sum = 0.0;
            // Element (i, k) is the sum over l of a(i, l) * b(l, k).
            for (int l = 1; l <= a.m_colCount; ++l)
                sum = sum + a.Get(i, l) * b.Get(l, k);
            product->m_rowData[i][k] = sum;
        }
    return product;
}
