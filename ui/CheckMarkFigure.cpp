/*
 * Draws the shared test figure on the given DC and returns the pixel colour read at (1, 1) before
 * the olive flood fill.
 */
#include "ui/CheckMarkFigure.h"

#include <wx/dc.h>

wxColour DrawCheckMarkFigure(wxDC& dc)
{
    dc.DrawEllipse(-10, -10, 20, 20);
    dc.SetBrush(wxBrush(wxColour(128, 128, 0), wxBRUSHSTYLE_SOLID));
    wxColour under;
    dc.GetPixel(1, 1, &under);
    dc.FloodFill(1, 1, under, wxFLOOD_SURFACE);
    dc.DrawCheckMark(5, 80, 15, 15);
    dc.DrawCheckMark(25, 80, 30, 30);
    dc.DrawCheckMark(60, 80, 60, 60);
    return under;
}
