/*
 * Binds the target first, then scroll-prepares the DC and whitens the window.
 */
#include "ui/CurveDrawing.h"

#include <wx/window.h>

CurveDrawing::CurveDrawing(wxWindow* canvas) : m_dc(canvas), m_target(m_dc)
{
    canvas->PrepareDC(m_dc);
    canvas->SetBackgroundColour(*wxWHITE);
}
