/*
 * A scrolled window that shows a diagram, paints it through a back-buffer surface and turns raw
 * mouse events into click, drag and sizing callbacks on handles, shapes or the canvas itself.
 * OnMouseEvent runs a small state machine over m_dragState, m_draggedShape, m_draggedHandle,
 * m_checkTolerance and the first and old drag points. A press uses FindControlPoint or FindShape
 * to pick a target and records a start state. The first drag beyond the tolerance fires the begin
 * callback, each later drag erases at the old point and draws at the new one, and the release
 * erases once more and fires the end callback. Capture loss and RemoveShape reset that state, and
 * the destructor detaches the diagram and its shapes from the window before releasing the surface.
 */
#include "ogl/ShapeCanvas.h"

#include "ogl/Diagram.h"
#include "ogl/LineShape.h"
#include "platform/CanvasSurface.h"
#include "platform/ClassicScrollBars.h"

#include <cstdlib>

wxIMPLEMENT_DYNAMIC_CLASS(wxShapeCanvas, wxScrolledWindow);

wxBEGIN_EVENT_TABLE(wxShapeCanvas, wxScrolledWindow)
    EVT_PAINT(wxShapeCanvas::OnPaint)
    EVT_MOUSE_EVENTS(wxShapeCanvas::OnMouseEvent)
    EVT_MOUSE_CAPTURE_LOST(wxShapeCanvas::OnCaptureLost)
wxEND_EVENT_TABLE()

wxShapeCanvas::wxShapeCanvas(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                             long style, const wxString& name)
{
    if (!parent)
        return; // made by its class information: not a window yet
    Create(parent, id, pos, size, style, name);
    // The scroll bar setup runs after Create, once the window exists.
    platform::UseClassicScrollBars(this);
    SetBackgroundColour(*wxWHITE);
    // The paint handler shows the whole back buffer: no erasing first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
}

wxShapeCanvas::~wxShapeCanvas()
{
    // The diagram's shapes outlive the window: they forget it.
    if (m_shapeDiagram) {
        for (wxList::compatibility_iterator node = m_shapeDiagram->GetShapeList()->GetFirst(); node;
             node = node->GetNext())
            static_cast<wxShape*>(node->GetData())->SetCanvas(nullptr);
        m_shapeDiagram->SetCanvas(nullptr);
    }
    // The back-buffer surface for this window is released only after nothing in the diagram points
    // here.
    platform::CanvasSurface::Release(this);
}

// Shifts the back buffer's pixels instead of scrolling the window, presents them, then asks for a
// repaint of only the uncovered strip. Example: dx = 10 exposes the 10-pixel column at the left;
// dx = -10 exposes the column starting at width - 10.
void wxShapeCanvas::ScrollWindow(int dx, int dy, const wxRect*)
{
    platform::CanvasSurface& surface = platform::CanvasSurface::Of(this);
    // Fitting first keeps the buffer the size of the client area before its pixels move.
    surface.FitToWindow();
    surface.Scroll(dx, dy);
    surface.Present();
    wxSize size = GetClientSize();
    if (dx > 0)
        RefreshRect(wxRect(0, 0, dx, size.y), false);
    else if (dx < 0)
        RefreshRect(wxRect(size.x + dx, 0, -dx, size.y), false);
    if (dy > 0)
        RefreshRect(wxRect(0, 0, size.x, dy), false);
    else if (dy < 0)
        RefreshRect(wxRect(0, size.y + dy, size.x, -dy), false);
}

void wxShapeCanvas::ClearBackground()
{
    platform::CanvasSurface& surface = platform::CanvasSurface::Of(this);
    surface.FitToWindow();
    surface.Clear(GetBackgroundColour());
    surface.Present();
    // The repaint skips erasing, since OnPaint clears and redraws everything.
    Refresh(false);
}

