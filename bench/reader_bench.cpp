// Opening a saved diagram the way File > Open does, until the canvas shows
// it, and a left click on a shape (record patch and reload).
#include <chrono>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <gdk/gdk.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/cmdproc.h>
#include <wx/docview.h>

#include "app/MyApp.h"
#include "app/MyFrame.h"
#include "bench/Bench.h"
#include "bench/DiaRecords.h"
#include "document/DiagramDocument.h"
#include "document/ObjectLookup.h"
#include "ogl/OGL.h"
#include "platform/CanvasSurface.h"
#include "ui/MyCanvas.h"
#include "util/RecordFile.h"

extern char** environ;

namespace {

// While alive, standard output goes to /dev/null, or through a pipe to a
// `cat` that reads it (as when the program's output is piped).
class RedirectedStdout {
public:
    explicit RedirectedStdout(bool pipeToCat)
    {
        std::fflush(stdout);
        m_saved = dup(1);
        const int null = open("/dev/null", O_WRONLY);
        if (!pipeToCat) {
            dup2(null, 1);
            close(null);
            return;
        }
        int ends[2];
        if (pipe(ends) != 0) {
            dup2(null, 1);
            close(null);
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[0], 0);
        posix_spawn_file_actions_adddup2(&actions, null, 1);
        posix_spawn_file_actions_addclose(&actions, ends[1]);
        char cat[] = "cat";
        char* argv[] = {cat, nullptr};
        if (posix_spawnp(&m_cat, "cat", &actions, nullptr, argv, environ) != 0)
            m_cat = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(ends[0]);
        close(null);
        dup2(ends[1], 1);
        close(ends[1]);
    }
    ~RedirectedStdout()
    {
        std::fflush(stdout);
        dup2(m_saved, 1);
        close(m_saved);
        if (m_cat > 0)
            waitpid(m_cat, nullptr, 0);
    }
    RedirectedStdout(const RedirectedStdout&) = delete;
    RedirectedStdout& operator=(const RedirectedStdout&) = delete;

private:
    int m_saved;
    pid_t m_cat = 0;
};

MyCanvas* ProgramCanvas()
{
    if (!GetMainFrame())
        wxGetApp().OnInit();
    MyFrame* frame = GetMainFrame();
    frame->Maximize(false);
    frame->SetSize(1280, 1024);
    wxTheApp->ProcessPendingEvents();
    wxTheApp->Yield(true);
    return frame->m_canvas;
}

// Waits until the canvas has handled a paint event, then shows what it drew
// and waits for the X server to have it.
class PaintWatch {
public:
    explicit PaintWatch(wxWindow* canvas) : m_canvas(canvas)
    {
        m_canvas->Bind(wxEVT_PAINT, &PaintWatch::OnPaint, this);
    }
    ~PaintWatch() { m_canvas->Unbind(wxEVT_PAINT, &PaintWatch::OnPaint, this); }
    PaintWatch(const PaintWatch&) = delete;
    PaintWatch& operator=(const PaintWatch&) = delete;

    void Reset() { m_painted = false; }
    // False when no paint came within two seconds.
    bool WaitUntilShown()
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        m_canvas->Update();
        while (!m_painted && std::chrono::steady_clock::now() < deadline)
            wxTheApp->Yield(true);
        platform::PresentCanvases();
        gdk_display_sync(gdk_display_get_default());
        return m_painted;
    }

private:
    void OnPaint(wxPaintEvent& event)
    {
        m_painted = true;
        event.Skip();
    }
    wxWindow* m_canvas;
    bool m_painted = false;
};

DiagramDocument* CurrentDocument()
{
    return wxDynamicCast(wxGetApp().m_docManager->GetCurrentDocument(), DiagramDocument);
}

// Opens the file through the document manager until the canvas shows it.
double OpenUntilShown(PaintWatch& watch, const std::string& file, bool& shown)
{
    const auto start = std::chrono::steady_clock::now();
    wxGetApp().m_docManager->CreateDocument(file, wxDOC_SILENT);
    // Only a repaint after the load shows the document.
    watch.Reset();
    shown = watch.WaitUntilShown() && shown;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Best of `runs` opens, in ms. The two files take turns: the manager does not
// read again a file that is open already, and opening one closes the other.
double BestOpen(PaintWatch& watch, const std::string files[2], int runs, bool pipeToCat, bool& shown)
{
    RedirectedStdout redirect(pipeToCat);
    static int turn = 0;
    double best = 1e300;
    for (int i = 0; i < runs; ++i)
        best = std::min(best, OpenUntilShown(watch, files[turn++ % 2], shown));
    return best;
}

std::string Ms(double ms)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f ms", ms);
    return text;
}

