#include "plot/DirectionField.h"

#include <cmath>

#include "platform/CanvasSurface.h"
#include "plot/DrawingLayer.h"
#include "plot/TriMap.h"
#include "plot/TriMapRecord.h"
#include "util/Trace.h"
#include "util/Truncate.h"

namespace {

constexpr double pixelsPerUnit = 90.0;
constexpr double stepPixels = 8.0;
// Starts on the canvas reach the axis band in a few hundred steps; the limit
// only ends a chain from far outside it.
constexpr int maxSlopeSteps = 20000;

// Centred field coordinates of the canvas: 90 pixels a unit, y upward.
struct Field {
    int halfW = GetCanvasWidth() / 2;
    int halfH = GetCanvasHeight() / 2;

    double X(double pixelX) const { return (pixelX - halfW) / pixelsPerUnit; }
    double Y(double pixelY) const { return (halfH - pixelY) / pixelsPerUnit; }
    static int PixelX(double x) { return CentredX(TruncToInt(pixelsPerUnit * x)); }
    static int PixelY(double y) { return CentredY(TruncToInt(pixelsPerUnit * y)); }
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

// Records the start (x, y) with the colour under it, then draws the line to
// (xn, yn) in black and selects red.
void RecordAndDraw(int id, double x, double y, double xn, double yn)
{
    const int tx = TruncToInt(x), ty = TruncToInt(y);
    unsigned char r, g, b;
    ReadDevicePixel(tx, ty, r, g, b);
    AppendTriMapRecord(id, TriMapPoint{tx, ty, r, g, b});
    DL5::setcolor(DL5_BLACK);
    DrawLineAt(Field::PixelX(x), Field::PixelY(y), Field::PixelX(xn), Field::PixelY(yn), *wxBLACK_PEN);
    DL5::setcolor(DL5_RED);
}

bool InBand(double x, double y)
{
    return std::fabs(x) < 0.001 || std::fabs(y) < 0.01;
}

} // namespace

void savefunc3(int id, double, double, double, double)
{
    AppendTrace("\n savefunc3 () \n ");
    const int height = GetCanvasHeight();
    if (height <= 0 || !IsCurveId(id))
        return;
    const Field field;
    for (int Y = 0; Y < height; Y += 16) {
        for (int X = 401; X <= 896; X += 11) {
            const double x = field.X(X), y = field.Y(Y);
            double dx, dy;
            SlopeStep(x, y, dx, dy);
            RecordAndDraw(id, x, y, x + dx, y + dy);
        }
    }
}

void TraceSlopeCurve(int id, double X, double Y, double, double)
{
    if (!IsCurveId(id))
        return;
    const Field field;
    double x = field.X(X), y = field.Y(Y);
    if (!std::isfinite(x) || !std::isfinite(y) || InBand(x, y))
        return;
    for (int step = 0; step < maxSlopeSteps; ++step) {
        double dx, dy;
        SlopeStep(x, y, dx, dy);
        if (!(y > 0.0)) {
            dx = -dx;
            dy = -dy;
        }
        const double xn = x + dx, yn = y + dy;
        RecordAndDraw(id, x, y, xn, yn);
        if (InBand(x, y))
            return;
        x = xn;
        y = yn;
    }
}
