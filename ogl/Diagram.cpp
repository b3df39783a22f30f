#include "ogl/Diagram.h"

#include "ogl/Outline.h"
#include "ogl/ShapeCanvas.h"

#include <cmath>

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

void wxDiagram::InsertShape(wxShape* object)
{
    m_shapeList->Insert(object);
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

void wxDiagram::DrawOutline(wxDC& dc, double x1, double y1, double x2, double y2)
{
    ogl::InvertOutline(dc, {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}});
}

void wxDiagram::ShowAll(bool show)
{
    for (wxList::compatibility_iterator node = m_shapeList->GetFirst(); node; node = node->GetNext())
        static_cast<wxShape*>(node->GetData())->Show(show);
}

void wxDiagram::Snap(double* x, double* y)
{
    if (m_snapToGrid && m_gridSpacing > 0) {
        *x = m_gridSpacing * std::floor(*x / m_gridSpacing + 0.5);
        *y = m_gridSpacing * std::floor(*y / m_gridSpacing + 0.5);
    }
}
