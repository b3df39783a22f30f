#pragma once
// Number text of the drawing module, formatted into the module's own buffer.
#include <wx/string.h>

#include "util/NumberText.h"

namespace plot {

extern char fmtBuffer[fmtBufferSize];

wxString IntToWxStr(int value);    // "%d"
wxString DoubleToWxStr(double value); // "%.14Lf"

} // namespace plot
