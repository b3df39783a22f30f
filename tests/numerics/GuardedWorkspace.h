#pragma once
// A workspace followed by sentinels that no operation may touch.
#include <algorithm>
#include <iterator>

#include "numerics/SolverWorkspace.h"

struct GuardedWorkspace {
    SolverWorkspace ws;
    double guard[64];

    GuardedWorkspace() { std::fill(std::begin(guard), std::end(guard), 123.25); }
    bool GuardIntact() const
    {
        return std::all_of(std::begin(guard), std::end(guard), [](double g) { return g == 123.25; });
    }
};
