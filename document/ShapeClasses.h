/*
 * Declares four shape classes derived from the diagram library's rectangle, polygon and circle
 * shapes, each registered for dynamic class creation and each with its own destructor.
 */
#pragma once
// The program's own shape classes beside the library's.
#include "ogl/OGL.h"

class wxRoundedRectangleShape : public wxRectangleShape {
    wxDECLARE_DYNAMIC_CLASS(wxRoundedRectangleShape);

public:
    wxRoundedRectangleShape(double width = 0.0, double height = 0.0);
    ~wxRoundedRectangleShape() override;
};

class wxDiamondShape : public wxPolygonShape {
    wxDECLARE_DYNAMIC_CLASS(wxDiamondShape);

public:
    wxDiamondShape();
    ~wxDiamondShape() override;
};

class wxTriangleShape : public wxPolygonShape {
    wxDECLARE_DYNAMIC_CLASS(wxTriangleShape);

public:
    wxTriangleShape();
    ~wxTriangleShape() override;
};

class wxPointShape : public wxCircleShape {
    wxDECLARE_DYNAMIC_CLASS(wxPointShape);

public:
    wxPointShape();
    ~wxPointShape() override;
};