// The canvas handlers do nothing here. They are hooks for clicks and drags that land on no shape,
// or on a shape that cannot be dragged.
void wxShapeCanvas::OnLeftClick(double, double, int) {}
void wxShapeCanvas::OnRightClick(double, double, int) {}
void wxShapeCanvas::OnDragLeft(bool, double, double, int) {}
void wxShapeCanvas::OnBeginDragLeft(double, double, int) {}
void wxShapeCanvas::OnEndDragLeft(double, double, int) {}
void wxShapeCanvas::OnDragRight(bool, double, double, int) {}
void wxShapeCanvas::OnBeginDragRight(double, double, int) {}
void wxShapeCanvas::OnEndDragRight(double, double, int) {}

void wxShapeCanvas::OnPaint(wxPaintEvent&)
{
    platform::CanvasPaintDC dc(this);
    // PrepareDC applies the scroll offset, so the diagram draws in logical coordinates.
    PrepareDC(dc);
    dc.SetBackground(wxBrush(GetBackgroundColour(), wxBRUSHSTYLE_SOLID));
    dc.Clear();
    if (m_shapeDiagram)
        m_shapeDiagram->Redraw(dc);
}

void wxShapeCanvas::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The drag is dropped without erase or end callbacks, so no handler learns that it stopped.
    m_dragState = NoDragging;
    m_draggedShape = nullptr;
    m_draggedHandle = nullptr;
    m_checkTolerance = true;
}

wxRealPoint wxShapeCanvas::ClientToLogical(const wxPoint& client)
{
    // Only the scroll offset is applied; there is no scaling.
    wxPoint logical = CalcUnscrolledPosition(client);
    return wxRealPoint(logical.x, logical.y);
}

