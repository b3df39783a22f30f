#include "platform/DrawingStamps.h"

#include <wx/dcgraph.h>
#include <wx/graphics.h>

#include <algorithm>

#include "platform/CanvasSurface.h"

namespace platform {
namespace detail {

namespace {

// Beyond this many runs (or calls seen) all are dropped and kept anew.
constexpr size_t kRunLimit = 1000000;
constexpr size_t kSeenLimit = 100000;
// Calls reaching over more pixels than this, or further in either
// direction, are not kept.
constexpr long long kAreaLimit = 1 << 20;
constexpr int kSideLimit = 4096;

} // namespace

DrawingStamps& DrawingStamps::Shared()
{
    static DrawingStamps stamps;
    return stamps;
}

DrawingStamps::~DrawingStamps()
{
    m_scratchDC.reset();
    if (m_scratch)
        cairo_surface_destroy(m_scratch);
}

void DrawingStamps::Scratch(int width, int height)
{
    if (m_scratch && width <= m_scratchWidth && height <= m_scratchHeight)
        return;
    m_scratchDC.reset();
    if (m_scratch)
        cairo_surface_destroy(m_scratch);
    m_scratchWidth = std::max({width, m_scratchWidth, 256});
    m_scratchHeight = std::max({height, m_scratchHeight, 256});
    m_scratch = cairo_image_surface_create(CAIRO_FORMAT_RGB24, m_scratchWidth, m_scratchHeight);
    if (cairo_surface_status(m_scratch) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(m_scratch);
        m_scratch = nullptr;
        m_scratchWidth = m_scratchHeight = 0;
        return;
    }
    cairo_t* cr = cairo_create(m_scratch);
    wxGraphicsContext* gc = wxGraphicsContext::CreateFromNative(cr);
    cairo_destroy(cr);
    // As the canvas DC draws: aliased, lines on pixel centres.
    gc->EnableOffset(true);
    gc->SetAntialiasMode(wxANTIALIAS_NONE);
    m_scratchDC = std::make_unique<wxGCDC>(gc);
}

DrawingStamps::Kept DrawingStamps::Make(const Call& call)
{
    Kept stamp;
    const wxRect& reach = call.reach;
    // One pixel of room all round, which the call must leave alone.
    const int width = reach.width + 2, height = reach.height + 2;
    if (reach.IsEmpty() || width > kSideLimit || height > kSideLimit ||
        static_cast<long long>(width) * height > kAreaLimit)
        return stamp;
    Scratch(width, height);
    if (!m_scratchDC)
        return stamp;
    unsigned int sentinel = 0x010203;
    for (unsigned int candidate : {0x010203u, 0x030102u, 0x020301u})
        if (std::find(call.colours.begin(), call.colours.end(), candidate) == call.colours.end()) {
            sentinel = candidate;
            break;
        }
    cairo_surface_flush(m_scratch);
    unsigned char* data = cairo_image_surface_get_data(m_scratch);
    const int stride = cairo_image_surface_get_stride(m_scratch);
    auto row = [&](int y) { return reinterpret_cast<unsigned int*>(data + static_cast<size_t>(y) * stride); };
    for (int y = 0; y < height; ++y)
        std::fill_n(row(y), width, 0xFF000000u | sentinel);
    cairo_surface_mark_dirty(m_scratch);

    const wxPoint at(1 - reach.x, 1 - reach.y);
    call.draw(*m_scratchDC, at);
    m_scratchDC->GetGraphicsContext()->Flush();
    cairo_surface_flush(m_scratch);

    for (int y = 0; y < height; ++y) {
        const unsigned int* pixels = row(y);
        for (int x = 0; x < width;) {
            const unsigned int pixel = pixels[x] & 0x00FFFFFFu;
            int end = x + 1;
            while (end < width && (pixels[end] & 0x00FFFFFFu) == pixel)
                ++end;
            if (pixel != sentinel) {
                const bool edge = y == 0 || y == height - 1 || x == 0 || end == width;
                const bool own = std::find(call.colours.begin(), call.colours.end(), pixel) != call.colours.end();
                if (edge || !own)
                    return Kept(); // beyond its room, or blended: not kept
                stamp.runs.push_back(Run{y - at.y, x - at.x, end - x, 0xFF000000u | pixel});
                const wxRect run(x - at.x, y - at.y, end - x, 1);
                if (stamp.box.IsEmpty())
                    stamp.box = run;
                else
                    stamp.box.Union(run);
            }
            x = end;
        }
    }
    stamp.usable = true;
    stamp.font = call.font;
    return stamp;
}

const DrawingStamps::Kept* DrawingStamps::Find(const std::string& key) const
{
    auto found = m_stamps.find(key);
    return found == m_stamps.end() ? nullptr : &found->second;
}

bool DrawingStamps::FirstSight(const std::string& key)
{
    // The first time the caller draws it; the second time it is kept.
    if (m_seen.size() >= kSeenLimit)
        m_seen.clear();
    return m_seen.emplace(key, true).second;
}

const DrawingStamps::Kept& DrawingStamps::Keep(const std::string& key, const Call& call)
{
    if (m_runs >= kRunLimit) {
        m_stamps.clear();
        m_runs = 0;
    }
    const Kept& kept = m_stamps.emplace(key, Make(call)).first->second;
    m_runs += kept.runs.size();
    return kept;
}

bool DrawingStamps::Set(const Kept& kept, CanvasSurface& surface, const wxPoint& anchor,
                        const std::vector<wxRect>& clip, bool mayCut, wxRect& drawn) const
{
    const wxRect box(kept.box.x + anchor.x, kept.box.y + anchor.y, kept.box.width, kept.box.height);
    if (!mayCut && std::none_of(clip.begin(), clip.end(), [&](const wxRect& area) { return area.Contains(box); }))
        return false;
    drawn = box;
    for (const wxRect& area : clip) {
        const wxRect part = box.Intersect(area);
        if (part.IsEmpty())
            continue;
        if (part == box) {
            // All of it: no run needs cutting.
            for (const Run& run : kept.runs) {
                unsigned int* row = surface.PixelRow(run.y + anchor.y) + run.x + anchor.x;
                std::fill(row, row + run.length, run.pixel);
            }
            continue;
        }
        for (const Run& run : kept.runs) {
            const int y = run.y + anchor.y;
            if (y < part.y || y >= part.y + part.height)
                continue;
            const int x0 = std::max(run.x + anchor.x, part.x);
            const int x1 = std::min(run.x + anchor.x + run.length, part.x + part.width);
            if (x0 < x1)
                std::fill(surface.PixelRow(y) + x0, surface.PixelRow(y) + x1, run.pixel);
        }
    }
    return true;
}

} // namespace detail
} // namespace platform
