// Shapes: dragging with the left button (an inverted outline) and the
// right-button callbacks.
#include "ogl/Shape.h"

#include "ogl/Outline.h"
#include "ogl/ShapeCanvas.h"
#include "platform/CanvasSurface.h"

void wxShape::OnBeginDragLeft(double x, double y, int keys, int)
{
    // A shape that cannot be dragged, or whose filter lacks OP_DRAG_LEFT, hands the drag to its
    // parent's handler chain with attachment 0. With no parent, the drag is dropped.
    if (!m_draggable || !(m_sensitivity & OP_DRAG_LEFT)) {
        if (m_parent)
            m_parent->GetEventHandler()->OnBeginDragLeft(x, y, keys, 0);
        return;
    }
    if (!m_canvas)
        return;
    // The offset from the pointer to the shape's centre keeps the grab point under the pointer for
    // the outline and for the final move. Pressing at (105, 60) on a shape at (100, 50) gives an
    // offset of (-5, -10).
    m_dragOffsetX = m_xpos - x;
    m_dragOffsetY = m_ypos - y;
    platform::CanvasDC dc(m_canvas);
    m_canvas->PrepareDC(dc);
    double xx = x + m_dragOffsetX, yy = y + m_dragOffsetY;
    double w, h;
    GetBoundingBoxMax(&w, &h);
    // The outline is drawn through the handler chain, so a handler may draw its own outline. The
    // default inverts the shape's outline form.
    m_eventHandler->OnDrawOutline(dc, xx, yy, w, h);
    // Capturing the mouse keeps drag events arriving when the pointer leaves the window.
    // OnEndDragLeft releases it.
    if (!m_canvas->HasCapture())
        m_canvas->CaptureMouse();
}

// The draw flag is not read. Each call inverts the outline at the given point, so a second call at
// the same point removes it.
void wxShape::OnDragLeft(bool, double x, double y, int keys, int)
{
    if (!m_draggable || !(m_sensitivity & OP_DRAG_LEFT)) {
        if (m_parent)
            m_parent->GetEventHandler()->OnDragLeft(true, x, y, keys, 0);
        return;
    }
    if (!m_canvas)
        return;
    // Drawn by inversion: the erase call and the draw call are the same.
    platform::CanvasDC dc(m_canvas);
    m_canvas->PrepareDC(dc);
    double xx = x + m_dragOffsetX, yy = y + m_dragOffsetY;
    double w, h;
    GetBoundingBoxMax(&w, &h);
    m_eventHandler->OnDrawOutline(dc, xx, yy, w, h);
}

void wxShape::OnEndDragLeft(double x, double y, int keys, int)
{
    // Capture is released before the sensitivity check, so a drag that is handed to the parent
    // still does not leave the mouse captured.
    if (m_canvas && m_canvas->HasCapture())
        m_canvas->ReleaseMouse();
    if (!m_draggable || !(m_sensitivity & OP_DRAG_LEFT)) {
        if (m_parent)
            m_parent->GetEventHandler()->OnEndDragLeft(x, y, keys, 0);
        return;
    }
    if (!m_canvas)
        return;
    platform::CanvasDC dc(m_canvas);
    m_canvas->PrepareDC(dc);
    double xx = x + m_dragOffsetX, yy = y + m_dragOffsetY;
    // The old image is erased, the shape is moved to the pointer plus the stored offset, and then
    // the canvas Redraw paints over the erased area.
    Erase(dc);
    Move(dc, xx, yy);
    m_canvas->Redraw(dc);
}

void wxShape::OnDragRight(bool draw, double x, double y, int keys, int)
{
    // A shape whose filter includes OP_DRAG_RIGHT does nothing by default. Without that flag, the
    // event goes to the parent with attachment 0.
    if (!(m_sensitivity & OP_DRAG_RIGHT) && m_parent)
        m_parent->GetEventHandler()->OnDragRight(draw, x, y, keys, 0);
}

void wxShape::OnBeginDragRight(double x, double y, int keys, int)
{
    if (!(m_sensitivity & OP_DRAG_RIGHT) && m_parent)
        m_parent->GetEventHandler()->OnBeginDragRight(x, y, keys, 0);
}

void wxShape::OnEndDragRight(double x, double y, int keys, int)
{
    if (!(m_sensitivity & OP_DRAG_RIGHT) && m_parent)
        m_parent->GetEventHandler()->OnEndDragRight(x, y, keys, 0);
}

// This is the default outline hook. Shapes give their own outline by overriding DrawOutlineShape,
// as the ellipse and polygon do.
void wxShape::OnDrawOutline(wxDC& dc, double x, double y, double w, double h)
{
    DrawOutlineShape(dc, x, y, w, h);
}

void wxShape::DrawOutlineShape(wxDC& dc, double x, double y, double w, double h)
{
    ogl::InvertBox(dc, x, y, w, h);
}
