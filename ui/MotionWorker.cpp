/*
 * Implements the canvas's motion worker, its key-driven point plotter and its shape timer.
 * DoMotionAction runs on every mouse motion with curDC on a prepared DC of the canvas. It empties
 * the record file, then runs at most one armed action: the direction field in isoclines mode, or
 * one dispatcher call in compute or run mode. Slope curves follow the mouse outside those two
 * modes. Each Plot step draws one waypoint through m_dc and restarts m_timer, whose ticks reach
 * OnTimer.
 */
#include "ui/MyCanvas.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include <wx/brush.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/pen.h>

#include "app/MyFrame.h"
#include "document/DocumentText.h"
#include "document/ObjectLookup.h"
#include "document/ParallelLists.h"
#include "ogl/OGL.h"
#include "platform/CanvasSurface.h"
#include "platform/FileNames.h"
#include "platform/MessageBox.h"
#include "plot/DirectionField.h"
#include "plot/DrawingLayer.h"
#include "plot/RouteStorage.h"
#include "plot/TriMap.h"
#include "ui/CurveDrawing.h"
#include "ui/PaletteIds.h"
#include "util/Trace.h"
#include "util/Truncate.h"

namespace {

// Set while the direction field or a slope curve is drawn, so that a motion
// delivered by a nested event loop does not start the same drawing again.
bool inDirectionField = false;
bool inSlopeCurve = false;

const char* const recordFileName = ".\\REC_Points.dia";
constexpr int plotPointLimit = 50;

// Opening with "w" creates or truncates the file; errno is kept for the report.
bool TruncateFile(const std::string& path, int& error)
{
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        error = errno;
        return false;
    }
    std::fclose(file);
    return true;
}

// Leaves the record file empty. When it cannot be written the program goes
// on without it; the first failure of a run is reported.
void EmptyRecordFile()
{
    static bool reported = false;
    const std::string path = platform::NativePath(recordFileName);
    int error = 0;
    // Two attempts are made, and a failure after the run's first report returns silently.
    if (TruncateFile(path, error) || TruncateFile(path, error) || reported)
        return;
    reported = true;
    wxFileName name(path);
    name.MakeAbsolute();
    platform::ShowMessageBox(wxString::Format("Cannot write the file %s: %s", name.GetFullPath(),
                                              std::strerror(error)),
                             "MyCanvas::DoMotionAction()");
}

bool IsModeWithDispatcher(int mode)
{
    return mode == PALETTE_COMPUTE || mode == PALETTE_RUN;
}

// Keys that the menus own: accelerators and menu navigation.
bool MenuKey(const wxKeyEvent& event)
{
    return event.ControlDown() || event.AltDown() || event.MetaDown() ||
           event.GetKeyCode() == WXK_F10;
}

int OffsetCoord(double position, int offset)
{
    // The offset is added in 64 bits, so the sum cannot overflow int; sums above INT_MAX are held
    // there, so INT_MAX - 10 plus 40 gives INT_MAX.
    const long long moved = static_cast<long long>(TruncToInt(position)) + offset;
    return moved > INT_MAX ? INT_MAX : static_cast<int>(moved);
}

void TraceDouble(double value)
{
    AppendTrace(DoubleToWxStr(value).ToStdString());
    AppendTrace(" ");
}

} // namespace

void MyCanvas::DoMotionAction(wxMouseEvent& event)
{
    CurveDrawing drawing(this);
    DL5::setcolor(DL5_RED);

    const double A = GetCanvasWidth() / 2 + 50;
    const double B = GetCanvasHeight() / 2;
    DL5::setcolor(DL5_BLUE);
    EmptyRecordFile();
    const double X = event.GetX();
    const double Y = event.GetY();

    // Only the first two motions of a canvas are traced.
    if (m_motionCount < 2) {
        ++m_motionCount;
        AppendTrace("INI CALL savefunc(); param: ");
        AppendTrace(" ");
        TraceDouble(X);
        TraceDouble(Y);
        TraceDouble(A);
        TraceDouble(B);
    }

    if (m_actionPending) {
        m_actionPending = false;
        // Isoclines consume the arming on this motion and draw the field once; compute and run are
        // re-armed, so the dispatcher checks below consume it.
        if (m_palette == PALETTE_ISOCLINES && !inDirectionField) {
            inDirectionField = true;
            savefunc3(0, 385.0, 674.0, 698.0, 388.0);
            inDirectionField = false;
        }
        if (IsModeWithDispatcher(m_palette))
            m_actionPending = true;
    }

    DL5::setcolor(DL5_RED);
    // In any mode other than compute or run, isoclines included, every motion traces a slope curve
    // from the mouse position while m_drawIntegral holds.
    if (!IsModeWithDispatcher(m_palette) && m_drawIntegral && !inSlopeCurve && !inDirectionField) {
        inSlopeCurve = true;
        TraceSlopeCurve(0, X, Y, A, B);
        inSlopeCurve = false;
    }
    if (m_palette == PALETTE_COMPUTE && m_actionPending) {
        m_actionPending = false;
        OnLeftClick(0.0, 0.0, 0);
    }
    if (m_palette == PALETTE_RUN && m_actionPending) {
        m_actionPending = false;
        OnLeftClickRun(0.0, 0.0, 0);
    }
}

