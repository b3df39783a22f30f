// The canvas DC's drawing state: pens, brushes, fonts and the clip as the
// back end gets them, positions taken to the device, pixel reads and fills on
// the buffer, and what was drawn marked for showing.
#include "platform/CanvasDCImpl.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The back end's tool made for `tool`, from the last few made.
template <typename Tool, typename Native, typename Make>
Native Made(std::vector<std::pair<Tool, Native>>& made, const Tool& tool, const Make& make)
{
    for (const auto& entry : made)
        if (entry.first == tool)
            return entry.second;
    if (made.size() >= 4)
        made.erase(made.begin());
    made.emplace_back(tool, make());
    return made.back().second;
}

// Device positions of far logical ones saturate, well inside the int range
// (callers add margins to them).
wxCoord Saturate(double v)
{
    const double limit = 1 << 30;
    v = std::clamp(v, -limit, limit);
    const wxCoord whole = static_cast<wxCoord>(v);
    return whole == v ? whole : static_cast<wxCoord>(std::lround(v));
}

} // namespace

CanvasDCImpl::CanvasDCImpl(wxDC* owner, CanvasSurface* surface, wxGraphicsContext* gc)
    : wxGCDCImpl(owner, gc), m_surface(surface)
{
    gc->EnableOffset(true);
    gc->SetAntialiasMode(wxANTIALIAS_NONE);
    m_textPixel = Pixel(m_textForegroundColour);
}

// Making the back end's pen, brush or font is not cheap: only a change makes
// one, and a pen or brush used before in this DC takes the one made then.
void CanvasDCImpl::SetPen(const wxPen& pen)
{
    if (pen.IsOk() && m_pen.IsOk() && pen == m_pen)
        return;
    if (!pen.IsOk() || pen.GetStyle() == wxPENSTYLE_TRANSPARENT) {
        wxGCDCImpl::SetPen(pen);
        return;
    }
    m_pen = pen;
    m_graphicContext->SetPen(Made(m_pens, pen, [&] { return m_graphicContext->CreatePen(pen); }));
}

void CanvasDCImpl::SetBrush(const wxBrush& brush)
{
    if (brush.IsOk() && m_brush.IsOk() && brush == m_brush)
        return;
    if (!brush.IsOk() || brush.GetStyle() == wxBRUSHSTYLE_TRANSPARENT) {
        wxGCDCImpl::SetBrush(brush);
        return;
    }
    m_brush = brush;
    m_graphicContext->SetBrush(Made(m_brushes, brush, [&] { return m_graphicContext->CreateBrush(brush); }));
}

void CanvasDCImpl::SetBackgroundMode(int mode)
{
    if (mode != m_backgroundMode)
        wxGCDCImpl::SetBackgroundMode(mode);
}

// The back end's font holds the text colour: labels of two colours in turn
// would make one for every label. It is made when the library's own text
// drawing or measuring needs it.
void CanvasDCImpl::SetFont(const wxFont& font)
{
    if (font.IsOk() && font.IsSameAs(m_font))
        return;
    m_font = font;
    m_textFontStale = true;
}

void CanvasDCImpl::SetTextForeground(const wxColour& colour)
{
    if (!colour.IsOk() || colour == m_textForegroundColour)
        return;
    m_textForegroundColour = colour;
    m_textPixel = Pixel(colour);
    m_textFontStale = true;
}

void CanvasDCImpl::ApplyTextFont() const
{
    if (!m_textFontStale)
        return;
    m_graphicContext->SetFont(m_font, m_textForegroundColour);
    m_textFontStale = false;
}

void CanvasDCImpl::SetLogicalFunction(wxRasterOperationMode function)
{
    if (function == wxINVERT) {
        m_logicalFunction = function; // done on the pixels (CanvasDCShapes.cpp)
        return;
    }
    wxGCDCImpl::SetLogicalFunction(function);
    m_graphicContext->SetAntialiasMode(wxANTIALIAS_NONE);
}

