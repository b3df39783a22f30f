/*
 * Makes a copy of a file or stream in the temporary folder that has no name, or loses it at once.
 * Make opens the backing file and resets m_written. Append writes each chunk at m_written and then
 * advances it. Each CopyOf overload calls Make first, then moves 1 MiB chunks until the source
 * reports its end. Once Make has succeeded, a failure closes m_copy and puts the reason in
 * `error`.
 */
#include "platform/TemporaryCopy.h"

#include <cerrno>
#include <cstring>
#include <istream>
#include <vector>

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>

namespace platform {

namespace {

// Bytes read and written per step: 1 << 20 = 1048576.
const std::size_t chunkSize = 1 << 20;

} // namespace

bool TemporaryCopy::Make(std::string& error)
{
    // Closing first and zeroing the offset lets a second CopyOf start a fresh copy at offset 0.
    m_copy.Close();
    m_written = 0;
    // Without a name from the start where the file system allows it.
    const int unnamed = open(wxFileName::GetTempDir().fn_str(),
                             O_TMPFILE | O_RDWR | O_EXCL | O_CLOEXEC, 0600);
    // O_TMPFILE fails on file systems that lack it; the named path below then takes over.
    if (unnamed >= 0)
        return m_copy.Adopt(unnamed, error);
    // Else named for as long as it takes to remove the name.
    wxFile file;
    wxString name;
    {
        wxLogNull quiet; // the failure is told through `error`
        name = wxFileName::CreateTempFileName("diag", &file);
    }
    if (name.empty()) {
        error = "no temporary file can be made";
        return false;
    }
    const int fd = file.Detach();
    // The name is removed right after creation, so it exists only between these two calls. The
    // result of unlink is not checked.
    unlink(name.fn_str());
    // Sets close-on-exec, as O_CLOEXEC does on the unnamed path. If that fails, the descriptor is
    // closed here because m_copy does not own it yet.
    if (fcntl(fd, F_SETFD, FD_CLOEXEC) != 0) {
        error = std::string("no temporary file can be made (") + std::strerror(errno) + ")";
        close(fd);
        return false;
    }
    return m_copy.Adopt(fd, error);
}

bool TemporaryCopy::Append(const char* data, std::size_t size, std::string& error)
{
    // Writing at m_written puts successive chunks end to end. The message takes errno as WriteAt
    // left it.
    if (!m_copy.WriteAt(m_written, data, size)) {
        error = std::string("it could not be copied to a temporary file (") +
                std::strerror(errno) + ")";
        m_copy.Close();
        return false;
    }
    m_written += size;
    return true;
}

bool TemporaryCopy::CopyOf(const RegularFile& source, std::string& error)
{
    if (!Make(error))
        return false;
    struct statvfs space;
    // If fstatvfs fails, the space check is skipped and copying goes ahead. For example, 1000 free
    // blocks of 4096 bytes allow 4096000 bytes.
    if (fstatvfs(m_copy.Descriptor(), &space) == 0) {
        const std::uint64_t available = static_cast<std::uint64_t>(space.f_bavail) * space.f_frsize;
        if (source.Size() > available) {
            error = "it is larger (" + std::to_string(source.Size()) +
                    " bytes) than the free space of the temporary folder (" +
                    std::to_string(available) + " bytes)";
            m_copy.Close();
            return false;
        }
    }
    std::vector<char> chunk(chunkSize);
    for (;;) {
        // The copy's length so far doubles as the read offset in the source, so reads and writes
        // stay in step. A read of 0 bytes ends the copy with success.
        const long long got = source.ReadAt(m_written, chunk.data(), chunk.size());
        if (got < 0) {
            error = std::string("it could not be read (") + std::strerror(errno) + ")";
            m_copy.Close();
            return false;
        }
        if (got == 0)
            return true;
        if (!Append(chunk.data(), static_cast<std::size_t>(got), error))
            return false;
    }
}

bool TemporaryCopy::CopyOf(std::istream& stream, std::string& error)
{
    if (!Make(error))
        return false;
    std::vector<char> chunk(chunkSize);
    const auto size = static_cast<std::streamsize>(chunk.size());
    // A short final read makes read() false but leaves gcount above 0, so the tail is still
    // appended. For 2.5 MiB: two full chunks, then 524288 bytes, then 0, which ends the loop.
    while (stream.read(chunk.data(), size) || stream.gcount() > 0) {
        if (!Append(chunk.data(), static_cast<std::size_t>(stream.gcount()), error))
            return false;
    }
    // bad() marks a read error. Reaching end of file sets only eof and fail, which count as
    // success.
    if (stream.bad()) {
        error = "it could not be read";
        m_copy.Close();
        return false;
    }
    return true;
}

} // namespace platform
