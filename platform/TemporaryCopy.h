#pragma once
// A copy of a file's bytes in the framework's temporary folder (TMPDIR) that
// no name leads to, so that the copy goes with its descriptor, however the
// process ends: it is made without a name where the file system allows it,
// else its name ("diag" and six characters) is removed as soon as it is
// made. It is read by the name Name() gives.
#include <iosfwd>
#include <string>

#include "platform/RegularFile.h"

namespace platform {

class TemporaryCopy {
public:
    // Copies the file up to the size it had when it was opened. A copy larger
    // than the temporary folder's free space is refused before anything is
    // written. False, with `error` saying why, when no whole copy was made.
    bool CopyOf(const RegularFile& source, std::string& error);
    // Copies what the stream holds, to its end.
    bool CopyOf(std::istream& stream, std::string& error);

    // A name that opens the copy; empty when there is none.
    std::string Name() const { return m_copy.Name(); }

private:
    bool Make(std::string& error);
    bool Append(const char* data, std::size_t size, std::string& error);

    RegularFile m_copy;
    std::uint64_t m_written = 0;
};

} // namespace platform
