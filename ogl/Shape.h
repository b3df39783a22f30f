#pragma once
// The shapes' base class, its text regions and its selection handles.
#include "ogl/ShapeEvtHandler.h"
#include <wx/brush.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/list.h>
#include <wx/pen.h>
#include <wx/string.h>
#include <vector>

// A text region of a shape: its text formatted into lines.
class wxDiagram;

class wxShapeRegion : public wxObject {
public:
    wxShapeRegion();
    void SetText(const wxString& text) { m_regionText = text; }
    const wxString& GetText() const { return m_regionText; }
    void SetFont(const wxFont& font) { m_font = font; }
    const wxFont& GetFont() const { return m_font; }
    void SetColour(const wxColour& colour) { m_textColour = colour; }
    const wxColour& GetColour() const { return m_textColour; }
    // The formatted lines, in order.
    std::vector<wxString>& GetFormattedText() { return m_formattedText; }
    const std::vector<wxString>& GetFormattedText() const { return m_formattedText; }
    void ClearText() { m_formattedText.clear(); }

private:
    wxString m_regionText;
    wxFont m_font;
    wxColour m_textColour;
    std::vector<wxString> m_formattedText;
};

// The shapes' base class. Positions are the shape's centre in canvas
// (logical) coordinates.
class wxShape : public wxShapeEvtHandler {
    wxDECLARE_ABSTRACT_CLASS(wxShape);
public:
    explicit wxShape(wxShapeCanvas* can = nullptr);
    ~wxShape() override;

    virtual void GetBoundingBoxMax(double* width, double* height);
    virtual void GetBoundingBoxMin(double* width, double* height) = 0;
    // Where the line from the shape's centre towards the outside point
    // (x2, y2) leaves the outline, into (x3, y3); (x1, y1) is the centre.
    virtual bool GetPerimeterPoint(double x1, double y1, double x2, double y2, double* x3, double* y3);

    wxShapeCanvas* GetCanvas() const { return m_canvas; }
    // Sets the canvas of the shape and of all its children.
    virtual void SetCanvas(wxShapeCanvas* canvas);

    double GetX() const { return m_xpos; }
    double GetY() const { return m_ypos; }
    void SetX(double x) { m_xpos = x; }
    void SetY(double y) { m_ypos = y; }

    wxShape* GetParent() const { return m_parent; }
    void SetParent(wxShape* parent) { m_parent = parent; }
    wxList& GetChildren() { return m_children; }
    bool HasDescendant(wxShape* image);

    long GetId() const { return m_id; }
    void SetId(long id);
    // New ids for the shape and all its children (a shape gets one when made).
    void AssignNewIds();

    wxShapeEvtHandler* GetEventHandler() const { return m_eventHandler; }
    void SetEventHandler(wxShapeEvtHandler* handler) { m_eventHandler = handler; }

    // Drawing.
    virtual void Draw(wxDC& dc);
    // Asks for the memory that drawing the shape reads to be fetched now:
    // the shape itself and what it points to (a redraw of many shapes waits
    // mostly on memory, so the diagram asks this of the next shape while one
    // draws).
    virtual void FetchForDrawing() const;
    virtual void Erase(wxDC& dc);
    virtual void Move(wxDC& dc, double x, double y, bool display = true);
    virtual void MoveLinks(wxDC& dc);
    virtual void Show(bool show);
    bool IsShown() const { return m_visible; }

    // Selection and its handles (which are not in the diagram's shape list).
    virtual void Select(bool select = true, wxDC* dc = nullptr);
    bool Selected() const { return m_selected; }
    virtual void MakeControlPoints();
    virtual void DeleteControlPoints(wxDC* dc = nullptr);
    virtual void ResetControlPoints();
    wxList& GetControlPoints() { return m_controlPoints; }

    // Hit testing: true when (x, y) is on the shape; the nearest attachment
    // and its distance are returned.
    virtual bool HitTest(double x, double y, int* attachment, double* distance);
    int GetSensitivityFilter() const { return m_sensitivity; }
    void SetSensitivityFilter(int sens = OP_ALL, bool recursive = false);
    bool Draggable() const { return m_draggable; }

