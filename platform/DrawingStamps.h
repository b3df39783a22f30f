#pragma once
// Drawing calls kept as stamps. An aliased drawing call in opaque colours
// sets each pixel it touches to one of its colours, and the same call moved
// by whole pixels sets the same pixels moved alike. So the pixels a call made
// are kept (as runs of one colour), under a key that says everything the
// call drew with, and stamped again wherever the same call comes back: a
// diagram redrawn is stamped, not rasterized again.
//
// A call seen for the first time is drawn by the caller; the second time it
// is drawn once more, through the library on a scratch buffer, and kept if
// what that drew is plainly the call's colours inside the room it was given.
// Anything else (blended pixels, drawing beyond that room) is never kept, and
// the caller draws such calls itself every time.
//
// A redraw makes the same calls in the same order as the one before: the
// call found at the same point of the last paint is tried before the table,
// and the calls' keys and runs lie in the order first seen in memory.
#include <cairo.h>
#include <wx/dc.h>
#include <wx/font.h>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/LookupOrder.h"

class wxGCDC;

namespace platform {

class CanvasSurface;

namespace detail {

class DrawingStamps {
public:
    static DrawingStamps& Shared();
    ~DrawingStamps();

    // A call to keep, described when it is first kept.
    struct Call {
        // The colours it draws in (0xRRGGBB).
        std::vector<unsigned int> colours;
        // Where its pixels can lie, taken from the anchor (device pixels).
        wxRect reach;
        // A font the key names by its data, kept while the stamp is.
        wxFont font;
        // Draws the call on the scratch DC with its anchor at `at`.
        std::function<void(wxDC& scratch, const wxPoint& at)> draw;
    };

    // The number of the call of `key` (everything that decides its pixels,
    // positions taken from its anchor). Numbers hold until the generation
    // changes (when too much is kept, everything is dropped).
    size_t Find(const std::string& key);
    unsigned Generation() const { return m_generation; }
    // A paint begins.
    void Rewind() { m_order.Rewind(); }

    // Stamps call `id` with its anchor at device pixel `anchor` of the
    // surface, inside the clip rectangles (device pixels); `drawn` gets the
    // box of what was set. `describe` gives the Call when it is to be kept.
    // False when the caller must draw the call itself: the first time it is
    // seen, and always when it cannot be stamped.
    // The back end's drawing cut by a clip of the DC's own can differ at the
    // clip's edges from the stamp cut there: unless `mayCut` (the clip is the
    // buffer's edge alone), a stamp is set only where its part on the buffer
    // lies whole inside one clip rectangle.
    template <typename Describe>
    bool Stamp(size_t id, CanvasSurface& surface, const wxPoint& anchor, const std::vector<wxRect>& clip,
               bool mayCut, wxRect& drawn, Describe describe)
    {
        switch (m_calls[id].state) {
        case State::Unseen:
            m_calls[id].state = State::Seen;
            return false;
        case State::Seen: {
            const Call call = describe();
            Keep(m_calls[id], call);
            break;
        }
        case State::Kept:
            break;
        }
        return m_calls[id].usable && Set(m_calls[id], surface, anchor, clip, mayCut, drawn);
    }

private:
    enum class State : unsigned char { Unseen, Seen, Kept };
    struct Run {
        int y, x, length;
        unsigned int pixel;
    };
    // A call: its key (in m_keys), and once kept, whether it can be
    // stamped, its runs (in m_runs) and their box.
    struct Entry {
        State state = State::Unseen;
        size_t keyBegin = 0, keyLength = 0;
        bool usable = false;
        size_t runsBegin = 0, runsCount = 0;
        wxRect box;
    };

    // Draws the call on the scratch buffer and keeps what it drew.
    void Keep(Entry& entry, const Call& call);
    bool Set(const Entry& entry, CanvasSurface& surface, const wxPoint& anchor, const std::vector<wxRect>& clip,
             bool mayCut, wxRect& drawn) const;
    void Scratch(int width, int height);
    void Clear();

    // The calls in the order first seen, their keys one after another, and
    // the runs of the kept ones one after another.
    std::vector<Entry> m_calls;
    std::string m_keys;
    std::vector<Run> m_runs;
    std::unordered_map<std::string, size_t> m_index;
    // The fonts that keys name.
    std::unordered_map<const wxObjectRefData*, wxFont> m_fonts;
    LookupOrder m_order;
    unsigned m_generation = 0;

    cairo_surface_t* m_scratch = nullptr;
    std::unique_ptr<wxGCDC> m_scratchDC;
    int m_scratchWidth = 0, m_scratchHeight = 0;
};

} // namespace detail
} // namespace platform
