/*
 * Defines the route demonstration's shared click arrays, counters and trail edge; trailEdge starts
 * zero-initialised.
 */
#include "plot/RouteStorage.h"

int clickX[56];
int clickY[56];
int clickCount = 0;
int pendingVertices = 0;
int planPhaseCount = 0;
int consumedClicks = 0;
int lastPolygonClick = 0;
double demoStartTime = 0.0;
int demoCallCount = 0;
int axesMouseX = 0;
int axesMouseY = 0;
int legCount = 0;
int legIndex = 0;
int trailEdge[4];
