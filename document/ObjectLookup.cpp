#include "document/ObjectLookup.h"

#include "app/MyApp.h"
#include "app/MyFrame.h"
#include "ogl/OGL.h"
#include "ui/MyCanvas.h"

namespace {

MyCanvas* MainCanvas()
{
    MyFrame* frame = GetMainFrame();
    return frame ? frame->m_canvas : nullptr;
}

} // namespace

bool isShape(int type)
{
    return type <= 9 || (type >= 41 && type <= 43);
}

wxShape* GetObjectID(wxDiagram& diagram, int ID)
{
    for (wxList::compatibility_iterator node = diagram.GetShapeList()->GetFirst(); node;
         node = node->GetNext()) {
        auto* shape = static_cast<wxShape*>(node->GetData());
        if (!shape->GetParent() && shape->GetId() == ID)
            return shape;
    }
    return nullptr;
}

wxShape* NthTopLevelShape(wxDiagram& diagram, int n)
{
    if (n < 0 || n >= diagram.GetCount())
        return nullptr;
    wxList::compatibility_iterator node = diagram.GetShapeList()->Item(static_cast<size_t>(n));
    if (!node)
        return nullptr;
    auto* shape = static_cast<wxShape*>(node->GetData());
    return shape->GetParent() ? nullptr : shape;
}

void ClickCurrentTool(double x, double y)
{
    MyCanvas* canvas = MainCanvas();
    if (canvas)
        canvas->OnLeftClick(x, y, 0);
}

wxShape* PlaceShapeOfType(double x, double y, int type)
{
    MyCanvas* canvas = MainCanvas();
    if (!canvas)
        return nullptr;
    canvas->SetPaletteTool(type);
    if (isShape(type))
        ClickCurrentTool(x, y);
    wxDiagram* diagram = canvas->GetDiagram();
    if (!diagram)
        return nullptr;
    return NthTopLevelShape(*diagram, 0);
}
