#pragma once
// Drawings of a sampled series on curDC through the drawing layer. A sample
// (x, y) lands on (W/2 + trunc(m_sx * x), H/2 - trunc(m_sy * y)).
#include "numerics/PlotSeries.h"

// half + trunc(product), or half - trunc(product) when subtract is set. A
// product outside the int range counts as +-2147483647 and NaN as 0; a pixel
// outside the int range is clamped to +-2147483647.
int ScreenCoord(int half, double product, bool subtract);

void DrawSeriesLine(PlotSeries& series);
void DrawSeriesProjections(PlotSeries& series);
void DrawSeriesSwapped(PlotSeries& series);
void DrawSeriesByIndexFlipped(PlotSeries& series);
void DrawSeriesPointsSwapped(PlotSeries& series);
void DrawSeriesPointsByIndex(PlotSeries& series);
// Marks the owner workspace's points 0 ... m_n (at most index 49).
void DrawSeriesMarkers(PlotSeries& series);
