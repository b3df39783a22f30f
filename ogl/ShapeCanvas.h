#pragma once
// The shape canvas: a scrolled window that shows a diagram and turns mouse
// events into shape and canvas callbacks. Its client device contexts are
// platform::CanvasDC (a back buffer, see platform/CanvasSurface.h).
#include "ogl/Shape.h"
#include <wx/scrolwin.h>

class wxDiagram;

class wxShapeCanvas : public wxScrolledWindow {
    wxDECLARE_DYNAMIC_CLASS(wxShapeCanvas);
public:
    wxShapeCanvas(wxWindow* parent = nullptr, wxWindowID id = wxID_ANY,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = wxBORDER | wxRETAINED,
                  const wxString& name = wxT("shapeCanvas"));
    ~wxShapeCanvas() override;

    void SetDiagram(wxDiagram* diagram) { m_shapeDiagram = diagram; }
    wxDiagram* GetDiagram() const { return m_shapeDiagram; }

    // Callbacks for the empty canvas (do nothing by default).
    virtual void OnLeftClick(double x, double y, int keys = 0);
    virtual void OnRightClick(double x, double y, int keys = 0);
    virtual void OnDragLeft(bool draw, double x, double y, int keys = 0);
    virtual void OnBeginDragLeft(double x, double y, int keys = 0);
    virtual void OnEndDragLeft(double x, double y, int keys = 0);
    virtual void OnDragRight(bool draw, double x, double y, int keys = 0);
    virtual void OnBeginDragRight(double x, double y, int keys = 0);
    virtual void OnEndDragRight(double x, double y, int keys = 0);

    // The library's mouse handling: selection handles, shapes, dragging,
    // resizing and the canvas callbacks above.
    void OnMouseEvent(wxMouseEvent& event);
    // The library's paint handling: clears and redraws the diagram.
    void OnPaint(wxPaintEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    // The nearest shape under (x, y) (logical), selection handles first, then
    // lines, then other shapes, searched from the end of the list; null if
    // none. info: only shapes of that class; notImage: skip it and its
    // descendants. A handle found is returned as its shape with
    // *attachment = 0 and *handle set (when handle is given).
    virtual wxShape* FindShape(double x, double y, int* attachment, wxClassInfo* info = nullptr,
                               wxShape* notImage = nullptr, wxControlPoint** handle = nullptr);
    // As FindShape, then up through the parents to the first shape whose
    // sensitivity filter has op.
    wxShape* FindFirstSensitiveShape(double x, double y, int* newAttachment, int op);
    // The selection handle at (x, y), or null.
    wxControlPoint* FindControlPoint(double x, double y);

    virtual void AddShape(wxShape* object, wxShape* addAfter = nullptr);
    virtual void RemoveShape(wxShape* object);
    virtual void Redraw(wxDC& dc);

    // Erases the back buffer with the background colour at once and has the
    // whole canvas repainted, so that what the diagram no longer holds is
    // gone from the screen.
    void ClearBackground() override;

    // Scrolling moves the back buffer's pixels with the window's and has the
    // uncovered strips repainted.
    void ScrollWindow(int dx, int dy, const wxRect* rect = nullptr) override;

    // Logical coordinates of a client pixel.
    wxRealPoint ClientToLogical(const wxPoint& client);

protected:
    enum DragState { NoDragging, StartDraggingLeft, ContinueDraggingLeft, StartDraggingRight, ContinueDraggingRight };
    wxDiagram* m_shapeDiagram = nullptr;
    DragState m_dragState = NoDragging;
    double m_oldDragX = 0, m_oldDragY = 0;
    double m_firstDragX = 0, m_firstDragY = 0;
    bool m_checkTolerance = true;
    wxShape* m_draggedShape = nullptr;
    wxControlPoint* m_draggedHandle = nullptr;
    int m_draggedAttachment = 0;

    wxDECLARE_EVENT_TABLE();
};
