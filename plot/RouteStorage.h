#pragma once
// Storage of the route demonstration that is constructed with the drawing layer.
#include <wx/gdicmn.h>

// Vertices of the obstacle being drawn; 50 points (0, 0) at start.
extern wxPoint obstaclePoly[50];
// Clearance radius of the route planner in pixels.
extern int clearRadius;
// The route: entry 0 the start, then the planned waypoints; 56 entries.
extern int waypointX[56];
extern int waypointY[56];
