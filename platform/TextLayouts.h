#pragma once
// Text as the canvas DCs measure and draw it, laid out once for each font and
// text and kept: a diagram's labels are shaped once, not at every redraw.
// What is drawn is what the library's cairo graphics context draws for the
// same text (a pango layout of the font's description and attributes, shown
// with its top-left corner at the point).
#include <cairo.h>
#include <wx/font.h>
#include <wx/string.h>

#include <unordered_map>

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
    // Shows text in font at (x, y) of cr in cr's current source.
    void Draw(cairo_t* cr, const wxFont& font, const wxString& text, double x, double y);

private:
    struct Entry {
        bool measured = false;
        TextExtent extent;
        PangoLayout* layout = nullptr;
    };
    // The texts of one font; the font is kept so that its data, which is the
    // key, stays the same while the entries live.
    struct FontTexts {
        wxFont font;
        std::unordered_map<wxString, Entry, wxStringHash, wxStringEqual> texts;
    };
    Entry& Find(const wxFont& font, const wxString& text);
    void DropLayouts();
    void Clear();

    // Whether the layouts, made for the context of another cairo_t, hold
    // for cr as they are: the same linear transformation and font options.
    bool Fits(cairo_t* cr);

    std::unordered_map<const wxObjectRefData*, FontTexts> m_fonts;
    // The last two texts found: a text is measured, drawn and measured again
    // in a row.
    struct Recent {
        const wxObjectRefData* font = nullptr;
        const wxString* text = nullptr;
        Entry* entry = nullptr;
    };
    Recent m_recent[2];
    int m_nextRecent = 0;
    cairo_matrix_t m_matrix{};
    cairo_font_options_t* m_options = nullptr;
    size_t m_count = 0;
    // Beyond this many texts every one is dropped and laid out anew.
    static constexpr size_t kLimit = 20000;
};

} // namespace detail
} // namespace platform
