/*
 * Turns workspace results into plot samples. SamplePolynomial evaluates the solved coefficients in
 * m_c across the x range of the points, and LoadSeriesPoints copies raw integer points, tracing
 * each; both clear the series and set the scales 20 and 5 first. SampleFits is the filter that
 * keeps unrepresentable sample values out of the series.
 */
#include "numerics/PlotSeries.h"

#include <cmath>

#include "numerics/SolverWorkspace.h"
#include "util/NumberText.h"
#include "util/Trace.h"

bool SampleFits(float value)
{
    // NaN fails the comparison, so NaN and infinities are rejected.
    return std::fabs(static_cast<double>(value)) < 2147483647.0;
}

namespace {
// Bounds the work for points spread absurdly far apart (100000 units of x).
const long maxPolynomialSamples = 1000000;
} // namespace

void SamplePolynomial(PlotSeries& series, const SolverWorkspace& ws)
{
    const int n = SolverUnknowns(ws);
    series.m_ys.clear();
    series.m_xs.clear();
    series.m_sx = 20.0f;
    series.m_sy = 5.0f;
    // One term more than the unknowns is summed, so m_count - 1 is the index of the last point.
    series.m_count = n + 1;
    // For points with x from 1 to 5, sampling runs from -4 up to about 7, roughly 111 samples.
    double x = ws.m_x[1] - 5.0;
    const double end = ws.m_x[series.m_count - 1] + 2.0;
    for (long taken = 0; x <= end && taken < maxPolynomialSamples; ++taken) {
        series.m_cursor = 1;
        series.m_curY = 0.0f;
        for (int k = 1; k <= series.m_count; ++k) {
            series.m_cursor = k;
            // The term past the solved unknowns has a zero coefficient.
            const double c = k < solverCapacity ? ws.m_c[k] : 0.0;
            // Term k is c_k * x^(k - 1), so m_c[1] is the constant term.
            const double term = std::pow(x, static_cast<double>(k - 1)) * c;
            // The running sum is stored as a float after each term, so the sample carries float
            // precision.
            series.m_curY = static_cast<float>(static_cast<double>(series.m_curY) + term);
        }
        // Skipped samples leave no entry in either vector, so the two vectors stay the same
        // length.
        if (SampleFits(series.m_curY)) {
            series.m_ys.push_back(series.m_curY);
            series.m_xs.push_back(x);
        }
        // x grows by repeated addition of 0.1, so rounding can leave the last step just above or
        // below end.
        x = x + 0.1;
    }
}

void LoadSeriesPoints(PlotSeries& series, const std::vector<IntPoint>& points)
{
    series.m_ys.clear();
    series.m_xs.clear();
    series.m_sy = 5.0f;
    series.m_sx = 20.0f;
    // The series is 0-based, unlike the 1-based workspace vectors.
    series.m_count = static_cast<int>(points.size());
    series.m_curY = 0.0f;
    for (int k = 0; k < series.m_count; ++k) {
        series.m_cursor = k;
        series.m_xs.push_back(points[k].x);
        series.m_ys.push_back(points[k].y);
        AppendTrace(DoubleToStr(series.m_xs[k]) + "\t" + DoubleToStr(series.m_ys[k]) + "\n");
    }
}
