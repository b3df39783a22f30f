#pragma once
// One leg of the route: from A toward the goal B around the obstacle pixels
// of curDC. A blocked line is passed by sweeping the heading one degree at a
// time, clockwise and then counter-clockwise, for the obstacle's edges.

// Index of the waypoint the last leg placed; persists between calls.
extern int waypointCount;

// The waypoint index a leg from a start at x = ax places: 1 when ax is the
// x of the route's start click, else one past waypointCount.
int NextWaypointIndex(int ax);

// Places the next waypoint and gives the result of SteerClear when the line
// A-B is free, else 1. Gives 0 and places nothing when the waypoint lists
// are full.
int PlanSegment(int ax, int ay, int bx, int by);
