#include "plot/RouteDemoStep.h"

// Records a route point or plans and animates the route (not built yet).
void RouteDemoStep(double, double, wxDC&)
{
}
