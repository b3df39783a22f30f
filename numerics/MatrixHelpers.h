#pragma once
// Small matrix helpers: a 10 x 10 value type and the product of heap matrices.

struct Matrix10 {
    double m[10][10];
};

void ZeroMatrix10(Matrix10& matrix);
void InitMatrix10Diagonal(Matrix10& matrix, double d);
void MakeDiagonal10();
void DoNothing2();

// A matrix with 1-based elements (row 0 and column 0 allocated, zeroed, unused).
class HeapMatrix {
public:
    HeapMatrix(int rowCount, int colCount);
    ~HeapMatrix();
    HeapMatrix(const HeapMatrix&) = delete;
    HeapMatrix& operator=(const HeapMatrix&) = delete;

    // 0.0 outside rows 1 ... m_rowCount or columns 1 ... m_colCount.
    double Get(int row, int col) const;

    int m_rowCount;
    int m_colCount;
    double** m_rowData;
};

// a times b as a new matrix that the caller owns, or null when a's column
// count differs from b's row count.
HeapMatrix* MultiplyMatrices(const HeapMatrix& a, const HeapMatrix& b);
