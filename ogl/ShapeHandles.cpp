// Shapes: selection, the selection handles and resizing by a handle.
#include "ogl/Shape.h"

#include "ogl/Outline.h"
#include "ogl/ShapeCanvas.h"
#include "platform/CanvasSurface.h"

#include <algorithm>
#include <cmath>
#include <iterator>

// The flag is set first. Selecting rebuilds the eight handles and draws them when a dc is given.
// Deselecting erases the handles through the chain, then frees them.
void wxShape::Select(bool select, wxDC* dc)
{
    m_selected = select;
    if (select) {
        MakeControlPoints();
        if (dc)
            m_eventHandler->OnDrawControlPoints(*dc);
    } else {
        if (dc)
            m_eventHandler->OnEraseControlPoints(*dc);
        DeleteControlPoints(dc);
    }
}

namespace {

// x and y are offsets from the shape's position, because the extent is relative to it; type tells
// SizeFromHandle which sides the handle moves.
struct HandlePlace {
    double x, y;
    int type;
};

// The eight handles stand just outside the outline: corners and side middles.
void HandlePlaces(wxShape* shape, HandlePlace (&at)[8])
{
    double l, t, r, b;
    shape->GetExtent(&l, &t, &r, &b);
    // With CONTROL_POINT_SIZE 6 the gap is 4. An extent from (-50, -25) to (50, 25) therefore puts
    // handles at x = -54, 0 and 54, and at y = -29, 0 and 29.
    const double gap = CONTROL_POINT_SIZE / 2.0 + 1;
    l -= gap;
    t -= gap;
    r += gap;
    b += gap;
    double cx = (l + r) / 2, cy = (t + b) / 2;
    // The order runs clockwise from the top left. ResetControlPoints depends on this order,
    // because it matches handles to places by index.
    const HandlePlace places[8] = {
        {l, t, CONTROL_POINT_DIAGONAL}, {cx, t, CONTROL_POINT_VERTICAL},
        {r, t, CONTROL_POINT_DIAGONAL}, {r, cy, CONTROL_POINT_HORIZONTAL},
        {r, b, CONTROL_POINT_DIAGONAL}, {cx, b, CONTROL_POINT_VERTICAL},
        {l, b, CONTROL_POINT_DIAGONAL}, {l, cy, CONTROL_POINT_HORIZONTAL},
    };
    std::copy(std::begin(places), std::end(places), at);
}

} // namespace

void wxShape::MakeControlPoints()
{
    // Old handles are freed first, so selecting twice does not pile up handles.
    DeleteControlPoints();
    HandlePlace at[8];
    HandlePlaces(this, at);
    for (const auto& p : at)
        m_controlPoints.Append(new wxControlPoint(this, CONTROL_POINT_SIZE, p.x, p.y, p.type));
}

// Every handle is freed and the list is emptied. Nothing is erased here; Select erases before
// calling this.
void wxShape::DeleteControlPoints(wxDC*)
{
    for (wxList::compatibility_iterator node = m_controlPoints.GetFirst(); node; node = node->GetNext())
        delete static_cast<wxControlPoint*>(node->GetData());
    m_controlPoints.Clear();
}

// The same handle objects follow the shape: one may be in the middle of a
// drag while the shape moves or changes size.
void wxShape::ResetControlPoints()
{
    // An unselected shape has no handles, so there is nothing to move.
    if (m_controlPoints.IsEmpty())
        return;
    HandlePlace at[8];
    HandlePlaces(this, at);
    int i = 0;
    // Only the offsets are updated, by index. Each handle keeps its type, its size and any drag
    // state stored in it.
    for (wxList::compatibility_iterator node = m_controlPoints.GetFirst(); node && i < 8; node = node->GetNext(), ++i) {
        auto* handle = static_cast<wxControlPoint*>(node->GetData());
        handle->m_xoffset = at[i].x;
        handle->m_yoffset = at[i].y;
    }
}
void wxShape::OnDrawControlPoints(wxDC& dc)
{
    for (wxList::compatibility_iterator node = m_controlPoints.GetFirst(); node; node = node->GetNext())
        static_cast<wxControlPoint*>(node->GetData())->Draw(dc);
}

