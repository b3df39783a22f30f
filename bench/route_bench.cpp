// The route planner on canvas pixels and the runner's animation, on a
// 1280 x 1024 canvas: the direct buffer path beside the device-context path.
#include "bench/Bench.h"
#include "bench/ProgramWindow.h"

#include <wx/frame.h>

#include <cstdio>
#include <functional>
#include <string>

#include "platform/CanvasSurface.h"
#include "platform/Clock.h"
#include "plot/DetourPlanner.h"
#include "plot/DrawingLayer.h"
#include "plot/RouteDemoStep.h"
#include "plot/RouteGeometry.h"
#include "plot/RouteRunner.h"
#include "plot/RouteStorage.h"

namespace {

constexpr int width = 1280, height = 1024;

// A shown 1280 x 1024 canvas with curDC on it, destroyed with the object.
struct Canvas {
    Canvas()
    {
        frame = new wxFrame(nullptr, wxID_ANY, "bench", wxPoint(0, 0), wxSize(width, height));
        window = new wxWindow(frame, wxID_ANY, wxPoint(0, 0), wxSize(width, height));
        frame->SetClientSize(width, height);
        window->SetSize(0, 0, width, height);
        frame->Show();
        dc = new platform::CanvasDC(window);
        dc->GetSurface().Clear(*wxWHITE);
        curDC = dc;
        canvasWidth = width;
        canvasHeight = height;
    }
    ~Canvas()
    {
        curDC = nullptr;
        delete dc;
        frame->Destroy();
    }
    // The device-context path: with a clipping region inside the buffer (it
    // leaves out the bottom row) the scans read and draw through the DC.
    void ThroughTheDC(bool on)
    {
        if (on)
            dc->SetClippingRegion(0, 0, width, height - 1);
        else
            dc->DestroyClippingRegion();
    }
    void Polygon(const std::vector<wxPoint>& points)
    {
        dc->SetBrush(*wxBLUE_BRUSH);
        dc->SetPen(bluePen);
        dc->DrawPolygon(static_cast<int>(points.size()), points.data(), 0, 0, wxODDEVEN_RULE);
        dc->SetPen(*wxBLACK_PEN);
    }
    wxFrame* frame;
    wxWindow* window;
    platform::CanvasDC* dc;
};

std::string Ratio(double direct, double throughDC, const char* unit)
{
    char text[160];
    std::snprintf(text, sizeof text, "device-context path %.3f %s, %.0fx slower", throughDC, unit,
                  throughDC / direct);
    return text;
}

// Median time of fn on both paths, in microseconds.
std::pair<double, double> BothPaths(Canvas& canvas, int repeats, const std::function<void()>& fn)
{
    const double direct = bench::MedianMicroseconds(repeats, fn);
    canvas.ThroughTheDC(true);
    const double throughDC = bench::MedianMicroseconds(repeats, fn);
    canvas.ThroughTheDC(false);
    return {direct, throughDC};
}

} // namespace

PLOTIRA_BENCHMARK("route: ScanRay per examined pixel (read + draw), long rays", true)
{
    Canvas canvas;
    // Rays across the canvas that stay on it, R pixels past B included.
    long examined = 0;
    for (int y = 30; y < height - 30; y += 50)
        examined += static_cast<long>(Distance(5, y, 1250, height - y) + clearRadius);
    int pass = 0;
    auto scan = [&] {
        // Another colour each pass, so that every pixel is written.
        canvas.dc->SetPen(++pass % 2 ? *wxRED_PEN : *wxBLACK_PEN);
        for (int y = 30; y < height - 30; y += 50)
            ScanRay(5, y, 1250, height - y);
    };
    const auto [direct, throughDC] = BothPaths(canvas, 9, scan);
    const double ns = direct * 1000.0 / examined, dcNs = throughDC * 1000.0 / examined;
    return bench::Result{ns, "ns", "<= 20 ns", Ratio(ns, dcNs, "ns")};
}

PLOTIRA_BENCHMARK("route: PlanSegment around a convex obstacle across the line", true)
{
    Canvas canvas;
    std::vector<wxPoint> hexagon;
    for (int i = 0; i < 6; ++i) {
        const wxPoint corner = OffsetPoint(640, 512, 30 + 60 * i, 300);
        hexagon.push_back(corner);
    }
    canvas.Polygon(hexagon);
    clickX[0] = 200;
    auto plan = [] { PlanSegment(200, 512, 1080, 540); };
    const auto [direct, throughDC] = BothPaths(canvas, 5, plan);
    return bench::Result{direct / 1000.0, "ms", "< 50 ms", Ratio(direct / 1000, throughDC / 1000, "ms")};
}

PLOTIRA_BENCHMARK("route: goal in a blue ring, planning until the lists are full", true)
{
    Canvas canvas;
    // Outer square, then the inner one the other way round: a ring.
    canvas.Polygon({{700, 300}, {1100, 300}, {1100, 700}, {700, 700}, {700, 300},
                    {800, 400}, {800, 600}, {1000, 600}, {1000, 400}, {800, 400}});
    clickX[0] = 100;
    clickY[0] = 500;
    clickX[1] = 900;
    clickY[1] = 500;
    int legs = 0;
    auto plan = [&] {
        PlanRoute();
        legs = legCount;
    };
    const auto [direct, throughDC] = BothPaths(canvas, 3, plan);
    return bench::Result{direct / 1e6, "s", "< 3 s",
                         std::to_string(legs) + " legs; " + Ratio(direct / 1e6, throughDC / 1e6, "s")};
}

PLOTIRA_BENCHMARK("runner: steps back to back, shown (synced at the end)", true)
{
    Canvas canvas;
    // Every wait of the runner is over at once.
    long now = 0;
    platform::SetClockSource([&now] { return now += 31; });
    const wxPoint from(100, 900), to(1200, 150);
    const int steps = static_cast<int>(Distance(from.x, from.y, to.x, to.y));
    const double us = bench::MedianMicroseconds(3, [&] {
                          AnimateLeg(from, to);
                          bench::SyncDisplay();
                      }) /
                      steps;
    platform::SetClockSource({});
    return bench::Result{us / 1000.0, "ms", "report", "no wait between steps: what the X server keeps up with"};
}
