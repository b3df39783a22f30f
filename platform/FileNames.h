#pragma once
#include <string>

namespace platform {

// Maps a Windows-style file name to a native one: backslashes become '/',
// a leading drive "C:" becomes the file-system root. Names without a
// backslash are returned as they stand.
std::string NativePath(const std::string& windowsName);

} // namespace platform
