// Showing the canvas surface's changed part on screen.
#include "platform/CanvasSurface.h"
#include "platform/SurfaceInternal.h"

#include <gdk/gdk.h>
#include <wx/dcclient.h>
#include <wx/region.h>
#include <wx/window.h>

namespace platform {

void CanvasSurface::MarkDirty(const wxRect& rect)
{
    m_dirty.Add(rect.Intersect(wxRect(0, 0, m_width, m_height)));
}

void CanvasSurface::MarkAllDirty()
{
    m_dirty.Clear();
    m_dirty.Add(wxRect(0, 0, m_width, m_height));
}

void CanvasSurface::Present()
{
    if (m_dirty.IsEmpty())
        return;
    const std::vector<wxRect> dirty = m_dirty.Rects();
    m_dirty.Clear();
    m_lastPresent = std::chrono::steady_clock::now();
    if (!m_window || !m_window->IsShownOnScreen())
        return;
    // Each present's upload holds shared memory until the display server has
    // taken it: waiting for the last one before sending the next keeps one
    // in flight, however fast drawing comes.
    if (m_presentInFlight)
        gdk_display_sync(gdk_display_get_default());
    {
        // Rectangles close together go in one drawing (the back end sends
        // the box around them); rectangles far apart (a runner's edge and
        // the axes across the canvas) one by one.
        wxRect around;
        long long pixels = 0;
        for (const wxRect& rect : dirty) {
            around = around.IsEmpty() ? rect : around.Union(rect);
            pixels += static_cast<long long>(rect.width) * rect.height;
        }
        const bool together = static_cast<long long>(around.width) * around.height <= 4 * pixels;
        wxClientDC screen(m_window);
        if (together) {
            wxRegion region;
            for (const wxRect& rect : dirty)
                region.Union(rect);
            screen.SetDeviceClippingRegion(region);
            screen.DrawBitmap(m_bitmap, 0, 0, false);
        } else {
            for (const wxRect& rect : dirty) {
                screen.SetClippingRegion(rect);
                screen.DrawBitmap(m_bitmap, 0, 0, false);
                screen.DestroyClippingRegion();
            }
        }
    }
    // Without the event loop nobody else sends the drawing to the display.
    gdk_display_flush(gdk_display_get_default());
    m_presentInFlight = true;
}

bool CanvasSurface::PresentDue() const
{
    return std::chrono::steady_clock::now() - m_lastPresent >= kPresentInterval;
}

void PresentCanvases()
{
    for (auto& entry : detail::Surfaces())
        entry.second->Present();
}

} // namespace platform