// Erasing redraws each handle with the background pen and brush over its own square.
void wxShape::OnEraseControlPoints(wxDC& dc)
{
    for (wxList::compatibility_iterator node = m_controlPoints.GetFirst(); node; node = node->GetNext())
        static_cast<wxControlPoint*>(node->GetData())->Draw(dc, true);
}

namespace {

// The size and centre that a handle dragged to (x, y) gives.
void SizeFromHandle(wxShape* shape, wxControlPoint* pt, double x, double y, double* newX,
                    double* newY, double* newW, double* newH)
{
    // These are the size and absolute centre recorded when the drag began, so each call works from
    // the start and not from the last step.
    double w = pt->m_startW, h = pt->m_startH;
    double cx = pt->m_startX, cy = pt->m_startY;
    // Adding the grab offset turns the pointer position into the position of the edge that was
    // grabbed.
    x += pt->m_grabX;
    y += pt->m_grabY;
    bool horizontal = pt->GetType() == CONTROL_POINT_HORIZONTAL || pt->GetType() == CONTROL_POINT_DIAGONAL;
    bool vertical = pt->GetType() == CONTROL_POINT_VERTICAL || pt->GetType() == CONTROL_POINT_DIAGONAL;
    double left = cx - w / 2, right = cx + w / 2, top = cy - h / 2, bottom = cy + h / 2;
    // The side is chosen by comparing the handle's position with the centre at the start. A middle
    // handle equals the centre on one axis and so counts as right or bottom, but that axis is not
    // resized.
    bool onLeft = pt->GetX() < cx;
    bool onTop = pt->GetY() < cy;
    // With centre resize the size is twice the distance from the centre. For example, centre x 100
    // and edge x 130 give a width of 60.
    if (shape->GetCentreResize()) {
        if (horizontal && !shape->GetFixedWidth())
            w = 2 * std::fabs(x - cx);
        if (vertical && !shape->GetFixedHeight())
            h = 2 * std::fabs(y - cy);
    } else {
        if (horizontal && !shape->GetFixedWidth()) {
            // The moving edge is clamped at the opposite one, so dragging a left edge past the
            // right edge gives width 0, which is later raised to 1.
            if (onLeft)
                left = std::min(x, right);
            else
                right = std::max(x, left);
        }
        if (vertical && !shape->GetFixedHeight()) {
            if (onTop)
                top = std::min(y, bottom);
            else
                bottom = std::max(y, top);
        }
        w = right - left;
        h = bottom - top;
    }
    // The ratio comes from the start size. Horizontal and diagonal handles drive the height from
    // the width; vertical handles drive the width from the height. For example, a start of 100x50
    // with the width dragged to 160 gives a height of 80.
    if (shape->GetMaintainAspectRatio() && pt->m_startW > 0 && pt->m_startH > 0) {
        double ratio = pt->m_startH / pt->m_startW;
        if (horizontal)
            h = w * ratio;
        else
            w = h / ratio;
        // The edges are re-anchored on the sides opposite the handle, so the fixed corner or side
        // stays in place after the aspect correction.
        if (!shape->GetCentreResize()) {
            if (onLeft)
                left = right - w;
            else
                right = left + w;
            if (onTop)
                top = bottom - h;
            else
                bottom = top + h;
        }
    }
    // Centre resize keeps the start centre. Otherwise the new centre is the midpoint of the moved
    // edges. Both sizes are at least 1.
    if (shape->GetCentreResize()) {
        *newX = cx;
        *newY = cy;
    } else {
        *newX = (left + right) / 2;
        *newY = (top + bottom) / 2;
    }
    *newW = std::max(w, 1.0);
    *newH = std::max(h, 1.0);
}

} // namespace

