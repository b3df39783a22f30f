#pragma once
// Number text of the document module: "%d" and "%.14Lf" into its own buffer.
#include <wx/string.h>

#include "util/NumberText.h"

// The document module's buffer; the writer, the readers and the shape
// handler format into it. Holds only the last text formatted.
extern char fmtBuffer[fmtBufferSize];

wxString IntToWxStr(int value);
wxString DoubleToWxStr(double value);
