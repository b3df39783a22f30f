/*
 * Reaches the main canvas through the main frame and looks up diagram shapes by id or by list
 * position. Each lookup returns null when the frame, canvas, diagram or shape is missing, or when
 * the shape has a parent.
 */
#include "document/ObjectLookup.h"

#include "app/MyApp.h"
#include "app/MyFrame.h"
#include "ogl/OGL.h"
#include "ui/MyCanvas.h"

MyCanvas* MainCanvas()
{
    MyFrame* frame = GetMainFrame();
    return frame ? frame->m_canvas : nullptr;
}

bool IsLine(wxShape* shape)
{
    return shape && shape->IsKindOf(CLASSINFO(wxLineShape));
}

bool isShape(int type)
{
    return type <= 9 || (type >= 41 && type <= 43);
}

wxShape* GetObjectID(wxDiagram& diagram, int ID)
{
    return diagram.FindTopLevelShape(ID);
}

wxShape* NthTopLevelShape(wxDiagram& diagram, int n)
{
    wxShape* shape = diagram.ShapeAt(n);
    return shape && !shape->GetParent() ? shape : nullptr;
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
    // The tool is set for any type; only shape types also click, so a non-shape type just selects
    // the tool.
    canvas->SetPaletteTool(type);
    if (isShape(type))
        ClickCurrentTool(x, y);
    wxDiagram* diagram = canvas->GetDiagram();
    if (!diagram)
        return nullptr;
    return NthTopLevelShape(*diagram, 0);
}