    // Size. recursive: children too.
    virtual void SetSize(double x, double y, bool recursive = true);
    // Offsets of the drawn outline's extent from the position (left, top,
    // right, bottom); the bounding box around the centre unless a shape
    // draws off-centre.
    virtual void GetExtent(double* left, double* top, double* right, double* bottom);

    // Attributes.
    void SetPen(const wxPen* pen);
    void SetBrush(const wxBrush* brush);
    const wxPen* GetPen() const { return m_pen; }
    const wxBrush* GetBrush() const { return m_brush; }
    void SetCentreResize(bool cr) { m_centreResize = cr; }
    bool GetCentreResize() const { return m_centreResize; }
    bool GetFixedWidth() const { return m_fixedWidth; }
    bool GetFixedHeight() const { return m_fixedHeight; }
    void SetSpaceAttachments(bool sp) { m_spaceAttachments = sp; }
    bool GetSpaceAttachments() const { return m_spaceAttachments; }
    int GetShadowMode() const { return m_shadowMode; }
    void SetMaintainAspectRatio(bool ar) { m_maintainAspectRatio = ar; }
    bool GetMaintainAspectRatio() const { return m_maintainAspectRatio; }
    void SetDisableLabel(bool flag) { m_disableLabel = flag; }
    bool GetDisableLabel() const { return m_disableLabel; }
    void SetAttachmentMode(int mode) { m_attachmentMode = mode; }
    int GetAttachmentMode() const { return m_attachmentMode; }
    void SetBranchStyle(long style) { m_branchStyle = style; }
    long GetBranchStyle() const { return m_branchStyle; }

    // Text regions (region 0 always exists).
    wxShapeRegion* GetRegion(int regionId = 0);
    // Appends a line of text to region 0 as it stands (no formatting).
    virtual void AddText(const wxString& text);
    virtual void ClearText(int regionId = 0);
    // Lays the text out in lines that fit the region's width on dc.
    virtual void FormatText(wxDC& dc, const wxString& s, int regionId = 0);

    // Lines attached to the shape, in order.
    wxList& GetLines() { return m_lines; }
    // Attaches line between this shape (from) and other (to); a position of
    // -1 appends the line to the shape's line list.
    void AddLine(wxLineShape* line, wxShape* other, int attachFrom = 0, int attachTo = 0,
                 int positionFrom = -1, int positionTo = -1);
    void RemoveLine(wxLineShape* line);
    // Detaches a line from its ends (lines only; nothing for other shapes).
    virtual void Unlink() {}

    // Attachment points.
    virtual int GetNumberOfAttachments() const;
    // The position of attachment `attachment` for its nth line of nlines.
    virtual bool GetAttachmentPosition(int attachment, double* x, double* y, int nth = 0,
                                       int noArcs = 1, wxLineShape* line = nullptr);
    // The point where a line should end for the given attachment (branching
    // attachments: the tip of the line's branch).
    virtual wxRealPoint GetBranchingAttachmentPoint(int attachment, int n, wxRealPoint& root, wxRealPoint& stem);
    int GetAttachmentLineCount(int attachment);

