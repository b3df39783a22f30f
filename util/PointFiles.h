#pragma once
// The canvas tools' point files: numbers separated by white space, taken two
// at a time as (x, y). Reading stops at the end of the file, at the first text
// that is not a number of the file's kind, or at a number whose point would
// not fit an int; an unpaired last number is dropped. A file that is missing
// or is no regular file (a FIFO, a device, a folder) gives no points.
#include <string>
#include <vector>

#include "document/ParallelLists.h"

// Floating-point numbers truncated toward zero ("Cassiny_Points.dia").
void ReadTruncatedPoints(const std::string& file, std::vector<IntPoint>& points);
// Integer pairs (a, b) stored as (10a - 420, 5b - 220) ("UI_Points.dia").
void ReadScaledIntPoints(const std::string& file, std::vector<IntPoint>& points);
