#pragma once
class wxDC;

// One step of the route demonstration on the canvas's client device context:
// records a pointer click (clickState 1), closes the pending obstacle or, with
// nothing pending, plans and animates the route (clickState 2). x and y are
// not used: the click is at (mouseX, mouseY).
void RouteDemoStep(double x, double y, wxDC& dc);

// Plans the legs from click 0 to click 1 into the waypoint lists: legCount
// legs, leg k from waypoint k to waypoint k + 1; at most 55.
void PlanRoute();
