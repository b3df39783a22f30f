// The canvas DCs: cairo drawing on the surface's buffer, aliased, with
// inversion, pixel reads and flood fills done on the buffer's pixels, and far
// coordinates clipped.
#include "platform/CanvasSurface.h"
#include "platform/SurfaceInternal.h"
#include "platform/DrawingStamps.h"
#include "platform/TextLayouts.h"

#include <wx/dcgraph.h>
#include <wx/graphics.h>
#include <wx/window.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace platform {

using detail::DrawingStamps;
using detail::ClipPolygon;
using detail::ClipSegment;
using detail::IsDotted;
using detail::Near;

// The drawing of a CanvasDC: cairo on the buffer's surface, aliased, with
// inversion, pixel reads and flood fills done on the buffer's pixels.
// Positions are taken to device coordinates in double precision, so no int
// coordinate, however far, overflows; what lies beyond the far box is clipped.
class CanvasDCImpl : public wxGCDCImpl {
public:
    CanvasDCImpl(wxDC* owner, CanvasSurface* surface, wxGraphicsContext* gc)
        : wxGCDCImpl(owner, gc), m_surface(surface)
    {
        gc->EnableOffset(true);
        gc->SetAntialiasMode(wxANTIALIAS_NONE);
        m_textPixel = Pixel(m_textForegroundColour);
    }

    // Making the back end's pen, brush or font is not cheap: only a change
    // makes one.
    // A pen or brush used before in this DC takes the back end's one made
    // then (drawing code switches between two pens at every line).
    void SetPen(const wxPen& pen) override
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
    void SetBrush(const wxBrush& brush) override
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
    // (The library's background mode makes the back end's font again.)
    void SetBackgroundMode(int mode) override
    {
        if (mode != m_backgroundMode)
            wxGCDCImpl::SetBackgroundMode(mode);
    }
    // The back end's font (which holds the text colour) is made when the
    // library's own text drawing or measuring needs it: labels of two colours
    // in turn would make one for every label.
    void SetFont(const wxFont& font) override
    {
        if (font.IsOk() && font.IsSameAs(m_font))
            return;
        m_font = font;
        m_textFontStale = true;
    }
    void SetTextForeground(const wxColour& colour) override
    {
        if (!colour.IsOk() || colour == m_textForegroundColour)
            return;
        m_textForegroundColour = colour;
        m_textPixel = Pixel(colour);
        m_textFontStale = true;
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

    // The clip is read again from the back end when it changes.
    void DoSetClippingRegion(wxCoord x, wxCoord y, wxCoord width, wxCoord height) override
    {
        wxGCDCImpl::DoSetClippingRegion(x, y, width, height);
        m_clipKnown = false;
    }
    void DoSetDeviceClippingRegion(const wxRegion& region) override
    {
        wxGCDCImpl::DoSetDeviceClippingRegion(region);
        m_clipKnown = false;
    }
    void DestroyClippingRegion() override
    {
        wxGCDCImpl::DestroyClippingRegion();
        m_clipKnown = false;
    }

    // Device positions of far logical ones saturate, well inside the int
    // range (callers add margins to them).
    wxPoint LogicalToDevice(wxCoord x, wxCoord y) const override
    {
        return wxPoint(Saturate(DevX(x)), Saturate(DevY(y)));
    }
    wxCoord LogicalToDeviceX(wxCoord x) const override { return Saturate(DevX(x)); }
    wxCoord LogicalToDeviceY(wxCoord y) const override { return Saturate(DevY(y)); }

    // How far a drawing reaches past the points it was given: the pen's
    // width, and a little more for caps and joins.
    int PenMargin() const { return 2 + (m_pen.IsOk() ? std::min(m_pen.GetWidth(), 1000) : 0); }

    // The device rectangle drawn on since the bounding box was reset, grown
    // by margin and cut to the buffer; false when nothing was drawn.
    bool DrawnArea(int margin, wxRect& area) const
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
        const double dx = DevX(x), dy = DevY(y);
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
        m_device.assign({{DevX(x1), DevY(y1)}, {DevX(x2), DevY(y2)}});
        if (m_logicalFunction != wxINVERT && PenDraws() && AllNear(m_device) &&
            StampedPoints('d', m_device, [&](wxDC& scratch, const wxPoint* relative) {
                scratch.DrawLine(relative[0], relative[1]);
            }))
            return;
        DrawDeviceLine(m_device[0].x, m_device[0].y, m_device[1].x, m_device[1].y);
    }

