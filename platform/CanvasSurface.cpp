#include "platform/CanvasSurface.h"

#include <dlfcn.h>
#include <wx/graphics.h>
#include <wx/log.h>
#include <wx/window.h>
#include <cstdlib>
#include <algorithm>
#include <map>
#include <vector>
#include <unordered_set>

namespace platform {

namespace {

// The buffer's pixels live in the cairo image surface of the wxGTK bitmap.
// cairo's development files are not part of the build, so the few functions
// needed are taken from the cairo library that wxGTK has already loaded.
// (cairo_t and cairo_surface_t are declared by wx/gtk/bitmap.h.)
struct Cairo {
    cairo_surface_t* (*get_target)(cairo_t*);
    void (*destroy)(cairo_t*);
    cairo_surface_t* (*surface_reference)(cairo_surface_t*);
    void (*surface_destroy)(cairo_surface_t*);
    void (*surface_flush)(cairo_surface_t*);
    void (*surface_mark_dirty)(cairo_surface_t*);
    unsigned char* (*image_get_data)(cairo_surface_t*);
    int (*image_get_stride)(cairo_surface_t*);
    int (*image_get_width)(cairo_surface_t*);
    int (*image_get_height)(cairo_surface_t*);
};

template <typename F>
void Resolve(F& function, const char* name)
{
    function = reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
    if (!function)
        wxLogFatalError("The cairo function %s is missing.", name);
}

const Cairo& cairo()
{
    static const Cairo functions = [] {
        Cairo c;
        Resolve(c.get_target, "cairo_get_target");
        Resolve(c.destroy, "cairo_destroy");
        Resolve(c.surface_reference, "cairo_surface_reference");
        Resolve(c.surface_destroy, "cairo_surface_destroy");
        Resolve(c.surface_flush, "cairo_surface_flush");
        Resolve(c.surface_mark_dirty, "cairo_surface_mark_dirty");
        Resolve(c.image_get_data, "cairo_image_surface_get_data");
        Resolve(c.image_get_stride, "cairo_image_surface_get_stride");
        Resolve(c.image_get_width, "cairo_image_surface_get_width");
        Resolve(c.image_get_height, "cairo_image_surface_get_height");
        return c;
    }();
    return functions;
}

cairo_surface_t* AsSurface(void* surface)
{
    return static_cast<cairo_surface_t*>(surface);
}

std::map<const wxWindow*, std::unique_ptr<CanvasSurface>>& Surfaces()
{
    static std::map<const wxWindow*, std::unique_ptr<CanvasSurface>> surfaces;
    return surfaces;
}

bool IsDotted(const wxPen& pen)
{
    if (!pen.IsOk())
        return false;
    switch (pen.GetStyle()) {
    case wxPENSTYLE_DOT:
    case wxPENSTYLE_LONG_DASH:
    case wxPENSTYLE_SHORT_DASH:
    case wxPENSTYLE_DOT_DASH:
        return true;
    default:
        return false;
    }
}

// Calls visit(x, y) for every pixel of the line from (x1, y1) up to, not
// including, (x2, y2).
template <typename Visit>
void WalkLine(int x1, int y1, int x2, int y2, Visit visit)
{
    int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    int x = x1, y = y1;
    while (x != x2 || y != y2) {
        visit(x, y);
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x += sx; }
        if (e2 <= dx) { err += dx; y += sy; }
    }
}

} // namespace

