#pragma once
#include <string>

namespace platform {

// Maps a Windows-style file name to a native one: backslashes become '/',
// a leading drive "C:" becomes the file-system root. Names without a
// backslash are returned as they stand.
std::string NativePath(const std::string& windowsName);

// The folder that a drive "C:" stands for; empty (the default) is the
// file-system root. Tests point the fixed paths into a folder of their own.
void SetDriveRoot(const std::string& folder);

} // namespace platform
