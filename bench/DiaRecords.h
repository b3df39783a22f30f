#pragma once
// Saved diagrams for the benchmarks, in the writer's format.
#include <string>

namespace bench {

// A saved diagram of `count` records: rectangles, each but the first joined
// to the one before by a line record (500 shapes and 500 lines for 1000).
std::string DiaRecords(int count);
// Writes DiaRecords(count) to `file`.
void WriteDiaRecords(const std::string& file, int count);

// Where the (x, y) of shape number `shape` of DiaRecords lies.
double DiaShapeX(int shape);
double DiaShapeY(int shape);

} // namespace bench
