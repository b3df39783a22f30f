#include "ogl/Shape.h"

#include "ogl/Diagram.h"
#include "ogl/LineShape.h"
#include "ogl/Outline.h"
#include "ogl/ShapeCanvas.h"
#include "ogl/ShapeIds.h"
#include "platform/CanvasSurface.h"

#include <algorithm>
#include <cmath>
#include <iterator>

wxIMPLEMENT_ABSTRACT_CLASS(wxShape, wxShapeEvtHandler);

wxShapeRegion::wxShapeRegion()
    : m_font(*wxNORMAL_FONT), m_textColour(*wxBLACK)
{
}

wxShape::wxShape(wxShapeCanvas* can)
    : wxShapeEvtHandler(nullptr, nullptr), m_eventHandler(this), m_canvas(can),
      m_pen(wxBLACK_PEN), m_brush(wxWHITE_BRUSH)
{
    m_handlerShape = this;
    m_id = wxNewShapeId();
    m_regions.push_back(new wxShapeRegion);
}

wxShape::~wxShape()
{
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
    // The handlers in front of the shape delete themselves.
    std::vector<wxShapeEvtHandler*> handlers;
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

bool wxShape::GetPerimeterPoint(double, double, double x2, double y2, double* x3, double* y3)
{
    // The bounding box.
    double w, h;
    GetBoundingBoxMax(&w, &h);
    double dx = x2 - m_xpos, dy = y2 - m_ypos;
    if (dx == 0 && dy == 0) {
        *x3 = m_xpos;
        *y3 = m_ypos;
        return true;
    }
    double tx = dx != 0 ? (w / 2) / std::fabs(dx) : 1e300;
    double ty = dy != 0 ? (h / 2) / std::fabs(dy) : 1e300;
    double t = std::min(tx, ty);
    *x3 = m_xpos + dx * t;
    *y3 = m_ypos + dy * t;
    return true;
}

void wxShape::SetCanvas(wxShapeCanvas* canvas)
{
    m_canvas = canvas;
    for (wxList::compatibility_iterator node = m_children.GetFirst(); node; node = node->GetNext())
        static_cast<wxShape*>(node->GetData())->SetCanvas(canvas);
}

bool wxShape::HasDescendant(wxShape* image)
{
    if (image == this)
        return true;
    for (wxList::compatibility_iterator node = m_children.GetFirst(); node; node = node->GetNext())
        if (static_cast<wxShape*>(node->GetData())->HasDescendant(image))
            return true;
    return false;
}

void wxShape::AssignNewIds()
{
    m_id = wxNewShapeId();
    for (wxList::compatibility_iterator node = m_children.GetFirst(); node; node = node->GetNext())
        static_cast<wxShape*>(node->GetData())->AssignNewIds();
}

void wxShape::Draw(wxDC& dc)
{
    if (!m_visible)
        return;
    m_eventHandler->OnDraw(dc);
    m_eventHandler->OnDrawContents(dc);
    m_eventHandler->OnDrawControlPoints(dc);
    m_eventHandler->OnDrawBranches(dc);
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
    if (!m_eventHandler->OnMovePre(dc, x, y, oldX, oldY, display))
        return;
    m_xpos = x;
    m_ypos = y;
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

void wxShape::Select(bool select, wxDC* dc)
{
    m_selected = select;
    if (select) {
        MakeControlPoints();
        if (dc)
            m_eventHandler->OnDrawControlPoints(*dc);
    } else {
        if (dc)
            m_eventHandler->OnEraseControlPoints(*dc);
        DeleteControlPoints(dc);
    }
}

namespace {

struct HandlePlace {
    double x, y;
    int type;
};

// The eight handles stand just outside the outline: corners and side middles.
void HandlePlaces(wxShape* shape, HandlePlace (&at)[8])
{
    double l, t, r, b;
    shape->GetExtent(&l, &t, &r, &b);
    const double gap = CONTROL_POINT_SIZE / 2.0 + 1;
    l -= gap;
    t -= gap;
    r += gap;
    b += gap;
    double cx = (l + r) / 2, cy = (t + b) / 2;
    const HandlePlace places[8] = {
        {l, t, CONTROL_POINT_DIAGONAL}, {cx, t, CONTROL_POINT_VERTICAL},
        {r, t, CONTROL_POINT_DIAGONAL}, {r, cy, CONTROL_POINT_HORIZONTAL},
        {r, b, CONTROL_POINT_DIAGONAL}, {cx, b, CONTROL_POINT_VERTICAL},
        {l, b, CONTROL_POINT_DIAGONAL}, {l, cy, CONTROL_POINT_HORIZONTAL},
    };
    std::copy(std::begin(places), std::end(places), at);
}

} // namespace

void wxShape::MakeControlPoints()
{
    DeleteControlPoints();
    HandlePlace at[8];
    HandlePlaces(this, at);
    for (const auto& p : at)
        m_controlPoints.Append(new wxControlPoint(this, CONTROL_POINT_SIZE, p.x, p.y, p.type));
}

void wxShape::DeleteControlPoints(wxDC*)
{
    for (wxList::compatibility_iterator node = m_controlPoints.GetFirst(); node; node = node->GetNext())
        delete static_cast<wxControlPoint*>(node->GetData());
    m_controlPoints.Clear();
}

// The same handle objects follow the shape: one may be in the middle of a
// drag while the shape moves or changes size.
void wxShape::ResetControlPoints()
{
    if (m_controlPoints.IsEmpty())
        return;
    HandlePlace at[8];
    HandlePlaces(this, at);
    int i = 0;
    for (wxList::compatibility_iterator node = m_controlPoints.GetFirst(); node && i < 8; node = node->GetNext(), ++i) {
        auto* handle = static_cast<wxControlPoint*>(node->GetData());
        handle->m_xoffset = at[i].x;
        handle->m_yoffset = at[i].y;
    }
}

bool wxShape::HitTest(double x, double y, int* attachment, double* distance)
{
    double w, h;
    GetBoundingBoxMin(&w, &h);
    w = std::max(std::fabs(w), 4.0) + 4.0; // allowance for inaccurate mousing
    h = std::max(std::fabs(h), 4.0) + 4.0;
    if (x < m_xpos - w / 2 || x > m_xpos + w / 2 || y < m_ypos - h / 2 || y > m_ypos + h / 2)
        return false;
    int nearestAttachment = 0;
    double nearest = 999999.0;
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
    if (regionId < 0 || regionId >= (int)m_regions.size())
        return nullptr;
    return m_regions[regionId];
}

void wxShape::AddText(const wxString& text)
{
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
            if (word.empty())
                continue;
            wxString candidate = line.empty() ? word : line + wxT(" ") + word;
            if (!line.empty() && width(candidate) > widthAllowed) {
                region->GetFormattedText().push_back(line);
                line = word;
            } else {
                line = candidate;
            }
        }
        if (!line.empty())
            region->GetFormattedText().push_back(line);
        if (rest.Find('\n') == wxNOT_FOUND)
            break;
        rest = rest.AfterFirst('\n');
    }
}

