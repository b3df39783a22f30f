#pragma once
// A sampled curve: y values and x values in sampling order with the scales
// that map it onto the canvas.
#include <vector>

#include "document/ParallelLists.h"

struct SolverWorkspace;

struct PlotSeries {
    SolverWorkspace* m_owner = nullptr;
    std::vector<double> m_ys;
    std::vector<double> m_xs;
    int m_cursor = 0;
    int m_count = 0;
    float m_run = 0.0f;
    float m_sx = 20.0f;
    float m_sy = 5.0f;
    float m_curY = 0.0f;
    float m_curX = 0.0f;
};

// Samples the fitted polynomial from 5 below the first x to 2 above the last
// in steps of 0.1, at most 1000000 steps; samples of magnitude 2147483647 or
// more, or NaN, are left out.
void SamplePolynomial(PlotSeries& series, const SolverWorkspace& ws);
// Copies the points into the series and traces each.
void LoadSeriesPoints(PlotSeries& series, const std::vector<IntPoint>& points);

// True when a sample value may be stored: finite and below 2147483647 in magnitude.
bool SampleFits(float value);
