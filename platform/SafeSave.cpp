#include "platform/SafeSave.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/RegularFile.h"

namespace platform {

namespace {

// What comes between a document's name and the six characters of a new
// file's own name: ".own.dia.plotira-Ab3xY9" is never a file of the user's.
const char* const newFileMark = ".plotira-";
const std::size_t uniqueLength = 6;
const char uniqueCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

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

bool IsNewFileName(const std::string& entry, const std::string& prefix)
{
    if (entry.size() != prefix.size() + uniqueLength || entry.compare(0, prefix.size(), prefix) != 0)
        return false;
    return entry.find_first_not_of(uniqueCharacters, prefix.size()) == std::string::npos;
}

// Removes the new files that earlier saves of this document left beside it
// when they were stopped before the rename.
void RemoveLeftovers(const std::string& folder, const std::string& prefix)
{
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        struct stat info;
        if (IsNewFileName(name, prefix) &&
            fstatat(dirfd(dir), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && info.st_uid == geteuid())
            unlinkat(dirfd(dir), name.c_str(), 0);
    }
    closedir(dir);
}

// The new content of the document, written without a name where the file
// system allows it, and named beside the document only for the rename.
class NewFile {
public:
    NewFile(const std::string& folder, const std::string& prefix)
        : m_folder(folder), m_prefix(prefix)
    {
    }
    ~NewFile()
    {
        if (m_fd >= 0)
            close(m_fd);
        if (!m_name.empty())
            unlink(m_name.c_str());
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    bool Create()
    {
        m_fd = open(m_folder.empty() ? "." : m_folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC,
                    0600);
        if (m_fd >= 0)
            return true;
        // A file system without unnamed files: named from the start.
        std::string pattern = m_folder + m_prefix + std::string(uniqueLength, 'X');
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        m_fd = mkostemp(name.data(), O_CLOEXEC);
        if (m_fd < 0)
            return false;
        m_name = name.data();
        return true;
    }
    int Descriptor() const { return m_fd; }

    // Gives the unnamed file a name beside the document.
    bool Name()
    {
        if (!m_name.empty())
            return true;
        const std::string self = "/proc/self/fd/" + std::to_string(m_fd);
        std::random_device seed;
        std::mt19937 random(seed());
        std::uniform_int_distribution<std::size_t> pick(0, sizeof uniqueCharacters - 2);
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string name = m_folder + m_prefix;
            for (std::size_t i = 0; i < uniqueLength; ++i)
                name += uniqueCharacters[pick(random)];
            if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                m_name = name;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }
    bool Close()
    {
        const bool closed = close(m_fd) == 0;
        m_fd = -1;
        return closed;
    }
    // Puts the file in place of `target`; it has no name of its own after.
    bool Rename(const std::string& target)
    {
        if (rename(m_name.c_str(), target.c_str()) != 0)
            return false;
        m_name.clear();
        return true;
    }

private:
    std::string m_folder;
    std::string m_prefix;
    std::string m_name;
    int m_fd = -1;
};

} // namespace

bool ReplaceFileContents(const std::string& path, const std::string& bytes, std::string& error)
{
    const std::string target = TargetOf(path);
    // A FIFO, a device or a folder is never replaced by a file.
    struct stat info;
    const bool exists = stat(target.c_str(), &info) == 0;
    if (exists && !S_ISREG(info.st_mode)) {
        error = NotRegularReason(info.st_mode);
        return false;
    }
    // The rename needs only the folder's permission: a file the user may not
    // write is refused all the same.
    if (exists && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        error = std::string("you may not write to it (") + std::strerror(errno) + ")";
        return false;
    }
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    const std::string prefix = "." + name + newFileMark;
    RemoveLeftovers(folder, prefix);

    NewFile file(folder, prefix);
    if (!file.Create()) {
        error = std::string("no file can be made in its folder (") + std::strerror(errno) + ")";
        return false;
    }
    const char* step = nullptr;
    if (!TakeOwnerAndMode(file.Descriptor(), target))
        step = "setting its owner and permissions";
    else if (!WriteAllAt(file.Descriptor(), 0, bytes.data(), bytes.size()))
        step = "writing";
    else if (fsync(file.Descriptor()) != 0)
        step = "flushing it to disk";
    else if (!file.Name())
        step = "naming it in its folder";
    const int failure = step ? errno : 0;
    if (!file.Close() && !step)
        step = "closing it";
    if (!step && !file.Rename(target))
        step = "putting it in place of the old file";
    if (step) {
        error = std::string("failed while ") + step + " (" + std::strerror(failure ? failure : errno) + ")";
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
