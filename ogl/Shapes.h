#pragma once
// The library's basic shape kinds: rectangle, ellipse, circle, polygon.
#include "ogl/Shape.h"

class wxRectangleShape : public wxShape {
    wxDECLARE_DYNAMIC_CLASS(wxRectangleShape);
public:
    wxRectangleShape(double w = 0.0, double h = 0.0);
    void GetBoundingBoxMin(double* w, double* h) override;
    bool GetPerimeterPoint(double x1, double y1, double x2, double y2, double* x3, double* y3) override;
    void OnDraw(wxDC& dc) override;
    void SetSize(double x, double y, bool recursive = true) override;
    // A negative radius is a fraction of the shorter side.
    void SetCornerRadius(double rad) { m_cornerRadius = rad; }
    double GetCornerRadius() const { return m_cornerRadius; }
    // The radius drawn for the current size.
    double GetDrawnCornerRadius() const;
    double GetWidth() const { return m_width; }
    double GetHeight() const { return m_height; }
protected:
    double m_width, m_height, m_cornerRadius = 0.0;
};

class wxEllipseShape : public wxShape {
    wxDECLARE_DYNAMIC_CLASS(wxEllipseShape);
public:
    wxEllipseShape(double w = 0.0, double h = 0.0);
    void GetBoundingBoxMin(double* w, double* h) override;
    bool GetPerimeterPoint(double x1, double y1, double x2, double y2, double* x3, double* y3) override;
    bool HitTest(double x, double y, int* attachment, double* distance) override;
    void OnDraw(wxDC& dc) override;
    void SetSize(double x, double y, bool recursive = true) override;
    double GetWidth() const { return m_width; }
    double GetHeight() const { return m_height; }
protected:
    void DrawOutlineShape(wxDC& dc, double x, double y, double w, double h) override;
    double m_width, m_height;
};

// A circle keeps its aspect ratio when resized with its handles.
class wxCircleShape : public wxEllipseShape {
    wxDECLARE_DYNAMIC_CLASS(wxCircleShape);
public:
    explicit wxCircleShape(double diameter = 0.0);
    bool GetPerimeterPoint(double x1, double y1, double x2, double y2, double* x3, double* y3) override;
};

// A polygon: points are offsets from the shape's position.
class wxPolygonShape : public wxShape {
    wxDECLARE_DYNAMIC_CLASS(wxPolygonShape);
public:
    wxPolygonShape();
    ~wxPolygonShape() override;
    // Takes over the list of wxRealPoint* as the reference points and draws
    // from a copy of them; the size is computed from the points.
    void Create(wxList* points);
    void GetBoundingBoxMin(double* w, double* h) override;
    bool GetPerimeterPoint(double x1, double y1, double x2, double y2, double* x3, double* y3) override;
    bool HitTest(double x, double y, int* attachment, double* distance) override;
    void GetExtent(double* left, double* top, double* right, double* bottom) override;
    void OnDraw(wxDC& dc) override;
    // Scales the drawn points from the reference points.
    void SetSize(double x, double y, bool recursive = true) override;
    // Drawn points and reference points (wxRealPoint*).
    wxList* GetPoints() const { return m_points; }
    wxList* GetOriginalPoints() const { return m_originalPoints; }
    double GetOriginalWidth() const { return m_originalWidth; }
    double GetOriginalHeight() const { return m_originalHeight; }
    // Recomputes the size from the drawn points.
    void CalculateBoundingBox();
protected:
    void DrawOutlineShape(wxDC& dc, double x, double y, double w, double h) override;
    void ClearPoints();
    wxList* m_points = nullptr;
    wxList* m_originalPoints = nullptr;
    double m_boundWidth = 0.0, m_boundHeight = 0.0;
    double m_originalWidth = 0.0, m_originalHeight = 0.0;
};