    // The default behaviour at the end of every handler chain.
    void OnDraw(wxDC& dc) override;
    void OnDrawContents(wxDC& dc) override;
    void OnDrawBranches(wxDC& dc, bool erase = false) override;
    void OnMoveLinks(wxDC& dc) override;
    void OnErase(wxDC& dc) override;
    void OnLeftClick(double x, double y, int keys = 0, int attachment = 0) override;
    void OnLeftDoubleClick(double x, double y, int keys = 0, int attachment = 0) override;
    void OnRightClick(double x, double y, int keys = 0, int attachment = 0) override;
    bool OnMovePre(wxDC& dc, double x, double y, double oldX, double oldY, bool display = true) override;
    void OnMovePost(wxDC& dc, double x, double y, double oldX, double oldY, bool display = true) override;
    void OnDragLeft(bool draw, double x, double y, int keys = 0, int attachment = 0) override;
    void OnBeginDragLeft(double x, double y, int keys = 0, int attachment = 0) override;
    void OnEndDragLeft(double x, double y, int keys = 0, int attachment = 0) override;
    void OnDragRight(bool draw, double x, double y, int keys = 0, int attachment = 0) override;
    void OnBeginDragRight(double x, double y, int keys = 0, int attachment = 0) override;
    void OnEndDragRight(double x, double y, int keys = 0, int attachment = 0) override;
    void OnDrawOutline(wxDC& dc, double x, double y, double w, double h) override;
    void OnDrawControlPoints(wxDC& dc) override;
    void OnEraseControlPoints(wxDC& dc) override;
    void OnSizingDragLeft(wxControlPoint* pt, bool draw, double x, double y, int keys = 0, int attachment = 0) override;
    void OnSizingBeginDragLeft(wxControlPoint* pt, double x, double y, int keys = 0, int attachment = 0) override;
    void OnSizingEndDragLeft(wxControlPoint* pt, double x, double y, int keys = 0, int attachment = 0) override;

protected:
    // Draws the outline for dragging/resizing (overridden by each shape).
    virtual void DrawOutlineShape(wxDC& dc, double x, double y, double w, double h);

    wxShapeEvtHandler* m_eventHandler;
    wxShapeCanvas* m_canvas;
    wxShape* m_parent = nullptr;
    // The diagram whose shape list holds the shape (kept by the diagram).
    friend class wxDiagram;
    wxDiagram* m_diagram = nullptr;
    wxList m_children;
    wxList m_lines;
    wxList m_controlPoints;
    std::vector<wxShapeRegion*> m_regions;
    const wxPen* m_pen;
    const wxBrush* m_brush;
    double m_xpos = 0.0, m_ypos = 0.0;
    long m_id = 0;
    bool m_visible = false;
    bool m_selected = false;
    bool m_draggable = true;
    bool m_centreResize = true;
    bool m_fixedWidth = false, m_fixedHeight = false;
    bool m_spaceAttachments = true;
    bool m_maintainAspectRatio = false;
    bool m_disableLabel = false;
    int m_shadowMode = SHADOW_NONE;
    int m_sensitivity = OP_ALL;
    int m_attachmentMode = ATTACHMENT_MODE_NONE;
    long m_branchStyle = BRANCHING_ATTACHMENT_NORMAL;
    double m_branchNeighbourSpacing = 6.0, m_branchStemLength = 10.0, m_branchSpacing = 10.0;
    // Drag bookkeeping (offset from the pointer to the centre).
    double m_dragOffsetX = 0.0, m_dragOffsetY = 0.0;
    friend class wxShapeCanvas;
    friend class wxControlPoint;
};

// A selection handle of a shape: drawn and hit-tested by the library, never
// a member of the diagram's shape list.
class wxControlPoint : public wxObject {
public:
    // type: 0..7 for the corners and sides (see CONTROL_POINT_*), 8 for a
    // line's control point.
    wxControlPoint(wxShape* object, double size, double xOffset, double yOffset, int type);
    wxShape* GetShape() const { return m_shape; }
    double GetX() const;
    double GetY() const;
    int GetType() const { return m_type; }
    double m_xoffset, m_yoffset;
    bool HitTest(double x, double y) const;
    void Draw(wxDC& dc, bool erase = false) const;
    // For a line handle: index of the line's control point.
    int m_pointIndex = -1;
    // Sizing bookkeeping.
    double m_startW = 0, m_startH = 0, m_startX = 0, m_startY = 0;
    // From the pointer to the outline's edge that the handle moves.
    double m_grabX = 0, m_grabY = 0;
private:
    wxShape* m_shape;
    double m_size;
    int m_type;
};

#define CONTROL_POINT_VERTICAL 1
#define CONTROL_POINT_HORIZONTAL 2
#define CONTROL_POINT_DIAGONAL 3
#define CONTROL_POINT_LINE 8

