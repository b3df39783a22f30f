#pragma once
// The direction field of y' = -(x + y) / y and its slope curves, drawn on
// curDC in centred coordinates of 90 pixels per unit. Each mark or step is
// recorded in vTriMap[id] (id 0 ... 2, bounded as every list is) with the
// colour of the pixel at its start taken as a device pixel, read before it is
// drawn. The red pen is left selected.

// Slope marks over the fixed grid: columns 401, 412, ... 896, rows 0, 16, ...
// below the canvas height. The four numbers are not used.
void savefunc3(int id, double, double, double, double);

// The slope curve from canvas pixel (X, Y) in 8-pixel steps until it comes
// within 0.001 of the y axis or 0.01 of the x axis (at most 20000 steps).
// The last two numbers are not used.
void TraceSlopeCurve(int id, double X, double Y, double, double);
