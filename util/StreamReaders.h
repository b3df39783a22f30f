#pragma once
// Readers that take one value out of a string stream; a failed read gives
// 0, 0.0 or an empty word and leaves the stream failed.
#include <istream>
#include <string>

int ReadInt(std::istream& in);
double ReadDouble(std::istream& in);
std::string ReadWord(std::istream& in);
std::string ReadIntThenWord(std::istream& in);
