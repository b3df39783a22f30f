#pragma once
// The changed part of a buffer, as a few rectangles: changes near each other
// share a rectangle, distant ones keep their own, so that what is shown again
// is about what changed (two long thin lines across the buffer stay two thin
// rectangles, not one box over the whole of it).
#include <wx/gdicmn.h>

#include <vector>

namespace platform {

class DirtyArea {
public:
    void Add(const wxRect& rect);
    void Clear() { m_rects.clear(); }
    bool IsEmpty() const { return m_rects.empty(); }
    const std::vector<wxRect>& Rects() const { return m_rects; }

private:
    std::vector<wxRect> m_rects;
};

} // namespace platform
