#pragma once
// Byte-level helpers for reading saved .dia files as the program reads them
// in text mode: a '\r' just before a '\n' belongs to the line end.
#include <cstddef>
#include <string>

namespace recordbytes {

// The whole file; false when it cannot be opened or is no regular file
// (a FIFO, a device, a folder).
bool ReadFile(const std::string& file, std::string& bytes);

// bytes[from, to) as read in text mode: every "\r\n" becomes "\n".
std::string TextOf(const std::string& bytes, std::size_t from, std::size_t to);

// The first blank line at or after the line end at or after `from`: returns
// the position of the line end that comes before it (the end of the last
// line of the record) and sets `next` to the start of the line after it;
// npos when there is none.
std::size_t FindBlankLine(const std::string& bytes, std::size_t from, std::size_t& next);

// `to`, moved back over one final line end of bytes[from, to).
std::size_t WithoutFinalLineEnd(const std::string& bytes, std::size_t from, std::size_t to);

// The first integer of bytes[from, to) as a stream read takes it: blanks
// skipped, an optional sign, decimal digits. 0 when there is none or it
// does not fit an int.
int LeadingInt(const std::string& bytes, std::size_t from, std::size_t to);

} // namespace recordbytes
