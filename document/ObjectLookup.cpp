#include "document/ObjectLookup.h"

#include <wx/cmdproc.h>

#include "app/MyApp.h"
#include "app/MyFrame.h"
#include "document/DiagramCommand.h"
#include "document/DiagramDocument.h"
#include "document/ParallelLists.h"
#include "document/ShapeClasses.h"
#include "ogl/OGL.h"
#include "ui/CanvasDispatchers.h"
#include "ui/DiagramView.h"
#include "ui/EditorToolPalette.h"
#include "ui/MyCanvas.h"

namespace {

MyCanvas* MainCanvas()
{
    MyFrame* frame = GetMainFrame();
    return frame ? frame->m_canvas : nullptr;
}

// The shape class that the dispatcher adds for a tool, or null.
wxClassInfo* ShapeClassOfTool(int tool)
{
    switch (tool) {
    case PALETTE_RECTANGLE:
    case PALETTE_START_POINT:
        return CLASSINFO(wxRectangleShape);
    case PALETTE_ROUNDED_RECTANGLE:
        return CLASSINFO(wxRoundedRectangleShape);
    case PALETTE_ELLIPSE:
        return CLASSINFO(wxEllipseShape);
    case PALETTE_TRIANGLE:
        return CLASSINFO(wxTriangleShape);
    case PALETTE_END_POINT:
        return CLASSINFO(wxPointShape);
    default:
        return nullptr;
    }
}

// Adds the current tool's shape at (x, y) through the add-shape command and
// records it in the shape-parallel lists, as the dispatcher's shape tools do.
void AddShapeOfCurrentTool(MyCanvas* canvas, double x, double y)
{
    EditorToolPalette* palette = GetMainFrame()->m_toolPalette;
    const int tool = palette ? palette->m_currentTool : 0;
    wxClassInfo* info = ShapeClassOfTool(tool);
    auto* doc = canvas->m_view ? wxDynamicCast(canvas->m_view->GetDocument(), DiagramDocument) : nullptr;
    wxCommandProcessor* processor = doc ? doc->GetCommandProcessor() : nullptr;
    if (!info || !processor)
        return;
    palette->m_currentTool = PALETTE_ISOCLINES;
    auto* command = new DiagramCommand(info->GetClassName(), DRAFTON_ADD_SHAPE, doc, info, x, y,
                                       false, nullptr);
    processor->Submit(command, true);
    vLineShape.push_back(IntPoint{TruncToInt(x), TruncToInt(y)});
    vTypes.push_back(tool);
    vColors.push_back(code_color);
    wxShape* shape = NthTopLevelShape(doc->m_diagram, static_cast<int>(vTypes.size()) - 1);
    if (shape && shape->IsKindOf(CLASSINFO(wxPointShape)))
        shape->SetSize(2, 2);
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
    if (!canvas)
        return;
    const std::size_t added = vTypes.size();
    canvas->OnLeftClick(x, y, 0);
    // Until the dispatcher's shape tools are in place, add the shape here the same way.
    if (vTypes.size() == added)
        AddShapeOfCurrentTool(canvas, x, y);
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
