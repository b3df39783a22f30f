/*
 * Provides the default handler in a shape's handler chain. Each callback is forwarded to the
 * previous handler when there is one, and does nothing when there is none. OnMovePre is the only
 * callback that returns a value: it returns the previous handler's answer, or true at the end of
 * the chain, so a move goes ahead unless some handler refuses it. OnDelete lets handlers placed in
 * front of a shape delete themselves, while the shape, which is itself a handler, is left alone.
 */
#include "ogl/ShapeEvtHandler.h"
#include "ogl/Shape.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxShapeEvtHandler, wxObject);

// Neither pointer is owned: the default destructor leaves the previous handler and the shape
// untouched.
wxShapeEvtHandler::wxShapeEvtHandler(wxShapeEvtHandler* prev, wxShape* shape)
    : m_previousHandler(prev), m_handlerShape(shape)
{
}

wxShapeEvtHandler::~wxShapeEvtHandler() = default;

void wxShapeEvtHandler::OnDelete()
{
    // Addresses are compared as handlers, since a shape is itself a handler. Deleting the shape
    // here would destroy it during its own teardown, so only separate handlers free themselves.
    // After this call such a handler must not be used again.
    if (this != static_cast<wxShapeEvtHandler*>(GetShape()))
        delete this;
}

// Every callback passes on to the previous handler.
#define PASS_ON(call)                 \
    if (m_previousHandler)            \
        m_previousHandler->call;

// The drawing callbacks forward their arguments unchanged. A handler that has no previous handler
// ends the call silently.
void wxShapeEvtHandler::OnDraw(wxDC& dc) { PASS_ON(OnDraw(dc)) }
void wxShapeEvtHandler::OnDrawContents(wxDC& dc) { PASS_ON(OnDrawContents(dc)) }
void wxShapeEvtHandler::OnDrawBranches(wxDC& dc, bool erase) { PASS_ON(OnDrawBranches(dc, erase)) }
void wxShapeEvtHandler::OnMoveLinks(wxDC& dc) { PASS_ON(OnMoveLinks(dc)) }
void wxShapeEvtHandler::OnErase(wxDC& dc) { PASS_ON(OnErase(dc)) }
// The mouse callbacks pass on the keys and attachment exactly as received, so a handler further
// down sees the same event.
void wxShapeEvtHandler::OnLeftClick(double x, double y, int keys, int attachment)
{
    PASS_ON(OnLeftClick(x, y, keys, attachment))
}
void wxShapeEvtHandler::OnLeftDoubleClick(double x, double y, int keys, int attachment)
{
    PASS_ON(OnLeftDoubleClick(x, y, keys, attachment))
}
void wxShapeEvtHandler::OnRightClick(double x, double y, int keys, int attachment)
{
    PASS_ON(OnRightClick(x, y, keys, attachment))
}
// With no previous handler the answer is true, so a move is refused only if some handler in the
// chain returns false.
bool wxShapeEvtHandler::OnMovePre(wxDC& dc, double x, double y, double oldX, double oldY, bool display)
{
    if (m_previousHandler)
        return m_previousHandler->OnMovePre(dc, x, y, oldX, oldY, display);
    return true;
}
void wxShapeEvtHandler::OnMovePost(wxDC& dc, double x, double y, double oldX, double oldY, bool display)
{
    PASS_ON(OnMovePost(dc, x, y, oldX, oldY, display))
}
// The draw flag is forwarded as given, even though the shape's default OnDragLeft does not read
// it.
void wxShapeEvtHandler::OnDragLeft(bool draw, double x, double y, int keys, int attachment)
{
    PASS_ON(OnDragLeft(draw, x, y, keys, attachment))
}
void wxShapeEvtHandler::OnBeginDragLeft(double x, double y, int keys, int attachment)
{
    PASS_ON(OnBeginDragLeft(x, y, keys, attachment))
}
void wxShapeEvtHandler::OnEndDragLeft(double x, double y, int keys, int attachment)
{
    PASS_ON(OnEndDragLeft(x, y, keys, attachment))
}
void wxShapeEvtHandler::OnDragRight(bool draw, double x, double y, int keys, int attachment)
{
    PASS_ON(OnDragRight(draw, x, y, keys, attachment))
}
void wxShapeEvtHandler::OnBeginDragRight(double x, double y, int keys, int attachment)
{
    PASS_ON(OnBeginDragRight(x, y, keys, attachment))
}
void wxShapeEvtHandler::OnEndDragRight(double x, double y, int keys, int attachment)
{
    PASS_ON(OnEndDragRight(x, y, keys, attachment))
}
void wxShapeEvtHandler::OnDrawOutline(wxDC& dc, double x, double y, double w, double h)
{
    PASS_ON(OnDrawOutline(dc, x, y, w, h))
}
void wxShapeEvtHandler::OnDrawControlPoints(wxDC& dc) { PASS_ON(OnDrawControlPoints(dc)) }
void wxShapeEvtHandler::OnEraseControlPoints(wxDC& dc) { PASS_ON(OnEraseControlPoints(dc)) }
void wxShapeEvtHandler::OnMoveLink(wxDC& dc, bool moveControlPoints)
{
    PASS_ON(OnMoveLink(dc, moveControlPoints))
}
// The sizing callbacks pass the same handle pointer down the chain, so the shape at the end can
// read the drag state stored in that handle.
void wxShapeEvtHandler::OnSizingDragLeft(wxControlPoint* pt, bool draw, double x, double y, int keys, int attachment)
{
    PASS_ON(OnSizingDragLeft(pt, draw, x, y, keys, attachment))
}
void wxShapeEvtHandler::OnSizingBeginDragLeft(wxControlPoint* pt, double x, double y, int keys, int attachment)
{
    PASS_ON(OnSizingBeginDragLeft(pt, x, y, keys, attachment))
}
void wxShapeEvtHandler::OnSizingEndDragLeft(wxControlPoint* pt, double x, double y, int keys, int attachment)
{
    PASS_ON(OnSizingEndDragLeft(pt, x, y, keys, attachment))
}
// The final size reaches the chain only after the resize has been applied (see
// OnSizingEndDragLeft).
void wxShapeEvtHandler::OnEndSize(double w, double h) { PASS_ON(OnEndSize(w, h)) }
