#include "platform/PixelAccess.h"

#include <cairo.h>
#include <wx/dc.h>

#include "platform/CanvasSurface.h"

namespace platform {

namespace {

cairo_surface_t* AsCairo(void* surface)
{
    return static_cast<cairo_surface_t*>(surface);
}

// Whether logical coordinates map to device ones by an offset alone.
bool PlainTransform(const wxDC& dc)
{
    if (dc.CanUseTransformMatrix() && !dc.GetTransformMatrix().IsIdentity())
        return false;
    const int x0 = dc.LogicalToDeviceX(0), y0 = dc.LogicalToDeviceY(0);
    return dc.LogicalToDeviceX(1000) - x0 == 1000 && dc.LogicalToDeviceY(1000) - y0 == 1000;
}

} // namespace

PixelAccess::PixelAccess(wxDC& dc) : m_dc(dc)
{
    m_canvasDC = dynamic_cast<CanvasDC*>(&dc);
    if (!TakeBuffer())
        m_pixels = nullptr;
}

bool PixelAccess::TakeBuffer()
{
    if (!m_canvasDC)
        return false;
    const wxPen& pen = m_dc.GetPen();
    if (!pen.IsOk() || pen.GetStyle() != wxPENSTYLE_SOLID || pen.GetWidth() != 1)
        return false;
    const wxColour colour = pen.GetColour();
    if (!colour.IsOk() || colour.Alpha() != wxALPHA_OPAQUE || m_dc.GetLogicalFunction() != wxCOPY ||
        !PlainTransform(m_dc))
        return false;

    // The buffer's pixels are those of the cairo image surface of its bitmap.
    CanvasSurface& surface = m_canvasDC->GetSurface();
    cairo_t* cr = surface.GetBitmap().CairoCreate();
    if (!cr)
        return false;
    cairo_surface_t* target = cairo_surface_reference(cairo_get_target(cr));
    cairo_destroy(cr);
    m_cairoSurface = target;
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE)
        return false;
    const cairo_format_t format = cairo_image_surface_get_format(target);
    if (format != CAIRO_FORMAT_RGB24 && format != CAIRO_FORMAT_ARGB32)
        return false;
    cairo_surface_flush(target);
    m_pixels = cairo_image_surface_get_data(target);
    m_stride = cairo_image_surface_get_stride(target);
    m_width = cairo_image_surface_get_width(target);
    m_height = cairo_image_surface_get_height(target);
    if (!m_pixels || surface.GetSize() != wxSize(m_width, m_height))
        return false;
    // A clipping region that leaves out part of the buffer needs the DC.
    wxRect clip;
    const wxRect whole(m_dc.DeviceToLogicalX(0), m_dc.DeviceToLogicalY(0), m_width, m_height);
    if (m_dc.GetClippingBox(clip) && !clip.Contains(whole))
        return false;
    m_offsetX = m_dc.LogicalToDeviceX(0);
    m_offsetY = m_dc.LogicalToDeviceY(0);
    m_penPixel = 0xFF000000u | (colour.Red() << 16) | (colour.Green() << 8) | colour.Blue();
    return true;
}

PixelAccess::~PixelAccess()
{
    if (m_cairoSurface) {
        if (m_pixels && m_maxX >= m_minX) {
            cairo_surface_mark_dirty(AsCairo(m_cairoSurface));
            m_canvasDC->GetSurface().MarkDirty(
                wxRect(wxPoint(m_minX, m_minY), wxPoint(m_maxX, m_maxY)));
        }
        cairo_surface_destroy(AsCairo(m_cairoSurface));
    }
    if (m_canvasDC && m_canvasDC->GetSurface().PresentDue())
        m_canvasDC->PresentIfDrawing();
}

long PixelAccess::ReadThroughDC(int x, int y) const
{
    wxColour colour;
    if (!m_dc.GetPixel(x, y, &colour) || !colour.IsOk())
        return -1;
    return (static_cast<long>(colour.Red()) << 16) | (colour.Green() << 8) | colour.Blue();
}

void PixelAccess::DrawThroughDC(int x, int y)
{
    m_dc.DrawPoint(x, y);
}

void PresentDrawing(wxDC& dc)
{
    if (auto* canvasDC = dynamic_cast<CanvasDC*>(&dc))
        canvasDC->PresentIfDrawing();
}

} // namespace platform
