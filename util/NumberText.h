#pragma once
// Number-to-text helpers: "%d" for ints, "%.14Lf" for doubles.
#include <string>

std::string IntToStr(int value);
std::string DoubleToStr(double value);

// Formats into a caller's buffer of `size` characters (the module's fmtBuffer);
// always with a decimal point. A double whose fixed text is too long for the
// buffer gets the shortest text that reads back as the same value ("1e+300").
void FormatInt(char* buffer, std::size_t size, int value);
void FormatDouble(char* buffer, std::size_t size, double value);

// Size of every module's fmtBuffer, the terminating zero included.
constexpr std::size_t fmtBufferSize = 260;
