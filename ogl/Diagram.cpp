/*
 * Keeps a diagram's shapes in a wxList, which gives the drawing order, with three indexes beside
 * it: m_nodes maps each shape to its list node for removal, m_byId holds shapes by id, and m_order
 * is an index-addressable copy of the list that is rebuilt only when m_orderStale is set. Every
 * add and remove updates the list, m_nodes and m_byId together and sets or clears the shape's
 * back-pointer. Removing detaches shapes without deleting them; only DeleteAllShapes deletes, and
 * only shapes without a parent.
 */
#include "ogl/Diagram.h"

#include <algorithm>

#include "ogl/ShapeCanvas.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxDiagram, wxObject);

// The diagram owns the list itself, not the shapes in it.
wxDiagram::wxDiagram() : m_shapeList(new wxList) {}

wxDiagram::~wxDiagram()
{
    // Detaches shapes without deleting them.
    RemoveAllShapes();
    delete m_shapeList;
}

void wxDiagram::AddShape(wxShape* object, wxShape* addAfter)
{
    // A shape is listed at most once; a repeated add does nothing.
    if (Contains(object))
        return;
    wxList::compatibility_iterator after;
    if (addAfter) {
        // An addAfter that is not in the diagram falls back to appending.
        const auto found = m_nodes.find(addAfter);
        if (found != m_nodes.end())
            after = found->second;
    }
    wxList::compatibility_iterator node;
    // Inserting after the last node is the same as appending, which keeps the cached order valid.
    if (after && after->GetNext()) {
        node = m_shapeList->Insert(after->GetNext(), object);
        // A mid-list insert would shift m_order, so it is rebuilt on next use.
        m_orderStale = true;
    } else {
        node = m_shapeList->Append(object);
        // Appending keeps a valid cache valid by adding to its end.
        if (!m_orderStale)
            m_order.push_back(object);
    }
    m_nodes.emplace(object, node);
    // Buckets keep insertion order, which can differ from list order.
    m_byId[object->GetId()].push_back(object);
    object->m_diagram = this;
    object->SetCanvas(GetCanvas());
}

void wxDiagram::DropId(wxShape* shape, long id)
{
    const auto bucket = m_byId.find(id);
    if (bucket == m_byId.end())
        return;
    std::vector<wxShape*>& shapes = bucket->second;
    shapes.erase(std::find(shapes.begin(), shapes.end(), shape));
    if (shapes.empty())
        m_byId.erase(bucket);
}

void wxDiagram::RemoveShape(wxShape* object)
{
    const auto found = m_nodes.find(object);
    if (found != m_nodes.end())
        RemoveNode(found->second);
}

void wxDiagram::RemoveNode(wxList::compatibility_iterator node)
{
    // The shape is only unlinked, not deleted.
    auto* shape = static_cast<wxShape*>(node->GetData());
    m_shapeList->Erase(node);
    m_nodes.erase(shape);
    DropId(shape, shape->GetId());
    // The back-pointer is cleared only if it still points to this diagram.
    if (shape->m_diagram == this)
        shape->m_diagram = nullptr;
    // Any removal shifts indices, so the order cache is rebuilt lazily.
    m_orderStale = true;
}

void wxDiagram::RemoveAllShapes()
{
    // Back-pointers are cleared before the list is emptied, while the shapes can still be reached.
    for (wxList::compatibility_iterator node = m_shapeList->GetFirst(); node; node = node->GetNext())
        static_cast<wxShape*>(node->GetData())->m_diagram = nullptr;
    m_shapeList->Clear();
    m_nodes.clear();
    m_byId.clear();
    m_order.clear();
    m_orderStale = false;
}

void wxDiagram::DeleteAllShapes()
{
    wxList::compatibility_iterator node = m_shapeList->GetFirst();
    while (node) {
        auto* shape = static_cast<wxShape*>(node->GetData());
        // Only shapes without a parent are deleted; those with a parent are skipped and stay
        // listed.
        if (!shape->GetParent()) {
            RemoveNode(node);
            delete shape;
            // Restarts from the head, since the erased node can no longer be followed.
            node = m_shapeList->GetFirst();
        } else {
            node = node->GetNext();
        }
    }
}

template <typename Accept>
wxShape* wxDiagram::FirstWithId(long id, Accept accept) const
{
    const auto bucket = m_byId.find(id);
    if (bucket == m_byId.end())
        return nullptr;
    wxShape* only = nullptr;
    int count = 0;
    for (wxShape* shape : bucket->second) {
        if (accept(shape)) {
            only = shape;
            ++count;
        }
    }
    // Zero or one match needs no ordering.
    if (count <= 1)
        return only;
    // Several: the first of them in list order.
    for (wxList::compatibility_iterator node = m_shapeList->GetFirst(); node; node = node->GetNext()) {
        auto* shape = static_cast<wxShape*>(node->GetData());
        if (shape->GetId() == id && accept(shape))
            return shape;
    }
    return nullptr;
}

wxShape* wxDiagram::FindShape(long id) const
{
    return FirstWithId(id, [](wxShape*) { return true; });
}

wxShape* wxDiagram::FindTopLevelShape(long id) const
{
    return FirstWithId(id, [](wxShape* shape) { return shape->GetParent() == nullptr; });
}

wxShape* wxDiagram::ShapeAt(int n) const
{
    // The cache is rebuilt from the list after any insert or removal.
    if (m_orderStale) {
        m_order.clear();
        m_order.reserve(m_shapeList->GetCount());
        for (wxList::compatibility_iterator node = m_shapeList->GetFirst(); node; node = node->GetNext())
            m_order.push_back(static_cast<wxShape*>(node->GetData()));
        m_orderStale = false;
    }
    // A negative or too large index gives null.
    if (n < 0 || static_cast<std::size_t>(n) >= m_order.size())
        return nullptr;
    return m_order[static_cast<std::size_t>(n)];
}

// Must be called with the old id after the shape's id changes, or the shape stays in the old
// bucket.
void wxDiagram::ShapeIdChanged(wxShape* shape, long oldId)
{
    DropId(shape, oldId);
    m_byId[shape->GetId()].push_back(shape);
}

void wxDiagram::Redraw(wxDC& dc)
{
    for (wxList::compatibility_iterator node = m_shapeList->GetFirst(); node; node = node->GetNext()) {
        // While this shape draws, the next one's memory is fetched, and the
        // list node and object of the one after that.
        if (wxList::compatibility_iterator next = node->GetNext()) {
            if (wxList::compatibility_iterator after = next->GetNext()) {
                __builtin_prefetch(after->GetNext());
                __builtin_prefetch(after->GetData());
            }
            static_cast<const wxShape*>(next->GetData())->FetchForDrawing();
        }
        auto* shape = static_cast<wxShape*>(node->GetData());
        // Only shapes without a parent are drawn here.
        if (!shape->GetParent())
            shape->Draw(dc);
    }
}

// Clears the device context only; the shapes stay in the diagram.
void wxDiagram::Clear(wxDC& dc)
{
    dc.Clear();
}
