#include "platform/AppendFile.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool AppendFile::Write(const std::string& text)
{
    if (!IsCurrent() && !Open())
        return false;
    std::size_t done = 0;
    if (WriteFrom(text, done))
        return true;
    // One more try on a fresh handle for what is still missing.
    Close();
    return Open() && WriteFrom(text, done);
}

bool AppendFile::Open()
{
    Close();
    m_fd = open(m_name.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    struct stat info;
    if (m_fd < 0 || fstat(m_fd, &info) != 0) {
        Close();
        return false;
    }
    m_device = info.st_dev;
    m_inode = info.st_ino;
    return true;
}

void AppendFile::Close()
{
    if (m_fd >= 0)
        close(m_fd);
    m_fd = -1;
}

// True while the name still leads to the open file.
bool AppendFile::IsCurrent() const
{
    struct stat info;
    return m_fd >= 0 && stat(m_name.c_str(), &info) == 0 && info.st_dev == m_device &&
           info.st_ino == m_inode;
}

// Writes text[done, end); `done` follows what reached the file.
bool AppendFile::WriteFrom(const std::string& text, std::size_t& done)
{
    while (done < text.size()) {
        const ssize_t written = write(m_fd, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace platform
