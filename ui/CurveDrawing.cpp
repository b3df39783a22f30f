#include "ui/CurveDrawing.h"

#include <wx/window.h>

#include "plot/DrawingLayer.h"

CurveDrawing::CurveDrawing(wxWindow* canvas) : m_dc(canvas), m_previous(curDC)
{
    canvas->PrepareDC(m_dc);
    canvas->SetBackgroundColour(*wxWHITE);
    curDC = &m_dc;
}

CurveDrawing::~CurveDrawing()
{
    curDC = m_previous;
}