// The clip is read again from the back end when it changes.
void CanvasDCImpl::DoSetClippingRegion(wxCoord x, wxCoord y, wxCoord width, wxCoord height)
{
    wxGCDCImpl::DoSetClippingRegion(x, y, width, height);
    m_clipKnown = false;
}

void CanvasDCImpl::DoSetDeviceClippingRegion(const wxRegion& region)
{
    wxGCDCImpl::DoSetDeviceClippingRegion(region);
    m_clipKnown = false;
}

void CanvasDCImpl::DestroyClippingRegion()
{
    wxGCDCImpl::DestroyClippingRegion();
    m_clipKnown = false;
}

wxPoint CanvasDCImpl::LogicalToDevice(wxCoord x, wxCoord y) const
{
    return wxPoint(Saturate(DevX(x)), Saturate(DevY(y)));
}

wxCoord CanvasDCImpl::LogicalToDeviceX(wxCoord x) const
{
    return Saturate(DevX(x));
}

wxCoord CanvasDCImpl::LogicalToDeviceY(wxCoord y) const
{
    return Saturate(DevY(y));
}

void CanvasDCImpl::DoGetSize(int* width, int* height) const
{
    const wxSize size = m_surface->GetSize();
    if (width)
        *width = size.x;
    if (height)
        *height = size.y;
}

bool CanvasDCImpl::DoGetPixel(wxCoord x, wxCoord y, wxColour* col) const
{
    const wxColour colour = m_surface->GetPixel(LogicalToDeviceX(x), LogicalToDeviceY(y));
    if (!colour.IsOk())
        return false;
    *col = colour;
    return true;
}

bool CanvasDCImpl::DoFloodFill(wxCoord x, wxCoord y, const wxColour& col, wxFloodFillStyle style)
{
    if (!m_brush.IsOk() || m_brush.GetStyle() == wxBRUSHSTYLE_TRANSPARENT)
        return false;
    return m_surface->FloodFill(LogicalToDeviceX(x), LogicalToDeviceY(y), col, style == wxFLOOD_BORDER,
                                m_brush.GetColour());
}

int CanvasDCImpl::PenMargin() const
{
    return 2 + (m_pen.IsOk() ? std::min(m_pen.GetWidth(), 1000) : 0);
}

bool CanvasDCImpl::DrawnArea(int margin, wxRect& area) const
{
    if (!m_isBBoxValid)
        return false;
    const wxSize size = m_surface->GetSize();
    const int x1 = std::clamp(std::min(m_minX, m_maxX) - margin, 0, size.x);
    const int x2 = std::clamp(std::max(m_minX, m_maxX) + margin, -1, size.x - 1);
    const int y1 = std::clamp(std::min(m_minY, m_maxY) - margin, 0, size.y);
    const int y2 = std::clamp(std::max(m_minY, m_maxY) + margin, -1, size.y - 1);
    if (x2 < x1 || y2 < y1)
        return false;
    area = wxRect(wxPoint(x1, y1), wxPoint(x2, y2));
    return true;
}

void CanvasDCImpl::CalcDeviceBoundingBox(const wxRect& rect)
{
    if (!m_isBBoxValid) {
        m_isBBoxValid = true;
        m_minX = rect.x;
        m_minY = rect.y;
        m_maxX = rect.GetRight();
        m_maxY = rect.GetBottom();
        return;
    }
    m_minX = std::min(m_minX, rect.x);
    m_minY = std::min(m_minY, rect.y);
    m_maxX = std::max(m_maxX, rect.GetRight());
    m_maxY = std::max(m_maxY, rect.GetBottom());
}

// Each drawing call marks what it covered as changed, so that what is shown
// again is what changed. A loop that keeps drawing without returning to the
// event loop still shows its progress: now and then a drawing call presents.
void CanvasDCImpl::Drawn()
{
    auto* owner = static_cast<CanvasDC*>(GetOwner());
    // A paint DC shows the whole buffer when it ends.
    if (owner->IsPainting())
        return;
    wxRect area;
    if (DrawnArea(PenMargin(), area))
        m_surface->MarkDirty(area);
    ResetBoundingBox();
    if (m_surface->PresentDue())
        owner->Present();
}

} // namespace platform
