#pragma once
// Opening a file the user named, to read a diagram from it.
#include <string>

#include <wx/string.h>

namespace platform {
class RegularFile;
}

// Opens `path` (shown as `name`) without waiting; when it cannot be read or
// is no regular file, says why in a box captioned `caption` and returns false.
bool OpenFileToRead(platform::RegularFile& file, const std::string& path, const wxString& name,
                    const wxString& caption);
