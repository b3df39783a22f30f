#include "document/ShapeClasses.h"

#include <initializer_list>

wxIMPLEMENT_DYNAMIC_CLASS(wxRoundedRectangleShape, wxRectangleShape);
wxIMPLEMENT_DYNAMIC_CLASS(wxDiamondShape, wxPolygonShape);
wxIMPLEMENT_DYNAMIC_CLASS(wxTriangleShape, wxPolygonShape);
wxIMPLEMENT_DYNAMIC_CLASS(wxPointShape, wxCircleShape);

namespace {

// A new list of points for the polygon base to take over.
wxList* NewPointList(std::initializer_list<wxRealPoint> points)
{
    wxList* list = new wxList;
    for (const wxRealPoint& point : points)
        list->Append(reinterpret_cast<wxObject*>(new wxRealPoint(point)));
    return list;
}

} // namespace

wxRoundedRectangleShape::wxRoundedRectangleShape(double width, double height)
    : wxRectangleShape(width, height)
{
    // Negative: a fraction of the shorter side.
    SetCornerRadius(-0.3);
}

wxRoundedRectangleShape::~wxRoundedRectangleShape() = default;

wxDiamondShape::wxDiamondShape()
{
    Create(NewPointList({{0.0, -30.0}, {80.0, 0.0}, {0.0, 30.0}, {-80.0, 0.0}}));
}

wxDiamondShape::~wxDiamondShape() = default;

wxTriangleShape::wxTriangleShape()
{
    // A dart pointing right; the fourth point lies inside the first three.
    Create(NewPointList({{0.0, -90.0}, {130.0, 0.0}, {0.0, 90.0}, {80.0, 0.0}}));
}

wxTriangleShape::~wxTriangleShape() = default;

wxPointShape::wxPointShape()
    : wxCircleShape(0.0)
{
    SetPen(wxBLACK_PEN);
    SetBrush(wxTheBrushList->FindOrCreateBrush(wxColour(220, 220, 220), wxBRUSHSTYLE_SOLID));
    wxEllipseShape::SetSize(20.0, 30.0, true);
    SetCentreResize(false);
    SetAttachmentMode(ATTACHMENT_MODE_BRANCHING);
    SetBranchStyle(BRANCHING_ATTACHMENT_NORMAL | BRANCHING_ATTACHMENT_BLOB);
}

wxPointShape::~wxPointShape() = default;
