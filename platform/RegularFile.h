#pragma once
// Files the user names, opened so that only a regular file is ever read or
// written: opening never waits (a FIFO without a writer, a device), and a
// FIFO, a device, a folder or a socket is refused with the reason.
#include <cstddef>
#include <cstdint>
#include <string>

struct stat;

namespace platform {

class RegularFile {
public:
    RegularFile() = default;
    ~RegularFile() { Close(); }
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // Opens the file for reading, or for reading and writing. False, with
    // `error` saying why ("it is a FIFO (named pipe), not a regular file",
    // or the system's reason), when it cannot be opened or is no regular file.
    bool Open(const std::string& path, std::string& error, bool forWriting = false);
    // Takes over an open descriptor of a regular file; false (and closed)
    // when it is none.
    bool Adopt(int fd, std::string& error);

    int Descriptor() const { return m_fd; }
    // The size the file had when it was opened; reads stop there, so a file
    // that keeps growing is not followed.
    std::uint64_t Size() const { return m_size; }
    // A name that opens this same file while it is open, whatever its own
    // name is now (or when it has none any more).
    std::string Name() const;

    // True when `path` still leads to this file and the file is as it was
    // when it was opened (same size, times of change): nothing replaced or
    // wrote it since.
    bool IsStillAt(const std::string& path) const;

    // Reads at most `size` bytes at `offset`, not past Size(): the count read
    // (0 at the end), or -1 when the read fails.
    long long ReadAt(std::uint64_t offset, char* into, std::size_t size) const;
    // The bytes from the start up to Size() (fewer when the file has shrunk).
    bool ReadAll(std::string& bytes) const;
    // Writes all `size` bytes at `offset`.
    bool WriteAt(std::uint64_t offset, const char* data, std::size_t size) const;

    // Hands the descriptor to the caller, who closes it.
    int Release();
    // False when closing reported an error (a write that did not reach the file).
    bool Close();

private:
    bool TakeIfRegular(int fd, std::string& error);

    // What the file was when it was opened.
    struct Identity {
        std::uint64_t device = 0, inode = 0, size = 0;
        long long modified = 0, changed = 0; // nanoseconds
        bool operator==(const Identity& other) const;
    };
    static Identity IdentityOf(const struct stat& info);

    int m_fd = -1;
    std::uint64_t m_size = 0;
    Identity m_identity;
};

// The whole of a regular file; false when it cannot be opened or is none.
bool ReadRegularFile(const std::string& path, std::string& bytes);

// Why a file of this mode (st_mode) is not used as a document: empty for a
// regular file, else for instance "it is a folder, not a regular file".
std::string NotRegularReason(unsigned mode);

// Writes all `size` bytes to the descriptor at `offset`; false, with errno
// set, when a write fails.
bool WriteAllAt(int fd, std::uint64_t offset, const char* data, std::size_t size);

} // namespace platform
