#pragma once
// A file that text is appended to, kept open between writes. Every write
// lands at the file's current end, whoever else truncated it; the file is
// opened again when its name no longer leads to the open file (removed or
// replaced) and when a write fails.
#include <cstddef>
#include <string>
#include <utility>

namespace platform {

class AppendFile {
public:
    explicit AppendFile(std::string name) : m_name(std::move(name)) {}
    ~AppendFile() { Close(); }
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;

    // Writes the text whole to the file as it is on disk now (created when
    // missing); false when it could not be written.
    bool Write(const std::string& text);

private:
    bool Open();
    void Close();
    bool IsCurrent() const;
    bool WriteFrom(const std::string& text, std::size_t& done);

    std::string m_name;
    int m_fd = -1;
    unsigned long long m_device = 0, m_inode = 0;
};

} // namespace platform
