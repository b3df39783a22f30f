/*
 * Holds a POSIX descriptor that has been checked with fstat to be a regular file, whether it came
 * from a non-blocking open or was adopted. Its size and identity (device, inode, size, both times)
 * are fixed when it is taken. Reads never go past that size, and IsStillAt compares the identity
 * with a fresh stat of the path. WriteAllAt loops pwrite until every byte is out, for this class
 * and for other descriptors.
 */
#include "platform/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool RegularFile::Open(const std::string& path, std::string& error, bool forWriting)
{
    // Any earlier descriptor is closed first, so one object never holds more than one.
    Close();
    // O_NONBLOCK: a FIFO without a writer opens at once instead of waiting.
    const int fd = open(path.c_str(),
                        (forWriting ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // errno is saved here because the stat call below may overwrite it.
        const int failure = errno;
        // A socket, or a folder opened for writing, cannot be opened at all.
        struct stat info;
        // When the path exists but is of another kind, that kind is the reason. When stat fails
        // too, the open's own errno text is used.
        error = stat(path.c_str(), &info) == 0 ? NotRegularReason(info.st_mode) : std::string();
        if (error.empty())
            error = std::strerror(failure);
        return false;
    }
    return TakeIfRegular(fd, error);
}

bool RegularFile::Adopt(int fd, std::string& error)
{
    Close();
    return TakeIfRegular(fd, error);
}

// On every false return the descriptor has already been closed here, so the caller never owns it
// after a failure.
bool RegularFile::TakeIfRegular(int fd, std::string& error)
{
    struct stat info;
    if (fstat(fd, &info) != 0) {
        error = std::strerror(errno);
        close(fd);
        return false;
    }
    error = NotRegularReason(info.st_mode);
    if (!error.empty()) {
        close(fd);
        return false;
    }
    // Reads of a regular file never wait; the flag is cleared all the same,
    // so that the descriptor behaves as any other.
    const int flags = fcntl(fd, F_GETFL);
    // Only O_NONBLOCK is cleared; the other status flags are written back as they were read.
    if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        error = std::strerror(errno);
        close(fd);
        return false;
    }
    m_fd = fd;
    m_size = static_cast<std::uint64_t>(info.st_size);
    m_identity = IdentityOf(info);
    return true;
}

RegularFile::Identity RegularFile::IdentityOf(const struct stat& info)
{
    // Folds seconds and nanoseconds into one count, so two changes within the same second still
    // differ: 2 s and 5 ns give 2000000005.
    auto nanoseconds = [](const timespec& time) {
        return static_cast<long long>(time.tv_sec) * 1000000000LL + time.tv_nsec;
    };
    Identity identity;
    identity.device = static_cast<std::uint64_t>(info.st_dev);
    identity.inode = static_cast<std::uint64_t>(info.st_ino);
    identity.size = static_cast<std::uint64_t>(info.st_size);
    identity.modified = nanoseconds(info.st_mtim);
    identity.changed = nanoseconds(info.st_ctim);
    return identity;
}

bool RegularFile::Identity::operator==(const Identity& other) const
{
    return device == other.device && inode == other.inode && size == other.size &&
           modified == other.modified && changed == other.changed;
}

bool RegularFile::IsStillAt(const std::string& path) const
{
    struct stat now;
    // stat follows symbolic links, so a link that still leads to the same file passes. A closed
    // object never passes.
    return m_fd >= 0 && stat(path.c_str(), &now) == 0 && IdentityOf(now) == m_identity;
}

std::string RegularFile::Name() const
{
    // The descriptor's /proc entry reopens the same file even after it was renamed or unlinked.
    // The result is empty when nothing is open.
    return m_fd < 0 ? std::string() : "/proc/self/fd/" + std::to_string(m_fd);
}

long long RegularFile::ReadAt(std::uint64_t offset, char* into, std::size_t size) const
{
    // At or past the recorded size, nothing is read, which callers see as end of file.
    if (offset >= m_size)
        return 0;
    // Clamps the request to the recorded size: 100 bytes at offset 950 of a 1000-byte file asks
    // for 50.
    size = static_cast<std::size_t>(std::min<std::uint64_t>(size, m_size - offset));
    for (;;) {
        const ssize_t got = pread(m_fd, into, size, static_cast<off_t>(offset));
        // Only an interrupted read is retried. A short read is returned as it is, and the caller
        // loops.
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

bool RegularFile::ReadAll(std::string& bytes) const
{
    bytes.resize(static_cast<std::size_t>(m_size));
    std::size_t done = 0;
    long long got = 0;
    // Stops at the first 0 (the file shrank) or -1. For an empty file, got stays 0, so that counts
    // as success.
    while (done < bytes.size() && (got = ReadAt(done, &bytes[done], bytes.size() - done)) > 0)
        done += static_cast<std::size_t>(got);
    bytes.resize(done);
    return got >= 0;
}

bool RegularFile::WriteAt(std::uint64_t offset, const char* data, std::size_t size) const
{
    return WriteAllAt(m_fd, offset, data, size);
}

int RegularFile::Release()
{
    // The object forgets the descriptor, so its destructor no longer closes it.
    const int fd = m_fd;
    m_fd = -1;
    return fd;
}

bool RegularFile::Close()
{
    if (m_fd < 0)
        return true;
    // m_fd is reset even when close fails, so the descriptor is never closed a second time.
    const bool closed = close(m_fd) == 0;
    m_fd = -1;
    return closed;
}

bool ReadRegularFile(const std::string& path, std::string& bytes)
{
    RegularFile file;
    std::string error;
    // The error text is dropped; callers learn only whether the read worked.
    return file.Open(path, error) && file.ReadAll(bytes);
}

std::string NotRegularReason(unsigned mode)
{
    if (S_ISREG(mode))
        return std::string();
    // Any mode not listed, such as a symbolic link, falls to the generic reason.
    const char* kind = S_ISFIFO(mode)  ? "a FIFO (named pipe)"
                       : S_ISCHR(mode) ? "a character device"
                       : S_ISBLK(mode) ? "a block device"
                       : S_ISDIR(mode) ? "a folder"
                       : S_ISSOCK(mode) ? "a socket"
                                        : nullptr;
    if (!kind)
        return "it is not a regular file";
    return std::string("it is ") + kind + ", not a regular file";
}

bool WriteAllAt(int fd, std::uint64_t offset, const char* data, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t written =
            pwrite(fd, data + done, size - done, static_cast<off_t>(offset + done));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // A write of zero bytes would loop forever, so it becomes a failure with errno set to EIO,
        // as the header promises.
        if (written == 0) {
            errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace platform