void wxShape::AddLine(wxLineShape* line, wxShape* other, int attachFrom, int attachTo,
                      int positionFrom, int positionTo)
{
    auto insert = [line](wxList& lines, int position) {
        if (lines.Member(line))
            return;
        if (position < 0 || position >= (int)lines.GetCount())
            lines.Append(line);
        else
            lines.Insert(lines.Item(position), line);
    };
    insert(m_lines, positionFrom);
    insert(other->m_lines, positionTo);
    line->SetFrom(this);
    line->SetTo(other);
    line->SetAttachments(attachFrom, attachTo);
}

void wxShape::RemoveLine(wxLineShape* line)
{
    if (line->GetFrom() == this) {
        if (line->GetTo())
            line->GetTo()->GetLines().DeleteObject(line);
    } else if (line->GetFrom()) {
        line->GetFrom()->GetLines().DeleteObject(line);
    }
    m_lines.DeleteObject(line);
}

int wxShape::GetNumberOfAttachments() const
{
    return 4;
}

int wxShape::GetAttachmentLineCount(int attachment)
{
    int count = 0;
    for (wxList::compatibility_iterator node = m_lines.GetFirst(); node; node = node->GetNext()) {
        auto* line = static_cast<wxLineShape*>(node->GetData());
        if ((line->GetFrom() == this && line->GetAttachmentFrom() == attachment) ||
            (line->GetTo() == this && line->GetAttachmentTo() == attachment))
            ++count;
    }
    return count;
}

