#pragma once
class wxDC;

// One step of the route demonstration on the canvas's client device context.
void RouteDemoStep(double x, double y, wxDC& dc);