    void DoDrawLines(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset) override
    {
        const std::vector<wxRealPoint>& device = ToDevice(n, points, xoffset, yoffset);
        if (m_logicalFunction != wxINVERT && AllNear(device)) {
            if (n >= 2 && PenDraws() && StampedPoints('l', device, [&](wxDC& scratch, const wxPoint* relative) {
                    scratch.DrawLines(n, relative);
                }))
                return;
            wxGCDCImpl::DoDrawLines(n, points, xoffset, yoffset);
            Drawn();
            return;
        }
        for (size_t i = 0; i + 1 < device.size(); ++i)
            DrawDeviceLine(device[i].x, device[i].y, device[i + 1].x, device[i + 1].y);
    }

    void DoDrawPolygon(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset,
                       wxPolygonFillMode fillStyle) override
    {
        if (m_logicalFunction == wxINVERT)
            return;
        const std::vector<wxRealPoint>& device = ToDevice(n, points, xoffset, yoffset);
        if (AllNear(device)) {
            if (n >= 2 && StampedPoints(fillStyle == wxODDEVEN_RULE ? 'p' : 'w', device,
                                        [&](wxDC& scratch, const wxPoint* relative) {
                                            scratch.DrawPolygon(n, relative, 0, 0, fillStyle);
                                        }))
                return;
            wxGCDCImpl::DoDrawPolygon(n, points, xoffset, yoffset, fillStyle);
            Drawn();
            return;
        }
        DrawDevicePolygon(device, fillStyle);
    }

