/*
 * Decides once, when the object is built, whether pixels may be read and written straight in a
 * canvas buffer; otherwise each pixel goes through the DC. TakeBuffer fills the size, device
 * offset and pen pixel that the header's inline Read and DrawPoint rely on. The destructor reports
 * the box those writes covered and may present the canvas.
 */
#include "platform/PixelAccess.h"

#include <wx/dc.h>

#include "platform/CanvasSurface.h"

namespace platform {

namespace {

// Whether logical coordinates map to device ones by an offset alone.
bool PlainTransform(const wxDC& dc)
{
    // A matrix that scales or rotates rules out the buffer. The probe below then requires logical
    // 1000 to land exactly 1000 device pixels past logical 0 on both axes.
    if (dc.CanUseTransformMatrix() && !dc.GetTransformMatrix().IsIdentity())
        return false;
    const int x0 = dc.LogicalToDeviceX(0), y0 = dc.LogicalToDeviceY(0);
    return dc.LogicalToDeviceX(1000) - x0 == 1000 && dc.LogicalToDeviceY(1000) - y0 == 1000;
}

} // namespace

PixelAccess::PixelAccess(wxDC& dc) : m_dc(dc)
{
    m_canvasDC = dynamic_cast<CanvasDC*>(&dc);
    TakeBuffer();
}

void PixelAccess::TakeBuffer()
{
    if (!m_canvasDC)
        return;
    const wxPen& pen = m_dc.GetPen();
    // Only a one-pixel solid pen sets exactly one buffer pixel per point. With any other pen,
    // m_surface stays null and every pixel goes through the DC.
    if (!pen.IsOk() || pen.GetStyle() != wxPENSTYLE_SOLID || pen.GetWidth() != 1)
        return;
    const wxColour colour = pen.GetColour();
    if (!colour.IsOk() || colour.Alpha() != wxALPHA_OPAQUE || m_dc.GetLogicalFunction() != wxCOPY ||
        !PlainTransform(m_dc))
        return;

    CanvasSurface& surface = m_canvasDC->GetSurface();
    m_width = surface.GetSize().x;
    m_height = surface.GetSize().y;
    // A clipping region that leaves out part of the buffer needs the DC.
    wxRect clip;
    // This is the whole buffer as a logical rectangle. It keeps the buffer's width and height
    // because the scale was just checked to be one.
    const wxRect whole(m_dc.DeviceToLogicalX(0), m_dc.DeviceToLogicalY(0), m_width, m_height);
    if (m_dc.GetClippingBox(clip) && !clip.Contains(whole))
        return;
    m_offsetX = m_dc.LogicalToDeviceX(0);
    m_offsetY = m_dc.LogicalToDeviceY(0);
    // Packs the pen as an opaque pixel: red 0x12, green 0x34 and blue 0x56 give 0xFF123456. Read
    // masks the top byte off again.
    m_penPixel = 0xFF000000u | (colour.Red() << 16) | (colour.Green() << 8) | colour.Blue();
    m_surface = &surface;
}

PixelAccess::~PixelAccess()
{
    // m_maxX stays INT_MIN until DrawPoint writes inside the buffer, so a scan that drew nothing
    // reports no changed area.
    if (m_surface && m_maxX >= m_minX)
        m_surface->WrittenDirectly(wxRect(wxPoint(m_minX, m_minY), wxPoint(m_maxX, m_maxY)));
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
