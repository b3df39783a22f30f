// The canvas surface's buffer: the window's surfaces, the bitmap that
// follows the client size, pixel access, fills and scrolling.
#include "platform/CanvasSurface.h"
#include "platform/SurfaceInternal.h"

#include <wx/dcmemory.h>
#include <wx/window.h>

#include <algorithm>
#include <vector>

namespace platform {

using detail::AsSurface;
using detail::Surfaces;

// Made on first call as a function-local static; holds every window's surface until Release takes
// it out.
std::map<const wxWindow*, std::unique_ptr<CanvasSurface>>& detail::Surfaces()
{
    static std::map<const wxWindow*, std::unique_ptr<CanvasSurface>> surfaces;
    return surfaces;
}

// Returns the window's surface, making one on first use and binding the window's destroy event so
// that the surface is released with it.
CanvasSurface& CanvasSurface::Of(wxWindow* window)
{
    auto& surfaces = Surfaces();
    auto found = surfaces.find(window);
    if (found != surfaces.end())
        return *found->second;
    auto* surface = new CanvasSurface(window);
    surfaces[window].reset(surface);
    window->Bind(wxEVT_DESTROY, [window](wxWindowDestroyEvent& event) {
        // Acts only when the destroyed object is this window; Skip lets other handlers still see
        // the event.
        if (event.GetEventObject() == window)
            Release(window);
        event.Skip();
    });
    return *surface;
}

CanvasSurface* CanvasSurface::Find(const wxWindow* window)
{
    auto& surfaces = Surfaces();
    auto found = surfaces.find(window);
    return found == surfaces.end() ? nullptr : found->second.get();
}

void CanvasSurface::Release(wxWindow* window)
{
    auto& surfaces = Surfaces();
    auto found = surfaces.find(window);
    if (found == surfaces.end())
        return;
    // Ownership is taken out before erase, so erasing the map entry does not delete a surface that
    // canvas DCs still count in m_users.
    CanvasSurface* surface = found->second.release();
    surfaces.erase(found);
    // Device contexts that still draw on it keep it until the last one ends;
    // nothing reaches the window any more.
    surface->m_window = nullptr;
    // With users left, the surface lives on with m_window null, which makes FitToWindow do
    // nothing.
    if (surface->m_users == 0)
        delete surface;
}

CanvasSurface::CanvasSurface(wxWindow* window) : m_window(window)
{
    FitToWindow();
}

CanvasSurface::~CanvasSurface()
{
    if (m_cairoSurface)
        cairo_surface_destroy(AsSurface(m_cairoSurface));
}

wxSize CanvasSurface::GetSize() const
{
    return wxSize(m_width, m_height);
}

void CanvasSurface::FitToWindow()
{
    if (!m_window)
        return;
    // Each side is at least 1, so the buffer is never an empty bitmap, even for a hidden or
    // zero-sized window.
    wxSize size = m_window->GetClientSize();
    size.x = std::max(size.x, 1);
    size.y = std::max(size.y, 1);
    // Same size: the pixels stay, and only the pixel memory is taken again.
    if (m_bitmap.IsOk() && m_bitmap.GetWidth() == size.x && m_bitmap.GetHeight() == size.y) {
        Access();
        return;
    }
    wxBitmap bitmap(size.x, size.y, 24);
    {
        wxMemoryDC dc;
        dc.SelectObjectAsSource(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        if (m_bitmap.IsOk())
            dc.DrawBitmap(m_bitmap, 0, 0, false);
    }
    m_bitmap = bitmap;
    Access();
    MarkAllDirty();
}

void CanvasSurface::Access()
{
    // A cairo context is made only to reach the bitmap's image surface. A new target gets a
    // reference of its own and the old one is dropped, so m_cairoSurface stays valid after cr is
    // destroyed.
    cairo_t* cr = m_bitmap.CairoCreate();
    cairo_surface_t* target = cairo_get_target(cr);
    if (target != m_cairoSurface) {
        cairo_surface_reference(target);
        if (m_cairoSurface)
            cairo_surface_destroy(AsSurface(m_cairoSurface));
        m_cairoSurface = target;
    }
    cairo_destroy(cr);
    // Flushes pending cairo drawing before the pixel memory is read or written directly.
    cairo_surface_flush(target);
    m_data = cairo_image_surface_get_data(target);
    m_stride = cairo_image_surface_get_stride(target);
    m_width = cairo_image_surface_get_width(target);
    m_height = cairo_image_surface_get_height(target);
    // Without pixel memory, width and height are 0, so every bounds check below rejects every
    // position.
    if (!m_data)
        m_width = m_height = 0;
}

void CanvasSurface::Changed()
{
    // Tells cairo that the pixels were written directly, so that it does not draw over them from
    // stale state.
    cairo_surface_mark_dirty(AsSurface(m_cairoSurface));
}

bool CanvasSurface::GetPixel(int x, int y, unsigned char& r, unsigned char& g, unsigned char& b) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return false;
    // Each word is 0xFFRRGGBB; for example 0xFF102030 gives r 0x10, g 0x20, b 0x30.
    unsigned int p = Row(y)[x];
    r = (p >> 16) & 0xFF;
    g = (p >> 8) & 0xFF;
    b = p & 0xFF;
    return true;
}

wxColour CanvasSurface::GetPixel(int x, int y) const
{
    unsigned char r, g, b;
    if (!GetPixel(x, y, r, g, b))
        return wxColour();
    return wxColour(r, g, b);
}

void CanvasSurface::SetPixel(int x, int y, const wxColour& colour)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    Row(y)[x] = 0xFF000000u | (colour.Red() << 16) | (colour.Green() << 8) | colour.Blue();
    Changed();
    MarkDirty(wxRect(x, y, 1, 1));
}