CanvasSurface& CanvasSurface::Of(wxWindow* window)
{
    auto& surfaces = Surfaces();
    auto found = surfaces.find(window);
    if (found != surfaces.end())
        return *found->second;
    auto* surface = new CanvasSurface(window);
    surfaces[window].reset(surface);
    window->Bind(wxEVT_DESTROY, [window](wxWindowDestroyEvent& event) {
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
    Surfaces().erase(window);
}

CanvasSurface::CanvasSurface(wxWindow* window) : m_window(window)
{
    FitToWindow();
}

CanvasSurface::~CanvasSurface()
{
    if (m_cairoSurface)
        cairo().surface_destroy(AsSurface(m_cairoSurface));
}

wxSize CanvasSurface::GetSize() const
{
    return wxSize(m_width, m_height);
}

void CanvasSurface::FitToWindow()
{
    wxSize size = m_window->GetClientSize();
    size.x = std::max(size.x, 1);
    size.y = std::max(size.y, 1);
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
    const Cairo& c = cairo();
    cairo_t* cr = m_bitmap.CairoCreate();
    cairo_surface_t* target = c.get_target(cr);
    if (target != m_cairoSurface) {
        c.surface_reference(target);
        if (m_cairoSurface)
            c.surface_destroy(AsSurface(m_cairoSurface));
        m_cairoSurface = target;
    }
    c.destroy(cr);
    c.surface_flush(target);
    m_data = c.image_get_data(target);
    m_stride = c.image_get_stride(target);
    m_width = c.image_get_width(target);
    m_height = c.image_get_height(target);
    if (!m_data)
        m_width = m_height = 0;
}

void CanvasSurface::Changed()
{
    cairo().surface_mark_dirty(AsSurface(m_cairoSurface));
}

bool CanvasSurface::GetPixel(int x, int y, unsigned char& r, unsigned char& g, unsigned char& b) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return false;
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

void CanvasSurface::InvertPixel(int x, int y)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    Row(y)[x] ^= 0x00FFFFFFu;
    Changed();
    MarkDirty(wxRect(x, y, 1, 1));
}

void CanvasSurface::InvertLine(int x1, int y1, int x2, int y2, bool dotted)
{
    int n = 0;
    WalkLine(x1, y1, x2, y2, [&](int x, int y) {
        bool on = !dotted || (n & 2) == 0;
        ++n;
        if (on && x >= 0 && y >= 0 && x < m_width && y < m_height)
            Row(y)[x] ^= 0x00FFFFFFu;
    });
    Changed();
    MarkDirty(wxRect(wxPoint(std::min(x1, x2), std::min(y1, y2)),
                     wxPoint(std::max(x1, x2), std::max(y1, y2))));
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

void CanvasSurface::Scroll(int dx, int dy)
{
    if (!m_data || (dx == 0 && dy == 0))
        return;
    std::vector<unsigned int> copy(m_width);
    auto moveRow = [&](int y) {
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
    if (dy > 0)
        for (int y = m_height - 1; y >= 0; --y)
            moveRow(y);
    else
        for (int y = 0; y < m_height; ++y)
            moveRow(y);
    Changed();
    MarkAllDirty();
}

void CanvasSurface::MarkDirty(const wxRect& rect)
{
    wxRect clipped = rect.Intersect(wxRect(0, 0, m_width, m_height));
    if (clipped.IsEmpty())
        return;
    m_dirty = m_dirty.IsEmpty() ? clipped : m_dirty.Union(clipped);
}

void CanvasSurface::MarkAllDirty()
{
    m_dirty = wxRect(0, 0, m_width, m_height);
}

void CanvasSurface::Present()
{
    if (m_dirty.IsEmpty())
        return;
    wxRect dirty = m_dirty;
    m_dirty = wxRect();
    if (!m_window->IsShownOnScreen())
        return;
    wxClientDC screen(m_window);
    screen.SetClippingRegion(dirty);
    screen.DrawBitmap(m_bitmap, 0, 0, false);
}

void PresentCanvases()
{
    for (auto& entry : Surfaces())
        entry.second->Present();
}

CanvasDC::CanvasDC(wxWindow* window) : CanvasDC(window, false) {}

CanvasDC::CanvasDC(wxWindow* window, bool) : m_surface(&CanvasSurface::Of(window))
{
    m_surface->FitToWindow();
    SelectObjectAsSource(m_surface->m_bitmap);
    if (wxGraphicsContext* gc = GetGraphicsContext())
        gc->SetAntialiasMode(wxANTIALIAS_NONE);
    SetFont(window->GetFont());
    SetTextForeground(window->GetForegroundColour());
    SetBackground(wxBrush(window->GetBackgroundColour()));
    ResetBoundingBox();
}

CanvasDC::~CanvasDC()
{
    if (!m_painting)
        Present();
}

void CanvasDC::Present()
{
    if (MaxX() >= MinX() && MaxY() >= MinY()) {
        int x1 = LogicalToDeviceX(MinX()), x2 = LogicalToDeviceX(MaxX());
        int y1 = LogicalToDeviceY(MinY()), y2 = LogicalToDeviceY(MaxY());
        int margin = 2 + (GetPen().IsOk() ? GetPen().GetWidth() : 0);
        m_surface->MarkDirty(wxRect(wxPoint(std::min(x1, x2) - margin, std::min(y1, y2) - margin),
                                    wxPoint(std::max(x1, x2) + margin, std::max(y1, y2) + margin)));
        ResetBoundingBox();
    }
    m_surface->Present();
}

void CanvasDC::SetLogicalFunction(wxRasterOperationMode function)
{
    m_function = function;
    if (function != wxINVERT)
        wxMemoryDC::SetLogicalFunction(function);
    if (wxGraphicsContext* gc = GetGraphicsContext())
        gc->SetAntialiasMode(wxANTIALIAS_NONE);
}

void CanvasDC::DrawLine(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2)
{
    if (m_function == wxINVERT)
        InvertLine(*this, x1, y1, x2, y2);
    else
        wxMemoryDC::DrawLine(x1, y1, x2, y2);
}

void CanvasDC::DrawLines(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset)
{
    if (m_function != wxINVERT) {
        wxMemoryDC::DrawLines(n, points, xoffset, yoffset);
        return;
    }
    for (int i = 0; i + 1 < n; ++i)
        InvertLine(*this, points[i].x + xoffset, points[i].y + yoffset,
                   points[i + 1].x + xoffset, points[i + 1].y + yoffset);
}

void CanvasDC::DrawRectangle(wxCoord x, wxCoord y, wxCoord width, wxCoord height)
{
    if (m_function != wxINVERT) {
        wxMemoryDC::DrawRectangle(x, y, width, height);
        return;
    }
    // The outline only, each pixel once.
    wxCoord r = x + width - 1, b = y + height - 1;
    InvertLine(*this, x, y, r, y);
    InvertLine(*this, r, y, r, b);
    InvertLine(*this, r, b, x, b);
    InvertLine(*this, x, b, x, y);
}

void CanvasDC::DrawPoint(wxCoord x, wxCoord y)
{
    if (m_function == wxINVERT)
        m_surface->InvertPixel(LogicalToDeviceX(x), LogicalToDeviceY(y));
    else
        wxMemoryDC::DrawPoint(x, y);
}

CanvasPaintDC::CanvasPaintDC(wxWindow* window) : CanvasDC(window, true)
{
    // Only inside a native paint event may the window be painted on.
    m_painting = window->GTKPaintContext() != nullptr;
    if (!m_painting)
        return;
    m_paintDC = std::make_unique<wxPaintDC>(window);
    const wxRegion& update = window->GetUpdateRegion();
    if (!update.IsEmpty())
        SetDeviceClippingRegion(update);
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

void InvertLine(wxDC& dc, wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2)
{
    if (CanvasSurface* surface = SurfaceOf(dc)) {
        surface->InvertLine(dc.LogicalToDeviceX(x1), dc.LogicalToDeviceY(y1),
                            dc.LogicalToDeviceX(x2), dc.LogicalToDeviceY(y2), IsDotted(dc.GetPen()));
        return;
    }
    wxRasterOperationMode old = dc.GetLogicalFunction();
    dc.SetLogicalFunction(wxINVERT);
    dc.DrawLine(x1, y1, x2, y2);
    dc.SetLogicalFunction(old);
}

} // namespace platform
