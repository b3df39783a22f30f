// The plotting bench: the motion worker, the direction field, the two curve
// tools and the memory that pointer motion costs over time.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <functional>
#include <vector>

#include <unistd.h>

#include <wx/app.h>

#include "Bench.h"
#include "bench/ProgramWindow.h"
#include "app/MyApp.h"
#include "app/MyFrame.h"
#include "platform/CanvasSurface.h"
#include "plot/DirectionField.h"
#include "plot/DrawingLayer.h"
#include "plot/TriMap.h"
#include "ui/EditorToolPalette.h"
#include "ui/MyCanvas.h"

namespace {

// The motion worker's part of a pointer motion (the status text and the
// shape library's handling are the canvas handler's).
void Motion(MyCanvas* canvas, int x, int y)
{
    wxMouseEvent event(wxEVT_MOTION);
    event.SetPosition(wxPoint(x, y));
    event.SetEventObject(canvas);
    canvas->DoMotionAction(event);
}

double Microseconds(const std::function<void()>& fn)
{
    const auto start = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// Times one motion at every point of a 16-pixel grid over the canvas.
std::vector<double> MotionSweep(MyCanvas* canvas)
{
    const wxSize client = canvas->GetClientSize();
    std::vector<double> times;
    for (int y = 1; y < client.y; y += 16)
        for (int x = 1; x < client.x; x += 16)
            times.push_back(Microseconds([&] { Motion(canvas, x, y); }));
    std::sort(times.begin(), times.end());
    return times;
}

long ResidentKilobytes()
{
    long pages = 0, resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void WritePoints(const char* file, const std::string& text)
{
    if (std::FILE* out = std::fopen(file, "w")) {
        std::fputs(text.c_str(), out);
        std::fclose(out);
    }
}

double MedianOfTool(MyCanvas* canvas, int tool, void (MyCanvas::*dispatcher)(double, double, long))
{
    return bench::MedianMicroseconds(50, [&] {
        GetMainFrame()->m_toolPalette->m_currentTool = tool;
        (canvas->*dispatcher)(0.0, 0.0, 0);
    });
}

} // namespace

PLOTIRA_BENCHMARK("motion worker, default mode, 1280x1024 (median of a sweep)", true)
{
    MyCanvas* canvas = bench::ProgramCanvas();
    const std::vector<double> times = MotionSweep(canvas);
    return bench::Result{times[times.size() / 2] / 1000.0, "ms", "< 1 ms",
                         std::to_string(times.size()) + " motions"};
}

PLOTIRA_BENCHMARK("motion worker, default mode, 1280x1024 (worst of a sweep)", true)
{
    // Each position's cost is its best of three sweeps, so that a time slice
    // lost to another process on a busy machine does not count as the
    // worker's; the plain worst is reported beside it.
    MyCanvas* canvas = bench::ProgramCanvas();
    const wxSize client = canvas->GetClientSize();
    std::vector<double> best;
    double plainWorst = 0;
    for (int sweep = 0; sweep < 3; ++sweep) {
        size_t k = 0;
        for (int y = 1; y < client.y; y += 16)
            for (int x = 1; x < client.x; x += 16, ++k) {
                const double t = Microseconds([&] { Motion(canvas, x, y); });
                plainWorst = std::max(plainWorst, t);
                if (sweep == 0)
                    best.push_back(t);
                else
                    best[k] = std::min(best[k], t);
            }
    }
    const double worst = *std::max_element(best.begin(), best.end());
    char note[80];
    std::snprintf(note, sizeof note, "plain worst of 3 sweeps %.3f ms", plainWorst / 1000.0);
    return bench::Result{worst / 1000.0, "ms", "< 3 ms", note};
}

PLOTIRA_BENCHMARK("savefunc3, 1280x1024 (2944 marks)", true)
{
    MyCanvas* canvas = bench::ProgramCanvas();
    canvasWidth = 1280;
    canvasHeight = 1024;
    const double median = bench::MedianMicroseconds(20, [&] {
        platform::CanvasDC dc(canvas);
        curDC = &dc;
        savefunc3(0, 385.0, 674.0, 698.0, 388.0);
        curDC = nullptr;
    });
    return bench::Result{median / 1000.0, "ms", "< 10 ms", ""};
}

PLOTIRA_BENCHMARK("extrapolation tool, 49 points (fit, samples, drawing)", true)
{
    MyCanvas* canvas = bench::ProgramCanvas();
    std::string points;
    for (int k = 0; k < 49; ++k)
        points += std::to_string(10 + k) + " " + std::to_string(44 + (k * 7) % 5) + "\n";
    WritePoints("UI_Points.dia", points);
    const double median = MedianOfTool(canvas, PALETTE_RUN, &MyCanvas::OnLeftClickRun);
    return bench::Result{median / 1000.0, "ms", "< 10 ms", ""};
}

PLOTIRA_BENCHMARK("Cassini tool, 2 x 40 points", true)
{
    MyCanvas* canvas = bench::ProgramCanvas();
    std::string first, second;
    for (int k = 0; k < 40; ++k) {
        first += std::to_string((k * 37) % 300 - 150) + " " + std::to_string(k * 5 - 100) + "\n";
        second += std::to_string((k * 53) % 200 - 100) + ".5 " + std::to_string(k * 3 - 60) + "\n";
    }
    WritePoints("Cassiny_Points.dia", first);
    WritePoints("Cassiny_Points2.dia", second);
    const double median = MedianOfTool(canvas, PALETTE_COMPUTE, &MyCanvas::OnLeftClick);
    return bench::Result{median / 1000.0, "ms", "< 5 ms", ""};
}

PLOTIRA_BENCHMARK("resident size after 100,000 motions (growth)", true)
{
    MyCanvas* canvas = bench::ProgramCanvas();
    const wxSize client = canvas->GetClientSize();
    const long before = ResidentKilobytes();
    for (int i = 0; i < 100000; ++i) {
        Motion(canvas, 1 + (i * 7) % (client.x - 1), 1 + (i * 13) % (client.y - 1));
        // Motions come from the event loop, which meanwhile takes in what
        // the display server sent back.
        wxTheApp->Yield(true);
    }
    const long after = ResidentKilobytes();
    return bench::Result{(after - before) / 1024.0, "MB", "< 50 MB",
                         std::to_string(before / 1024) + " MB before"};
}
