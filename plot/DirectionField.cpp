#include "plot/DirectionField.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/CanvasSurface.h"
#include "plot/DrawingLayer.h"
#include "plot/TriMap.h"
#include "util/Trace.h"

namespace {

constexpr double pixelsPerUnit = 90.0;
constexpr double stepPixels = 8.0;
// Starts on the canvas reach the axis band in a few hundred steps; the limit
// only ends a chain from far outside it.
constexpr int maxSlopeSteps = 20000;

int ClampToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

int ClampToInt(std::int64_t value)
{
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// Centred field coordinates of the canvas: 90 pixels a unit, y upward.
struct Field {
    int halfW = GetCanvasWidth() / 2;
    int halfH = GetCanvasHeight() / 2;

    double X(double pixelX) const { return (pixelX - halfW) / pixelsPerUnit; }
    double Y(double pixelY) const { return (halfH - pixelY) / pixelsPerUnit; }
    int PixelX(double x) const { return ClampToInt(std::int64_t{halfW} + ClampToInt(pixelsPerUnit * x)); }
    int PixelY(double y) const { return ClampToInt(std::int64_t{halfH} - ClampToInt(pixelsPerUnit * y)); }
};

// One step of 8 pixels along the slope at (x, y), its x part never negative.
// The origin has no slope (0 / 0): the step there has no length.
void SlopeStep(double x, double y, double& dx, double& dy)
{
    if (x == 0.0 && y == 0.0) {
        dx = dy = 0.0;
        return;
    }
    const double a = std::atan(-(x + y) / y);
    dx = stepPixels * std::cos(a) / pixelsPerUnit;
    dy = stepPixels * std::sin(a) / pixelsPerUnit;
}

// The colour of curDC's device pixel (x, y); white outside its area.
void ReadDevicePixel(int x, int y, unsigned char& r, unsigned char& g, unsigned char& b)
{
    r = g = b = 255;
    if (const platform::CanvasSurface* surface = platform::SurfaceOf(*curDC)) {
        surface->GetPixel(x, y, r, g, b);
        return;
    }
    wxColour colour;
    if (curDC->GetPixel(curDC->DeviceToLogicalX(x), curDC->DeviceToLogicalY(y), &colour) &&
        colour.IsOk()) {
        r = colour.Red();
        g = colour.Green();
        b = colour.Blue();
    }
}

void AppendRecord(std::vector<TriMapPoint>& list, const TriMapPoint& record)
{
    if (list.size() >= triMapMaxRecords)
        list.erase(list.begin(), list.begin() + triMapMaxRecords / 4);
    list.push_back(record);
}

// Records the start (x, y) with the colour under it, then draws the line to
// (xn, yn) in black and selects red.
void RecordAndDraw(std::vector<TriMapPoint>& list, const Field& field, double x, double y,
                   double xn, double yn)
{
    const int tx = ClampToInt(x), ty = ClampToInt(y);
    unsigned char r, g, b;
    ReadDevicePixel(tx, ty, r, g, b);
    AppendRecord(list, TriMapPoint{tx, ty, r, g, b});
    DL5::setcolor(DL5_BLACK);
    DrawLineAt(field.PixelX(x), field.PixelY(y), field.PixelX(xn), field.PixelY(yn), *wxBLACK_PEN);
    DL5::setcolor(DL5_RED);
}

bool InBand(double x, double y)
{
    return std::fabs(x) < 0.001 || std::fabs(y) < 0.01;
}

bool ValidId(int id)
{
    return id >= 0 && id < 3;
}

} // namespace

void savefunc3(int id, double, double, double, double)
{
    AppendTrace("\n savefunc3 () \n ");
    const int height = GetCanvasHeight();
    if (height <= 0 || !ValidId(id))
        return;
    const Field field;
    std::vector<TriMapPoint>& list = vTriMap[id];
    for (int Y = 0; Y < height; Y += 16) {
        for (int X = 401; X <= 896; X += 11) {
            const double x = field.X(X), y = field.Y(Y);
            double dx, dy;
            SlopeStep(x, y, dx, dy);
            RecordAndDraw(list, field, x, y, x + dx, y + dy);
        }
    }
}

void TraceSlopeCurve(int id, double X, double Y, double, double)
{
    if (!ValidId(id))
        return;
    const Field field;
    double x = field.X(X), y = field.Y(Y);
    if (!std::isfinite(x) || !std::isfinite(y) || InBand(x, y))
        return;
    std::vector<TriMapPoint>& list = vTriMap[id];
    for (int step = 0; step < maxSlopeSteps; ++step) {
        double dx, dy;
        SlopeStep(x, y, dx, dy);
        if (!(y > 0.0)) {
            dx = -dx;
            dy = -dy;
        }
        const double xn = x + dx, yn = y + dy;
        RecordAndDraw(list, field, x, y, xn, yn);
        if (InBand(x, y))
            return;
        x = xn;
        y = yn;
    }
}
