#include "util/NumberText.h"

#include <cstdio>

namespace {
char fmtBuffer[fmtBufferSize];
} // namespace

void FormatInt(char* buffer, std::size_t size, int value)
{
    std::snprintf(buffer, size, "%d", value);
}

void FormatDouble(char* buffer, std::size_t size, double value)
{
    // The C library formats with a decimal point: the program never changes LC_NUMERIC.
    std::snprintf(buffer, size, "%.14Lf", static_cast<long double>(value));
}

std::string IntToStr(int value)
{
    FormatInt(fmtBuffer, sizeof fmtBuffer, value);
    return fmtBuffer;
}

std::string DoubleToStr(double value)
{
    FormatDouble(fmtBuffer, sizeof fmtBuffer, value);
    return fmtBuffer;
}
