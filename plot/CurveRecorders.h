#pragma once
// The curve recorders: curves drawn point by point on curDC, each point
// recorded in vTriMap[id] with the colour of the pixel at the record's own
// position before the point is drawn. id is 0, 1 or 2 (other ids do nothing).
#include <wx/pen.h>

// The line (W/2 + s*x1, H/2 - s*y1) - (W/2 + s*x2, H/2 - s*y2), traced, drawn
// in the current pen (pen is handed on to DrawLineAt).
void DrawScaledLine(int s, int x1, int y1, int x2, int y2, const wxPen& pen);

// Straight-line walkers. End points are truncated to ints and give the
// direction; the recorders walk only the part of the line within +-32767.
// Draws, black, the recorded points 1 ... floor(L) + 1 of vTriMap[id], up to the list's end.
void RedrawTriMapLine(int id, double x1, double y1, double x2, double y2);
// Walks the line, reports points and colours that match vTriMap[id] and draws
// the walked points in blue, up to the list's end.
void CheckTriMapLine(int id, double x1, double y1, double x2, double y2);
// floor(L) red points along the line.
void RecordRedLine(int id, double x1, double y1, double x2, double y2);
// A chain of floor(L) segments: point k at (x1 + k cos theta, y1 - (k + 1)^1.3).
void RecordPowerCurve(int id, double x1, double y1, double x2, double y2);

// Centred curves (a start x beyond the end x is reported and drawn anyway).
// The start point and the start-to-end line scaled by 10, with the traces
// of the integral of the fixed terms from start to end.
void RecordIntegralCurve(int id, double sx, double sy, double sz, double fx, double fy, double fz);
// The start point and the start-to-end line scaled by 10.
void RecordParametricLine(int id, double sx, double sy, double sz, double fx, double fy, double fz);
// 12 points of the line through start and end, from one length before the start.
void RecordTracedLine(int id, double sx, double sy, double fx, double fy);

// 40 points of the Cassini oval of a = 1 - p1 * 100 / W / 1000 at 120 pixels
// to the unit; its finite coordinate pairs are appended to ".\REC_Points.dia".
void PlotCassini(int id, double p1, double p2, double p3);
