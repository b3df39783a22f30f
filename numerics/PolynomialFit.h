#pragma once
// Interpolating polynomial through integer points, Vandermonde fills and the
// fixed demonstration systems. Point lists longer than the workspace holds
// are taken up to their first solverMaxUnknowns points.
#include <vector>

#include "document/ParallelLists.h"
#include "numerics/SolverWorkspace.h"

void FitPolynomial(SolverWorkspace& ws, const std::vector<IntPoint>& points);
void LoadFitPoints(SolverWorkspace& ws, const std::vector<IntPoint>& points);
void FillVandermonde(SolverWorkspace& ws);
void FillVandermondeSwapped(SolverWorkspace& ws);
