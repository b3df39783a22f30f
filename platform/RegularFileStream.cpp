/*
 * Feeds an istream from a RegularFile in 64 KB chunks read by offset, so the stream pulls only as
 * much of the file as its reader consumes.
 */
#include "platform/RegularFileStream.h"

namespace platform::detail {

RegularFileBuffer::RegularFileBuffer(const std::string& path) : m_chunk(1 << 16)
{
    std::string error;
    m_file.Open(path, error);
}

RegularFileBuffer::int_type RegularFileBuffer::underflow()
{
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    // A file that failed to open reads as empty rather than as an error.
    if (m_file.Descriptor() < 0)
        return traits_type::eof();
    const long long got = m_file.ReadAt(m_offset, m_chunk.data(), m_chunk.size());
    if (got <= 0)
        return traits_type::eof();
    m_offset += static_cast<std::uint64_t>(got);
    setg(m_chunk.data(), m_chunk.data(), m_chunk.data() + got);
    return traits_type::to_int_type(*gptr());
}

} // namespace platform::detail
