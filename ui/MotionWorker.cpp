#include "ui/MyCanvas.h"

// Runs on every mouse motion over the canvas.
void MyCanvas::DoMotionAction(wxMouseEvent&)
{
}

// Draws the next route waypoint on a character key.
void MyCanvas::Plot(wxKeyEvent&)
{
}

void MyCanvas::OnPlotTimer(wxTimerEvent&)
{
}

// Moves the first shape of the diagram on each tick of the canvas timer.
void MyCanvas::OnTimer(wxTimerEvent&)
{
}
