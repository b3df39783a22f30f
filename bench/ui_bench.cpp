// Handling one mouse motion over the canvas with no mode chosen.
#include <wx/app.h>

#include "Bench.h"
#include "app/MyApp.h"
#include "app/MyFrame.h"
#include "ui/MyCanvas.h"

// Each call to the timed body posts one motion event with no button state, and the median of 2000
// calls is reported in microseconds.
PLOTIRA_BENCHMARK("canvas mouse motion, no mode (status text, hand-over)", true)
{
    // The benchmark can run before the application has initialised; OnInit then makes the main
    // frame whose canvas is measured.
    if (GetMainFrame() == nullptr)
        wxGetApp().OnInit();
    MyCanvas* canvas = GetMainFrame()->m_canvas;
    int step = 0;
    const double median = bench::MedianMicroseconds(2000, [&] {
        wxMouseEvent event(wxEVT_MOTION);
        // step makes successive positions differ: x cycles over 100..399 and y over 100..299, so
        // step 350 gives (150, 250).
        event.SetPosition(wxPoint(100 + step % 300, 100 + step % 200));
        event.SetEventObject(canvas);
        canvas->GetEventHandler()->ProcessEvent(event);
        ++step;
    });
    return bench::Result{median, "us", "report", ""};
}
