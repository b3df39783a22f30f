// What the user sees, in the running program: a full repaint of a large
// labelled diagram, a step of the route runner and a pointer motion over the
// canvas. Every figure ends when the X server has the pixels (XSync).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/cmdproc.h>

#include "Bench.h"
#include "app/MyApp.h"
#include "app/MyFrame.h"
#include "bench/ProgramWindow.h"
#include "document/DiagramCommand.h"
#include "document/DiagramDocument.h"
#include "document/MyEvtHandler.h"
#include "document/ParallelLists.h"
#include "document/ShapeClasses.h"
#include "ogl/OGL.h"
#include "platform/Clock.h"
#include "plot/DrawingLayer.h"
#include "plot/RouteStorage.h"
#include "ui/DiagramView.h"
#include "ui/EditorToolPalette.h"
#include "ui/MyCanvas.h"
#include "ui/PaletteIds.h"

namespace {

using Clock = std::chrono::steady_clock;

double MicrosecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

DiagramDocument* ProgramDocument(MyCanvas* canvas)
{
    return canvas->m_view ? wxDynamicCast(canvas->m_view->GetDocument(), DiagramDocument) : nullptr;
}

void Label(wxShape* shape, const wxString& label)
{
    if (auto* handler = dynamic_cast<MyEvtHandler*>(shape->GetEventHandler()))
        handler->m_label = label;
    shape->AddText(label);
}

// 1000 labelled shapes of the four kinds in a grid over the canvas, each
// joined to the one before by a labelled line: built by the commands the
// document reader submits for such records.
void BuildLabelledDiagram(DiagramDocument* doc)
{
    wxCommandProcessor* processor = doc->GetCommandProcessor();
    processor->ClearCommands();
    doc->m_diagram.DeleteAllShapes();
    vTypes.clear();
    vColors.clear();
    vLineShape.clear();
    wxClassInfo* const kinds[] = {CLASSINFO(wxRectangleShape), CLASSINFO(wxRoundedRectangleShape),
                                  CLASSINFO(wxEllipseShape), CLASSINFO(wxTriangleShape)};
    wxShape* previous = nullptr;
    for (int i = 0; i < 1000; ++i) {
        wxClassInfo* info = kinds[i % 4];
        const double x = 40 + (i % 40) * 31, y = 40 + (i / 40) * 38;
        processor->Submit(new DiagramCommand(info->GetClassName(), DRAFTON_ADD_SHAPE, doc, info, x, y,
                                             false, nullptr),
                          true);
        wxShape* shape = static_cast<wxShape*>(doc->m_diagram.GetShapeList()->GetLast()->GetData());
        Label(shape, wxString::Format("S%d", i));
        if (previous) {
            processor->Submit(new DiagramCommand("wxLineShape", DRAFTON_ADD_LINE, doc, CLASSINFO(wxLineShape),
                                                 0.0, 0.0, false, nullptr, previous, shape),
                              true);
            auto* line = static_cast<wxShape*>(doc->m_diagram.GetShapeList()->GetLast()->GetData());
            Label(line, wxString::Format("L%d", i));
        }
        previous = shape;
    }
}

} // namespace

PLOTIRA_BENCHMARK("redraw: paint, 1000 shapes + 999 lines with labels, shown", true)
{
    MyCanvas* canvas = bench::ProgramCanvas();
    DiagramDocument* doc = ProgramDocument(canvas);
    if (!doc)
        return bench::Result{0, "ms", "< 8 ms", "no document"};
    BuildLabelledDiagram(doc);
    wxTheApp->Yield(true);
    bench::SyncDisplay();
    // The canvas's own paint handler, as an expose of the whole window runs it.
    auto paint = [canvas] {
        const Clock::time_point start = Clock::now();
        canvas->Refresh(false);
        canvas->Update();
        bench::SyncDisplay();
        return MicrosecondsSince(start);
    };
    // The first paint meets every shape for the first time.
    const double first = paint();
    std::vector<double> times;
    for (int i = 0; i < 25; ++i)
        times.push_back(paint());
    char note[160];
    std::snprintf(note, sizeof note, "%d shapes and lines, %d x %d pixels; best %.1f ms, first %.1f ms",
                  doc->m_diagram.GetCount(), canvas->GetClientSize().x, canvas->GetClientSize().y,
                  *std::min_element(times.begin(), times.end()) / 1000.0, first / 1000.0);
    doc->GetCommandProcessor()->ClearCommands();
    doc->m_diagram.DeleteAllShapes();
    vTypes.clear();
    vColors.clear();
    vLineShape.clear();
    // The figures after this one open files: no save offer for this diagram.
    doc->Modify(false);
    canvas->Refresh(false);
    canvas->Update();
    return bench::Result{bench::Median(times) / 1000.0, "ms", "< 8 ms", note};
}

