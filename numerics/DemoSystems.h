#pragma once
// Fixed demonstration systems: each resets the workspace, enters its data
// and solves.
#include "numerics/SolverWorkspace.h"

void SolveDemoSystem(SolverWorkspace& ws);
void SolveDemoInteger(SolverWorkspace& ws);
void SolveDemoCubicRows(SolverWorkspace& ws);
void SolveDemoCubic(SolverWorkspace& ws);
void SolveDemoCubicSwapped(SolverWorkspace& ws);
void SolveDemoCubic2(SolverWorkspace& ws);
void SolveDemoSet1(SolverWorkspace& ws);
void SolveDemoSet2(SolverWorkspace& ws);
void SolveDemoSet3(SolverWorkspace& ws);
void SolveDemoFive(SolverWorkspace& ws);
void SolveDemoSix(SolverWorkspace& ws);
void SolveDemoMixed(SolverWorkspace& ws);
