#pragma once
// Lines between two shapes, with control points and arrowheads; the ends
// follow the shapes they join.
#include "ogl/Shape.h"

// Arrowhead types.
#define ARROW_HOLLOW_CIRCLE 0
#define ARROW_FILLED_CIRCLE 1
#define ARROW_SINGLE_OBLIQUE 2
// An arrow drawn as a filled polygon with the line's pen and brush.
#define ARROW_ARROW 3
#define ARROW_DOUBLE_OBLIQUE 4

// Arrowhead positions on the line.
#define ARROW_POSITION_START 0
// The line's end, at the to-shape.
#define ARROW_POSITION_END 1
#define ARROW_POSITION_MIDDLE 2

class wxPseudoMetaFile;

class wxArrowHead : public wxObject {
    wxDECLARE_DYNAMIC_CLASS(wxArrowHead);
public:
    wxArrowHead(int type = 0, int end = 0, double size = 0.0, double dist = 0.0,
                const wxString& name = wxEmptyString, long arrowId = -1);
    int GetType() const { return m_arrowType; }
    int GetArrowEnd() const { return m_arrowEnd; }
    double GetArrowSize() const { return m_arrowSize; }
    double GetXOffset() const { return m_xOffset; }
    const wxString& GetName() const { return m_arrowName; }
    long GetId() const { return m_id; }
private:
    int m_arrowType;
    int m_arrowEnd;
    double m_arrowSize;
    double m_xOffset;
    wxString m_arrowName;
    long m_id;
};

class wxLineShape : public wxShape {
    wxDECLARE_DYNAMIC_CLASS(wxLineShape);
public:
    wxLineShape();
    ~wxLineShape() override;

    // n control points on a straight line (first and last are the ends).
    void MakeLineControlPoints(int n);
    wxList* GetLineControlPoints() const { return m_lineControlPoints; }
    void FetchForDrawing() const override;
    // Appends an arrowhead; arrowId -1 assigns a new id. The metafile is not
    // supported (pass null).
    void AddArrow(int type, int end = ARROW_POSITION_END, double arrowSize = 10.0,
                  double xOffset = 0.0, const wxString& name = wxEmptyString,
                  wxPseudoMetaFile* mf = nullptr, long arrowId = -1);
    wxList& GetArrows() { return m_arcArrows; }

    wxShape* GetFrom() const { return m_from; }
    wxShape* GetTo() const { return m_to; }
    void SetFrom(wxShape* object) { m_from = object; }
    void SetTo(wxShape* object) { m_to = object; }
    int GetAttachmentFrom() const { return m_attachmentFrom; }
    int GetAttachmentTo() const { return m_attachmentTo; }
    void SetAttachments(int fromAttach, int toAttach);
    void SetAttachmentFrom(int attach) { m_attachmentFrom = attach; }
    void SetAttachmentTo(int attach) { m_attachmentTo = attach; }

    // Sets the two ends (first and last control points) and the position.
    void SetEnds(double x1, double y1, double x2, double y2);
    void GetEnds(double* x1, double* y1, double* x2, double* y2);
    // Where the ends should be for the current positions of the two shapes.
    void FindLineEndPoints(double* fromX, double* fromY, double* toX, double* toY);

    // Leaves the line lists of both end shapes and forgets the ends.
    void Unlink() override;

    void GetBoundingBoxMin(double* w, double* h) override;
    bool HitTest(double x, double y, int* attachment, double* distance) override;
    void OnDraw(wxDC& dc) override;
    void OnDrawContents(wxDC& dc) override;
    void OnErase(wxDC& dc) override;
    void OnMoveLink(wxDC& dc, bool moveControlPoints = true) override;
    bool OnMovePre(wxDC& dc, double x, double y, double oldX, double oldY, bool display = true) override;
    void OnDrawOutline(wxDC& dc, double x, double y, double w, double h) override;
    void OnBeginDragLeft(double x, double y, int keys = 0, int attachment = 0) override;
    void OnDragLeft(bool draw, double x, double y, int keys = 0, int attachment = 0) override;
    void OnEndDragLeft(double x, double y, int keys = 0, int attachment = 0) override;
    void MakeControlPoints() override;
    void ResetControlPoints() override;
    void OnSizingDragLeft(wxControlPoint* pt, bool draw, double x, double y, int keys = 0, int attachment = 0) override;
    void OnSizingBeginDragLeft(wxControlPoint* pt, double x, double y, int keys = 0, int attachment = 0) override;
    void OnSizingEndDragLeft(wxControlPoint* pt, double x, double y, int keys = 0, int attachment = 0) override;
    void SetSize(double, double, bool = true) override {}
    bool GetPerimeterPoint(double x1, double y1, double x2, double y2, double* x3, double* y3) override;

    // Draws one arrowhead of the line.
    void DrawArrow(wxDC& dc, wxArrowHead* arrow, double xOffset, bool proportionalOffset);
    void DrawArrows(wxDC& dc);

private:
    void UpdateBounds();
    void ClearArrows();
    wxList* m_lineControlPoints = nullptr;
    wxList m_arcArrows;
    wxShape* m_from = nullptr;
    wxShape* m_to = nullptr;
    int m_attachmentFrom = 0;
    int m_attachmentTo = 0;
    double m_boundWidth = 0.0, m_boundHeight = 0.0;
};
