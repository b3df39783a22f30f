// The shapes' base class: construction, the shape tree, drawing, erasing,
// moving, hit testing, attributes and text regions.
#include "ogl/Shape.h"

#include "ogl/Diagram.h"
#include "ogl/LineShape.h"
#include "ogl/Outline.h"
#include "ogl/ShapeCanvas.h"
#include "ogl/ShapeIds.h"

#include <algorithm>
#include <cmath>

wxIMPLEMENT_ABSTRACT_CLASS(wxShape, wxShapeEvtHandler);

wxShapeRegion::wxShapeRegion()
    : m_font(*wxNORMAL_FONT), m_textColour(*wxBLACK)
{
}

wxShape::wxShape(wxShapeCanvas* can)
    : wxShapeEvtHandler(nullptr, nullptr), m_eventHandler(this), m_canvas(can),
      m_pen(wxBLACK_PEN), m_brush(wxWHITE_BRUSH)
{
    // The shape is its own first event handler, and handlers pushed in front of it end at
    // m_eventHandler; one region exists from the start because AddText indexes region 0 without a
    // check.
    m_handlerShape = this;
    m_id = wxNewShapeId();
    m_regions.push_back(new wxShapeRegion);
}

wxShape::~wxShape()
{
    // The shape is unhooked from its parent, handles, regions, lines, canvas and diagram before
    // its handlers go, so those hold no pointer to it.
    if (m_parent)
        m_parent->GetChildren().DeleteObject(this);
    DeleteControlPoints();
    for (wxShapeRegion* region : m_regions)
        delete region;
    m_regions.clear();
    // Lines that still point at this shape forget it.
    for (wxList::compatibility_iterator node = m_lines.GetFirst(); node; node = node->GetNext()) {
        auto* line = static_cast<wxLineShape*>(node->GetData());
        if (line->GetFrom() == this)
            line->SetFrom(nullptr);
        if (line->GetTo() == this)
            line->SetTo(nullptr);
    }
    m_lines.Clear();
    if (m_canvas)
        m_canvas->RemoveShape(this);
    if (m_diagram)
        m_diagram->RemoveShape(this);
    // The handlers in front of the shape delete themselves.
    std::vector<wxShapeEvtHandler*> handlers;
    // The chain is copied into a vector first because each OnDelete deletes its handler, after
    // which its previous-handler link could not be read.
    for (wxShapeEvtHandler* h = m_eventHandler; h && h != this; h = h->GetPreviousHandler())
        handlers.push_back(h);
    for (wxShapeEvtHandler* h : handlers)
        h->OnDelete();
}

void wxShape::GetBoundingBoxMax(double* width, double* height)
{
    GetBoundingBoxMin(width, height);
}

void wxShape::GetExtent(double* left, double* top, double* right, double* bottom)
{
    double w, h;
    GetBoundingBoxMax(&w, &h);
    *left = -w / 2;
    *top = -h / 2;
    *right = w / 2;
    *bottom = h / 2;
}


void wxShape::SetId(long id)
{
    // The diagram gets the old id so its id look-up can move the shape; an unchanged id or a shape
    // in no diagram skips the call.
    const long old = m_id;
    m_id = id;
    if (m_diagram && old != id)
        m_diagram->ShapeIdChanged(this, old);
}

void wxShape::SetCanvas(wxShapeCanvas* canvas)
{
    m_canvas = canvas;
    // Children follow, so a whole subtree shows on one canvas.
    for (wxList::compatibility_iterator node = m_children.GetFirst(); node; node = node->GetNext())
        static_cast<wxShape*>(node->GetData())->SetCanvas(canvas);
}

bool wxShape::HasDescendant(wxShape* image)
{
    // A shape counts as its own descendant.
    if (image == this)
        return true;
    for (wxList::compatibility_iterator node = m_children.GetFirst(); node; node = node->GetNext())
        if (static_cast<wxShape*>(node->GetData())->HasDescendant(image))
            return true;
    return false;
}

void wxShape::AssignNewIds()
{
    // Every shape in the subtree gets a fresh id, and each change reaches the diagram through
    // SetId.
    SetId(wxNewShapeId());
    for (wxList::compatibility_iterator node = m_children.GetFirst(); node; node = node->GetNext())
        static_cast<wxShape*>(node->GetData())->AssignNewIds();
}

void wxShape::Draw(wxDC& dc)
{
    if (!m_visible)
        return;
    // Each step goes through m_eventHandler, so a handler in front can replace any of them; a
    // hidden shape draws nothing.
    m_eventHandler->OnDraw(dc);
    m_eventHandler->OnDrawContents(dc);
    m_eventHandler->OnDrawControlPoints(dc);
    m_eventHandler->OnDrawBranches(dc);
}

