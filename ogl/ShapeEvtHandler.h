#pragma once
// The shape-library stand-in: event-handler chains, shapes, text regions,
// selection handles and attachment points, with the names and behaviour of
// the wxWidgets Object Graphics Library that the program relies on.
#include <wx/dc.h>
#include <wx/object.h>

class wxShape;
class wxShapeCanvas;
class wxLineShape;
class wxControlPoint;

// Key flags passed to the mouse callbacks.
#define KEY_SHIFT 1
#define KEY_CTRL 2

// Operation flags of a shape's sensitivity filter.
#define OP_CLICK_LEFT 1
#define OP_CLICK_RIGHT 2
#define OP_DRAG_LEFT 4
#define OP_DRAG_RIGHT 8
#define OP_ALL (OP_CLICK_LEFT | OP_CLICK_RIGHT | OP_DRAG_LEFT | OP_DRAG_RIGHT)

// Attachment modes and branch styles.
#define ATTACHMENT_MODE_NONE 0
#define ATTACHMENT_MODE_EDGE 1
#define ATTACHMENT_MODE_BRANCHING 2
#define BRANCHING_ATTACHMENT_NORMAL 1
#define BRANCHING_ATTACHMENT_BLOB 2

// Shadow modes.
#define SHADOW_NONE 0
#define SHADOW_LEFT 1
#define SHADOW_RIGHT 2

// Size of a selection handle in pixels.
#define CONTROL_POINT_SIZE 6

// Pixels the mouse may move after a button press before it counts as a drag.
#define DEFAULT_MOUSE_TOLERANCE 3

// The chain of handlers in front of a shape. A handler that does not
// override a callback passes it to its previous handler; at the end of the
// chain stands the shape itself with the library's default behaviour.
class wxShapeEvtHandler : public wxObject {
    wxDECLARE_DYNAMIC_CLASS(wxShapeEvtHandler);
public:
    wxShapeEvtHandler(wxShapeEvtHandler* prev = nullptr, wxShape* shape = nullptr);
    ~wxShapeEvtHandler() override;

    void SetShape(wxShape* shape) { m_handlerShape = shape; }
    wxShape* GetShape() const { return m_handlerShape; }
    void SetPreviousHandler(wxShapeEvtHandler* handler) { m_previousHandler = handler; }
    wxShapeEvtHandler* GetPreviousHandler() const { return m_previousHandler; }

    // Called when the shape is destroyed: a handler that is not the shape
    // itself deletes itself.
    virtual void OnDelete();
    virtual void OnDraw(wxDC& dc);
    virtual void OnDrawContents(wxDC& dc);
    virtual void OnDrawBranches(wxDC& dc, bool erase = false);
    virtual void OnMoveLinks(wxDC& dc);
    virtual void OnErase(wxDC& dc);
    virtual void OnLeftClick(double x, double y, int keys = 0, int attachment = 0);
    virtual void OnLeftDoubleClick(double x, double y, int keys = 0, int attachment = 0);
    virtual void OnRightClick(double x, double y, int keys = 0, int attachment = 0);
    virtual bool OnMovePre(wxDC& dc, double x, double y, double oldX, double oldY, bool display = true);
    virtual void OnMovePost(wxDC& dc, double x, double y, double oldX, double oldY, bool display = true);
    virtual void OnDragLeft(bool draw, double x, double y, int keys = 0, int attachment = 0);
    virtual void OnBeginDragLeft(double x, double y, int keys = 0, int attachment = 0);
    virtual void OnEndDragLeft(double x, double y, int keys = 0, int attachment = 0);
    virtual void OnDragRight(bool draw, double x, double y, int keys = 0, int attachment = 0);
    virtual void OnBeginDragRight(double x, double y, int keys = 0, int attachment = 0);
    virtual void OnEndDragRight(double x, double y, int keys = 0, int attachment = 0);
    virtual void OnDrawOutline(wxDC& dc, double x, double y, double w, double h);
    virtual void OnDrawControlPoints(wxDC& dc);
    virtual void OnEraseControlPoints(wxDC& dc);
    virtual void OnMoveLink(wxDC& dc, bool moveControlPoints = true);
    // Dragging of a selection handle (pt) of the shape.
    virtual void OnSizingDragLeft(wxControlPoint* pt, bool draw, double x, double y, int keys = 0, int attachment = 0);
    virtual void OnSizingBeginDragLeft(wxControlPoint* pt, double x, double y, int keys = 0, int attachment = 0);
    virtual void OnSizingEndDragLeft(wxControlPoint* pt, double x, double y, int keys = 0, int attachment = 0);
    virtual void OnEndSize(double w, double h);

protected:
    wxShapeEvtHandler* m_previousHandler;
    wxShape* m_handlerShape;
};

