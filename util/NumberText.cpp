#include "util/NumberText.h"

#include <charconv>
#include <cstdio>
#include <algorithm>
#include <cstring>

namespace {
char fmtBuffer[fmtBufferSize];
} // namespace

void FormatInt(char* buffer, std::size_t size, int value)
{
    std::snprintf(buffer, size, "%d", value);
}

void FormatDouble(char* buffer, std::size_t size, double value)
{
    // "%.14Lf" in the C locale, whatever the process locale says: fixed
    // notation, 14 decimals. The largest double needs about 325 characters.
    char text[400];
    auto result = std::to_chars(text, text + sizeof text - 1, static_cast<long double>(value),
                                std::chars_format::fixed, 14);
    *result.ptr = '\0';
    if (size == 0)
        return;
    std::size_t length = std::min(std::strlen(text), size - 1);
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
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