void wxShape::FetchForDrawing() const
{
    // Hints the cache to load each further 64-byte line of the object, up to the size its class
    // info records, plus the handler and the region array; nothing is read or changed.
    const char* const object = reinterpret_cast<const char*>(this);
    const int size = GetClassInfo()->GetSize();
    for (int at = 64; at < size; at += 64)
        __builtin_prefetch(object + at);
    __builtin_prefetch(m_eventHandler);
    __builtin_prefetch(m_regions.data());
}

void wxShape::Erase(wxDC& dc)
{
    m_eventHandler->OnErase(dc);
    m_eventHandler->OnEraseControlPoints(dc);
    m_eventHandler->OnDrawBranches(dc, true);
}

void wxShape::Move(wxDC& dc, double x, double y, bool display)
{
    double oldX = m_xpos, oldY = m_ypos;
    // OnMovePre can veto the move, leaving the position as it was.
    if (!m_eventHandler->OnMovePre(dc, x, y, oldX, oldY, display))
        return;
    m_xpos = x;
    m_ypos = y;
    // Handles follow the new position before drawing, lines move only after the shape is drawn,
    // and OnMovePost receives both the new and the old position.
    ResetControlPoints();
    if (display)
        Draw(dc);
    MoveLinks(dc);
    m_eventHandler->OnMovePost(dc, x, y, oldX, oldY, display);
}

void wxShape::MoveLinks(wxDC& dc)
{
    m_eventHandler->OnMoveLinks(dc);
}

void wxShape::Show(bool show)
{
    m_visible = show;
    for (wxList::compatibility_iterator node = m_children.GetFirst(); node; node = node->GetNext())
        static_cast<wxShape*>(node->GetData())->Show(show);
}
bool wxShape::HitTest(double x, double y, int* attachment, double* distance)
{
    double w, h;
    GetBoundingBoxMin(&w, &h);
    // The box grows by 2 on each side and any extent under 4 counts as 4: a 100 by 50 shape
    // accepts points in 104 by 54, a zero-size one in 8 by 8.
    w = std::max(std::fabs(w), 4.0) + 4.0; // allowance for inaccurate mousing
    h = std::max(std::fabs(h), 4.0) + 4.0;
    if (x < m_xpos - w / 2 || x > m_xpos + w / 2 || y < m_ypos - h / 2 || y > m_ypos + h / 2)
        return false;
    int nearestAttachment = 0;
    double nearest = 999999.0;
    // Inside the box, the nearest attachment that reports a position is returned with its
    // distance; with none, attachment 0 and distance 999999.
    int n = GetNumberOfAttachments();
    for (int i = 0; i < n; ++i) {
        double xp, yp;
        if (GetAttachmentPosition(i, &xp, &yp)) {
            double l = std::hypot(xp - x, yp - y);
            if (l < nearest) {
                nearest = l;
                nearestAttachment = i;
            }
        }
    }
    *attachment = nearestAttachment;
    *distance = nearest;
    return true;
}

void wxShape::SetSensitivityFilter(int sens, bool recursive)
{
    m_sensitivity = sens;
    if (recursive)
        for (wxList::compatibility_iterator node = m_children.GetFirst(); node; node = node->GetNext())
            static_cast<wxShape*>(node->GetData())->SetSensitivityFilter(sens, true);
}

void wxShape::SetSize(double, double, bool) {}

void wxShape::SetPen(const wxPen* pen)
{
    m_pen = pen;
}

void wxShape::SetBrush(const wxBrush* brush)
{
    m_brush = brush;
}

wxShapeRegion* wxShape::GetRegion(int regionId)
{
    // Out-of-range ids give null, which the text helpers treat as nothing to do.
    if (regionId < 0 || regionId >= (int)m_regions.size())
        return nullptr;
    return m_regions[regionId];
}

void wxShape::AddText(const wxString& text)
{
    // Appends a finished line to region 0's formatted text, leaving its text unchanged.
    m_regions[0]->GetFormattedText().push_back(text);
}

void wxShape::ClearText(int regionId)
{
    if (wxShapeRegion* region = GetRegion(regionId)) {
        region->SetText(wxEmptyString);
        region->ClearText();
    }
}