void CanvasSurface::Clear(const wxColour& colour)
{
    unsigned int value = 0xFF000000u | (colour.Red() << 16) | (colour.Green() << 8) | colour.Blue();
    for (int y = 0; y < m_height; ++y) {
        unsigned int* row = Row(y);
        for (int x = 0; x < m_width; ++x)
            row[x] = value;
    }
    Changed();
    MarkAllDirty();
}

bool CanvasSurface::FloodFill(int x, int y, const wxColour& colour, bool borderFill, const wxColour& fill)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return false;
    auto value = [](const wxColour& c) {
        return (unsigned)((c.Red() << 16) | (c.Green() << 8) | c.Blue());
    };
    // Colours are compared without alpha, and painted pixels get an opaque alpha.
    const unsigned target = value(colour), paint = 0xFF000000u | value(fill);
    auto fillable = [&](int px, int py) {
        unsigned p = Row(py)[px] & 0x00FFFFFFu;
        return borderFill ? (p != target && p != (paint & 0x00FFFFFFu)) : p == target;
    };
    // A surface fill whose colour equals its paint would leave painted pixels fillable, so it is
    // refused.
    if (!fillable(x, y) || (!borderFill && target == (paint & 0x00FFFFFFu)))
        return false;
    std::vector<std::pair<int, int>> stack{{x, y}};
    while (!stack.empty()) {
        auto [px, py] = stack.back();
        stack.pop_back();
        // A seed may have been painted by another run since it was pushed.
        if (!fillable(px, py))
            continue;
        int left = px, right = px;
        while (left > 0 && fillable(left - 1, py))
            --left;
        while (right + 1 < m_width && fillable(right + 1, py))
            ++right;
        for (int i = left; i <= right; ++i)
            Row(py)[i] = paint;
        for (int ny : {py - 1, py + 1}) {
            if (ny < 0 || ny >= m_height)
                continue;
            // Pushes one seed per run of fillable pixels in the next row, at the run's first
            // pixel. With left 2, right 6 and pixels 2, 3, 5 and 6 fillable, it pushes 2 and 5.
            for (int i = left; i <= right; ++i)
                if (fillable(i, ny) && (i == left || !fillable(i - 1, ny)))
                    stack.emplace_back(i, ny);
        }
    }
    Changed();
    MarkAllDirty();
    return true;
}

void CanvasSurface::Scroll(int dx, int dy)
{
    if (!m_data || (dx == 0 && dy == 0))
        return;
    // A row is built in copy before being written, so a horizontal shift never reads pixels it has
    // already moved.
    std::vector<unsigned int> copy(m_width);
    auto moveRow = [&](int y) {
        // Row y takes row y - dy. Rows and pixels whose source lies outside the buffer keep their
        // old pixels.
        int from = y - dy;
        if (from < 0 || from >= m_height)
            return;
        const unsigned int* src = Row(from);
        for (int x = 0; x < m_width; ++x) {
            int sx = x - dx;
            copy[x] = (sx >= 0 && sx < m_width) ? src[sx] : Row(y)[x];
        }
        std::copy(copy.begin(), copy.end(), Row(y));
    };
    // For dy > 0, rows go bottom up, so each source row above is read before it is overwritten;
    // for dy < 0, they go top down.
    if (dy > 0)
        for (int y = m_height - 1; y >= 0; --y)
            moveRow(y);
    else
        for (int y = 0; y < m_height; ++y)
            moveRow(y);
    Changed();
    MarkAllDirty();
}

} // namespace platform