PLOTIRA_BENCHMARK("runner: one step of the route runner, shown", true)
{
    MyCanvas* canvas = bench::ProgramCanvas();
    canvas->m_drawIntegral = false;
    canvas->Refresh(false);
    canvas->Update();
    // Every wait of the runner is over at its first look at the clock; each
    // look syncs with the X server first and notes the time, so the time
    // between two looks is one step drawn, presented and synced.
    long now = 0;
    std::vector<Clock::time_point> looks;
    platform::SetClockSource([&] {
        bench::SyncDisplay();
        looks.push_back(Clock::now());
        return now += 31;
    });
    // Start, goal and a small obstacle off the route, by the Pointer tool.
    EditorToolPalette* palette = GetMainFrame()->m_toolPalette;
    for (const wxPoint& p : {wxPoint(100, 900), wxPoint(1200, 150), wxPoint(100, 100), wxPoint(160, 100),
                             wxPoint(100, 160)}) {
        mouseX = p.x;
        mouseY = p.y;
        palette->m_currentTool = PALETTE_POINTER;
        canvas->OnLeftClick(p.x, p.y, 0);
    }
    auto rightClick = [canvas] {
        for (wxEventType type : {wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP}) {
            wxMouseEvent event(type);
            event.SetPosition(wxPoint(700, 980));
            event.SetRightDown(type == wxEVT_RIGHT_DOWN);
            event.SetEventObject(canvas);
            canvas->GetEventHandler()->ProcessEvent(event);
        }
    };
    rightClick(); // closes the obstacle
    looks.clear();
    rightClick(); // plans and runs
    platform::SetClockSource({});
    canvas->m_drawIntegral = true;
    std::vector<double> steps;
    for (size_t i = 1; i < looks.size(); ++i)
        steps.push_back(std::chrono::duration<double, std::micro>(looks[i] - looks[i - 1]).count());
    return bench::Result{bench::Median(steps) / 1000.0, "ms", "< 2 ms",
                         std::to_string(steps.size()) + " steps of " + std::to_string(legCount) + " legs"};
}

PLOTIRA_BENCHMARK("motion: canvas handler, status and slope curve, shown", true)
{
    MyCanvas* canvas = bench::ProgramCanvas();
    std::vector<double> handler, loop;
    for (int step = 0; step < 1000; ++step) {
        wxMouseEvent event(wxEVT_MOTION);
        event.SetPosition(wxPoint(100 + step % 300, 100 + step % 200));
        event.SetEventObject(canvas);
        const Clock::time_point start = Clock::now();
        canvas->GetEventHandler()->ProcessEvent(event);
        bench::SyncDisplay();
        handler.push_back(MicrosecondsSince(start));
        // What the event loop does before the next motion arrives (the
        // status bar's repaint among it).
        const Clock::time_point idle = Clock::now();
        wxTheApp->Yield(true);
        bench::SyncDisplay();
        loop.push_back(MicrosecondsSince(idle));
    }
    return bench::Result{bench::Median(handler) / 1000.0, "ms", "< 0.5 ms",
                         "then the event loop " + std::to_string(bench::Median(loop) / 1000.0).substr(0, 5) +
                             " ms"};
}
