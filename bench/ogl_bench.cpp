// The canvas surface and the shape library: pixel reads and diagram redraws.
#include "bench/Bench.h"
#include "bench/ProgramWindow.h"

#include "ogl/OGL.h"
#include "platform/CanvasSurface.h"

#include <wx/frame.h>

#include <memory>
#include <string>

namespace {

// A shown frame with a shape canvas, destroyed with the object.
struct TestWindow {
    // The frame and the canvas are both 1000 x 800 at the origin, and the frame is shown, so the
    // canvas is a real window on screen.
    TestWindow()
    {
        frame = new wxFrame(nullptr, wxID_ANY, "bench", wxPoint(0, 0), wxSize(1000, 800));
        canvas = new wxShapeCanvas(frame, wxID_ANY, wxPoint(0, 0), wxSize(1000, 800));
        frame->Show();
    }
    // The canvas is a child of the frame and goes with it.
    ~TestWindow() { frame->Destroy(); }
    wxFrame* frame;
    wxShapeCanvas* canvas;
};

} // namespace

PLOTIRA_BENCHMARK("canvas surface: one pixel read", true)
{
    TestWindow window;
    platform::CanvasDC dc(window.canvas);
    platform::CanvasSurface& surface = dc.GetSurface();
    const int reads = 1000000;
    // The volatile store keeps the summed reads from being optimized away.
    volatile unsigned sink = 0;
    double us = bench::MedianMicroseconds(9, [&] {
        unsigned sum = 0;
        for (int i = 0; i < reads; ++i) {
            unsigned char r, g, b;
            // Coordinates wrap over a 640 x 480 area: i = 700 reads (60, 1).
            surface.GetPixel(i % 640, (i / 640) % 480, r, g, b);
            sum += r + g + b;
        }
        sink = sink + sum;
    });
    // Converts the median for a million reads into nanoseconds per read: 30,000 us gives 30 ns.
    double ns = us * 1000.0 / reads;

    wxClientDC windowDC(window.canvas);
    const int windowReads = 200;
    // Times 200 window reads as a whole, then divides by 200 to get one read.
    double windowUs = bench::MedianMicroseconds(5, [&] {
        wxColour colour;
        for (int i = 0; i < windowReads; ++i)
            windowDC.GetPixel(i % 300, i % 200, &colour);
    }) / windowReads;
    // The slowdown is the window read over the buffer read: 100 us against 50 ns gives 2000x.
    return bench::Result{ns, "ns", "<= 50 ns; window DC ~100 us",
                         "window DC read " + std::to_string(windowUs) + " us, " +
                             std::to_string((long)(windowUs * 1000.0 / ns)) + "x slower"};
}

PLOTIRA_BENCHMARK("ogl: redraw 1000 shapes + 999 lines into the buffer, shown", true)
{
    TestWindow window;
    // Initializes the shape library before any shape is created.
    wxOGLInitialize();
    wxDiagram diagram;
    diagram.SetCanvas(window.canvas);
    window.canvas->SetDiagram(&diagram);
    {
        platform::CanvasDC dc(window.canvas);
        wxShape* previous = nullptr;
        for (int i = 0; i < 1000; ++i) {
            // Odd i gives an ellipse and even i a rectangle, both 16 x 12.
            wxShape* shape = (i % 2) ? static_cast<wxShape*>(new wxEllipseShape(16, 12))
                                     : static_cast<wxShape*>(new wxRectangleShape(16, 12));
            diagram.AddShape(shape);
            shape->Show(true);
            // Places shapes 40 to a row, 24 px apart across and 28 px down; i = 41 lands at (44,
            // 48).
            shape->Move(dc, 20 + (i % 40) * 24, 20 + (i / 40) * 28, false);
            if (previous) {
                auto* line = new wxLineShape;
                line->MakeLineControlPoints(2);
                line->SetPen(wxRED_PEN);
                line->SetBrush(wxBLUE_BRUSH);
                line->AddArrow(ARROW_ARROW, ARROW_POSITION_END, 10.0, 0.0, "Normal arrowhead");
                diagram.AddShape(line);
                previous->AddLine(line, shape);
                line->Show(true);
                // Lays out the line between its two ends once both shapes are placed.
                line->OnMoveLink(dc);
            }
            previous = shape;
        }
    }
    // The DC used for building is gone when its block ends; timing uses a fresh one.
    platform::CanvasDC dc(window.canvas);
    double ms = bench::MedianMicroseconds(15, [&] {
                    // Each repeat draws, presents and syncs, so the figure covers the time until
                    // the display has the pixels.
                    diagram.Redraw(dc);
                    dc.Present();
                    bench::SyncDisplay();
                }) /
                1000.0;
    // Detaches the local diagram before deleting its shapes, so the canvas keeps no pointer to a
    // diagram destroyed at return.
    window.canvas->SetDiagram(nullptr);
    diagram.DeleteAllShapes();
    return bench::Result{ms, "ms", "< 16 ms", "1999 shapes drawn into the canvas buffer"};
}
