#include "platform/DirtyArea.h"

#include <limits>

namespace platform {

namespace {

// Two rectangles become one when their union covers at most this many
// pixels more than the two do.
constexpr long long kSlack = 4096;
// Beyond this many, a new rectangle joins the one that grows least.
constexpr size_t kMaxRects = 16;

long long Area(const wxRect& rect)
{
    return static_cast<long long>(rect.width) * rect.height;
}

// (wxRect::Union of a non-const rectangle changes that rectangle.)
wxRect Joined(const wxRect& a, const wxRect& b)
{
    return a.Union(b);
}

} // namespace

void DirtyArea::Add(const wxRect& rect)
{
    if (rect.IsEmpty())
        return;
    wxRect joined = rect;
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < m_rects.size(); ++i) {
            if (m_rects[i].Contains(joined))
                return;
            const wxRect both = Joined(m_rects[i], joined);
            if (Area(both) <= Area(m_rects[i]) + Area(joined) + kSlack) {
                joined = both;
                m_rects.erase(m_rects.begin() + static_cast<long>(i));
                merged = true;
                break;
            }
        }
    }
    if (m_rects.size() >= kMaxRects) {
        size_t best = 0;
        long long growth = std::numeric_limits<long long>::max();
        for (size_t i = 0; i < m_rects.size(); ++i) {
            const long long grown = Area(Joined(m_rects[i], joined)) - Area(m_rects[i]);
            if (grown < growth) {
                growth = grown;
                best = i;
            }
        }
        joined = Joined(m_rects[best], joined);
        m_rects.erase(m_rects.begin() + static_cast<long>(best));
    }
    m_rects.push_back(joined);
}

} // namespace platform