namespace {

// Outward unit vector of side n: 0 top, 1 right, 2 bottom, 3 left.
void SideDirection(int side, double* dx, double* dy)
{
    static const double dirs[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    side = ((side % 4) + 4) % 4;
    *dx = dirs[side][0];
    *dy = dirs[side][1];
}

} // namespace

wxRealPoint wxShape::GetBranchingAttachmentPoint(int attachment, int n, wxRealPoint& root, wxRealPoint& stem)
{
    double l, t, r, b;
    GetExtent(&l, &t, &r, &b);
    double dx, dy;
    SideDirection(attachment, &dx, &dy);
    // Root: the middle of the side; stem: the root moved out by the stem length.
    double rx = m_xpos + (l + r) / 2 + dx * (r - l) / 2;
    double ry = m_ypos + (t + b) / 2 + dy * (b - t) / 2;
    root = wxRealPoint(rx, ry);
    stem = wxRealPoint(rx + dx * m_branchStemLength, ry + dy * m_branchStemLength);
    int count = std::max(GetAttachmentLineCount(attachment), 1);
    double offset = (n - (count - 1) / 2.0) * m_branchSpacing;
    // Branch tips lie on a line across the stem's end, further out.
    double out = m_branchStemLength + m_branchNeighbourSpacing;
    return wxRealPoint(rx + dx * out + (dx == 0 ? offset : 0), ry + dy * out + (dy == 0 ? offset : 0));
}

bool wxShape::GetAttachmentPosition(int attachment, double* x, double* y, int nth, int, wxLineShape*)
{
    switch (m_attachmentMode) {
    case ATTACHMENT_MODE_BRANCHING: {
        wxRealPoint root, stem;
        wxRealPoint tip = GetBranchingAttachmentPoint(attachment, nth, root, stem);
        *x = tip.x;
        *y = tip.y;
        return true;
    }
    case ATTACHMENT_MODE_EDGE: {
        double l, t, r, b;
        GetExtent(&l, &t, &r, &b);
        double dx, dy;
        SideDirection(attachment, &dx, &dy);
        int count = std::max(GetAttachmentLineCount(attachment), 1);
        double along = m_spaceAttachments ? (nth + 1.0) / (count + 1.0) : 0.5;
        if (dy != 0) {
            *x = m_xpos + l + (r - l) * along;
            *y = m_ypos + (dy < 0 ? t : b);
        } else {
            *x = m_xpos + (dx < 0 ? l : r);
            *y = m_ypos + t + (b - t) * along;
        }
        return true;
    }
    default:
        *x = m_xpos;
        *y = m_ypos;
        return true;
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
    double y = m_ypos - lineHeight * (double)lines.size() / 2;
    for (const wxString& line : lines) {
        wxCoord w, h;
        dc.GetTextExtent(line, &w, &h);
        dc.DrawText(line, ogl::Round(m_xpos - w / 2.0), ogl::Round(y));
        y += lineHeight;
    }
}

void wxShape::OnDrawBranches(wxDC& dc, bool erase)
{
    if (m_attachmentMode != ATTACHMENT_MODE_BRANCHING || !m_visible)
        return;
    for (int attachment = 0; attachment < 4; ++attachment) {
        int count = GetAttachmentLineCount(attachment);
        if (count == 0)
            continue;
        if (erase) {
            dc.SetPen(ogl::BackgroundPen());
            dc.SetBrush(ogl::BackgroundBrush());
        } else {
            dc.SetPen(m_pen ? *m_pen : *wxBLACK_PEN);
            dc.SetBrush(*wxBLACK_BRUSH);
        }
        wxRealPoint root, stem;
        wxRealPoint first = GetBranchingAttachmentPoint(attachment, 0, root, stem);
        wxRealPoint last = GetBranchingAttachmentPoint(attachment, count - 1, root, stem);
        dc.DrawLine(ogl::Round(root.x), ogl::Round(root.y), ogl::Round(stem.x), ogl::Round(stem.y));
        // The cross line through the stem's end, then a branch to every tip.
        double sx = stem.x - root.x, sy = stem.y - root.y;
        double len = std::hypot(sx, sy);
        double ux = len > 0 ? sx / len : 0, uy = len > 0 ? sy / len : 0;
        double back = m_branchNeighbourSpacing;
        dc.DrawLine(ogl::Round(first.x - ux * back), ogl::Round(first.y - uy * back),
                    ogl::Round(last.x - ux * back), ogl::Round(last.y - uy * back));
        for (int i = 0; i < count; ++i) {
            wxRealPoint tip = GetBranchingAttachmentPoint(attachment, i, root, stem);
            dc.DrawLine(ogl::Round(tip.x - ux * back), ogl::Round(tip.y - uy * back),
                        ogl::Round(tip.x), ogl::Round(tip.y));
        }
        if (m_branchStyle & BRANCHING_ATTACHMENT_BLOB)
            dc.DrawEllipse(ogl::Round(stem.x - 3), ogl::Round(stem.y - 3), 6, 6);
    }
}

void wxShape::OnMoveLinks(wxDC& dc)
{
    // A copy: a line's handler may change the list.
    std::vector<wxLineShape*> lines;
    for (wxList::compatibility_iterator node = m_lines.GetFirst(); node; node = node->GetNext())
        lines.push_back(static_cast<wxLineShape*>(node->GetData()));
    for (wxLineShape* line : lines)
        line->GetEventHandler()->OnMoveLink(dc);
}

void wxShape::OnErase(wxDC& dc)
{
    if (!m_visible)
        return;
    for (wxList::compatibility_iterator node = m_lines.GetFirst(); node; node = node->GetNext())
        static_cast<wxLineShape*>(node->GetData())->GetEventHandler()->OnErase(dc);
    double l, t, r, b;
    GetExtent(&l, &t, &r, &b);
    double penWidth = m_pen ? m_pen->GetWidth() : 0;
    dc.SetPen(ogl::BackgroundPen());
    dc.SetBrush(ogl::BackgroundBrush());
    dc.DrawRectangle(ogl::Round(m_xpos + l - 2 - penWidth), ogl::Round(m_ypos + t - 2 - penWidth),
                     ogl::Round(r - l + 4 + 2 * penWidth), ogl::Round(b - t + 4 + 2 * penWidth));
}

// The default mouse behaviour: a shape that is not sensitive to an operation
// hands it to its parent.
void wxShape::OnLeftClick(double x, double y, int keys, int)
{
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
    return true;
}

void wxShape::OnMovePost(wxDC&, double, double, double, double, bool) {}

void wxShape::OnBeginDragLeft(double x, double y, int keys, int)
{
    if (!m_draggable || !(m_sensitivity & OP_DRAG_LEFT)) {
        if (m_parent)
            m_parent->GetEventHandler()->OnBeginDragLeft(x, y, keys, 0);
        return;
    }
    if (!m_canvas)
        return;
    m_dragOffsetX = m_xpos - x;
    m_dragOffsetY = m_ypos - y;
    platform::CanvasDC dc(m_canvas);
    m_canvas->PrepareDC(dc);
    double xx = x + m_dragOffsetX, yy = y + m_dragOffsetY;
    double w, h;
    GetBoundingBoxMax(&w, &h);
    m_eventHandler->OnDrawOutline(dc, xx, yy, w, h);
    if (!m_canvas->HasCapture())
        m_canvas->CaptureMouse();
}

void wxShape::OnDragLeft(bool, double x, double y, int keys, int)
{
    if (!m_draggable || !(m_sensitivity & OP_DRAG_LEFT)) {
        if (m_parent)
            m_parent->GetEventHandler()->OnDragLeft(true, x, y, keys, 0);
        return;
    }
    if (!m_canvas)
        return;
    // Drawn by inversion: the erase call and the draw call are the same.
    platform::CanvasDC dc(m_canvas);
    m_canvas->PrepareDC(dc);
    double xx = x + m_dragOffsetX, yy = y + m_dragOffsetY;
    double w, h;
    GetBoundingBoxMax(&w, &h);
    m_eventHandler->OnDrawOutline(dc, xx, yy, w, h);
}

void wxShape::OnEndDragLeft(double x, double y, int keys, int)
{
    if (m_canvas && m_canvas->HasCapture())
        m_canvas->ReleaseMouse();
    if (!m_draggable || !(m_sensitivity & OP_DRAG_LEFT)) {
        if (m_parent)
            m_parent->GetEventHandler()->OnEndDragLeft(x, y, keys, 0);
        return;
    }
    if (!m_canvas)
        return;
    platform::CanvasDC dc(m_canvas);
    m_canvas->PrepareDC(dc);
    double xx = x + m_dragOffsetX, yy = y + m_dragOffsetY;
    Erase(dc);
    Move(dc, xx, yy);
    m_canvas->Redraw(dc);
}

void wxShape::OnDragRight(bool draw, double x, double y, int keys, int)
{
    if (!(m_sensitivity & OP_DRAG_RIGHT) && m_parent)
        m_parent->GetEventHandler()->OnDragRight(draw, x, y, keys, 0);
}

void wxShape::OnBeginDragRight(double x, double y, int keys, int)
{
    if (!(m_sensitivity & OP_DRAG_RIGHT) && m_parent)
        m_parent->GetEventHandler()->OnBeginDragRight(x, y, keys, 0);
}

void wxShape::OnEndDragRight(double x, double y, int keys, int)
{
    if (!(m_sensitivity & OP_DRAG_RIGHT) && m_parent)
        m_parent->GetEventHandler()->OnEndDragRight(x, y, keys, 0);
}

void wxShape::OnDrawOutline(wxDC& dc, double x, double y, double w, double h)
{
    DrawOutlineShape(dc, x, y, w, h);
}

void wxShape::DrawOutlineShape(wxDC& dc, double x, double y, double w, double h)
{
    ogl::InvertBox(dc, x, y, w, h);
}

void wxShape::OnDrawControlPoints(wxDC& dc)
{
    for (wxList::compatibility_iterator node = m_controlPoints.GetFirst(); node; node = node->GetNext())
        static_cast<wxControlPoint*>(node->GetData())->Draw(dc);
}

void wxShape::OnEraseControlPoints(wxDC& dc)
{
    for (wxList::compatibility_iterator node = m_controlPoints.GetFirst(); node; node = node->GetNext())
        static_cast<wxControlPoint*>(node->GetData())->Draw(dc, true);
}

namespace {

// The size and centre that a handle dragged to (x, y) gives.
void SizeFromHandle(wxShape* shape, wxControlPoint* pt, double x, double y, double* newX,
                    double* newY, double* newW, double* newH)
{
    double w = pt->m_startW, h = pt->m_startH;
    double cx = pt->m_startX, cy = pt->m_startY;
    x += pt->m_grabX;
    y += pt->m_grabY;
    bool horizontal = pt->GetType() == CONTROL_POINT_HORIZONTAL || pt->GetType() == CONTROL_POINT_DIAGONAL;
    bool vertical = pt->GetType() == CONTROL_POINT_VERTICAL || pt->GetType() == CONTROL_POINT_DIAGONAL;
    double left = cx - w / 2, right = cx + w / 2, top = cy - h / 2, bottom = cy + h / 2;
    bool onLeft = pt->GetX() < cx;
    bool onTop = pt->GetY() < cy;
    if (shape->GetCentreResize()) {
        if (horizontal && !shape->GetFixedWidth())
            w = 2 * std::fabs(x - cx);
        if (vertical && !shape->GetFixedHeight())
            h = 2 * std::fabs(y - cy);
    } else {
        if (horizontal && !shape->GetFixedWidth()) {
            if (onLeft)
                left = std::min(x, right);
            else
                right = std::max(x, left);
        }
        if (vertical && !shape->GetFixedHeight()) {
            if (onTop)
                top = std::min(y, bottom);
            else
                bottom = std::max(y, top);
        }
        w = right - left;
        h = bottom - top;
    }
    if (shape->GetMaintainAspectRatio() && pt->m_startW > 0 && pt->m_startH > 0) {
        double ratio = pt->m_startH / pt->m_startW;
        if (horizontal)
            h = w * ratio;
        else
            w = h / ratio;
        if (!shape->GetCentreResize()) {
            if (onLeft)
                left = right - w;
            else
                right = left + w;
            if (onTop)
                top = bottom - h;
            else
                bottom = top + h;
        }
    }
    if (shape->GetCentreResize()) {
        *newX = cx;
        *newY = cy;
    } else {
        *newX = (left + right) / 2;
        *newY = (top + bottom) / 2;
    }
    *newW = std::max(w, 1.0);
    *newH = std::max(h, 1.0);
}

} // namespace

void wxShape::OnSizingBeginDragLeft(wxControlPoint* pt, double x, double y, int, int)
{
    if (!m_canvas)
        return;
    double l, t, r, b;
    GetExtent(&l, &t, &r, &b);
    pt->m_startW = r - l;
    pt->m_startH = b - t;
    pt->m_startX = m_xpos + (l + r) / 2;
    pt->m_startY = m_ypos + (t + b) / 2;
    pt->m_grabX = (pt->GetX() < pt->m_startX ? m_xpos + l : m_xpos + r) - x;
    pt->m_grabY = (pt->GetY() < pt->m_startY ? m_ypos + t : m_ypos + b) - y;
    platform::CanvasDC dc(m_canvas);
    m_canvas->PrepareDC(dc);
    double nx, ny, nw, nh;
    SizeFromHandle(this, pt, x, y, &nx, &ny, &nw, &nh);
    ogl::InvertBox(dc, nx, ny, nw, nh);
    if (!m_canvas->HasCapture())
        m_canvas->CaptureMouse();
}

void wxShape::OnSizingDragLeft(wxControlPoint* pt, bool, double x, double y, int, int)
{
    if (!m_canvas)
        return;
    platform::CanvasDC dc(m_canvas);
    m_canvas->PrepareDC(dc);
    double nx, ny, nw, nh;
    SizeFromHandle(this, pt, x, y, &nx, &ny, &nw, &nh);
    ogl::InvertBox(dc, nx, ny, nw, nh);
}

void wxShape::OnSizingEndDragLeft(wxControlPoint* pt, double x, double y, int, int)
{
    if (!m_canvas)
        return;
    if (m_canvas->HasCapture())
        m_canvas->ReleaseMouse();
    double nx, ny, nw, nh;
    SizeFromHandle(this, pt, x, y, &nx, &ny, &nw, &nh);
    platform::CanvasDC dc(m_canvas);
    m_canvas->PrepareDC(dc);
    Erase(dc);
    SetSize(nw, nh);
    // Place the new outline where the handles showed it (the extent may lie
    // off the position).
    double l, t, r, b;
    GetExtent(&l, &t, &r, &b);
    Move(dc, nx - (l + r) / 2, ny - (t + b) / 2);
    m_eventHandler->OnEndSize(nw, nh);
    m_canvas->Redraw(dc);
}

wxControlPoint::wxControlPoint(wxShape* object, double size, double xOffset, double yOffset, int type)
    : m_xoffset(xOffset), m_yoffset(yOffset), m_shape(object), m_size(size), m_type(type)
{
}

double wxControlPoint::GetX() const
{
    return m_shape->GetX() + m_xoffset;
}

double wxControlPoint::GetY() const
{
    return m_shape->GetY() + m_yoffset;
}

bool wxControlPoint::HitTest(double x, double y) const
{
    double half = m_size / 2 + 1;
    return std::fabs(x - GetX()) <= half && std::fabs(y - GetY()) <= half;
}

void wxControlPoint::Draw(wxDC& dc, bool erase) const
{
    if (erase) {
        dc.SetPen(ogl::BackgroundPen());
        dc.SetBrush(ogl::BackgroundBrush());
    } else {
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxBLACK_BRUSH);
    }
    dc.DrawRectangle(ogl::Round(GetX() - m_size / 2), ogl::Round(GetY() - m_size / 2),
                     ogl::Round(m_size), ogl::Round(m_size));
}
