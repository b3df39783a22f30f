#pragma once
// Storage of the route demonstration, shared by the planner and the
// demonstration step. Process-wide; nothing resets it.
#include <wx/gdicmn.h>

// Vertices of the obstacle being drawn; 50 points (0, 0) at start.
extern wxPoint obstaclePoly[50];
// Clearance radius of the route planner in pixels.
extern int clearRadius;
// The route: entry 0 the start, then the planned waypoints; 56 entries.
extern int waypointX[56];
extern int waypointY[56];

// The recorded clicks: 0 the start, 1 the goal, then obstacle vertices.
extern int clickX[56];
extern int clickY[56];
extern int clickCount;
// Clicks after the first not yet used by a planning phase.
extern int pendingVertices;
extern int planPhaseCount;
// Running total of the pending counts that planning phases used up.
extern int consumedClicks;
// The next obstacle's first vertex is click lastPolygonClick + 2.
extern int lastPolygonClick;
// Pacing: seconds at the first call, and the calls that passed.
extern double demoStartTime;
extern int demoCallCount;
// Pointer position when the axes were last drawn.
extern int axesMouseX;
extern int axesMouseY;
// Legs of the route being planned, and the leg planned or animated.
extern int legCount;
extern int legIndex;
// Screen end points (x1, y1, x2, y2) of the runner edge kept for the trail.
extern int trailEdge[4];
