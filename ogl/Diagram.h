#pragma once
// The diagram: the ordered list of its shapes and the canvas it shows on.
#include "ogl/Shape.h"

class wxDiagram : public wxObject {
    wxDECLARE_DYNAMIC_CLASS(wxDiagram);
public:
    wxDiagram();
    // Deletes the shape list, not the shapes that may still be in it.
    ~wxDiagram() override;

    void SetCanvas(wxShapeCanvas* canvas) { m_diagramCanvas = canvas; }
    wxShapeCanvas* GetCanvas() const { return m_diagramCanvas; }

    // The shapes in order (wxShape*). Selection handles are never in it.
    wxList* GetShapeList() const { return m_shapeList; }
    int GetCount() const { return (int)m_shapeList->GetCount(); }

    // Appends the shape (after addAfter when given); nothing if it is already
    // in the list. Sets the shape's canvas to the diagram's.
    virtual void AddShape(wxShape* object, wxShape* addAfter = nullptr);
    // Takes the shape out of the list without destroying it.
    virtual void RemoveShape(wxShape* object);
    virtual void RemoveAllShapes();
    // Removes and destroys every top-level shape.
    virtual void DeleteAllShapes();
    // The first shape in list order with this id, or null.
    wxShape* FindShape(long id) const;

    // Draws every top-level shape on dc.
    virtual void Redraw(wxDC& dc);
    // Clears dc.
    virtual void Clear(wxDC& dc);

protected:
    wxShapeCanvas* m_diagramCanvas = nullptr;
    wxList* m_shapeList;
};
