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
#include <cairo.h>
#include <wx/dc.h>
#include <wx/font.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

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

    // Stamps the call of `key` (everything that decides its pixels,
    // positions taken from its anchor) with its anchor at device pixel
    // `anchor` of the surface, inside the clip rectangles (device pixels);
    // `drawn` gets the box of what was set. `describe` gives the Call when it
    // is to be kept. False when the caller must draw the call itself.
    // The back end's drawing cut by a clip of the DC's own can differ at the
    // clip's edges from the stamp cut there: unless `mayCut` (the clip is the
    // buffer's edge alone), a stamp is set only where it lies whole inside
    // one clip rectangle.
    template <typename Describe>
    bool Stamp(const std::string& key, CanvasSurface& surface, const wxPoint& anchor,
               const std::vector<wxRect>& clip, bool mayCut, wxRect& drawn, Describe describe)
    {
        const Kept* kept = Find(key);
        if (!kept) {
            if (FirstSight(key))
                return false;
            kept = &Keep(key, describe());
        }
        if (!kept->usable)
            return false;
        return Set(*kept, surface, anchor, clip, mayCut, drawn);
    }

private:
    struct Run {
        int y, x, length;
        unsigned int pixel;
    };
    struct Kept {
        bool usable = false;
        std::vector<Run> runs;
        wxRect box;
        wxFont font;
    };

    const Kept* Find(const std::string& key) const;
    // Whether the key is new (it is noted as seen).
    bool FirstSight(const std::string& key);
    // Draws the call on the scratch buffer and keeps what it drew.
    const Kept& Keep(const std::string& key, const Call& call);
    Kept Make(const Call& call);
    bool Set(const Kept& kept, CanvasSurface& surface, const wxPoint& anchor, const std::vector<wxRect>& clip,
             bool mayCut, wxRect& drawn) const;
    void Scratch(int width, int height);

    std::unordered_map<std::string, Kept> m_stamps;
    std::unordered_map<std::string, bool> m_seen;
    size_t m_runs = 0;
    cairo_surface_t* m_scratch = nullptr;
    std::unique_ptr<wxGCDC> m_scratchDC;
    int m_scratchWidth = 0, m_scratchHeight = 0;
};

} // namespace detail
} // namespace platform
