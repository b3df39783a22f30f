/*
 * Formats numbers into the single shared plot::fmtBuffer and wraps the text in a wxString, so each
 * call overwrites the text of the previous one.
 */
#include "plot/DrawingNumberText.h"

namespace plot {

char fmtBuffer[fmtBufferSize];

wxString IntToWxStr(int value)
{
    FormatInt(fmtBuffer, sizeof fmtBuffer, value);
    return wxString(fmtBuffer);
}

wxString DoubleToWxStr(double value)
{
    FormatDouble(fmtBuffer, sizeof fmtBuffer, value);
    return wxString(fmtBuffer);
}

} // namespace plot
