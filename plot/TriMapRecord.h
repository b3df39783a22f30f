#pragma once
// Helpers shared by the writers of vTriMap: pixel reads that see white off
// the surface, records of the pixel under a point, and centred positions.
#include <string>

#include <wx/colour.h>

class wxDC;

// Whether id names one of the three lists of vTriMap.
bool IsCurveId(int id);

// The pixel of dc at the logical position (x, y); white where dc has no pixel.
wxColour PixelOrWhite(const wxDC& dc, int x, int y);

// Appends {x, c, colour of curDC's pixel at (x, c)} to vTriMap[id].
void RecordPixelAt(int id, int x, int c);

// Window pixel of the centred point (x, c): (W/2 + x, H/2 - c), clamped to ints.
int CentredX(double x);
int CentredY(double c);

// Number text of the drawing module as the trace log takes it.
std::string TraceNumber(double value);
std::string TraceNumber(int value);