void wxShape::OnSizingBeginDragLeft(wxControlPoint* pt, double x, double y, int, int)
{
    if (!m_canvas)
        return;
    double l, t, r, b;
    GetExtent(&l, &t, &r, &b);
    pt->m_startW = r - l;
    pt->m_startH = b - t;
    // The extent is relative to the shape's position, so adding m_xpos gives the absolute centre
    // even when the extent is not centred on the position.
    pt->m_startX = m_xpos + (l + r) / 2;
    pt->m_startY = m_ypos + (t + b) / 2;
    // The grab offset runs from the pointer to the edge on the handle's side. For example, with
    // the right edge at 150 and a press at 153 the offset is -3, so the first outline has an
    // unchanged width.
    pt->m_grabX = (pt->GetX() < pt->m_startX ? m_xpos + l : m_xpos + r) - x;
    pt->m_grabY = (pt->GetY() < pt->m_startY ? m_ypos + t : m_ypos + b) - y;
    platform::CanvasDC dc(m_canvas);
    m_canvas->PrepareDC(dc);
    double nx, ny, nw, nh;
    SizeFromHandle(this, pt, x, y, &nx, &ny, &nw, &nh);
    // The first outline is drawn inverted, and the next call at the same point erases it.
    ogl::InvertBox(dc, nx, ny, nw, nh);
    if (!m_canvas->HasCapture())
        m_canvas->CaptureMouse();
}

void wxShape::OnSizingDragLeft(wxControlPoint* pt, bool, double x, double y, int, int)
{
    if (!m_canvas)
        return;
    platform::CanvasDC dc(m_canvas);
    m_canvas->PrepareDC(dc);
    double nx, ny, nw, nh;
    SizeFromHandle(this, pt, x, y, &nx, &ny, &nw, &nh);
    // Each call inverts the box for this pointer position, so calls at the same position undo each
    // other.
    ogl::InvertBox(dc, nx, ny, nw, nh);
}

void wxShape::OnSizingEndDragLeft(wxControlPoint* pt, double x, double y, int, int)
{
    if (!m_canvas)
        return;
    if (m_canvas->HasCapture())
        m_canvas->ReleaseMouse();
    // The result comes from the final pointer position through the same arithmetic as the
    // outlines, so the shape ends where the last outline was.
    double nx, ny, nw, nh;
    SizeFromHandle(this, pt, x, y, &nx, &ny, &nw, &nh);
    platform::CanvasDC dc(m_canvas);
    m_canvas->PrepareDC(dc);
    Erase(dc);
    SetSize(nw, nh);
    // Place the new outline where the handles showed it (the extent may lie
    // off the position).
    double l, t, r, b;
    GetExtent(&l, &t, &r, &b);
    Move(dc, nx - (l + r) / 2, ny - (t + b) / 2);
    // OnEndSize goes through the handler chain after the size and position are final. Redraw then
    // repaints what the erase cleared.
    m_eventHandler->OnEndSize(nw, nh);
    m_canvas->Redraw(dc);
}

wxControlPoint::wxControlPoint(wxShape* object, double size, double xOffset, double yOffset, int type)
    : m_xoffset(xOffset), m_yoffset(yOffset), m_shape(object), m_size(size), m_type(type)
{
}

double wxControlPoint::GetX() const
{
    // The handle is stored as an offset, so its absolute position follows the shape with no update
    // when the shape moves.
    return m_shape->GetX() + m_xoffset;
}

double wxControlPoint::GetY() const
{
    return m_shape->GetY() + m_yoffset;
}

bool wxControlPoint::HitTest(double x, double y) const
{
    // The hit square is a little larger than the drawn handle. For size 6 it reaches 4 units from
    // the centre on each axis.
    double half = m_size / 2 + 1;
    return std::fabs(x - GetX()) <= half && std::fabs(y - GetY()) <= half;
}

void wxControlPoint::Draw(wxDC& dc, bool erase) const
{
    if (erase) {
        dc.SetPen(ogl::BackgroundPen());
        dc.SetBrush(ogl::BackgroundBrush());
    } else {
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxBLACK_BRUSH);
    }
    // The square is centred on the handle and rounded to whole device units.
    dc.DrawRectangle(ogl::Round(GetX() - m_size / 2), ogl::Round(GetY() - m_size / 2),
                     ogl::Round(m_size), ogl::Round(m_size));
}
