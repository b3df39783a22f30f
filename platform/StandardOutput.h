#pragma once
// Large texts to standard output, written in as few steps as the system allows.
#include <cstddef>
#include <initializer_list>

namespace platform {

struct OutputPiece {
    const char* data;
    std::size_t size;
};

// Writes the pieces, in order, after whatever the program's streams still
// hold for standard output; all of it is written when this returns. When
// standard output is a pipe, its buffer is widened once to 1 MB, so that a
// large write goes through in a few steps instead of one per 64 KB (each
// waiting for the reader).
void WriteStandardOutput(std::initializer_list<OutputPiece> pieces);

} // namespace platform