void wxShapeCanvas::OnMouseEvent(wxMouseEvent& event)
{
    wxRealPoint pos = ClientToLogical(event.GetPosition());
    double x = pos.x, y = pos.y;
    int keys = 0;
    if (event.ShiftDown())
        keys |= KEY_SHIFT;
    if (event.ControlDown())
        keys |= KEY_CTRL;
    bool dragging = event.Dragging();

    // A pointer that stays near where the button went down is not a drag yet.
    if (dragging && m_checkTolerance) {
        const int tolerance = DEFAULT_MOUSE_TOLERANCE;
        // The difference is truncated to int before the comparison, so a move of up to tolerance +
        // 0.99 on each axis is still ignored.
        if (std::abs((int)(x - m_firstDragX)) <= tolerance && std::abs((int)(y - m_firstDragY)) <= tolerance)
            return;
        // Once exceeded, the tolerance is not checked again until a press or release sets the flag
        // back.
        m_checkTolerance = false;
    }

    if (dragging && m_draggedHandle && m_dragState == StartDraggingLeft) {
        m_dragState = ContinueDraggingLeft;
        // The old point is not set yet; it is written at the end of this call, so the next drag's
        // erase uses this position.
        m_draggedHandle->GetShape()->GetEventHandler()->OnSizingBeginDragLeft(m_draggedHandle, x, y, keys, 0);
    } else if (dragging && m_draggedHandle && m_dragState == ContinueDraggingLeft) {
        wxShapeEvtHandler* handler = m_draggedHandle->GetShape()->GetEventHandler();
        // Each move erases the outline at the previous point (draw false), then draws it at the
        // new one.
        handler->OnSizingDragLeft(m_draggedHandle, false, m_oldDragX, m_oldDragY, keys, 0);
        handler->OnSizingDragLeft(m_draggedHandle, true, x, y, keys, 0);
    } else if (event.LeftUp() && m_draggedHandle && m_dragState == ContinueDraggingLeft) {
        // The handle is kept locally because the state is cleared before the callbacks run. A
        // callback therefore finds the canvas idle.
        wxControlPoint* handle = m_draggedHandle;
        m_dragState = NoDragging;
        m_checkTolerance = true;
        m_draggedHandle = nullptr;
        wxShapeEvtHandler* handler = handle->GetShape()->GetEventHandler();
        handler->OnSizingDragLeft(handle, false, m_oldDragX, m_oldDragY, keys, 0);
        handler->OnSizingEndDragLeft(handle, x, y, keys, 0);
    } else if (dragging && m_draggedShape && m_dragState == StartDraggingLeft) {
        m_dragState = ContinueDraggingLeft;
        // A shape that cannot be dragged turns the gesture into a canvas drag. Later events then
        // take the branches for no dragged shape.
        if (m_draggedShape->Draggable()) {
            m_draggedShape->GetEventHandler()->OnBeginDragLeft(x, y, keys, m_draggedAttachment);
        } else {
            m_draggedShape = nullptr;
            OnBeginDragLeft(x, y, keys);
        }
    } else if (dragging && m_draggedShape && m_dragState == ContinueDraggingLeft) {
        m_draggedShape->GetEventHandler()->OnDragLeft(false, m_oldDragX, m_oldDragY, keys, m_draggedAttachment);
        m_draggedShape->GetEventHandler()->OnDragLeft(true, x, y, keys, m_draggedAttachment);
    } else if (event.LeftUp() && m_draggedShape && m_dragState == ContinueDraggingLeft) {
        wxShape* shape = m_draggedShape;
        m_dragState = NoDragging;
        m_checkTolerance = true;
        m_draggedShape = nullptr;
        shape->GetEventHandler()->OnDragLeft(false, m_oldDragX, m_oldDragY, keys, m_draggedAttachment);
        shape->GetEventHandler()->OnEndDragLeft(x, y, keys, m_draggedAttachment);
    } else if (dragging && m_draggedShape && m_dragState == StartDraggingRight) {
        m_dragState = ContinueDraggingRight;
        m_draggedShape->GetEventHandler()->OnBeginDragRight(x, y, keys, m_draggedAttachment);
    } else if (dragging && m_draggedShape && m_dragState == ContinueDraggingRight) {
        m_draggedShape->GetEventHandler()->OnDragRight(false, m_oldDragX, m_oldDragY, keys, m_draggedAttachment);
        m_draggedShape->GetEventHandler()->OnDragRight(true, x, y, keys, m_draggedAttachment);
    } else if (event.RightUp() && m_draggedShape && m_dragState == ContinueDraggingRight) {
        wxShape* shape = m_draggedShape;
        m_dragState = NoDragging;
        m_checkTolerance = true;
        m_draggedShape = nullptr;
        shape->GetEventHandler()->OnDragRight(false, m_oldDragX, m_oldDragY, keys, m_draggedAttachment);
        shape->GetEventHandler()->OnEndDragRight(x, y, keys, m_draggedAttachment);
    } else if (dragging && !m_draggedShape && !m_draggedHandle && m_dragState == StartDraggingLeft) {
        m_dragState = ContinueDraggingLeft;
        OnBeginDragLeft(x, y, keys);
    } else if (dragging && !m_draggedShape && !m_draggedHandle && m_dragState == ContinueDraggingLeft) {
        OnDragLeft(false, m_oldDragX, m_oldDragY, keys);
        OnDragLeft(true, x, y, keys);
    } else if (event.LeftUp() && !m_draggedShape && !m_draggedHandle && m_dragState == ContinueDraggingLeft) {
        m_dragState = NoDragging;
        m_checkTolerance = true;
        OnDragLeft(false, m_oldDragX, m_oldDragY, keys);
        OnEndDragLeft(x, y, keys);
    } else if (dragging && !m_draggedShape && m_dragState == StartDraggingRight) {
        m_dragState = ContinueDraggingRight;
        OnBeginDragRight(x, y, keys);
    } else if (dragging && !m_draggedShape && m_dragState == ContinueDraggingRight) {
        OnDragRight(false, m_oldDragX, m_oldDragY, keys);
        OnDragRight(true, x, y, keys);
    } else if (event.RightUp() && !m_draggedShape && m_dragState == ContinueDraggingRight) {
        m_dragState = NoDragging;
        m_checkTolerance = true;
        OnDragRight(false, m_oldDragX, m_oldDragY, keys);
        OnEndDragRight(x, y, keys);
    } else if (event.IsButton() && m_draggedHandle && !event.LeftDown()) {
        // A handle pressed and released without a drag: nothing happens.
        m_draggedHandle = nullptr;
        m_dragState = NoDragging;
        m_checkTolerance = true;
    } else if (event.IsButton()) {
        // Not dragging: a button went down or up.
        m_checkTolerance = true;
        // Handles only answer a left press. Other buttons and releases go to the shapes under the
        // pointer.
        wxControlPoint* handle = event.LeftDown() ? FindControlPoint(x, y) : nullptr;
        int attachment = 0;
        // When a handle is hit, no shape search runs.
        wxShape* nearest = handle ? nullptr : FindShape(x, y, &attachment);
        if (handle) {
            m_draggedHandle = handle;
            m_draggedShape = nullptr;
            m_dragState = StartDraggingLeft;
            m_firstDragX = x;
            m_firstDragY = y;
        } else if (nearest) {
            if (event.LeftDown()) {
                m_draggedShape = nearest;
                m_draggedAttachment = attachment;
                m_dragState = StartDraggingLeft;
                m_firstDragX = x;
                m_firstDragY = y;
            } else if (event.LeftUp()) {
                // A click only when the same shape was under the press.
                if (nearest == m_draggedShape)
                    nearest->GetEventHandler()->OnLeftClick(x, y, keys, attachment);
                // The release ends the press either way, so the handle pointer is cleared too.
                m_draggedShape = nullptr;
                m_draggedHandle = nullptr;
                m_dragState = NoDragging;
            } else if (event.LeftDClick()) {
                // A double click acts on whatever shape is under the pointer, with no earlier
                // press needed.
                nearest->GetEventHandler()->OnLeftDoubleClick(x, y, keys, attachment);
                m_draggedShape = nullptr;
                m_dragState = NoDragging;
            } else if (event.RightDown()) {
                m_draggedShape = nearest;
                m_draggedAttachment = attachment;
                m_dragState = StartDraggingRight;
                m_firstDragX = x;
                m_firstDragY = y;
            } else if (event.RightUp()) {
                if (nearest == m_draggedShape)
                    nearest->GetEventHandler()->OnRightClick(x, y, keys, attachment);
                m_draggedShape = nullptr;
                m_dragState = NoDragging;
            }
        } else {
            // No handle or shape is under the pointer: the canvas itself gets the event.
            m_draggedHandle = nullptr;
            if (event.LeftDown()) {
                m_draggedShape = nullptr;
                m_dragState = StartDraggingLeft;
                m_firstDragX = x;
                m_firstDragY = y;
            } else if (event.LeftUp()) {
                // A release over empty canvas clicks the canvas even when the press was on a shape
                // that never moved past the tolerance.
                OnLeftClick(x, y, keys);
                m_draggedShape = nullptr;
                m_dragState = NoDragging;
            } else if (event.RightDown()) {
                m_draggedShape = nullptr;
                m_dragState = StartDraggingRight;
                m_firstDragX = x;
                m_firstDragY = y;
            } else if (event.RightUp()) {
                OnRightClick(x, y, keys);
                m_draggedShape = nullptr;
                m_dragState = NoDragging;
            }
        }
    }
    // Drags ignored under the tolerance return early, so the old point is always the last drag
    // actually handled.
    if (dragging) {
        m_oldDragX = x;
        m_oldDragY = y;
    }
}