void MyCanvas::Plot(wxKeyEvent& event)
{
    if (MenuKey(event)) {
        event.Skip();
        return;
    }
    if (event.GetKeyCode() == WXK_DELETE)
        platform::ShowMessageBox(" EXC SPEC [DELETE] ", "Plot(wxKeyEvent &keyEventType)");
    if (!m_dc) {
        // Not armed: the program ends the way its frame closes, offering to
        // save unsaved changes.
        m_frame->Close(false);
        return;
    }
    // Drawn on the canvas as it is now, also after a resize or a scroll.
    delete m_dc;
    m_dc = new platform::CanvasDC(this);
    PrepareDC(*m_dc);
    m_dc->SetBrush(*wxBLACK_BRUSH);
    m_dc->SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID));

    // After fifty steps (m_plotCount 0 to 49) the timer stops, the count is shown and m_dc is
    // freed, so the next plain key takes the unarmed branch above.
    if (m_plotCount >= plotPointLimit) {
        m_timer.Stop();
        platform::ShowMessageBox(IntToWxStr(m_plotCount), "Last was: ");
        delete m_dc;
        m_dc = nullptr;
        return;
    }

    const int i = m_plotCount;
    std::string trace = IntToWxStr(i).ToStdString();
    // The path point's five fields are traced only when i indexes vPathPoints.
    if (i >= 0 && static_cast<std::size_t>(i) < vPathPoints.size()) {
        const TriMapPoint& point = vPathPoints[i];
        for (int value : {point.x, point.c, point.r, point.g, point.b})
            trace += " " + IntToWxStr(value).ToStdString();
    }
    AppendTrace(trace + "\n");
    if (i >= 0)
        m_dc->DrawPoint(waypointX[i], waypointY[i]);
    ++m_plotCount;
    m_dc->SetBrush(*wxCYAN_BRUSH);
    m_dc->SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID));
    // m_timer carries CANVAS_TIMER_ID, so this one-shot ends in OnTimer 200 ms later.
    m_timer.StartOnce(200);
}

void MyCanvas::OnPlotTimer(wxTimerEvent&)
{
    // Key code 0 is neither a menu key nor Delete, so Plot goes straight to its plotting steps.
    wxKeyEvent event(wxEVT_NULL);
    event.m_keyCode = 0;
    Plot(event);
}

void MyCanvas::OnTimer(wxTimerEvent&)
{
    AppendTrace("OnTimer CALL savefunc(); param: ");
    AppendTrace(" ");
    wxDiagram* diagram = GetDiagram();
    if (!diagram)
        return;
    // Nothing moves without a diagram or a first top-level shape; m_timerBoxes notes which of the
    // checked conditions held on this tick.
    wxShape* shape = NthTopLevelShape(*diagram, 0);
    m_timerBoxes.Note(ShapeTimerBoxes::noFirstShape, !shape);
    if (!shape)
        return;
    m_timerBoxes.Note(ShapeTimerBoxes::noPlotContext, !m_dc);
    // Each tick moves the shape 40 right and 20 down from where it is, so repeated ticks walk it
    // across the canvas.
    m_animX = OffsetCoord(shape->GetX(), 40);
    m_animY = OffsetCoord(shape->GetY(), 20);
    m_animShapeId = static_cast<int>(shape->GetId());
    m_timerBoxes.Note(ShapeTimerBoxes::negativeId, m_animShapeId < 0);

    platform::CanvasDC dc(this);
    PrepareDC(dc);
    SetBackgroundColour(*wxWHITE);
    // The shape is erased at its old place before Move draws it at the new one.
    shape->Erase(dc);
    shape->Move(dc, m_animX, m_animY, true);
}
