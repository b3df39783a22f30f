/*
 * Keeps and replays drawing calls as pixel runs. Find turns a key into a call number, trying the
 * call found at the same point of the last paint before the hash index. Keep draws a call once on
 * a reusable cairo scratch surface filled with an unused colour and records every other pixel as
 * one-colour horizontal runs. Set copies those runs to the canvas surface, cut to the clip
 * rectangles. Keys and runs sit in shared flat buffers, and reaching a limit drops everything and
 * bumps the generation.
 */
#include "platform/DrawingStamps.h"

#include <wx/dcgraph.h>
#include <wx/graphics.h>

#include <algorithm>
#include <cstring>

#include "platform/CanvasSurface.h"

namespace platform {
namespace detail {

namespace {

// Sets `count` pixels from `row` on to `pixel`, four at a time where it can.
void Fill(unsigned int* row, int count, unsigned int pixel)
{
    // A 16-byte GCC vector holding four copies of the pixel lets the main loop store four pixels
    // per memcpy. For example, a count of 10 takes two block stores and then two single ones.
    typedef unsigned int Four __attribute__((vector_size(16)));
    const Four four = {pixel, pixel, pixel, pixel};
    int i = 0;
    for (; i + 4 <= count; i += 4)
        std::memcpy(row + i, &four, sizeof four);
    for (; i < count; ++i)
        row[i] = pixel;
}

// Beyond this many runs kept, or calls seen, all are dropped and kept anew.
constexpr size_t kRunLimit = 1000000;
constexpr size_t kCallLimit = 100000;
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
    // The DC draws into the surface, so it is released before the surface is destroyed.
    m_scratchDC.reset();
    if (m_scratch)
        cairo_surface_destroy(m_scratch);
}

void DrawingStamps::Scratch(int width, int height)
{
    // The scratch surface only grows. A new surface is at least 256 on each side and no smaller
    // than the old one; for example, 300x40 after 256x256 gives 300x256.
    if (m_scratch && width <= m_scratchWidth && height <= m_scratchHeight)
        return;
    m_scratchDC.reset();
    if (m_scratch)
        cairo_surface_destroy(m_scratch);
    m_scratchWidth = std::max({width, m_scratchWidth, 256});
    m_scratchHeight = std::max({height, m_scratchHeight, 256});
    m_scratch = cairo_image_surface_create(CAIRO_FORMAT_RGB24, m_scratchWidth, m_scratchHeight);
    // On failure the DC is already reset and the size is zero, so Keep finds no DC and leaves the
    // entry unusable.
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

void DrawingStamps::Keep(Entry& entry, const Call& call)
{
    // The entry is marked Kept before any early return, so a call that cannot be kept is never
    // drawn on the scratch again; it stays unusable and the caller draws it every time.
    entry.state = State::Kept;
    entry.usable = false;
    entry.runsBegin = m_runs.size();
    entry.runsCount = 0;
    entry.box = wxRect();
    const wxRect& reach = call.reach;
    // One pixel of room all round, which the call must leave alone.
    const int width = reach.width + 2, height = reach.height + 2;
    // The limits include the border; for example, a 1023x1023 reach becomes 1025x1025 = 1050625
    // pixels, which is over the 2^20 = 1048576 limit.
    if (reach.IsEmpty() || width > kSideLimit || height > kSideLimit ||
        static_cast<long long>(width) * height > kAreaLimit)
        return;
    Scratch(width, height);
    if (!m_scratchDC)
        return;
    // The background takes the first candidate missing from the call's colours, so the call's own
    // pixels can be told apart from untouched ones.
    unsigned int sentinel = 0x010203;
    for (unsigned int candidate : {0x010203u, 0x030102u, 0x020301u})
        if (std::find(call.colours.begin(), call.colours.end(), candidate) == call.colours.end()) {
            sentinel = candidate;
            break;
        }
    // Cairo requires a flush before its image data is written directly and mark_dirty afterwards.
    cairo_surface_flush(m_scratch);
    unsigned char* data = cairo_image_surface_get_data(m_scratch);
    const int stride = cairo_image_surface_get_stride(m_scratch);
    auto row = [&](int y) { return reinterpret_cast<unsigned int*>(data + static_cast<size_t>(y) * stride); };
    for (int y = 0; y < height; ++y)
        std::fill_n(row(y), width, 0xFF000000u | sentinel);
    cairo_surface_mark_dirty(m_scratch);

    // This anchor puts the reach's top-left corner at scratch pixel (1,1), inside the border; for
    // example, reach.x = -3 gives at.x = 4.
    const wxPoint at(1 - reach.x, 1 - reach.y);
    call.draw(*m_scratchDC, at);
    // The context and then the surface are flushed so that all drawn pixels are in memory before
    // they are read.
    m_scratchDC->GetGraphicsContext()->Flush();
    cairo_surface_flush(m_scratch);

    for (int y = 0; y < height; ++y) {
        const unsigned int* pixels = row(y);
        for (int x = 0; x < width;) {
            // RGB24 leaves the top byte of each pixel unused, so only the low 24 bits are
            // compared.
            const unsigned int pixel = pixels[x] & 0x00FFFFFFu;
            int end = x + 1;
            while (end < width && (pixels[end] & 0x00FFFFFFu) == pixel)
                ++end;
            if (pixel != sentinel) {
                // A run touching the top or bottom row, starting at column 0 or reaching the last
                // column has drawn outside the reach.
                const bool edge = y == 0 || y == height - 1 || x == 0 || end == width;
                const bool own = std::find(call.colours.begin(), call.colours.end(), pixel) != call.colours.end();
                if (edge || !own) {
                    // Beyond its room, or blended: not kept.
                    m_runs.resize(entry.runsBegin);
                    return;
                }
                // Runs are stored relative to the anchor with an opaque alpha byte, so Set only
                // has to add the new anchor.
                m_runs.push_back(Run{y - at.y, x - at.x, end - x, 0xFF000000u | pixel});
                const wxRect run(x - at.x, y - at.y, end - x, 1);
                entry.box = entry.box.IsEmpty() ? run : entry.box.Union(run);
            }
            x = end;
        }
    }
    entry.usable = true;
    entry.runsCount = m_runs.size() - entry.runsBegin;
    // The font is held under its reference data while the stamp is kept, so the data the key names
    // stays alive; emplace leaves an existing entry in place.
    if (call.font.IsOk())
        m_fonts.emplace(call.font.GetRefData(), call.font);
}

void DrawingStamps::Clear()
{
    m_calls.clear();
    m_keys.clear();
    m_runs.clear();
    m_index.clear();
    m_fonts.clear();
    m_order.Clear();
    // The order is cleared because its numbers point to entries that are now gone, and the new
    // generation marks older call numbers as stale.
    ++m_generation;
}

size_t DrawingStamps::Find(const std::string& key)
{
    // Dropping happens before the lookup, so the number returned may belong to a fresh table.
    if (m_runs.size() >= kRunLimit || m_calls.size() >= kCallLimit)
        Clear();
    size_t id = m_order.Guess();
    // The guess is accepted only if its key stored in m_keys equals key, compared in place;
    // otherwise the index is searched.
    if (id == LookupOrder::kNone || m_keys.compare(m_calls[id].keyBegin, m_calls[id].keyLength, key) != 0) {
        // emplace adds key with the next number only if it is absent, creating an Unseen entry;
        // either way found.first holds the call's number.
        const auto found = m_index.emplace(key, m_calls.size());
        if (found.second) {
            Entry entry;
            entry.keyBegin = m_keys.size();
            entry.keyLength = key.size();
            m_keys += key;
            m_calls.push_back(entry);
        }
        id = found.first->second;
    }
    m_order.Found(id);
    return id;
}

bool DrawingStamps::Set(const Entry& entry, CanvasSurface& surface, const wxPoint& anchor,
                        const std::vector<wxRect>& clip, bool mayCut, wxRect& drawn) const
{
    const wxRect box(entry.box.x + anchor.x, entry.box.y + anchor.y, entry.box.width, entry.box.height);
    // The buffer's edge cuts the back end's drawing as it cuts a stamp.
    const wxRect onBuffer = box.Intersect(wxRect(wxPoint(0, 0), surface.GetSize()));
    // A box lying entirely off the buffer passes this check.
    if (!mayCut && !onBuffer.IsEmpty() &&
        std::none_of(clip.begin(), clip.end(), [&](const wxRect& area) { return area.Contains(onBuffer); }))
        return false;
    // drawn reports the whole box even when the clip sets only part of it.
    drawn = box;
    const Run* const begin = m_runs.data() + entry.runsBegin;
    const Run* const end = begin + entry.runsCount;
    // Each clip rectangle is filled on its own; where rectangles overlap, the same pixels get the
    // same colours twice.
    for (const wxRect& area : clip) {
        const wxRect part = box.Intersect(area);
        if (part.IsEmpty())
            continue;
        if (part == box) {
            // All of it: no run needs cutting.
            for (const Run* run = begin; run != end; ++run)
                Fill(surface.PixelRow(run->y + anchor.y) + run->x + anchor.x, run->length, run->pixel);
            continue;
        }
        // Each run is cut to the part. For example, a run at x 5 of length 10 against a part with
        // x 8 and width 4 sets pixels 8 to 11.
        for (const Run* run = begin; run != end; ++run) {
            const int y = run->y + anchor.y;
            if (y < part.y || y >= part.y + part.height)
                continue;
            const int x0 = std::max(run->x + anchor.x, part.x);
            const int x1 = std::min(run->x + anchor.x + run->length, part.x + part.width);
            if (x0 < x1)
                Fill(surface.PixelRow(y) + x0, x1 - x0, run->pixel);
        }
    }
    return true;
}

} // namespace detail
} // namespace platform