void wxShape::FormatText(wxDC& dc, const wxString& s, int regionId)
{
    wxShapeRegion* region = GetRegion(regionId);
    if (!region)
        return;
    region->ClearText();
    region->SetText(s);
    double w, h;
    GetBoundingBoxMin(&w, &h);
    // The allowed width is the bounding width less 5.
    double widthAllowed = w - 5;
    dc.SetFont(region->GetFont());
    auto width = [&](const wxString& text) {
        wxCoord tw, th;
        dc.GetTextExtent(text, &tw, &th);
        return (double)tw;
    };
    // Words are put on a line while they fit; a line break in the text
    // always starts a new line.
    wxString rest = s;
    while (true) {
        wxString paragraph = rest.BeforeFirst('\n');
        wxString line;
        wxString word;
        wxString words = paragraph;
        while (!words.empty()) {
            word = words.BeforeFirst(' ');
            words = words.AfterFirst(' ');
            // Runs of spaces leave empty words, which are skipped.
            if (word.empty())
                continue;
            wxString candidate = line.empty() ? word : line + wxT(" ") + word;
            // Only a non-empty line is broken, so a word wider than the room still gets a line of
            // its own. With room for "one two" but not "one two three", the words give the lines
            // "one two" and "three".
            if (!line.empty() && width(candidate) > widthAllowed) {
                region->GetFormattedText().push_back(line);
                line = word;
            } else {
                line = candidate;
            }
        }
        // Blank paragraphs add no line, so two line breaks in a row show as one.
        if (!line.empty())
            region->GetFormattedText().push_back(line);
        // Stops after the last paragraph; otherwise goes on with the text after the first break.
        if (rest.Find('\n') == wxNOT_FOUND)
            break;
        rest = rest.AfterFirst('\n');
    }
}
void wxShape::OnDraw(wxDC&) {}

void wxShape::OnDrawContents(wxDC& dc)
{
    wxShapeRegion* region = m_regions.empty() ? nullptr : m_regions[0];
    if (!region || region->GetFormattedText().empty())
        return;
    dc.SetFont(region->GetFont());
    dc.SetTextForeground(region->GetColour());
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const auto& lines = region->GetFormattedText();
    wxCoord lineHeight = dc.GetCharHeight();
    // Text is centred vertically, so 3 lines of height 10 start 15 above the centre, and each line
    // is centred horizontally on its own width.
    double y = m_ypos - lineHeight * (double)lines.size() / 2;
    for (const wxString& line : lines) {
        wxCoord w, h;
        dc.GetTextExtent(line, &w, &h);
        dc.DrawText(line, ogl::Round(m_xpos - w / 2.0), ogl::Round(y));
        y += lineHeight;
    }
}
void wxShape::OnErase(wxDC& dc)
{
    if (!m_visible)
        return;
    // Attached lines are erased first, through their own handlers.
    for (wxList::compatibility_iterator node = m_lines.GetFirst(); node; node = node->GetNext())
        static_cast<wxLineShape*>(node->GetData())->GetEventHandler()->OnErase(dc);
    double l, t, r, b;
    GetExtent(&l, &t, &r, &b);
    double penWidth = m_pen ? m_pen->GetWidth() : 0;
    dc.SetPen(ogl::BackgroundPen());
    dc.SetBrush(ogl::BackgroundBrush());
    // The cleared rectangle is the extent grown by 2 plus the pen width on each side: a 20 by 10
    // shape with a 1-wide pen clears 26 by 16.
    dc.DrawRectangle(ogl::Round(m_xpos + l - 2 - penWidth), ogl::Round(m_ypos + t - 2 - penWidth),
                     ogl::Round(r - l + 4 + 2 * penWidth), ogl::Round(b - t + 4 + 2 * penWidth));
}

// The default mouse behaviour: a shape that is not sensitive to an operation
// hands it to its parent.
void wxShape::OnLeftClick(double x, double y, int keys, int)
{
    // A click goes to the parent only when this shape is not sensitive to it, and the attachment
    // is passed on as 0.
    if (!(m_sensitivity & OP_CLICK_LEFT) && m_parent)
        m_parent->GetEventHandler()->OnLeftClick(x, y, keys, 0);
}

void wxShape::OnLeftDoubleClick(double x, double y, int keys, int)
{
    if (!(m_sensitivity & OP_CLICK_LEFT) && m_parent)
        m_parent->GetEventHandler()->OnLeftDoubleClick(x, y, keys, 0);
}

void wxShape::OnRightClick(double x, double y, int keys, int)
{
    if (!(m_sensitivity & OP_CLICK_RIGHT) && m_parent)
        m_parent->GetEventHandler()->OnRightClick(x, y, keys, 0);
}

bool wxShape::OnMovePre(wxDC&, double, double, double, double, bool)
{
    // The default lets every move proceed.
    return true;
}

void wxShape::OnMovePost(wxDC&, double, double, double, double, bool) {}
