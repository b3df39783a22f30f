// The canvas DCs: cairo drawing on the surface's buffer, aliased, with
// inversion, pixel reads and flood fills done on the buffer's pixels, and far
// coordinates clipped.
#include "platform/CanvasSurface.h"
#include "platform/SurfaceInternal.h"

#include <wx/dcgraph.h>
#include <wx/graphics.h>
#include <wx/window.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

using detail::IsDotted;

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
        if (m_logicalFunction == wxINVERT)
            m_surface->InvertPixel((int)dx, (int)dy);
        else
            wxGCDCImpl::DoDrawPoint(x, y);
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
