#include "platform/SafeSave.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/RegularFile.h"

namespace platform {

namespace {

// The file that a save replaces: a symbolic link is followed, so the link stays.
std::string TargetOf(const std::string& path)
{
    struct stat info;
    if (lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        char resolved[PATH_MAX];
        if (realpath(path.c_str(), resolved))
            return resolved;
    }
    return path;
}

// The new file gets the old file's owner (where allowed) and permissions,
// else the usual permissions.
bool TakeOwnerAndMode(int fd, const std::string& target)
{
    struct stat info;
    if (stat(target.c_str(), &info) == 0) {
        // Only the superuser may give a file away; others keep it themselves.
        if (fchown(fd, info.st_uid, info.st_gid) != 0 && errno != EPERM)
            return false;
        return fchmod(fd, info.st_mode & 07777) == 0;
    }
    const mode_t mask = umask(0);
    umask(mask);
    return fchmod(fd, 0666 & ~mask) == 0;
}

} // namespace

bool ReplaceFileContents(const std::string& path, const std::string& bytes, std::string& error)
{
    const std::string target = TargetOf(path);
    // A FIFO, a device or a folder is never replaced by a file.
    struct stat info;
    if (stat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        error = NotRegularReason(info.st_mode);
        return false;
    }
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string pattern = folder + "." + name + ".XXXXXX";
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');

    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        error = std::string("no file can be made in its folder (") + std::strerror(errno) + ")";
        return false;
    }
    const char* step = nullptr;
    if (!TakeOwnerAndMode(fd, target))
        step = "setting its owner and permissions";
    else if (!WriteAllAt(fd, 0, bytes.data(), bytes.size()))
        step = "writing";
    else if (fsync(fd) != 0)
        step = "flushing it to disk";
    const int failure = step ? errno : 0;
    if (close(fd) != 0 && !step)
        step = "closing it";
    if (!step && rename(temporary.data(), target.c_str()) != 0)
        step = "putting it in place of the old file";
    if (step) {
        error = std::string("failed while ") + step + " (" + std::strerror(failure ? failure : errno) + ")";
        unlink(temporary.data());
        return false;
    }
    // The rename itself reaches the disk with the folder.
    const int dir = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}

} // namespace platform
