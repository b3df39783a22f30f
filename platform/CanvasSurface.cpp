#include "platform/CanvasSurface.h"

#include <cairo.h>
#include <gdk/gdk.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/log.h>
#include <wx/window.h>
#include <cmath>
#include <cstdlib>
#include <algorithm>
#include <map>
#include <vector>
#include <unordered_set>

namespace platform {

namespace {

// The buffer's pixels live in the cairo image surface of the wxGTK bitmap.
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
        cairo_surface_destroy(AsSurface(m_cairoSurface));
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
    cairo_t* cr = m_bitmap.CairoCreate();
    cairo_surface_t* target = cairo_get_target(cr);
    if (target != m_cairoSurface) {
        cairo_surface_reference(target);
        if (m_cairoSurface)
            cairo_surface_destroy(AsSurface(m_cairoSurface));
        m_cairoSurface = target;
    }
    cairo_destroy(cr);
    cairo_surface_flush(target);
    m_data = cairo_image_surface_get_data(target);
    m_stride = cairo_image_surface_get_stride(target);
    m_width = cairo_image_surface_get_width(target);
    m_height = cairo_image_surface_get_height(target);
    if (!m_data)
        m_width = m_height = 0;
}

void CanvasSurface::Changed()
{
    cairo_surface_mark_dirty(AsSurface(m_cairoSurface));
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

bool CanvasSurface::FloodFill(int x, int y, const wxColour& colour, bool borderFill, const wxColour& fill)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return false;
    auto value = [](const wxColour& c) {
        return (unsigned)((c.Red() << 16) | (c.Green() << 8) | c.Blue());
    };
    const unsigned target = value(colour), paint = 0xFF000000u | value(fill);
    auto fillable = [&](int px, int py) {
        unsigned p = Row(py)[px] & 0x00FFFFFFu;
        return borderFill ? (p != target && p != (paint & 0x00FFFFFFu)) : p == target;
    };
    if (!fillable(x, y) || (!borderFill && target == (paint & 0x00FFFFFFu)))
        return false;
    std::vector<std::pair<int, int>> stack{{x, y}};
    while (!stack.empty()) {
        auto [px, py] = stack.back();
        stack.pop_back();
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
    m_lastPresent = std::chrono::steady_clock::now();
    if (!m_window->IsShownOnScreen())
        return;
    {
        wxClientDC screen(m_window);
        screen.SetClippingRegion(dirty);
        screen.DrawBitmap(m_bitmap, 0, 0, false);
    }
    // Without the event loop nobody else sends the drawing to the display.
    gdk_display_flush(gdk_display_get_default());
}

bool CanvasSurface::PresentDue() const
{
    return std::chrono::steady_clock::now() - m_lastPresent >= kPresentInterval;
}

void PresentCanvases()
{
    for (auto& entry : Surfaces())
        entry.second->Present();
}

// Device coordinates the drawing back end holds exactly (cairo keeps 24.8
// fixed point); drawing is clipped to this box around the buffer.
static const double kFar = 1 << 20;

// The drawing of a CanvasDC: cairo on the buffer's surface, aliased, with
// inversion, pixel reads and flood fills done on the buffer's pixels.
class CanvasDCImpl : public wxGCDCImpl {
public:
    CanvasDCImpl(wxDC* owner, CanvasSurface* surface, wxGraphicsContext* gc)
        : wxGCDCImpl(owner, gc), m_surface(surface)
    {
        gc->EnableOffset(true);
        gc->SetAntialiasMode(wxANTIALIAS_NONE);
    }

    void SetLogicalFunction(wxRasterOperationMode function) override
    {
        if (function == wxINVERT) {
            m_logicalFunction = function; // done on the pixels below
            return;
        }
        wxGCDCImpl::SetLogicalFunction(function);
        m_graphicContext->SetAntialiasMode(wxANTIALIAS_NONE);
    }

    void DoGetSize(int* width, int* height) const override
    {
        wxSize size = m_surface->GetSize();
        if (width)
            *width = size.x;
        if (height)
            *height = size.y;
    }

    bool DoGetPixel(wxCoord x, wxCoord y, wxColour* col) const override
    {
        wxColour colour = m_surface->GetPixel(LogicalToDeviceX(x), LogicalToDeviceY(y));
        if (!colour.IsOk())
            return false;
        *col = colour;
        return true;
    }

    bool DoFloodFill(wxCoord x, wxCoord y, const wxColour& col, wxFloodFillStyle style) override
    {
        if (!m_brush.IsOk() || m_brush.GetStyle() == wxBRUSHSTYLE_TRANSPARENT)
            return false;
        return m_surface->FloodFill(LogicalToDeviceX(x), LogicalToDeviceY(y), col,
                                    style == wxFLOOD_BORDER, m_brush.GetColour());
    }

    void DoDrawPoint(wxCoord x, wxCoord y) override
    {
        double dx = LogicalToDeviceX(x), dy = LogicalToDeviceY(y);
        if (!Near(dx, dy))
            return;
        if (m_logicalFunction == wxINVERT) {
            m_surface->InvertPixel((int)dx, (int)dy);
        } else if (OnePixelPoints()) {
            // What the back end draws, at a fraction of its cost.
            m_surface->SetPixel((int)dx, (int)dy, m_pen.GetColour());
            CalcBoundingBox(x, y);
        } else {
            wxGCDCImpl::DoDrawPoint(x, y);
        }
        Drawn();
    }

    void DoDrawLine(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2) override
    {
        double ax = LogicalToDeviceX(x1), ay = LogicalToDeviceY(y1);
        double bx = LogicalToDeviceX(x2), by = LogicalToDeviceY(y2);
        bool whole = Near(ax, ay) && Near(bx, by);
        if (!whole && !ClipSegment(ax, ay, bx, by))
            return;
        if (m_logicalFunction == wxINVERT)
            m_surface->InvertLine(std::lround(ax), std::lround(ay), std::lround(bx), std::lround(by),
                                  IsDotted(m_pen));
        else if (whole)
            wxGCDCImpl::DoDrawLine(x1, y1, x2, y2);
        else
            wxGCDCImpl::DoDrawLine(DeviceToLogicalX(std::lround(ax)), DeviceToLogicalY(std::lround(ay)),
                                   DeviceToLogicalX(std::lround(bx)), DeviceToLogicalY(std::lround(by)));
        Drawn();
    }

    void DoDrawLines(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset) override
    {
        if (m_logicalFunction != wxINVERT && AllNear(n, points, xoffset, yoffset)) {
            wxGCDCImpl::DoDrawLines(n, points, xoffset, yoffset);
            Drawn();
            return;
        }
        for (int i = 0; i + 1 < n; ++i)
            DoDrawLine(points[i].x + xoffset, points[i].y + yoffset, points[i + 1].x + xoffset,
                       points[i + 1].y + yoffset);
    }

    void DoDrawPolygon(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset,
                       wxPolygonFillMode fillStyle) override
    {
        if (m_logicalFunction == wxINVERT)
            return;
        if (AllNear(n, points, xoffset, yoffset)) {
            wxGCDCImpl::DoDrawPolygon(n, points, xoffset, yoffset, fillStyle);
        } else {
            std::vector<wxPoint> clipped = ClipPolygon(n, points, xoffset, yoffset);
            if (clipped.size() >= 3)
                wxGCDCImpl::DoDrawPolygon((int)clipped.size(), clipped.data(), 0, 0, fillStyle);
        }
        Drawn();
    }

    void DoDrawRectangle(wxCoord x, wxCoord y, wxCoord width, wxCoord height) override
    {
        if (m_logicalFunction == wxINVERT) {
            // The outline only, each pixel once.
            wxCoord r = x + width - 1, b = y + height - 1;
            DoDrawLine(x, y, r, y);
            DoDrawLine(r, y, r, b);
            DoDrawLine(r, b, x, b);
            DoDrawLine(x, b, x, y);
            return;
        }
        wxPoint corners[2] = {wxPoint(x, y), wxPoint(x + width, y + height)};
        if (AllNear(2, corners, 0, 0)) {
            wxGCDCImpl::DoDrawRectangle(x, y, width, height);
            Drawn();
            return;
        }
        wxPoint outline[4] = {wxPoint(x, y), wxPoint(x + width, y), wxPoint(x + width, y + height),
                              wxPoint(x, y + height)};
        DoDrawPolygon(4, outline, 0, 0, wxODDEVEN_RULE);
    }

    void DoDrawEllipse(wxCoord x, wxCoord y, wxCoord width, wxCoord height) override
    {
        wxPoint corners[2] = {wxPoint(x, y), wxPoint(x + width, y + height)};
        if (m_logicalFunction != wxINVERT && AllNear(2, corners, 0, 0))
            wxGCDCImpl::DoDrawEllipse(x, y, width, height);
        Drawn();
    }

private:
    // Whether a point is exactly one pixel in the pen's colour: a plain
    // opaque pen of width 1, copied, unclipped, unscaled.
    bool OnePixelPoints() const
    {
        return m_logicalFunction == wxCOPY && !m_clipping && m_pen.IsOk() &&
               m_pen.GetStyle() == wxPENSTYLE_SOLID && m_pen.GetWidth() <= 1 &&
               m_pen.GetColour().Alpha() == wxALPHA_OPAQUE && m_scaleX == 1.0 && m_scaleY == 1.0;
    }

    // A loop that keeps drawing without returning to the event loop still
    // shows its progress: now and then a drawing call presents.
    void Drawn()
    {
        if (m_surface->PresentDue())
            static_cast<CanvasDC*>(GetOwner())->PresentIfDrawing();
    }

    static bool Near(double x, double y)
    {
        return std::fabs(x) < kFar && std::fabs(y) < kFar;
    }

    bool AllNear(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset) const
    {
        for (int i = 0; i < n; ++i)
            if (!Near(LogicalToDeviceX(points[i].x + xoffset), LogicalToDeviceY(points[i].y + yoffset)))
                return false;
        return true;
    }

    // Liang-Barsky against the safe box, in device coordinates.
    static bool ClipSegment(double& ax, double& ay, double& bx, double& by)
    {
        double t0 = 0, t1 = 1, dx = bx - ax, dy = by - ay;
        const double p[4] = {-dx, dx, -dy, dy};
        const double q[4] = {ax + kFar, kFar - ax, ay + kFar, kFar - ay};
        for (int i = 0; i < 4; ++i) {
            if (p[i] == 0) {
                if (q[i] < 0)
                    return false;
                continue;
            }
            double t = q[i] / p[i];
            if (p[i] < 0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
            if (t0 > t1)
                return false;
        }
        double nax = ax + t0 * dx, nay = ay + t0 * dy;
        bx = ax + t1 * dx;
        by = ay + t1 * dy;
        ax = nax;
        ay = nay;
        return true;
    }

    // Sutherland-Hodgman against the safe box; logical points back.
    std::vector<wxPoint> ClipPolygon(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset) const
    {
        std::vector<wxRealPoint> poly;
        for (int i = 0; i < n; ++i)
            poly.emplace_back(LogicalToDeviceX(points[i].x + xoffset), LogicalToDeviceY(points[i].y + yoffset));
        for (int edge = 0; edge < 4 && !poly.empty(); ++edge) {
            auto inside = [edge](const wxRealPoint& p) {
                switch (edge) {
                case 0: return p.x >= -kFar;
                case 1: return p.x <= kFar;
                case 2: return p.y >= -kFar;
                default: return p.y <= kFar;
                }
            };
            auto cross = [edge](const wxRealPoint& a, const wxRealPoint& b) {
                double bound = (edge == 0 || edge == 2) ? -kFar : kFar;
                double t = (edge < 2) ? (bound - a.x) / (b.x - a.x) : (bound - a.y) / (b.y - a.y);
                return wxRealPoint(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y));
            };
            std::vector<wxRealPoint> out;
            for (size_t i = 0; i < poly.size(); ++i) {
                const wxRealPoint& cur = poly[i];
                const wxRealPoint& prev = poly[(i + poly.size() - 1) % poly.size()];
                if (inside(cur)) {
                    if (!inside(prev))
                        out.push_back(cross(prev, cur));
                    out.push_back(cur);
                } else if (inside(prev)) {
                    out.push_back(cross(prev, cur));
                }
            }
            poly.swap(out);
        }
        std::vector<wxPoint> result;
        for (const wxRealPoint& p : poly)
            result.emplace_back(DeviceToLogicalX(std::lround(p.x)), DeviceToLogicalY(std::lround(p.y)));
        return result;
    }

    CanvasSurface* m_surface;
};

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
}

CanvasDC::~CanvasDC()
{
    if (!m_painting)
        Present();
}

void CanvasDC::PresentIfDrawing()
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
