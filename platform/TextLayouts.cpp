/*
 * Caches pango layouts, extents and stamps for each pair of font data and text. Find first tries
 * the index that m_order guesses, then the hash table, and makes a new entry on a miss. The text's
 * characters are appended to the shared m_chars. Draw checks with Fits that the cached layouts
 * suit the cairo context, dropping them if not, and makes a missing layout lazily. Once kLimit
 * entries exist, everything is cleared before the next new entry.
 */
#include "platform/TextLayouts.h"

#include <pango/pangocairo.h>
#include <wx/fontutil.h>

#include <algorithm>

namespace platform {
namespace detail {

TextLayouts& TextLayouts::Shared()
{
    // Built on first use and destroyed at exit.
    static TextLayouts layouts;
    return layouts;
}

TextLayouts::~TextLayouts()
{
    // Layouts are unreferenced before the font options they were made under are destroyed.
    Clear();
    if (m_options)
        cairo_font_options_destroy(m_options);
}

bool TextLayouts::Fits(cairo_t* cr)
{
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_surface_get_font_options(cairo_get_target(cr), options);
    cairo_font_options_t* set = cairo_font_options_create();
    cairo_get_font_options(cr, set);
    // The effective options are the surface's options, overridden by any non-default options set
    // on cr.
    cairo_font_options_merge(options, set);
    cairo_font_options_destroy(set);
    // Only the linear part of the matrix is compared, so a translated origin keeps the layouts.
    // With no stored options, as on the first call, the result is false.
    const bool fits = m_options && cairo_font_options_equal(options, m_options) && matrix.xx == m_matrix.xx &&
                      matrix.yx == m_matrix.yx && matrix.xy == m_matrix.xy && matrix.yy == m_matrix.yy;
    if (fits) {
        cairo_font_options_destroy(options);
        return true;
    }
    if (m_options)
        cairo_font_options_destroy(m_options);
    // On a mismatch, the new options and matrix are kept (m_options takes ownership), so the next
    // draw in the same context fits.
    m_options = options;
    m_matrix = matrix;
    return false;
}

void TextLayouts::DropLayouts()
{
    // Only the layouts go. Entries, extents and stamps stay valid, because none of them depends on
    // the context.
    for (Entry& entry : m_entries)
        if (entry.layout) {
            g_object_unref(entry.layout);
            entry.layout = nullptr;
        }
}

void TextLayouts::Clear()
{
    DropLayouts();
    m_entries.clear();
    m_chars.clear();
    m_index.clear();
    m_fonts.clear();
    // The order is rewound too, since its indices would point past the emptied entries.
    m_order.Clear();
}

bool TextLayouts::Holds(size_t at, const wxObjectRefData* font, const wxString& text) const
{
    // A guess can lie past the end, for example right after a Clear.
    if (at >= m_entries.size())
        return false;
    const Entry& entry = m_entries[at];
    // Fonts match by their ref-data pointer, so equal fonts with separate data get separate
    // entries.
    return entry.font == font && entry.textLength == text.length() &&
           std::equal(text.wx_str(), text.wx_str() + text.length(), m_chars.begin() + entry.textBegin);
}

TextLayouts::Entry& TextLayouts::Find(const wxFont& font, const wxString& text)
{
    const wxObjectRefData* data = font.GetRefData();
    size_t at = m_order.Guess();
    if (!Holds(at, data, text)) {
        // Clearing before the insert gives the new entry index 0.
        if (m_entries.size() >= kLimit)
            Clear();
        // The key is the pointer's bytes followed by the text's code units. For example, an 8-byte
        // pointer plus 3 four-byte characters gives a 20-byte key.
        std::string key(reinterpret_cast<const char*>(&data), sizeof data);
        key.append(reinterpret_cast<const char*>(text.wx_str()), text.length() * sizeof(wxStringCharType));
        // emplace inserts nothing for a key already present, and found.first->second then gives
        // the existing index.
        const auto found = m_index.emplace(std::move(key), m_entries.size());
        if (found.second) {
            Entry entry;
            entry.font = data;
            entry.textBegin = m_chars.size();
            entry.textLength = text.length();
            m_chars.insert(m_chars.end(), text.wx_str(), text.wx_str() + text.length());
            m_entries.push_back(entry);
            // Holding a copy of the font keeps its ref data alive, so the pointer cannot be reused
            // for another font while the entry exists.
            m_fonts.emplace(data, font);
        }
        at = found.first->second;
    }
    m_order.Found(at);
    return m_entries[at];
}

void TextLayouts::Draw(cairo_t* cr, const wxFont& font, const wxString& text, double x, double y)
{
    // Layouts made for another transformation or other font options are
    // made anew (updating one lays it out again anyway).
    if (!Fits(cr))
        DropLayouts();
    Entry& entry = Find(font, text);
    if (!entry.layout) {
        // The layout is built from cr's context, the font's description, the text as UTF-8 and the
        // font's attributes.
        entry.layout = pango_cairo_create_layout(cr);
        pango_layout_set_font_description(entry.layout, font.GetNativeFontInfo()->description);
        const wxScopedCharBuffer utf8 = text.utf8_str();
        pango_layout_set_text(entry.layout, utf8.data(), static_cast<int>(utf8.length()));
        font.GTKSetPangoAttrs(entry.layout);
    }
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, entry.layout);
}

} // namespace detail
} // namespace platform
