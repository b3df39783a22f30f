#pragma once
// State of the canvas tool dispatchers shared with the palette, the document
// reader and the shape handler.
#include "document/ParallelLists.h"

struct PlotSeries;
struct SolverWorkspace;

// Colour code recorded with each new object: 20 red, 21 green, 22 blue,
// 24 black; the palette's mode tools store their mode id here.
extern int code_color;

// End points of a line, truncated toward zero.
extern int lineStartX;
extern int lineStartY;
extern int lineEndX;
extern int lineEndY;

// The curve a curve tool drew last (owned; the zoom tools redraw it), and the
// workspace of the polynomial fit, made by the first fit.
extern PlotSeries* currentSeries;
extern SolverWorkspace* fitSolver;

bool ByXAscending(const IntPoint& a, const IntPoint& b);
bool ByYAscending(const IntPoint& a, const IntPoint& b);
bool ByXDescending(const IntPoint& a, const IntPoint& b);
