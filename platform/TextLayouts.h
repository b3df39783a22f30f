#pragma once
// Text as the canvas DCs measure and draw it, laid out once for each font and
// text and kept: a diagram's labels are shaped once, not at every redraw.
// What is drawn is what the library's cairo graphics context draws for the
// same text (a pango layout of the font's description and attributes, shown
// with its top-left corner at the point).
//
// A redraw meets the texts in the same order as the one before: the text
// found at the same point of the last paint is tried before the table, and
// the texts' characters lie in the order first met in memory.
#include <cairo.h>
#include <wx/font.h>
#include <wx/string.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/DrawingStamps.h"
#include "platform/LookupOrder.h"

typedef struct _PangoLayout PangoLayout;

namespace platform {
namespace detail {

struct TextExtent {
    wxCoord width = 0, height = 0, descent = 0, leading = 0;
};

class TextLayouts {
public:
    static TextLayouts& Shared();
    ~TextLayouts();

    // The extent of text in font: what measure() gave for them the first time.
    template <typename Measure>
    TextExtent Extent(const wxFont& font, const wxString& text, const Measure& measure)
    {
        Entry& entry = Find(font, text);
        if (!entry.measured) {
            entry.extent = measure();
            entry.measured = true;
        }
        return entry.extent;
    }
    // The number of the stamp (see DrawingStamps) of text in font and colour
    // (0xRRGGBB), found once through key() and then kept with the text.
    template <typename Key>
    size_t Stamp(const wxFont& font, const wxString& text, unsigned int colour, const Key& key)
    {
        Entry& entry = Find(font, text);
        DrawingStamps& stamps = DrawingStamps::Shared();
        if (!entry.stamped || entry.stampColour != colour || entry.stampGeneration != stamps.Generation()) {
            entry.stamp = stamps.Find(key());
            entry.stamped = true;
            entry.stampColour = colour;
            entry.stampGeneration = stamps.Generation();
        }
        return entry.stamp;
    }
    // Shows text in font at (x, y) of cr in cr's current source.
    void Draw(cairo_t* cr, const wxFont& font, const wxString& text, double x, double y);
    // A paint begins.
    void Rewind() { m_order.Rewind(); }

private:
    struct Entry {
        // The font's data and the text's characters (in m_chars).
        const wxObjectRefData* font = nullptr;
        size_t textBegin = 0, textLength = 0;
        bool measured = false;
        TextExtent extent;
        PangoLayout* layout = nullptr;
        // Its stamp's number, for the colour and the stamps' generation it
        // was found in.
        bool stamped = false;
        size_t stamp = 0;
        unsigned int stampColour = 0, stampGeneration = 0;
    };
    // The entry of text in font (made when new). It holds until the next
    // call of Find.
    Entry& Find(const wxFont& font, const wxString& text);
    bool Holds(size_t at, const wxObjectRefData* font, const wxString& text) const;
    void DropLayouts();
    void Clear();

    // Whether the layouts, made for the context of another cairo_t, hold
    // for cr as they are: the same linear transformation and font options.
    bool Fits(cairo_t* cr);

    // The texts in the order first met and their characters one after
    // another; the table finds them by font data and characters.
    std::vector<Entry> m_entries;
    std::vector<wxStringCharType> m_chars;
    std::unordered_map<std::string, size_t> m_index;
    // The fonts named, kept so that their data stay the same while the
    // entries live.
    std::unordered_map<const wxObjectRefData*, wxFont> m_fonts;
    LookupOrder m_order;
    cairo_matrix_t m_matrix{};
    cairo_font_options_t* m_options = nullptr;
    // Beyond this many texts every one is dropped and laid out anew.
    static constexpr size_t kLimit = 20000;
};

} // namespace detail
} // namespace platform
