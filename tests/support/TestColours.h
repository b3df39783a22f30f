#pragma once
// The exact colours that pixel checks compare with.
#include <wx/colour.h>

inline const wxColour white(255, 255, 255);
inline const wxColour black(0, 0, 0);
inline const wxColour red(255, 0, 0);
inline const wxColour green(0, 255, 0);
inline const wxColour blue(0, 0, 255);
inline const wxColour yellow(255, 255, 0);
