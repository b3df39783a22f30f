#pragma once
// Replacing a file's content so that a failure leaves the old file as it was.
#include <string>

namespace platform {

// Writes `bytes` to a new file in the folder of `path`, checks every write
// and the close, flushes it to disk and renames it over `path`. The new file
// has no name until the rename where the file system allows it (else it is
// ".<name>.plotira-XXXXXX"), and each save first removes such files that an
// earlier save of the same file, stopped before its rename, left behind.
// Returns true when all of it succeeded. Otherwise the file at `path` is
// untouched, the new file is gone and `error` says what failed. A `path` that
// leads to a FIFO, a device or a folder, or to a file the user may not
// write, is refused at once.
bool ReplaceFileContents(const std::string& path, const std::string& bytes, std::string& error);

} // namespace platform
