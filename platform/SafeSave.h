#pragma once
// Replacing a file's content so that a failure leaves the old file as it was.
#include <string>

namespace platform {

// Writes `bytes` to a new temporary file in the folder of `path`, checks
// every write and the close, flushes it to disk and renames it over `path`.
// Returns true when all of it succeeded. Otherwise the file at `path` is
// untouched, the temporary file is gone and `error` says what failed. A
// `path` that leads to a FIFO, a device or a folder is refused at once.
bool ReplaceFileContents(const std::string& path, const std::string& bytes, std::string& error);

} // namespace platform
