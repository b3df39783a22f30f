#pragma once
// The route demonstration's clock, axes and runner.
#include <wx/gdicmn.h>

// Seconds of wall-clock time since the process started.
double DemoSeconds();

// The yellow axes through the middle of the canvas.
void DrawRouteAxes();

// Moves the runner from one waypoint to the next, one pixel every 30 ms,
// drawing each finished edge in green and the one before it in black.
// Every step is shown on screen as it is drawn.
void AnimateLeg(const wxPoint& from, const wxPoint& to);
