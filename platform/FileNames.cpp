#include "platform/FileNames.h"

#include <algorithm>
#include <cctype>

namespace platform {

std::string NativePath(const std::string& windowsName)
{
    if (windowsName.find('\\') == std::string::npos)
        return windowsName;
    std::string path = windowsName;
    std::replace(path.begin(), path.end(), '\\', '/');
    if (path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':')
        path.erase(0, 2);
    return path;
}

} // namespace platform
