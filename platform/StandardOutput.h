#pragma once
// Standard output as a pipe: room for large writes.

namespace platform {

// When standard output is a pipe, asks once for a pipe buffer of 1 MB, so
// that a large write goes through in a few steps instead of one per 64 KB
// (each waiting for the reader). Nothing happens otherwise or when refused.
void WidenStandardOutputPipe();

} // namespace platform
