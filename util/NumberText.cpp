#include "util/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <algorithm>
#include <cstring>

namespace {
char fmtBuffer[fmtBufferSize];
} // namespace

void FormatInt(char* buffer, std::size_t size, int value)
{
    // "%d": the same digits as to_chars gives, cut to the buffer as snprintf would.
    char text[16];
    const std::size_t length = static_cast<std::size_t>(std::to_chars(text, text + sizeof text, value).ptr - text);
    if (size == 0)
        return;
    const std::size_t kept = std::min(length, size - 1);
    std::memcpy(buffer, text, kept);
    buffer[kept] = '\0';
}

void FormatDouble(char* buffer, std::size_t size, double value)
{
    // "%.14Lf" in the C locale, whatever the process locale says: fixed
    // notation, 14 decimals. The largest double needs about 325 characters.
    char text[400];
    char* end;
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
        // A whole number (most positions and flags): its digits and 14 zeros,
        // as printf gives them, without printf's cost.
        char* at = text;
        if (value == 0 && std::signbit(value))
            *at++ = '-';
        at = std::to_chars(at, text + sizeof text, static_cast<long long>(value)).ptr;
        static const char zeros[] = ".00000000000000";
        std::memcpy(at, zeros, sizeof zeros - 1);
        end = at + sizeof zeros - 1;
    } else {
        end = std::to_chars(text, text + sizeof text - 1, static_cast<long double>(value),
                            std::chars_format::fixed, 14)
                  .ptr;
    }
    *end = '\0';
    if (size == 0)
        return;
    // Too long for the buffer (a magnitude near 1e243 or more): the shortest
    // text that reads back as the same double ("1e+300") instead.
    if (static_cast<std::size_t>(end - text) > size - 1)
        *std::to_chars(text, text + sizeof text - 1, value).ptr = '\0';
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
