/*
 * Writes a list of buffers to standard output with writev, after flushing both the C and C++
 * streams, so the pieces land after anything already printed. WidenPipe grows a pipe's buffer,
 * asking once per pipe; each pipe is remembered by device and inode.
 */
#include "platform/StandardOutput.h"

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace platform {

namespace {

void WidenPipe()
{
    // The pipe last asked for: standard output may be redirected meanwhile.
    static dev_t askedDevice = 0;
    static ino_t askedInode = 0;
    struct stat info;
    if (fstat(STDOUT_FILENO, &info) != 0 || !S_ISFIFO(info.st_mode))
        return;
    // This is the same pipe as last time, so its size was already asked for and no further calls
    // are made.
    if (info.st_dev == askedDevice && info.st_ino == askedInode)
        return;
    askedDevice = info.st_dev;
    askedInode = info.st_ino;
    const int wanted = 1 << 20;
    // The pipe is only ever grown. A buffer already at least 1 MB is left alone, and a refused
    // F_SETPIPE_SZ is ignored.
    if (fcntl(STDOUT_FILENO, F_GETPIPE_SZ) < wanted)
        fcntl(STDOUT_FILENO, F_SETPIPE_SZ, wanted);
}

} // namespace

void WriteStandardOutput(std::initializer_list<OutputPiece> pieces)
{
    std::cout.flush();
    std::fflush(stdout);
    WidenPipe();
    std::vector<iovec> parts;
    for (const OutputPiece& piece : pieces)
        if (piece.size > 0)
            parts.push_back(iovec{const_cast<char*>(piece.data), piece.size});
    std::size_t first = 0;
    while (first < parts.size()) {
        const int count = static_cast<int>(parts.size() - first);
        const ssize_t written = writev(STDOUT_FILENO, parts.data() + first, count);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return; // as a stream would, the output is dropped
        // Past what went out: whole pieces, then into the next one.
        std::size_t left = static_cast<std::size_t>(written);
        // For example, with pieces of 10 and 20 bytes and 15 written, the first piece is passed
        // whole and 5 remain, so the second now starts 5 bytes in with 15 left.
        while (first < parts.size() && left >= parts[first].iov_len)
            left -= parts[first++].iov_len;
        if (left > 0) {
            parts[first].iov_base = static_cast<char*>(parts[first].iov_base) + left;
            parts[first].iov_len -= left;
        }
    }
}

} // namespace platform
