#pragma once
// Number-to-text helpers: "%d" for ints, "%.14Lf" for doubles.
#include <string>

std::string IntToStr(int value);
std::string DoubleToStr(double value);

// Formats into a caller's buffer of `size` characters (the module's fmtBuffer);
// always with a decimal point; a double too long for the buffer is cut to fit.
void FormatInt(char* buffer, std::size_t size, int value);
void FormatDouble(char* buffer, std::size_t size, double value);

// Size of every module's fmtBuffer, the terminating zero included.
constexpr std::size_t fmtBufferSize = 260;
