#pragma once
// A regular file read as a stream, a chunk at a time: what reads numbers
// from it stops reading the file where it stops parsing.
#include <istream>
#include <locale>
#include <streambuf>
#include <string>
#include <vector>

#include "platform/RegularFile.h"

namespace platform {

namespace detail {

// Fills its chunk from the file as the stream asks for more.
class RegularFileBuffer : public std::streambuf {
public:
    explicit RegularFileBuffer(const std::string& path);

protected:
    int_type underflow() override;

private:
    RegularFile m_file;
    std::vector<char> m_chunk;
    std::uint64_t m_offset = 0;
};

} // namespace detail

// A file that cannot be opened, or is no regular file (a FIFO, a device, a
// folder), reads as empty; opening it never waits. Numbers are read in the
// C locale, as the program's files are written.
class RegularFileStream : private detail::RegularFileBuffer, public std::istream {
public:
    explicit RegularFileStream(const std::string& path)
        : detail::RegularFileBuffer(path), std::istream(this)
    {
        std::istream::imbue(std::locale::classic());
    }
};

} // namespace platform