// The figures of one file size: to /dev/null and through a pipe.
struct OpenFigures {
    double toNull, toPipe;
    int objects;
    bool shown;
};

OpenFigures MeasureOpen(int records, int runs)
{
    MyCanvas* canvas = ProgramCanvas();
    PaintWatch watch(canvas);
    const std::string files[2] = {"bench_" + std::to_string(records) + "_a.dia",
                                  "bench_" + std::to_string(records) + "_b.dia"};
    for (const std::string& file : files)
        bench::WriteDiaRecords(file, records);
    OpenFigures figures{};
    figures.shown = true;
    figures.toNull = BestOpen(watch, files, runs, false, figures.shown);
    figures.toPipe = BestOpen(watch, files, runs, true, figures.shown);
    DiagramDocument* doc = CurrentDocument();
    figures.objects = doc ? doc->m_diagram.GetCount() : 0;
    return figures;
}

OpenFigures thousand;

} // namespace

PLOTIRA_BENCHMARK("open .dia through File > Open until shown, 1000 records", true)
{
    thousand = MeasureOpen(1000, 5);
    return bench::Result{thousand.toNull, "ms", "< 150 ms",
                         std::to_string(thousand.objects) + " objects; stdout to /dev/null; piped to cat " +
                             Ms(thousand.toPipe) + (thousand.shown ? "" : "; NOT SHOWN")};
}

PLOTIRA_BENCHMARK("open .dia through File > Open until shown, 10,000 records", true)
{
    const OpenFigures tenThousand = MeasureOpen(10000, 2);
    char ratios[96];
    std::snprintf(ratios, sizeof ratios, "; ratio to 1000: %.1f (/dev/null), %.1f (pipe)",
                  tenThousand.toNull / thousand.toNull, tenThousand.toPipe / thousand.toPipe);
    return bench::Result{tenThousand.toNull / 1000.0, "s", "< 2 s, ratio < 15",
                         std::to_string(tenThousand.objects) + " objects; stdout to /dev/null; piped to cat " +
                             Ms(tenThousand.toPipe) + ratios + (tenThousand.shown ? "" : "; NOT SHOWN")};
}

PLOTIRA_BENCHMARK("left click on the last shape of 1000 records (patch, reload, shown)", true)
{
    MyCanvas* canvas = ProgramCanvas();
    PaintWatch watch(canvas);
    bench::WriteDiaRecords("bench_click.dia", 1000);
    RedirectedStdout quiet(false);
    bool shown = true;
    OpenUntilShown(watch, "bench_click.dia", shown);
    DiagramDocument* doc = CurrentDocument();
    if (!doc)
        return bench::Result{0, "ms", "< 200 ms", "no document"};
    canvas->Scroll(0, 0);
    // A point of the last shape where no line or other shape is hit first.
    wxShape* last = NthTopLevelShape(doc->m_diagram, 998);
    wxPoint at;
    bool onLast = false;
    for (int dy = -28; dy <= 28 && !onLast; dy += 4) {
        for (int dx = -28; dx <= 28 && !onLast; dx += 4) {
            const double x = bench::DiaShapeX(499) + dx, y = bench::DiaShapeY(499) + dy;
            int attachment = 0;
            onLast = last && canvas->FindShape(x, y, &attachment) == last;
            at = canvas->CalcScrolledPosition(wxPoint(int(x), int(y)));
        }
    }
    const double us = bench::MedianMicroseconds(5, [&] {
        for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
            wxMouseEvent event(type);
            event.SetPosition(at);
            event.SetEventObject(canvas);
            event.SetLeftDown(type == wxEVT_LEFT_DOWN);
            canvas->GetEventHandler()->ProcessEvent(event);
        }
        watch.Reset();
        shown = watch.WaitUntilShown() && shown;
    });
    return bench::Result{us / 1000.0, "ms", "< 200 ms",
                         std::string(onLast ? "the last shape" : "NOT the last shape") +
                             ", boxes answered at once" + (shown ? "" : "; NOT SHOWN")};
}
