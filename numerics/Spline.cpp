#include "numerics/Spline.h"

#include <cmath>
#include <initializer_list>

#include <wx/defs.h>

#include "platform/Exit.h"
#include "platform/MessageBox.h"
#include "util/NumberText.h"
#include "util/Trace.h"

void CreateSplineMatrix(SolverWorkspace& ws)
{
    const int knots = SolverUnknowns(ws);
    // A spline needs at least 3 knots for one interior unknown.
    if (knots - 2 <= 0) {
        platform::ShowMessageBox("CreateSplineMatrix(if((n-2) <= 0))",
                                 "!ENOUGH POINTS 4 MATRIX M: ERROR",
                                 wxOK | wxICON_ERROR | wxCENTRE);
        platform::EndProcess(1);
        return;
    }
    const double* x = ws.m_x;
    const double* y = ws.m_y;
    // With 4 knots there are 2 unknowns, and the right-hand side goes in column 3.
    const int unknowns = knots - 2;
    // The right-hand side sits in column unknowns + 1, where SolveSystem reads it once m_n is
    // lowered.
    const int rhs = knots - 1;
    // Width of the interval ending at knot 2.
    double hprev = x[2] - x[1];
    for (ws.m_i = 1; ws.m_i <= unknowns; ++ws.m_i) {
        const int i = ws.m_i;
        // Width of the interval from knot i + 1 to knot i + 2.
        const double hcur = x[i + 2] - x[i + 1];
        for (ws.m_j = 1; ws.m_j <= i - 1; ++ws.m_j)
            ws.m_a[i][ws.m_j] = 0.0;
        // Row i belongs to knot i + 1: its two neighbouring widths off the diagonal and twice
        // their sum on it.
        ws.m_a[i][i] = 2.0 * (hprev + hcur);
        if (i > 1)
            ws.m_a[i][i - 1] = hprev;
        if (i < unknowns)
            ws.m_a[i][i + 1] = hcur;
        // m_h[k] holds x[k] - x[k - 1]; the loop fills widths 2 ... knots - 1.
        ws.m_h[i + 1] = hprev;
        // This is 6 times the difference of the slopes on either side of knot i + 1, written out
        // term by term.
        ws.m_a[i][rhs] = 6.0 * (y[i] / hprev - (1.0 / hprev + 1.0 / hcur) * y[i + 1] + y[i + 2] / hcur);
        // The current width becomes the left width of the next row.
        hprev = hcur;
    }
    ws.m_step = 1;
    // The last width is stored after the loop, so every width 2 ... knots is set.
    ws.m_h[knots] = x[knots] - x[knots - 1];
    // The solver sees only the interior unknowns; m_c[1 ... knots - 2] then holds the second
    // derivatives at knots 2 ... knots - 1.
    ws.m_n = unknowns;
    SolveSystem(ws);
    // Restores the knot count for SampleSpline.
    ws.m_n = knots;
}

void SampleSpline(PlotSeries& series, SolverWorkspace& ws)
{
    const int knots = SolverUnknowns(ws);
    series.m_owner = &ws;
    series.m_ys.clear();
    series.m_xs.clear();
    series.m_count = knots;

    // m_c[k] = M_k; the top of the shift stays inside the vector.
    const int top = knots + 1 < solverCapacity ? knots + 1 : solverCapacity - 1;
    // After the shift m_c[1] holds the old m_c[0]. From a reset workspace that is 0, as is the old
    // m_c[knots - 1], which gives the natural end values M_1 = M_n = 0.
    for (int k = top; k >= 1; --k)
        ws.m_c[k] = ws.m_c[k - 1];

    const double* x = ws.m_x;
    const double* y = ws.m_y;
    const double* m = ws.m_c;
    series.m_curY = 0.0f;
    // Interval i runs from knot i - 1 to knot i.
    for (int i = 2; i <= knots; ++i) {
        series.m_cursor = i;
        const double h = ws.m_h[i];
        // Ten steps per interval: a width of 2 samples every 0.2.
        const double step = 0.1 * h;
        double t = x[i - 1];
        // A decreasing x gives a start above the end, so that interval adds no samples. Shared
        // knots can be sampled twice, once at each end.
        while (t <= x[i]) {
            const double a = x[i] - t;
            const double b = t - x[i - 1];
            // a and b are the distances to the right and left knot; at t = x[i - 1] the value
            // reduces to y[i - 1].
            const double value = (m[i - 1] * std::pow(a, 3.0) + m[i] * std::pow(b, 3.0)) / h / 6.0
                + (y[i - 1] / h - m[i - 1] * h / 6.0) * a + (y[i] / h - m[i] * h / 6.0) * b;
            series.m_curY = static_cast<float>(value);
            // A zero width makes the value NaN or infinite, and such samples are dropped here.
            if (SampleFits(series.m_curY)) {
                series.m_ys.push_back(series.m_curY);
                series.m_xs.push_back(t);
                AppendTrace(DoubleToStr(t) + "\t" + DoubleToStr(series.m_curY) + "\n");
            }
            const double next = t + step;
            if (!(next > t))
                break; // a zero or vanishing width would never reach the knot
            t = next;
        }
    }
}

namespace {

void SplineDemo(SolverWorkspace& ws, std::initializer_list<double> xs, std::initializer_list<double> ys)
{
    ResetSolver(ws);
    ws.m_n = static_cast<int>(xs.size());
    int k = 1;
    for (double v : xs)
        ws.m_x[k++] = v;
    k = 1;
    for (double v : ys)
        ws.m_y[k++] = v;
    CreateSplineMatrix(ws);
}

} // namespace

void SplineDemoScreen(SolverWorkspace& ws)
{
    SplineDemo(ws, {-512, -450, -383, -308, -233, 172}, {130, 69, 16, 10, 44, 111});
}

void SplineDemoRunge(SolverWorkspace& ws)
{
    SplineDemo(ws, {-5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5},
               {0.038462, 0.058824, 0.1, 0.2, 0.5, 1.0, 0.5, 0.2, 0.1, 0.058824, 0.038462});
}

void SplineDemoCubic(SolverWorkspace& ws)
{
    // The same points as the cubic polynomial demos.
    SplineDemo(ws, {-1.4, -0.2, 1.2, 2.6}, {2.108, -0.484, -2.416, 4.668});
}
