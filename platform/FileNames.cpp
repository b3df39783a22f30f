/*
 * Turns Windows-style names into native paths, with a settable folder standing in for any drive
 * letter.
 */
#include "platform/FileNames.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {
std::string driveRoot;
} // namespace

void SetDriveRoot(const std::string& folder)
{
    driveRoot = folder;
}

std::string NativePath(const std::string& windowsName)
{
    if (windowsName.find('\\') == std::string::npos)
        return windowsName;
    std::string path = windowsName;
    std::replace(path.begin(), path.end(), '\\', '/');
    // Any letter followed by a colon is replaced, not only C. For example, with an empty root,
    // D:\a\b becomes /a/b.
    if (path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':')
        path.replace(0, 2, driveRoot);
    return path;
}

} // namespace platform
