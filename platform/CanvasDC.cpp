// The canvas DCs: a client DC and a paint DC of a window with a canvas
// surface, drawing through CanvasDCImpl (CanvasDCImpl.h), and pixel reads.
#include "platform/CanvasDCImpl.h"
#include "platform/DrawingStamps.h"
#include "platform/TextLayouts.h"

#include <wx/window.h>

namespace platform {

namespace {

wxGraphicsContext* NewContext(CanvasSurface& surface)
{
    surface.FitToWindow();
    cairo_t* cr = surface.GetBitmap().CairoCreate();
    wxGraphicsContext* gc = wxGraphicsContext::CreateFromNative(cr);
    cairo_destroy(cr);
    return gc;
}

} // namespace

CanvasDC::CanvasDC(wxWindow* window) : CanvasDC(window, false) {}

CanvasDC::CanvasDC(wxWindow* window, bool)
    : wxDC(new CanvasDCImpl(this, &CanvasSurface::Of(window), NewContext(CanvasSurface::Of(window)))),
      m_surface(&CanvasSurface::Of(window))
{
    // A new graphics context has no pen or brush yet, whatever the DC holds:
    // change both so that the defaults reach it.
    SetPen(*wxTRANSPARENT_PEN);
    SetPen(*wxBLACK_PEN);
    SetBrush(*wxTRANSPARENT_BRUSH);
    SetBrush(*wxWHITE_BRUSH);
    SetFont(window->GetFont());
    SetTextForeground(window->GetForegroundColour());
    SetBackground(wxBrush(window->GetBackgroundColour()));
    ResetBoundingBox();
    ++m_surface->m_users;
}

CanvasDC::~CanvasDC()
{
    if (!m_painting)
        Present();
    // The last context of a surface whose window is gone frees it.
    if (--m_surface->m_users == 0 && !m_surface->m_window)
        delete m_surface;
}

void CanvasDC::PresentIfDrawing()
{
    if (!m_painting)
        Present();
}

void CanvasDC::Present()
{
    const auto* impl = static_cast<const CanvasDCImpl*>(GetImpl());
    wxRect area;
    if (impl->DrawnArea(impl->PenMargin(), area))
        m_surface->MarkDirty(area);
    ResetBoundingBox();
    m_surface->Present();
}

CanvasPaintDC::CanvasPaintDC(wxWindow* window) : CanvasDC(window, true)
{
    // A paint makes about the calls of the last one, in the same order.
    detail::DrawingStamps::Shared().Rewind();
    detail::TextLayouts::Shared().Rewind();
    // Only inside a native paint event may the window be painted on.
    m_painting = window->GTKPaintContext() != nullptr;
    if (!m_painting)
        return;
    m_paintDC = std::make_unique<wxPaintDC>(window);
    const wxRegion& update = window->GetUpdateRegion();
    if (!update.IsEmpty())
        SetDeviceClippingRegion(update);
    // Erase before paint: the exposed area starts as the window's background,
    // whatever the scroll position and whatever the paint handler covers.
    Clear();
}

CanvasPaintDC::~CanvasPaintDC()
{
    if (!m_paintDC)
        return;
    m_paintDC->DrawBitmap(m_surface->GetBitmap(), 0, 0, false);
    m_paintDC.reset();
}

CanvasSurface* SurfaceOf(const wxDC& dc)
{
    const auto* canvasDC = dynamic_cast<const CanvasDC*>(&dc);
    return canvasDC ? &canvasDC->GetSurface() : nullptr;
}

bool ReadPixel(const wxDC& dc, wxCoord x, wxCoord y, unsigned char& r, unsigned char& g, unsigned char& b)
{
    if (CanvasSurface* surface = SurfaceOf(dc))
        return surface->GetPixel(dc.LogicalToDeviceX(x), dc.LogicalToDeviceY(y), r, g, b);
    wxColour colour;
    if (!dc.GetPixel(x, y, &colour) || !colour.IsOk())
        return false;
    r = colour.Red();
    g = colour.Green();
    b = colour.Blue();
    return true;
}

wxColour ReadPixel(const wxDC& dc, wxCoord x, wxCoord y)
{
    unsigned char r, g, b;
    if (!ReadPixel(dc, x, y, r, g, b))
        return wxColour();
    return wxColour(r, g, b);
}

} // namespace platform
