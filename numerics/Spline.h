#pragma once
// Natural cubic spline through the workspace's points, carried by the second
// derivatives at the knots.
#include "numerics/PlotSeries.h"
#include "numerics/SolverWorkspace.h"

// Builds and solves the system for the interior second derivatives; with
// fewer than 3 points it shows an error box and ends the process (code 1).
void CreateSplineMatrix(SolverWorkspace& ws);
// Shifts m_c up by one so that m_c[k] = M_k, then samples each interval in
// tenths of its width into the series and traces the samples.
void SampleSpline(PlotSeries& series, SolverWorkspace& ws);

void SplineDemoScreen(SolverWorkspace& ws);
void SplineDemoRunge(SolverWorkspace& ws);
void SplineDemoCubic(SolverWorkspace& ws);