    void DoDrawRectangle(wxCoord x, wxCoord y, wxCoord width, wxCoord height) override
    {
        const double left = DevX(x), top = DevY(y);
        const double right = DevX(double(x) + width), bottom = DevY(double(y) + height);
        if (m_logicalFunction == wxINVERT) {
            // The outline only, each pixel once.
            const double r = DevX(double(x) + width - 1), b = DevY(double(y) + height - 1);
            DrawDeviceLine(left, top, r, top);
            DrawDeviceLine(r, top, r, b);
            DrawDeviceLine(r, b, left, b);
            DrawDeviceLine(left, b, left, top);
            return;
        }
        if (Near(left, top) && Near(right, bottom)) {
            if (StampedBox('r', left, top, width, height, 0.0, [&](wxDC& scratch, const wxPoint& at) {
                    scratch.DrawRectangle(at.x, at.y, width, height);
                }))
                return;
            wxGCDCImpl::DoDrawRectangle(x, y, width, height);
            Drawn();
            return;
        }
        DrawDevicePolygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}}, wxODDEVEN_RULE);
    }

    // A far rounded rectangle is drawn with plain corners (they lie off the
    // buffer unless the rectangle is millions of pixels large).
    void DoDrawRoundedRectangle(wxCoord x, wxCoord y, wxCoord width, wxCoord height, double radius) override
    {
        if (m_logicalFunction != wxINVERT && NearBox(x, y, width, height)) {
            if (StampedBox('o', DevX(x), DevY(y), width, height, radius, [&](wxDC& scratch, const wxPoint& at) {
                    scratch.DrawRoundedRectangle(at.x, at.y, width, height, radius);
                }))
                return;
            wxGCDCImpl::DoDrawRoundedRectangle(x, y, width, height, radius);
            Drawn();
            return;
        }
        DoDrawRectangle(x, y, width, height);
    }

    void DoDrawEllipse(wxCoord x, wxCoord y, wxCoord width, wxCoord height) override
    {
        if (m_logicalFunction != wxINVERT && NearBox(x, y, width, height) &&
            StampedBox('e', DevX(x), DevY(y), width, height, 0.0, [&](wxDC& scratch, const wxPoint& at) {
                scratch.DrawEllipse(at.x, at.y, width, height);
            }))
            return;
        if (m_logicalFunction != wxINVERT && NearBox(x, y, width, height))
            wxGCDCImpl::DoDrawEllipse(x, y, width, height);
        Drawn();
    }

    // Text is measured and laid out once for each font and text.
    void DoGetTextExtent(const wxString& text, wxCoord* width, wxCoord* height, wxCoord* descent,
                         wxCoord* externalLeading, const wxFont* theFont) const override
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
            wxGCDCImpl::DoGetTextExtent(text, &measured.width, &measured.height, &measured.descent,
                                        &measured.leading, theFont);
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

    // Asked for every label: kept for the last font.
    wxCoord GetCharHeight() const override
    {
        if (!m_font.IsOk() || !m_font.IsSameAs(m_charHeightFont)) {
            ApplyTextFont();
            m_charHeight = wxGCDCImpl::GetCharHeight();
            m_charHeightFont = m_font;
        }
        return m_charHeight;
    }

    // Text and pictures anchored far away lie off the buffer.
    void DoDrawText(const wxString& text, wxCoord x, wxCoord y) override
    {
        IfNear(x, y, [&] {
            // What the library does for one line on a transparent background,
            // with the line's layout kept.
            if (text.empty() || text.find('\n') != wxString::npos || !m_font.IsOk() ||
                m_backgroundMode != wxBRUSHSTYLE_TRANSPARENT || !m_logicalFunctionSupported) {
                ApplyTextFont();
                wxGCDCImpl::DoDrawText(text, x, y);
                return;
            }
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
    void DoDrawRotatedText(const wxString& text, wxCoord x, wxCoord y, double angle) override
    {
        ApplyTextFont();
        wxGCDCImpl::DoDrawRotatedText(text, x, y, angle);
    }
    wxCoord GetCharWidth() const override
    {
        ApplyTextFont();
        return wxGCDCImpl::GetCharWidth();
    }
    bool DoGetPartialTextExtents(const wxString& text, wxArrayInt& widths) const override
    {
        ApplyTextFont();
        return wxGCDCImpl::DoGetPartialTextExtents(text, widths);
    }
    void DoDrawBitmap(const wxBitmap& bitmap, wxCoord x, wxCoord y, bool useMask) override
    {
        IfNear(x, y, [&] { wxGCDCImpl::DoDrawBitmap(bitmap, x, y, useMask); });
    }
    void DoDrawIcon(const wxIcon& icon, wxCoord x, wxCoord y) override
    {
        IfNear(x, y, [&] { wxGCDCImpl::DoDrawIcon(icon, x, y); });
    }

private:
    void ApplyTextFont() const
    {
        if (!m_textFontStale)
            return;
        m_graphicContext->SetFont(m_font, m_textForegroundColour);
        m_textFontStale = false;
    }

    template <typename Tool, typename Native>
    using MadeTools = std::vector<std::pair<Tool, Native>>;
    // The back end's tool made for `tool`, from the last few made.
    template <typename Tool, typename Native, typename Make>
    static Native Made(MadeTools<Tool, Native>& made, const Tool& tool, const Make& make)
    {
        for (const auto& entry : made)
            if (entry.first == tool)
                return entry.second;
        if (made.size() >= 4)
            made.erase(made.begin());
        made.emplace_back(tool, make());
        return made.back().second;
    }

    // Drawing through stamps (see DrawingStamps.h): only plain aliased
    // drawing in opaque colours, copied, unscaled.
    template <typename T>
    static void Put(std::string& key, const T& value)
    {
        key.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    static unsigned int Pixel(const wxColour& colour)
    {
        return (colour.Red() << 16) | (colour.Green() << 8) | colour.Blue();
    }
    // What the pen and brush give the stamps, worked out again when either
    // is another one (the two are held, so that their data stay the same).
    struct Tools {
        bool known = false;
        wxPen pen;
        wxBrush brush;
        bool penDraws = false, brushFills = false;
        // Solid and opaque, as far as they draw.
        bool plain = false;
        int penWidth = 0;
        unsigned int penPixel = 0, brushPixel = 0;
        // The pen's part of a key.
        std::string penKey;
    };
    const Tools& CurrentTools() const
    {
        if (m_tools.known && m_tools.pen.GetRefData() == m_pen.GetRefData() &&
            m_tools.brush.GetRefData() == m_brush.GetRefData())
            return m_tools;
        Tools& tools = m_tools;
        tools.known = true;
        tools.pen = m_pen;
        tools.brush = m_brush;
        tools.penDraws = m_pen.IsOk() && m_pen.GetStyle() != wxPENSTYLE_TRANSPARENT;
        tools.brushFills = m_brush.IsOk() && m_brush.GetStyle() != wxBRUSHSTYLE_TRANSPARENT;
        tools.plain = (!tools.penDraws || (m_pen.GetStyle() == wxPENSTYLE_SOLID &&
                                           m_pen.GetColour().Alpha() == wxALPHA_OPAQUE)) &&
                      (!tools.brushFills || (m_brush.GetStyle() == wxBRUSHSTYLE_SOLID &&
                                             m_brush.GetColour().Alpha() == wxALPHA_OPAQUE));
        tools.penWidth = tools.penDraws ? m_pen.GetWidth() : 0;
        tools.penPixel = tools.penDraws ? Pixel(m_pen.GetColour()) : 0;
        tools.brushPixel = tools.brushFills ? Pixel(m_brush.GetColour()) : 0;
        tools.penKey.clear();
        if (tools.penDraws) {
            Put(tools.penKey, tools.penPixel);
            Put(tools.penKey, tools.penWidth);
            Put(tools.penKey, static_cast<int>(m_pen.GetCap()));
            Put(tools.penKey, static_cast<int>(m_pen.GetJoin()));
        } else {
            Put(tools.penKey, -1);
        }
        return tools;
    }
    bool PenDraws() const { return CurrentTools().penDraws; }
    bool Stampable() const
    {
        return m_logicalFunction == wxCOPY && m_logicalFunctionSupported && m_scaleX == 1.0 && m_scaleY == 1.0 &&
               m_signX == 1 && m_signY == 1 && CurrentTools().plain && m_matrixExtTransform.IsIdentity();
    }
    // The key of a shape's call: its kind, then the pen and the brush it
    // uses (sizes and points follow); its colours go to m_colours.
    void ShapeKey(char kind, bool fills)
    {
        const Tools& tools = CurrentTools();
        m_key.assign(1, kind);
        m_key += tools.penKey;
        m_colours.clear();
        if (tools.penDraws)
            m_colours.push_back(tools.penPixel);
        if (fills && tools.brushFills) {
            Put(m_key, tools.brushPixel);
            m_colours.push_back(tools.brushPixel);
        } else {
            Put(m_key, -1);
        }
    }
    // The bounding box (kept in device units) grown by a device rectangle.
    void CalcDeviceBoundingBox(const wxRect& rect)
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
    // Room around a box for the pen's width, caps and joins.
    wxRect Reach(const wxRect& box) const
    {
        const int margin = 3 + std::min(CurrentTools().penWidth, 1000);
        return wxRect(box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin);
    }
    // The clip in device pixels, inside the buffer; null when it is not a
    // few rectangles.
    const std::vector<wxRect>* ClipRects()
    {
        if (m_clipKnown)
            return m_clipUsable ? &m_clipRects : nullptr;
        m_clipKnown = true;
        m_clipUsable = false;
        m_clipRects.clear();
        const wxRect buffer(wxPoint(0, 0), m_surface->GetSize());
        if (!m_clipping) {
            m_clipRects.push_back(buffer);
            m_clipUsable = true;
            return &m_clipRects;
        }
        auto* cr = static_cast<cairo_t*>(m_graphicContext->GetNativeContext());
        cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
        if (list->status == CAIRO_STATUS_SUCCESS && list->num_rectangles <= 8) {
            m_clipUsable = true;
            for (int i = 0; i < list->num_rectangles; ++i) {
                const cairo_rectangle_t& r = list->rectangles[i];
                double x1 = r.x, y1 = r.y, x2 = r.x + r.width, y2 = r.y + r.height;
                cairo_user_to_device(cr, &x1, &y1);
                cairo_user_to_device(cr, &x2, &y2);
                if (x1 != std::floor(x1) || y1 != std::floor(y1) || x2 != std::floor(x2) || y2 != std::floor(y2))
                    m_clipUsable = false;
                const wxRect device(wxPoint(int(x1), int(y1)), wxPoint(int(x2) - 1, int(y2) - 1));
                m_clipRects.push_back(device.Intersect(buffer));
            }
        }
        cairo_rectangle_list_destroy(list);
        return m_clipUsable ? &m_clipRects : nullptr;
    }
    // Stamps the call of m_key, in the colours m_colours, with its anchor at
    // the device position (ax, ay); false when the caller draws it. `shape`
    // draws the call on the scratch DC (which has this DC's pen, brush, font
    // and text colours) with its anchor at a given point.
    template <typename Reach, typename Shape>
    bool Stamped(size_t id, double ax, double ay, const Reach& reach, const wxFont& font,
                 const Shape& shape)
    {
        if (!Stampable() || !Near(ax, ay) || ax != std::floor(ax) || ay != std::floor(ay))
            return false;
        const std::vector<wxRect>* clip = ClipRects();
        if (!clip)
            return false;
        wxRect drawn;
        const bool stamped =
            DrawingStamps::Shared().Stamp(id, *m_surface, wxPoint(int(ax), int(ay)), *clip, !m_clipping, drawn, [&] {
                DrawingStamps::Call call;
                call.colours = m_colours;
                call.reach = reach();
                call.font = font;
                call.draw = [this, &shape](wxDC& scratch, const wxPoint& at) {
                    scratch.SetPen(m_pen);
                    scratch.SetBrush(m_brush);
                    scratch.SetFont(m_font);
                    scratch.SetTextForeground(m_textForegroundColour);
                    scratch.SetBackgroundMode(m_backgroundMode);
                    shape(scratch, at);
                };
                return call;
            });
        if (!stamped)
            return false;
        m_surface->Changed();
        CalcDeviceBoundingBox(drawn);
        Drawn();
        return true;
    }
    // A rectangle, rounded rectangle or ellipse whose box has its corner at
    // device (left, top).
    template <typename Shape>
    bool StampedBox(char kind, double left, double top, wxCoord width, wxCoord height, double radius,
                    const Shape& shape)
    {
        if (!Stampable())
            return false;
        ShapeKey(kind, true);
        Put(m_key, width);
        Put(m_key, height);
        Put(m_key, radius);
        const wxRect box(wxPoint(std::min(0, width), std::min(0, height)),
                         wxPoint(std::max(0, width), std::max(0, height)));
        return Stamped(DrawingStamps::Shared().Find(m_key), left, top, [&] { return Reach(box); }, wxNullFont,
                       shape);
    }
    // Lines or a polygon through device points, anchored at the first.
    template <typename Shape>
    bool StampedPoints(char kind, const std::vector<wxRealPoint>& device, const Shape& shape)
    {
        if (!Stampable())
            return false;
        ShapeKey(kind, kind != 'l');
        std::vector<wxPoint>& relative = m_relative;
        relative.clear();
        wxPoint low(0, 0), high(0, 0);
        for (const wxRealPoint& p : device) {
            const wxPoint r(int(p.x - device[0].x), int(p.y - device[0].y));
            if (r.x != p.x - device[0].x || r.y != p.y - device[0].y)
                return false;
            relative.push_back(r);
            Put(m_key, r);
            low = wxPoint(std::min(low.x, r.x), std::min(low.y, r.y));
            high = wxPoint(std::max(high.x, r.x), std::max(high.y, r.y));
        }
        return Stamped(DrawingStamps::Shared().Find(m_key), device[0].x, device[0].y,
                       [&] { return Reach(wxRect(low, high)); }, wxNullFont,
                       [&](wxDC& scratch, const wxPoint& at) {
                           std::vector<wxPoint> placed;
                           for (const wxPoint& r : relative)
                               placed.push_back(r + at);
                           shape(scratch, placed.data());
                       });
    }
    // A line of text in the DC's font and text colour, its top left at the
    // logical position.
    bool StampedText(const wxString& text, wxCoord x, wxCoord y)
    {
        if (!Stampable())
            return false;
        const unsigned int colour = m_textPixel;
        m_colours.assign(1, colour);
        const size_t id = detail::TextLayouts::Shared().Stamp(m_font, text, colour, [&]() -> auto& {
            m_key.clear();
            Put(m_key, 't');
            Put(m_key, m_font.GetRefData());
            Put(m_key, colour);
            const wxStringCharType* chars = text.wx_str();
            m_key.append(reinterpret_cast<const char*>(chars), text.length() * sizeof(wxStringCharType));
            return m_key;
        });
        return Stamped(id, DevX(x), DevY(y), [&] {
            wxCoord width = 0, height = 0;
            DoGetTextExtent(text, &width, &height, nullptr, nullptr, nullptr);
            const int margin = std::max(4, height);
            return wxRect(-margin, -margin, width + 2 * margin, height + 2 * margin);
        }, m_font, [&](wxDC& scratch, const wxPoint& at) { scratch.DrawText(text, at.x, at.y); });
    }

    // Whether a point is exactly one pixel in the pen's colour: a plain
    // opaque pen of width 1, copied, unclipped, unscaled.
    bool OnePixelPoints() const
    {
        return m_logicalFunction == wxCOPY && !m_clipping && m_pen.IsOk() &&
               m_pen.GetStyle() == wxPENSTYLE_SOLID && m_pen.GetWidth() <= 1 &&
               m_pen.GetColour().Alpha() == wxALPHA_OPAQUE && m_scaleX == 1.0 && m_scaleY == 1.0;
    }

    double DevX(double x) const
    {
        return (x - m_logicalOriginX) * m_signX * m_scaleX + m_deviceOriginX + m_deviceLocalOriginX;
    }
    double DevY(double y) const
    {
        return (y - m_logicalOriginY) * m_signY * m_scaleY + m_deviceOriginY + m_deviceLocalOriginY;
    }
    static wxCoord Saturate(double v)
    {
        const double limit = 1 << 30;
        v = std::clamp(v, -limit, limit);
        const wxCoord whole = static_cast<wxCoord>(v);
        return whole == v ? whole : static_cast<wxCoord>(std::lround(v));
    }

    template <typename Draw>
    void IfNear(wxCoord x, wxCoord y, Draw draw)
    {
        if (Near(DevX(x), DevY(y)))
            draw();
        Drawn();
    }

    // Logical position of a device position inside the far box.
    wxPoint ToLogical(const wxRealPoint& device) const
    {
        return wxPoint(DeviceToLogicalX(std::lround(device.x)), DeviceToLogicalY(std::lround(device.y)));
    }

    // The points in device positions (in m_device).
    const std::vector<wxRealPoint>& ToDevice(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset)
    {
        m_device.clear();
        for (int i = 0; i < n; ++i)
            m_device.emplace_back(DevX(double(points[i].x) + xoffset), DevY(double(points[i].y) + yoffset));
        return m_device;
    }

    static bool AllNear(const std::vector<wxRealPoint>& device)
    {
        return std::all_of(device.begin(), device.end(), [](const wxRealPoint& p) { return Near(p.x, p.y); });
    }

    bool NearBox(wxCoord x, wxCoord y, wxCoord width, wxCoord height) const
    {
        return Near(DevX(x), DevY(y)) && Near(DevX(double(x) + width), DevY(double(y) + height));
    }

    // A line in device coordinates: inverted on the pixels, or drawn.
    void DrawDeviceLine(double ax, double ay, double bx, double by)
    {
        const bool whole = Near(ax, ay) && Near(bx, by);
        if (!whole && !ClipSegment(ax, ay, bx, by))
            return;
        if (m_logicalFunction == wxINVERT) {
            m_surface->InvertLine(std::lround(ax), std::lround(ay), std::lround(bx), std::lround(by),
                                  IsDotted(m_pen));
        } else {
            const wxPoint a = ToLogical({ax, ay}), b = ToLogical({bx, by});
            wxGCDCImpl::DoDrawLine(a.x, a.y, b.x, b.y);
        }
        Drawn();
    }

    void DrawDevicePolygon(const std::vector<wxRealPoint>& device, wxPolygonFillMode fillStyle)
    {
        std::vector<wxPoint> logical;
        for (const wxRealPoint& p : ClipPolygon(device))
            logical.push_back(ToLogical(p));
        if (logical.size() >= 3)
            wxGCDCImpl::DoDrawPolygon((int)logical.size(), logical.data(), 0, 0, fillStyle);
        Drawn();
    }

    // Each drawing call marks what it covered as changed, so that what is
    // shown again is what changed. A loop that keeps drawing without
    // returning to the event loop still shows its progress: now and then a
    // drawing call presents.
    void Drawn()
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

    CanvasSurface* m_surface;
    MadeTools<wxPen, wxGraphicsPen> m_pens;
    MadeTools<wxBrush, wxGraphicsBrush> m_brushes;
    mutable bool m_textFontStale = false;
    mutable Tools m_tools;
    unsigned int m_textPixel = 0;
    mutable wxFont m_charHeightFont;
    mutable wxCoord m_charHeight = 0;
    // The call being stamped: its key, colours and points.
    std::string m_key;
    std::vector<unsigned int> m_colours;
    std::vector<wxPoint> m_relative;
    std::vector<wxRealPoint> m_device;
    bool m_clipKnown = false, m_clipUsable = false;
    std::vector<wxRect> m_clipRects;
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
    DrawingStamps::Shared().Rewind();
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