wxControlPoint* wxShapeCanvas::FindControlPoint(double x, double y)
{
    if (!m_shapeDiagram)
        return nullptr;
    // Handles are drawn over the shapes: the last shape's first.
    wxList* shapes = m_shapeDiagram->GetShapeList();
    // Walks back to front over shown, selected shapes only. Within a shape, the first handle hit
    // in list order wins.
    for (wxList::compatibility_iterator node = shapes->GetLast(); node; node = node->GetPrevious()) {
        auto* shape = static_cast<wxShape*>(node->GetData());
        if (!shape->IsShown() || !shape->Selected())
            continue;
        wxList& handles = shape->GetControlPoints();
        for (wxList::compatibility_iterator h = handles.GetFirst(); h; h = h->GetNext()) {
            auto* handle = static_cast<wxControlPoint*>(h->GetData());
            if (handle->HitTest(x, y))
                return handle;
        }
    }
    return nullptr;
}

wxShape* wxShapeCanvas::FindShape(double x, double y, int* attachment, wxClassInfo* info, wxShape* notImage,
                                  wxControlPoint** handle)
{
    *attachment = 0;
    if (handle)
        *handle = nullptr;
    if (!m_shapeDiagram)
        return nullptr;
    // A handle wins before the class and notImage filters run, so its shape is returned even when
    // the filters would reject it.
    if (wxControlPoint* found = FindControlPoint(x, y)) {
        if (handle)
            *handle = found;
        return found->GetShape();
    }
    // A shape passes when shown, of the class info (if one is given), and not a shape for which
    // notImage->HasDescendant is true.
    auto eligible = [&](wxShape* shape) {
        return shape->IsShown() && (!info || shape->IsKindOf(info)) &&
               (!notImage || !notImage->HasDescendant(shape));
    };
    wxList* shapes = m_shapeDiagram->GetShapeList();
    // Lines first, the nearest one winning.
    double nearest = 100000.0;
    wxShape* nearestShape = nullptr;
    for (wxList::compatibility_iterator node = shapes->GetLast(); node; node = node->GetPrevious()) {
        auto* shape = static_cast<wxShape*>(node->GetData());
        double distance;
        int temp;
        if (shape->IsKindOf(wxCLASSINFO(wxLineShape)) && eligible(shape) &&
            shape->HitTest(x, y, &temp, &distance) && distance < nearest) {
            nearest = distance;
            nearestShape = shape;
            *attachment = temp;
        }
    }
    // Any hit line beats every other shape, even one drawn above it.
    if (nearestShape)
        return nearestShape;
    // Then the other shapes, the last drawn (topmost) first.
    for (wxList::compatibility_iterator node = shapes->GetLast(); node; node = node->GetPrevious()) {
        auto* shape = static_cast<wxShape*>(node->GetData());
        double distance;
        int temp;
        if (!shape->IsKindOf(wxCLASSINFO(wxLineShape)) && eligible(shape) && shape->HitTest(x, y, &temp, &distance)) {
            *attachment = temp;
            return shape;
        }
    }
    return nullptr;
}

