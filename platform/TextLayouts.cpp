#include "platform/TextLayouts.h"

#include <pango/pangocairo.h>
#include <wx/fontutil.h>

namespace platform {
namespace detail {

TextLayouts& TextLayouts::Shared()
{
    static TextLayouts layouts;
    return layouts;
}

TextLayouts::~TextLayouts()
{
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
    cairo_font_options_merge(options, set);
    cairo_font_options_destroy(set);
    const bool fits = m_options && cairo_font_options_equal(options, m_options) && matrix.xx == m_matrix.xx &&
                      matrix.yx == m_matrix.yx && matrix.xy == m_matrix.xy && matrix.yy == m_matrix.yy;
    if (fits) {
        cairo_font_options_destroy(options);
        return true;
    }
    if (m_options)
        cairo_font_options_destroy(m_options);
    m_options = options;
    m_matrix = matrix;
    return false;
}

void TextLayouts::DropLayouts()
{
    for (auto& font : m_fonts)
        for (auto& text : font.second.texts)
            if (text.second.layout) {
                g_object_unref(text.second.layout);
                text.second.layout = nullptr;
            }
}

void TextLayouts::Clear()
{
    DropLayouts();
    m_fonts.clear();
    m_count = 0;
    for (Recent& recent : m_recent)
        recent = Recent();
}

TextLayouts::Entry& TextLayouts::Find(const wxFont& font, const wxString& text)
{
    for (const Recent& recent : m_recent)
        if (recent.entry && recent.font == font.GetRefData() && *recent.text == text)
            return *recent.entry;
    if (m_count >= kLimit)
        Clear();
    FontTexts& texts = m_fonts[font.GetRefData()];
    if (!texts.font.IsOk())
        texts.font = font;
    auto found = texts.texts.find(text);
    if (found == texts.texts.end()) {
        ++m_count;
        found = texts.texts.emplace(text, Entry()).first;
    }
    m_recent[m_nextRecent] = Recent{font.GetRefData(), &found->first, &found->second};
    m_nextRecent = 1 - m_nextRecent;
    return found->second;
}

void TextLayouts::Draw(cairo_t* cr, const wxFont& font, const wxString& text, double x, double y)
{
    // Layouts made for another transformation or other font options are
    // made anew (updating one lays it out again anyway).
    if (!Fits(cr))
        DropLayouts();
    Entry& entry = Find(font, text);
    if (!entry.layout) {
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
