// The canvas DC's text: measured and laid out once for each font and text
// (TextLayouts.h), stamped where it came before, drawn by the library when it
// is more than one line on a transparent background.
#include "platform/CanvasDCImpl.h"
#include "platform/TextLayouts.h"

namespace platform {

void CanvasDCImpl::DoGetTextExtent(const wxString& text, wxCoord* width, wxCoord* height, wxCoord* descent,
                                   wxCoord* externalLeading, const wxFont* theFont) const
{
    const wxFont& font = theFont ? *theFont : m_font;
    if (!font.IsOk()) {
        ApplyTextFont();
        wxGCDCImpl::DoGetTextExtent(text, width, height, descent, externalLeading, theFont);
        return;
    }
    const detail::TextExtent extent = detail::TextLayouts::Shared().Extent(font, text, [&] {
        detail::TextExtent measured;
        ApplyTextFont();
        wxGCDCImpl::DoGetTextExtent(text, &measured.width, &measured.height, &measured.descent, &measured.leading,
                                    theFont);
        return measured;
    });
    if (width)
        *width = extent.width;
    if (height)
        *height = extent.height;
    if (descent)
        *descent = extent.descent;
    if (externalLeading)
        *externalLeading = extent.leading;
}

bool CanvasDCImpl::DoGetPartialTextExtents(const wxString& text, wxArrayInt& widths) const
{
    ApplyTextFont();
    return wxGCDCImpl::DoGetPartialTextExtents(text, widths);
}

// Asked for every label: kept for the last font.
wxCoord CanvasDCImpl::GetCharHeight() const
{
    if (!m_font.IsOk() || !m_font.IsSameAs(m_charHeightFont)) {
        ApplyTextFont();
        m_charHeight = wxGCDCImpl::GetCharHeight();
        m_charHeightFont = m_font;
    }
    return m_charHeight;
}

wxCoord CanvasDCImpl::GetCharWidth() const
{
    ApplyTextFont();
    return wxGCDCImpl::GetCharWidth();
}

void CanvasDCImpl::DoDrawText(const wxString& text, wxCoord x, wxCoord y)
{
    IfNear(x, y, [&] {
        if (text.empty() || text.find('\n') != wxString::npos || !m_font.IsOk() ||
            m_backgroundMode != wxBRUSHSTYLE_TRANSPARENT || !m_logicalFunctionSupported) {
            ApplyTextFont();
            wxGCDCImpl::DoDrawText(text, x, y);
            return;
        }
        // What the library does for one line on a transparent background,
        // with the line's layout kept.
        if (m_textForegroundColour.Alpha() == wxALPHA_OPAQUE && StampedText(text, x, y))
            return;
        auto* cr = static_cast<cairo_t*>(m_graphicContext->GetNativeContext());
        const wxColour& colour = m_textForegroundColour;
        cairo_set_source_rgba(cr, colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0,
                              colour.Alpha() / 255.0);
        detail::TextLayouts::Shared().Draw(cr, m_font, text, x, y);
        wxCoord width = 0, height = 0;
        DoGetTextExtent(text, &width, &height, nullptr, nullptr, nullptr);
        CalcBoundingBox(x, y);
        CalcBoundingBox(x + width, y + height);
    });
}

void CanvasDCImpl::DoDrawRotatedText(const wxString& text, wxCoord x, wxCoord y, double angle)
{
    ApplyTextFont();
    wxGCDCImpl::DoDrawRotatedText(text, x, y, angle);
}

} // namespace platform
