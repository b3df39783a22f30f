/*
 * Maps series samples onto the canvas and draws them through the drawing layer. Every pixel goes
 * through ScreenCoord, which truncates a scale-times-value product and offsets it from the canvas
 * centre, adding for x and subtracting for y so that larger y goes up. DrawSeriesLine and
 * DrawSeriesProjections use the stored x and y pairs; the four index drawings ignore the stored x
 * and use a running counter from -W/2 instead; DrawSeriesMarkers marks the owner workspace's own
 * points. Each drawing leaves m_cursor at the count drawn and m_curX or m_curY at the last sample.
 */
#include "numerics/SeriesDrawing.h"

#include <algorithm>
#include <climits>

#include "numerics/SolverWorkspace.h"
#include "plot/DrawingLayer.h"

namespace {

long long TruncatedProduct(double product)
{
    // Only NaN differs from itself.
    if (product != product)
        return 0;
    // The limits are +-INT_MAX, not INT_MIN, so the result is symmetric.
    if (product >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (product <= -static_cast<double>(INT_MAX))
        return -INT_MAX;
    // The cast truncates toward zero: 12.7 gives 12 and -12.7 gives -12.
    return static_cast<long long>(product);
}

int ClampToInt(long long value)
{
    // half plus or minus an offset of up to INT_MAX can leave the int range, which is why the sum
    // is formed in long long first.
    return static_cast<int>(std::clamp<long long>(value, -INT_MAX, INT_MAX));
}

// A float product formed in double, where it is exact.
double Product(float a, float b)
{
    return static_cast<double>(a) * static_cast<double>(b);
}

std::size_t SampleCount(const PlotSeries& series)
{
    // Guards against x and y vectors of different lengths.
    return std::min(series.m_xs.size(), series.m_ys.size());
}

// Draws a point and joins it to the previous one unless that lies on row 0.
struct Joiner {
    // Screen position of the previous point drawn.
    int pX;
    int pY;

    void Draw(int x, int y)
    {
        DrawPointAt(x, y);
        // Starting with pY = 0 keeps the first point from being joined to anything.
        if (pY != 0)
            DrawLineAt(x, y, pX, pY, *wxBLACK_PEN);
        pX = x;
        pY = y;
    }
};

enum class IndexDrawing { swapped, byIndexFlipped, pointsSwapped, pointsByIndex };

void DrawByIndex(PlotSeries& series, IndexDrawing kind)
{
    // All drawings measure from the canvas centre, read at each call.
    const int halfW = GetCanvasWidth() / 2;
    const int halfH = GetCanvasHeight() / 2;
    // The starting state draws the first point without a line.
    Joiner joiner{-halfW, 0};
    series.m_cursor = 0;
    // m_run serves as the x value: it starts at -W/2 and rises by 1 per sample.
    series.m_run = static_cast<float>(-halfW);
    // Stops at the end of the samples or when m_run reaches W/2; a width of 800 allows at most 800
    // samples.
    for (std::size_t k = 0; k < series.m_ys.size() && series.m_run < static_cast<float>(halfW); ++k) {
        series.m_curY = static_cast<float>(series.m_ys[k]);
        const float v = series.m_curY;
        const float run = series.m_run;
        switch (kind) {
        // Value on the horizontal axis and the running index on the vertical axis, both scaled.
        case IndexDrawing::swapped:
            joiner.Draw(ScreenCoord(halfW, Product(series.m_sx, v), false),
                        ScreenCoord(halfH, Product(series.m_sy, run), true));
            break;
        case IndexDrawing::byIndexFlipped:
            // Multiplying by -v makes ScreenCoord add, so larger values go down the canvas.
            joiner.Draw(ScreenCoord(halfW, Product(series.m_sx, run), false),
                        ScreenCoord(halfH, Product(-v, series.m_sy), true));
            break;
        // The point variants use unscaled values and draw no lines.
        case IndexDrawing::pointsSwapped:
            DrawPointAt(ScreenCoord(halfW, v, false), ScreenCoord(halfH, run, true));
            break;
        case IndexDrawing::pointsByIndex:
            DrawPointAt(ScreenCoord(halfW, run, false), ScreenCoord(halfH, v, true));
            break;
        }
        series.m_run = series.m_run + 1.0f;
        series.m_cursor += 1;
    }
}

} // namespace

// With half = 400, a product of 12.7 gives 412, or 388 when subtract is set.
int ScreenCoord(int half, double product, bool subtract)
{
    const long long offset = TruncatedProduct(product);
    // Subtract is used for y, because screen rows grow downward.
    return ClampToInt(subtract ? half - offset : half + offset);
}

void DrawSeriesLine(PlotSeries& series)
{
    const int halfW = GetCanvasWidth() / 2;
    const int halfH = GetCanvasHeight() / 2;
    Joiner joiner{-halfW, 0};
    series.m_cursor = 0;
    // Only complete x and y pairs are drawn.
    const std::size_t count = SampleCount(series);
    for (std::size_t k = 0; k < count; ++k) {
        series.m_curX = static_cast<float>(series.m_xs[k]);
        series.m_curY = static_cast<float>(series.m_ys[k]);
        // With m_sx = 20 a sample at x = 1.5 lands 30 pixels right of the centre.
        joiner.Draw(ScreenCoord(halfW, Product(series.m_sx, series.m_curX), false),
                    ScreenCoord(halfH, Product(series.m_sy, series.m_curY), true));
        series.m_cursor += 1;
    }
}

void DrawSeriesProjections(PlotSeries& series)
{
    const int halfW = GetCanvasWidth() / 2;
    const int halfH = GetCanvasHeight() / 2;
    series.m_cursor = 0;
    const std::size_t count = SampleCount(series);
    for (std::size_t k = 0; k < count; ++k) {
        series.m_curX = static_cast<float>(series.m_xs[k]);
        series.m_curY = static_cast<float>(series.m_ys[k]);
        const int x = ScreenCoord(halfW, Product(series.m_sx, series.m_curX), false);
        const int y = ScreenCoord(halfH, Product(series.m_sy, series.m_curY), true);
        DrawPointAt(x, y);
        // Projection onto the horizontal axis row at the canvas centre.
        DrawPointAt(x, halfH);
        // Projection onto the vertical axis column at the canvas centre.
        DrawPointAt(halfW, y);
        series.m_cursor += 1;
    }
}

void DrawSeriesSwapped(PlotSeries& series)
{
    DrawByIndex(series, IndexDrawing::swapped);
}

void DrawSeriesByIndexFlipped(PlotSeries& series)
{
    DrawByIndex(series, IndexDrawing::byIndexFlipped);
}

void DrawSeriesPointsSwapped(PlotSeries& series)
{
    DrawByIndex(series, IndexDrawing::pointsSwapped);
}

void DrawSeriesPointsByIndex(PlotSeries& series)
{
    DrawByIndex(series, IndexDrawing::pointsByIndex);
}

void DrawSeriesMarkers(PlotSeries& series)
{
    // Only a series tied to a workspace, as SampleSpline leaves it, has markers.
    const SolverWorkspace* owner = series.m_owner;
    if (!owner)
        return;
    const int halfW = GetCanvasWidth() / 2;
    const int halfH = GetCanvasHeight() / 2;
    // The owner's points end at its count; element 0 comes first as it always has.
    const std::size_t marked = std::min(SampleCount(series), static_cast<std::size_t>(SolverUnknowns(*owner)) + 1);
    // The points are taken from the owner's m_x and m_y, not from the series samples.
    series.m_cursor = 0;
    for (std::size_t k = 0; k < marked; ++k) {
        // Index k reads the workspace directly, so k = 0 reads its unused element 0.
        series.m_curX = static_cast<float>(owner->m_x[k]);
        series.m_curY = static_cast<float>(owner->m_y[k]);
        const double px = Product(series.m_sx, series.m_curX);
        const double py = Product(series.m_sy, series.m_curY);
        const int x = ScreenCoord(halfW, px, false);
        const int y = ScreenCoord(halfH, py, true);
        // Adds the offset in long long and clamps, so a point near the int limits keeps its tick
        // inside range.
        const auto at = [](int base, int delta) { return ClampToInt(static_cast<long long>(base) + delta); };

        DrawPointAt(x, y);
        // A horizontal tick three pixels each side of the point, then a vertical one.
        DrawLineAt(at(x, 3), y, at(x, -3), y, *wxBLACK_PEN);
        DrawLineAt(x, at(y, 3), x, at(y, -3), *wxBLACK_PEN);

        // The colour is set before the tick on the horizontal axis; red is set before the tick on
        // the vertical axis.
        DL5::setcolor(DL5_BLUE);
        DrawPointAt(x, halfH);
        DrawLineAt(x, halfH + 3, x, halfH - 3, *wxBLACK_PEN);

        DrawPointAt(halfW, y);
        DL5::setcolor(DL5_RED);
        DrawLineAt(halfW + 3, y, halfW - 3, y, *wxBLACK_PEN);

        // The label is the point index, placed 3 pixels right of the point and 6 scaled units
        // below it.
        DrawIntAt(ScreenCoord(halfW + 3, px, false), ScreenCoord(halfH, py - 6.0, true),
                  static_cast<int>(k));
        series.m_cursor += 1;
    }
}
