/*
 * Implements the vTriMap helpers: a pixel read that falls back to white, appends that cap each
 * list's length, and conversion of centred coordinates to window pixels.
 */
#include "plot/TriMapRecord.h"

#include "platform/CanvasSurface.h"
#include "plot/DrawingLayer.h"
#include "plot/DrawingNumberText.h"
#include "plot/TriMap.h"
#include "util/Truncate.h"

bool IsCurveId(int id)
{
    return id >= 0 && id < 3;
}

wxColour PixelOrWhite(const wxDC& dc, int x, int y)
{
    unsigned char r, g, b;
    if (!platform::ReadPixel(dc, x, y, r, g, b))
        return *wxWHITE;
    return wxColour(r, g, b);
}

void AppendTriMapRecord(int id, const TriMapPoint& record)
{
    std::vector<TriMapPoint>& list = vTriMap[id];
    // A list holding 131072 records loses its oldest 32768, so after this push it holds 98305.
    if (list.size() >= triMapMaxRecords)
        list.erase(list.begin(), list.begin() + triMapMaxRecords / 4);
    list.push_back(record);
}

void RecordPixelAt(int id, int x, int c)
{
    // The pixel is read at the record's own (x, c) as a device position, not at a centred one.
    const wxColour colour = PixelOrWhite(*curDC, x, c);
    AppendTriMapRecord(id, TriMapPoint{x, c, colour.Red(), colour.Green(), colour.Blue()});
}

int CentredX(double x)
{
    return TruncToInt(canvasWidth / 2 + x);
}

int CentredY(double c)
{
    return TruncToInt(canvasHeight / 2 - c);
}

std::string TraceNumber(double value)
{
    return plot::DoubleToWxStr(value).ToStdString();
}

std::string TraceNumber(int value)
{
    return plot::IntToWxStr(value).ToStdString();
}
