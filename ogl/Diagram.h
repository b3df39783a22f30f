#pragma once
// The diagram: the ordered list of its shapes and the canvas it shows on.
#include <unordered_map>
#include <vector>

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
    // Change it only through the operations below, which keep the diagram's
    // look-ups (membership, ids, positions) in step with it.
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
    // The first top-level shape in list order with this id, or null.
    wxShape* FindTopLevelShape(long id) const;
    bool Contains(wxShape* object) const { return m_nodes.count(object) != 0; }
    // Entry n (from 0) of the shape list, or null.
    wxShape* ShapeAt(int n) const;

    // Draws every top-level shape on dc.
    virtual void Redraw(wxDC& dc);
    // Clears dc.
    virtual void Clear(wxDC& dc);

protected:
    wxShapeCanvas* m_diagramCanvas = nullptr;
    wxList* m_shapeList;

private:
    friend class wxShape;
    // A shape of the list took another id.
    void ShapeIdChanged(wxShape* shape, long oldId);
    void DropId(wxShape* shape, long id);
    void RemoveNode(wxList::compatibility_iterator node);
    // The first shape in list order among those with this id that pass `accept`.
    template <typename Accept>
    wxShape* FirstWithId(long id, Accept accept) const;

    // The list's node of each shape in it.
    std::unordered_map<wxShape*, wxList::compatibility_iterator> m_nodes;
    // The shapes of the list by id (several may share one).
    std::unordered_map<long, std::vector<wxShape*>> m_byId;
    // The list in order, for positions; rebuilt after an edit other than an append.
    mutable std::vector<wxShape*> m_order;
    mutable bool m_orderStale = false;
};
