/*
 * Puts the running program into a fixed state for the screen benchmarks and waits for the display
 * server.
 */
#include "bench/ProgramWindow.h"

#include <gdk/gdk.h>
#include <wx/app.h>

#include "app/MyApp.h"
#include "app/MyFrame.h"
#include "plot/DrawingLayer.h"
#include "ui/MyCanvas.h"

namespace bench {

MyCanvas* ProgramCanvas()
{
    // Starts the program on the first call, when no main frame exists yet.
    if (!GetMainFrame())
        wxGetApp().OnInit();
    MyFrame* frame = GetMainFrame();
    frame->Maximize(false);
    frame->SetSize(0, 0, 1280, 1024);
    wxTheApp->ProcessPendingEvents();
    wxTheApp->Yield(true);
    MyCanvas* canvas = frame->m_canvas;
    canvas->m_palette = 0;
    canvas->m_actionPending = false;
    canvas->m_drawIntegral = true;
    // These drawing-layer globals are set to the frame's new size.
    canvasWidth = 1280;
    canvasHeight = 1024;
    return canvas;
}

void SyncDisplay()
{
    gdk_display_sync(gdk_display_get_default());
}

} // namespace bench
