// The canvas DC's stamps (DrawingStamps.h): plain aliased drawing calls in
// opaque colours, copied, unscaled, are set again from the pixels they made
// the first time. A call's key is its kind, the pen and brush it draws with
// and its sizes, points or text; the anchor is its first point or the top
// left of its box.
#include "platform/CanvasDCImpl.h"
#include "platform/DrawingStamps.h"
#include "platform/TextLayouts.h"

#include <algorithm>
#include <cmath>

namespace platform {

using detail::DrawingStamps;

namespace {

template <typename T>
void Put(std::string& key, const T& value)
{
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

const CanvasDCImpl::Tools& CanvasDCImpl::CurrentTools() const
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
    tools.plain =
        (!tools.penDraws || (m_pen.GetStyle() == wxPENSTYLE_SOLID && m_pen.GetColour().Alpha() == wxALPHA_OPAQUE)) &&
        (!tools.brushFills ||
         (m_brush.GetStyle() == wxBRUSHSTYLE_SOLID && m_brush.GetColour().Alpha() == wxALPHA_OPAQUE));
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

bool CanvasDCImpl::Stampable() const
{
    return m_logicalFunction == wxCOPY && m_logicalFunctionSupported && m_scaleX == 1.0 && m_scaleY == 1.0 &&
           m_signX == 1 && m_signY == 1 && CurrentTools().plain && m_matrixExtTransform.IsIdentity();
}

// The key of a shape's call: its kind, then the pen and the brush it uses
// (sizes and points follow); its colours go to m_colours.
void CanvasDCImpl::ShapeKey(char kind, bool fills)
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

// The clip in device pixels, inside the buffer; null when it is not a few
// rectangles.
const std::vector<wxRect>* CanvasDCImpl::ClipRects()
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

void CanvasDCImpl::NewCall(char kind)
{
    m_call.kind = kind;
    m_call.size = wxSize();
    m_call.radius = 0;
    m_call.points.clear();
    m_call.text = nullptr;
}

// A rectangle, rounded rectangle or ellipse whose box has its corner at
// device (left, top).
bool CanvasDCImpl::StampedBox(char kind, double left, double top, wxCoord width, wxCoord height, double radius)
{
    if (!Stampable())
        return false;
    ShapeKey(kind, true);
    Put(m_key, width);
    Put(m_key, height);
    Put(m_key, radius);
    NewCall(kind);
    m_call.size = wxSize(width, height);
    m_call.radius = radius;
    return Stamped(DrawingStamps::Shared().Find(m_key), left, top);
}

// Lines or a polygon through device points, anchored at the first.
bool CanvasDCImpl::StampedPoints(char kind, const std::vector<wxRealPoint>& device)
{
    if (!Stampable())
        return false;
    ShapeKey(kind, kind != 'l');
    NewCall(kind);
    for (const wxRealPoint& p : device) {
        const wxPoint r(int(p.x - device[0].x), int(p.y - device[0].y));
        if (r.x != p.x - device[0].x || r.y != p.y - device[0].y)
            return false;
        m_call.points.push_back(r);
        Put(m_key, r);
    }
    return Stamped(DrawingStamps::Shared().Find(m_key), device[0].x, device[0].y);
}

// A line of text in the DC's font and text colour, its top left at the
// logical position. Its stamp is kept with the text's layout.
bool CanvasDCImpl::StampedText(const wxString& text, wxCoord x, wxCoord y)
{
    if (!Stampable())
        return false;
    const unsigned int colour = m_textPixel;
    m_colours.assign(1, colour);
    NewCall('t');
    m_call.text = &text;
    const size_t id = detail::TextLayouts::Shared().Stamp(m_font, text, colour, [&]() -> const std::string& {
        m_key.assign(1, 't');
        Put(m_key, m_font.GetRefData());
        Put(m_key, colour);
        m_key.append(reinterpret_cast<const char*>(text.wx_str()), text.length() * sizeof(wxStringCharType));
        return m_key;
    });
    return Stamped(id, DevX(x), DevY(y));
}

// Stamps m_call (keyed as `id`, in the colours m_colours) with its anchor at
// the device position (ax, ay); false when the caller draws it.
bool CanvasDCImpl::Stamped(size_t id, double ax, double ay)
{
    if (!Stampable() || !detail::Near(ax, ay) || ax != std::floor(ax) || ay != std::floor(ay))
        return false;
    const std::vector<wxRect>* clip = ClipRects();
    if (!clip)
        return false;
    wxRect drawn;
    const bool stamped =
        DrawingStamps::Shared().Stamp(id, *m_surface, wxPoint(int(ax), int(ay)), *clip, !m_clipping, drawn, [&] {
            DrawingStamps::Call call;
            call.colours = m_colours;
            call.reach = CallReach();
            call.font = m_call.kind == 't' ? m_font : wxNullFont;
            call.draw = [this](wxDC& scratch, const wxPoint& at) { DrawCall(scratch, at); };
            return call;
        });
    if (!stamped)
        return false;
    m_surface->Changed();
    CalcDeviceBoundingBox(drawn);
    Drawn();
    return true;
}

// Where m_call's pixels can lie, from its anchor: its box or its text's,
// with room for the pen's width, caps and joins.
wxRect CanvasDCImpl::CallReach() const
{
    if (m_call.kind == 't') {
        wxCoord width = 0, height = 0;
        DoGetTextExtent(*m_call.text, &width, &height, nullptr, nullptr, nullptr);
        const int margin = std::max(4, height);
        return wxRect(-margin, -margin, width + 2 * margin, height + 2 * margin);
    }
    // A box's corners, or the points.
    wxPoint low(std::min(0, m_call.size.x), std::min(0, m_call.size.y));
    wxPoint high(std::max(0, m_call.size.x), std::max(0, m_call.size.y));
    for (const wxPoint& p : m_call.points) {
        low = wxPoint(std::min(low.x, p.x), std::min(low.y, p.y));
        high = wxPoint(std::max(high.x, p.x), std::max(high.y, p.y));
    }
    const wxRect box(low, high);
    const int margin = 3 + std::min(CurrentTools().penWidth, 1000);
    return wxRect(box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin);
}

// Draws m_call on the scratch DC with this DC's pen, brush, font and text
// colours, its anchor at `at`.
void CanvasDCImpl::DrawCall(wxDC& scratch, const wxPoint& at) const
{
    scratch.SetPen(m_pen);
    scratch.SetBrush(m_brush);
    scratch.SetFont(m_font);
    scratch.SetTextForeground(m_textForegroundColour);
    scratch.SetBackgroundMode(m_backgroundMode);
    std::vector<wxPoint> placed;
    for (const wxPoint& p : m_call.points)
        placed.push_back(p + at);
    const int n = static_cast<int>(placed.size());
    switch (m_call.kind) {
    case 'd':
        scratch.DrawLine(placed[0], placed[1]);
        break;
    case 'l':
        scratch.DrawLines(n, placed.data());
        break;
    case 'p':
    case 'w':
        scratch.DrawPolygon(n, placed.data(), 0, 0, m_call.kind == 'p' ? wxODDEVEN_RULE : wxWINDING_RULE);
        break;
    case 'r':
        scratch.DrawRectangle(at.x, at.y, m_call.size.x, m_call.size.y);
        break;
    case 'o':
        scratch.DrawRoundedRectangle(at.x, at.y, m_call.size.x, m_call.size.y, m_call.radius);
        break;
    case 'e':
        scratch.DrawEllipse(at.x, at.y, m_call.size.x, m_call.size.y);
        break;
    case 't':
        scratch.DrawText(*m_call.text, at.x, at.y);
        break;
    }
}

} // namespace platform
