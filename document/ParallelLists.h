#pragma once
// Process-wide lists beside the documents: the three lists that run parallel
// to the diagram's top-level shapes, and the point lists of the canvas tools.
#include <cstddef>
#include <vector>

struct IntPoint {
    int x;
    int y;
};

struct TriMapPoint;

// Element No belongs to the No-th top-level shape of the diagram.
extern std::vector<int> vTypes;          // record type (10 for a line)
extern std::vector<int> vColors;         // colour code at the time of adding
extern std::vector<IntPoint> vLineShape; // a line's from/to shape ids, else a point

extern std::vector<IntPoint> vClickPoints;
extern std::vector<IntPoint> vClickPoints2;
extern std::vector<TriMapPoint> vPathPoints;

// The entries of one object, taken out of the three lists while the object is
// out of the diagram. A list that had no element for it leaves its part unset.
struct ParallelEntries {
    bool hasType = false;
    bool hasColor = false;
    bool hasLineShape = false;
    int type = 0;
    int color = 0;
    IntPoint lineShape{0, 0};
};

// Removes element `index` from each list that has one.
ParallelEntries TakeParallelEntries(std::size_t index);
// Appends the entries that were taken, each to its own list.
void PutParallelEntries(const ParallelEntries& entries);
