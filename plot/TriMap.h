#pragma once
// Per-curve records of drawn points and the colour of the pixel under each.
#include <cstdint>
#include <vector>

struct TriMapPoint {
    std::int32_t x;
    std::int32_t c;
    std::int32_t r;
    std::int32_t g;
    std::int32_t b;
};

// Indexed by curve id 0 ... 2; appended to, never cleared.
extern std::vector<TriMapPoint> vTriMap[3];
