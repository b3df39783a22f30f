#pragma once
#include <wx/colour.h>

class wxDC;

// The test figure shared by the frame's start-up drawing and the canvas's
// test pattern: an ellipse around the origin, flood-filled olive from (1, 1),
// then three check marks. Returns the colour probed at (1, 1) before the fill.
wxColour DrawCheckMarkFigure(wxDC& dc);
