#include "ogl/Diagram.h"

#include "ogl/ShapeCanvas.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxDiagram, wxObject);

wxDiagram::wxDiagram() : m_shapeList(new wxList) {}

wxDiagram::~wxDiagram()
{
    delete m_shapeList;
}

void wxDiagram::AddShape(wxShape* object, wxShape* addAfter)
{
    if (m_shapeList->Member(object))
        return;
    wxList::compatibility_iterator after;
    if (addAfter)
        after = m_shapeList->Find(addAfter);
    if (after && after->GetNext())
        m_shapeList->Insert(after->GetNext(), object);
    else
        m_shapeList->Append(object);
    object->SetCanvas(GetCanvas());
}

void wxDiagram::RemoveShape(wxShape* object)
{
    m_shapeList->DeleteObject(object);
}

void wxDiagram::RemoveAllShapes()
{
    m_shapeList->Clear();
}

void wxDiagram::DeleteAllShapes()
{
    wxList::compatibility_iterator node = m_shapeList->GetFirst();
    while (node) {
        auto* shape = static_cast<wxShape*>(node->GetData());
        if (!shape->GetParent()) {
            RemoveShape(shape);
            delete shape;
            node = m_shapeList->GetFirst();
        } else {
            node = node->GetNext();
        }
    }
}

wxShape* wxDiagram::FindShape(long id) const
{
    for (wxList::compatibility_iterator node = m_shapeList->GetFirst(); node; node = node->GetNext()) {
        auto* shape = static_cast<wxShape*>(node->GetData());
        if (shape->GetId() == id)
            return shape;
    }
    return nullptr;
}

void wxDiagram::Redraw(wxDC& dc)
{
    for (wxList::compatibility_iterator node = m_shapeList->GetFirst(); node; node = node->GetNext()) {
        auto* shape = static_cast<wxShape*>(node->GetData());
        if (!shape->GetParent())
            shape->Draw(dc);
    }
}

void wxDiagram::Clear(wxDC& dc)
{
    dc.Clear();
}