wxShape* wxShapeCanvas::FindFirstSensitiveShape(double x, double y, int* newAttachment, int op)
{
    int attachment = 0;
    wxShape* shape = FindShape(x, y, &attachment);
    // Climbs from the hit shape through its parents to the first one whose filter has a bit of op.
    // Only the hit shape keeps its attachment; a parent gets 0. On no hit, or no sensitive
    // ancestor, *newAttachment is left unchanged and null is returned.
    for (wxShape* s = shape; s; s = s->GetParent()) {
        if (s->GetSensitivityFilter() & op) {
            *newAttachment = s == shape ? attachment : 0;
            return s;
        }
    }
    return nullptr;
}

void wxShapeCanvas::AddShape(wxShape* object, wxShape* addAfter)
{
    if (m_shapeDiagram)
        m_shapeDiagram->AddShape(object, addAfter);
}

void wxShapeCanvas::RemoveShape(wxShape* object)
{
    if (m_shapeDiagram)
        m_shapeDiagram->RemoveShape(object);
    // A shape destroyed while a button is down on it or on its handle: the
    // press is forgotten.
    if (m_draggedShape == object || (m_draggedHandle && m_draggedHandle->GetShape() == object)) {
        m_draggedShape = nullptr;
        m_draggedHandle = nullptr;
        m_dragState = NoDragging;
        m_checkTolerance = true;
        // With no press left to track, the mouse capture is given up.
        if (HasCapture())
            ReleaseMouse();
    }
}

void wxShapeCanvas::Redraw(wxDC& dc)
{
    // Unlike OnPaint, this draws onto the given DC without clearing it first.
    if (m_shapeDiagram)
        m_shapeDiagram->Redraw(dc);
}
