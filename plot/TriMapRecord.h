#pragma once
// Helpers shared by the writers of vTriMap: pixel reads that see white off
// the surface, records of the pixel under a point, and centred positions.
#include <cstddef>
#include <string>

#include <wx/colour.h>

class wxDC;

// Whether id names one of the three lists of vTriMap.
bool IsCurveId(int id);

// The pixel of dc at the logical position (x, y); white where dc has no pixel.
wxColour PixelOrWhite(const wxDC& dc, int x, int y);

struct TriMapPoint;

// Each vTriMap list keeps at most this many records: past it the oldest
// quarter is dropped, so that drawing curves for ever costs no more memory.
constexpr std::size_t triMapMaxRecords = 131072;

// Appends the record to vTriMap[id], dropping the oldest quarter of a full list.
void AppendTriMapRecord(int id, const TriMapPoint& record);

// Appends {x, c, colour of curDC's pixel at (x, c)} to vTriMap[id].
void RecordPixelAt(int id, int x, int c);

// Window pixel of the centred point (x, c): (W/2 + x, H/2 - c), clamped to ints.
int CentredX(double x);
int CentredY(double c);

// Number text of the drawing module as the trace log takes it.
std::string TraceNumber(double value);
std::string TraceNumber(int value);
