#pragma once
// The order in which a table was looked up during a pass (a paint), kept to
// guess the lookups of the next pass: a redraw makes the same calls in the
// same order, so the entry found at the same point of the last pass is
// checked before the table is searched.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {
namespace detail {

class LookupOrder {
public:
    static constexpr size_t kNone = static_cast<size_t>(-1);

    // What the last pass found at this point of the pass, or kNone.
    size_t Guess() const { return m_next < m_last.size() ? m_last[m_next] : kNone; }
    // Notes what was found at this point (the guess or not).
    void Found(size_t entry)
    {
        ++m_next;
        if (m_this.size() < kLimit)
            m_this.push_back(static_cast<std::uint32_t>(entry));
    }
    // A new pass begins.
    void Rewind()
    {
        m_last.swap(m_this);
        m_this.clear();
        m_next = 0;
    }
    // The entries are gone.
    void Clear()
    {
        m_last.clear();
        m_this.clear();
        m_next = 0;
    }

private:
    // Lookups beyond this many in a pass are not noted (the tables hold far
    // fewer entries than 2^32).
    static constexpr size_t kLimit = 1 << 17;
    std::vector<std::uint32_t> m_last, m_this;
    size_t m_next = 0;
};

} // namespace detail
} // namespace platform
