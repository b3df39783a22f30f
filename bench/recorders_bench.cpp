// The colour tracer's walk and the Cassini plot on the program's canvas.
#include <string>

#include <wx/app.h>

#include "Bench.h"
#include "app/MyApp.h"
#include "app/MyFrame.h"
#include "document/ParallelLists.h"
#include "platform/CanvasSurface.h"
#include "plot/CurveRecorders.h"
#include "plot/DrawingLayer.h"
#include "plot/TriMap.h"
#include "ui/MyCanvas.h"
#include "util/Trace.h"

namespace {

MyCanvas* StartedCanvas()
{
    if (GetMainFrame() == nullptr)
        wxGetApp().OnInit();
    return GetMainFrame()->m_canvas;
}

} // namespace

// Two pixels of nearly the reference colour: the tracer goes down and up
// between them, every step a distance choice that draws, records and makes
// the jump test, for all 1000 steps.
PLOTIRA_BENCHMARK("colour tracer, 1000-step walk, jump test every step (traces)", true)
{
    MyCanvas* canvas = StartedCanvas();
    platform::CanvasDC dc(canvas);
    platform::CanvasSurface& surface = dc.GetSurface();
    surface.Clear(*wxWHITE);
    std::size_t drawn = 0;
    const double median = bench::MedianMicroseconds(15, [&] {
        surface.SetPixel(300, 300, wxColour(0, 0, 255));
        surface.SetPixel(300, 301, wxColour(0, 0, 254));
        vPathPoints.clear();
        ClearTrace();
        canvas->Analyze(300, 300, dc);
        drawn = vPathPoints.size() - 1;
    });
    return bench::Result{median / 1000.0, "ms", "< 100 ms",
                         std::to_string(drawn) + " points drawn"};
}

PLOTIRA_BENCHMARK("Cassini plot, 41 angles (traces, point file)", true)
{
    MyCanvas* canvas = StartedCanvas();
    platform::CanvasDC dc(canvas);
    curDC = &dc;
    canvasWidth = 800;
    canvasHeight = 600;
    const double median = bench::MedianMicroseconds(50, [&] {
        vTriMap[0].clear();
        PlotCassini(0, canvasWidth, 0, 0);
    });
    curDC = nullptr;
    return bench::Result{median / 1000.0, "ms", "report", ""};
}
