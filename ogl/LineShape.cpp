/*
 * Implements lines joining two shapes: a list of control points whose first and last entries are
 * the ends, plus a list of arrowheads drawn at the start, middle or end. When an end shape moves,
 * OnMoveLink asks FindLineEndPoints where the ends belong, stores them with SetEnds, which
 * refreshes the bounds and centre, and redraws. Control-point handles keep each point's list index
 * and its offset from the centre, so ResetControlPoints must run after the points or the centre
 * change. Whole-line drags go to the parent, while dragging a handle moves one point and relinks
 * the line.
 */
#include "ogl/LineShape.h"

#include "ogl/Outline.h"
#include "ogl/ShapeCanvas.h"
#include "platform/CanvasSurface.h"

#include <algorithm>
#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(wxArrowHead, wxObject);
wxIMPLEMENT_DYNAMIC_CLASS(wxLineShape, wxShape);

using ogl::Round;

namespace {

// Source of arrowhead ids, shared by all lines and counting up from 1; an arrowhead given an
// explicit id leaves the counter unchanged.
long g_nextArrowId = 1;

// The control-point list holds wxRealPoint pointers cast to wxObject*, so each read casts back,
// and the list never deletes them: the line frees every point itself.
wxRealPoint* PointOf(wxList::compatibility_iterator node)
{
    return reinterpret_cast<wxRealPoint*>(node->GetData());
}

} // namespace

// An arrowId of -1 takes the next shared id, so the first two arrows made this way get ids 1 and
// 2.
wxArrowHead::wxArrowHead(int type, int end, double size, double dist, const wxString& name, long arrowId)
    : m_arrowType(type), m_arrowEnd(end), m_arrowSize(size), m_xOffset(dist), m_arrowName(name),
      m_id(arrowId == -1 ? g_nextArrowId++ : arrowId)
{
}

// Lines answer only left and right clicks and are not dragged as a whole.
wxLineShape::wxLineShape()
{
    m_sensitivity = OP_CLICK_LEFT | OP_CLICK_RIGHT;
    m_draggable = false;
}

wxLineShape::~wxLineShape()
{
    // Unlink runs first so that neither end shape keeps this line in its line list once it is
    // gone; the points, which the list does not own, and the arrowheads are freed after.
    Unlink();
    if (m_lineControlPoints) {
        for (wxList::compatibility_iterator node = m_lineControlPoints->GetFirst(); node; node = node->GetNext())
            delete PointOf(node);
        delete m_lineControlPoints;
    }
    ClearArrows();
}

void wxLineShape::MakeLineControlPoints(int n)
{
    // Previous points are freed before the list is replaced, so pointers to them taken earlier
    // from GetLineControlPoints are no longer valid.
    if (m_lineControlPoints) {
        for (wxList::compatibility_iterator node = m_lineControlPoints->GetFirst(); node; node = node->GetNext())
            delete PointOf(node);
        delete m_lineControlPoints;
    }
    m_lineControlPoints = new wxList;
    // Every new point starts at (-999, -999) until SetEnds or a handle drag moves it; an n of 0
    // leaves the list empty.
    for (int i = 0; i < n; ++i)
        m_lineControlPoints->Append(reinterpret_cast<wxObject*>(new wxRealPoint(-999.0, -999.0)));
}

void wxLineShape::AddArrow(int type, int end, double arrowSize, double xOffset, const wxString& name,
                           wxPseudoMetaFile*, long arrowId)
{
    // The line owns the arrowhead from here on, and ClearArrows deletes it when the line is
    // destroyed.
    m_arcArrows.Append(new wxArrowHead(type, end, arrowSize, xOffset, name, arrowId));
}

void wxLineShape::ClearArrows()
{
    for (wxList::compatibility_iterator node = m_arcArrows.GetFirst(); node; node = node->GetNext())
        delete static_cast<wxArrowHead*>(node->GetData());
    m_arcArrows.Clear();
}

void wxLineShape::SetAttachments(int fromAttach, int toAttach)
{
    m_attachmentFrom = fromAttach;
    m_attachmentTo = toAttach;
}

void wxLineShape::UpdateBounds()
{
    // With no points the old bounds and centre stay as they were.
    if (!m_lineControlPoints || m_lineControlPoints->IsEmpty())
        return;
    // The bounds come from the extreme coordinates over all points: for (0,0), (10,4) and (6,-2)
    // the box is 10 by 6 with centre (5,1).
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    for (wxList::compatibility_iterator node = m_lineControlPoints->GetFirst(); node; node = node->GetNext()) {
        wxRealPoint* p = PointOf(node);
        minX = std::min(minX, p->x);
        maxX = std::max(maxX, p->x);
        minY = std::min(minY, p->y);
        maxY = std::max(maxY, p->y);
    }
    m_boundWidth = maxX - minX;
    m_boundHeight = maxY - minY;
    // The centre is the middle of the box, not the average of the points.
    m_xpos = (minX + maxX) / 2;
    m_ypos = (minY + maxY) / 2;
}

void wxLineShape::SetEnds(double x1, double y1, double x2, double y2)
{
    // Fewer than two points are replaced by a fresh pair; with more, only the first and last
    // change and the inner points stay put.
    if (!m_lineControlPoints || m_lineControlPoints->GetCount() < 2)
        MakeLineControlPoints(2);
    wxRealPoint* first = PointOf(m_lineControlPoints->GetFirst());
    wxRealPoint* last = PointOf(m_lineControlPoints->GetLast());
    first->x = x1;
    first->y = y1;
    last->x = x2;
    last->y = y2;
    UpdateBounds();
}

void wxLineShape::GetEnds(double* x1, double* y1, double* x2, double* y2)
{
    // Without two points all four outputs are set to 0 rather than left unset.
    if (!m_lineControlPoints || m_lineControlPoints->GetCount() < 2) {
        *x1 = *y1 = *x2 = *y2 = 0;
        return;
    }
    wxRealPoint* first = PointOf(m_lineControlPoints->GetFirst());
    wxRealPoint* last = PointOf(m_lineControlPoints->GetLast());
    *x1 = first->x;
    *y1 = first->y;
    *x2 = last->x;
    *y2 = last->y;
}

namespace {

// The index of line among the lines of shape that use the same attachment.
int NthAtAttachment(wxShape* shape, wxLineShape* line, int attachment)
{
    // Counts the lines before this one in the shape's line list that meet the shape at the same
    // attachment, giving lines that share an attachment indices 0, 1, 2 and so on; a line absent
    // from the list gets the count of all such lines.
    int n = 0;
    for (wxList::compatibility_iterator node = shape->GetLines().GetFirst(); node; node = node->GetNext()) {
        auto* other = static_cast<wxLineShape*>(node->GetData());
        if (other == line)
            return n;
        // A line joining the shape to itself at this attachment on both ends is counted once.
        if ((other->GetFrom() == shape && other->GetAttachmentFrom() == attachment) ||
            (other->GetTo() == shape && other->GetAttachmentTo() == attachment))
            ++n;
    }
    return n;
}

} // namespace

void wxLineShape::FindLineEndPoints(double* fromX, double* fromY, double* toX, double* toY)
{
    // Without both end shapes the outputs keep whatever the caller passed in.
    if (!m_from || !m_to)
        return;
    // Points that the ends aim at: the other end's attachment, or the
    // neighbouring control point of a line with more than two.
    double fromAimX = m_to->GetX(), fromAimY = m_to->GetY();
    double toAimX = m_from->GetX(), toAimY = m_from->GetY();
    // Ends on shapes with an attachment mode sit at attachment positions; the others are found
    // later on the shape's perimeter.
    bool fromAttached = m_from->GetAttachmentMode() != ATTACHMENT_MODE_NONE;
    bool toAttached = m_to->GetAttachmentMode() != ATTACHMENT_MODE_NONE;
    // Attachment positions are found first because each becomes the point the opposite end aims
    // at.
    if (fromAttached)
        m_from->GetAttachmentPosition(m_attachmentFrom, fromX, fromY,
                                      NthAtAttachment(m_from, this, m_attachmentFrom), 1, this);
    if (toAttached)
        m_to->GetAttachmentPosition(m_attachmentTo, toX, toY, NthAtAttachment(m_to, this, m_attachmentTo), 1, this);
    if (fromAttached) {
        toAimX = *fromX;
        toAimY = *fromY;
    }
    if (toAttached) {
        fromAimX = *toX;
        fromAimY = *toY;
    }
    // With more than two points each end aims at its neighbouring control point instead,
    // overriding the aims chosen above: for points A, B, C, D the from end aims at B and the to
    // end at C.
    if (m_lineControlPoints && m_lineControlPoints->GetCount() > 2) {
        wxRealPoint* second = PointOf(m_lineControlPoints->GetFirst()->GetNext());
        wxRealPoint* beforeLast = PointOf(m_lineControlPoints->GetLast()->GetPrevious());
        fromAimX = second->x;
        fromAimY = second->y;
        toAimX = beforeLast->x;
        toAimY = beforeLast->y;
    }
    // A free end is where the line from the shape's centre towards its aim crosses that shape's
    // perimeter.
    if (!fromAttached)
        m_from->GetPerimeterPoint(m_from->GetX(), m_from->GetY(), fromAimX, fromAimY, fromX, fromY);
    if (!toAttached)
        m_to->GetPerimeterPoint(m_to->GetX(), m_to->GetY(), toAimX, toAimY, toX, toY);
}

void wxLineShape::Unlink()
{
    // A second call does nothing, since both ends are null after the first.
    if (m_to)
        m_to->GetLines().DeleteObject(this);
    if (m_from)
        m_from->GetLines().DeleteObject(this);
    m_to = nullptr;
    m_from = nullptr;
}

void wxLineShape::GetBoundingBoxMin(double* w, double* h)
{
    *w = m_boundWidth;
    *h = m_boundHeight;
}

// The line's centre is returned whatever the aim, so a line ending on another line meets it at
// that line's centre.
bool wxLineShape::GetPerimeterPoint(double, double, double, double, double* x3, double* y3)
{
    *x3 = m_xpos;
    *y3 = m_ypos;
    return true;
}

bool wxLineShape::HitTest(double x, double y, int* attachment, double* distance)
{
    // With no point list nothing is hit; a single point has no segment and is never hit either.
    if (!m_lineControlPoints)
        return false;
    const double extra = 4; // a corridor for inaccurate mousing
    for (wxList::compatibility_iterator node = m_lineControlPoints->GetFirst(); node && node->GetNext();
         node = node->GetNext()) {
        wxRealPoint* a = PointOf(node);
        wxRealPoint* b = PointOf(node->GetNext());
        double dx = b->x - a->x, dy = b->y - a->y;
        double len2 = dx * dx + dy * dy;
        // t is the projection onto segment a-b as a fraction of its length, and a zero-length
        // segment uses t 0, measuring from a. For a (0,0), b (10,0) and the point (5,3), t is 0.5
        // and d is 3, under 4, so a hit.
        double t = len2 > 0 ? ((x - a->x) * dx + (y - a->y) * dy) / len2 : 0;
        // Points beyond either end of a segment are skipped for it, so a click just past a line's
        // end misses even inside the corridor.
        if (t < 0 || t > 1)
            continue;
        double d = std::hypot(a->x + t * dx - x, a->y + t * dy - y);
        // The first segment within the corridor wins rather than the nearest, and the attachment
        // reported is always 0.
        if (d < extra) {
            *attachment = 0;
            *distance = d;
            return true;
        }
    }
    return false;
}

void wxLineShape::DrawArrow(wxDC& dc, wxArrowHead* arrow, double xOffset, bool)
{
    // Two points are needed for a direction; with fewer nothing is drawn.
    if (!m_lineControlPoints || m_lineControlPoints->GetCount() < 2)
        return;
    // The tip and the point the arrow points away from.
    wxRealPoint tip, from;
    wxList::compatibility_iterator first = m_lineControlPoints->GetFirst();
    wxList::compatibility_iterator last = m_lineControlPoints->GetLast();
    // Start arrows point from the second point to the first, middle arrows sit at the middle of
    // the first segment pointing along it, and every other end value, ARROW_POSITION_END among
    // them, points along the last segment to the last point.
    switch (arrow->GetArrowEnd()) {
    case ARROW_POSITION_START:
        tip = *PointOf(first);
        from = *PointOf(first->GetNext());
        break;
    case ARROW_POSITION_MIDDLE: {
        wxRealPoint a = *PointOf(first), b = *PointOf(first->GetNext());
        tip = wxRealPoint((a.x + b.x) / 2, (a.y + b.y) / 2);
        from = a;
        break;
    }
    default:
        tip = *PointOf(last);
        from = *PointOf(last->GetPrevious());
        break;
    }
    double dx = tip.x - from.x, dy = tip.y - from.y;
    double len = std::hypot(dx, dy);
    // A zero-length segment has no direction, so its arrow is skipped.
    if (len == 0)
        return;
    double ux = dx / len, uy = dy / len;
    // xOffset pulls the tip back along the segment by that many units: 5 moves a start arrow 5
    // units towards the second point.
    tip.x -= ux * xOffset;
    tip.y -= uy * xOffset;
    double size = arrow->GetArrowSize();
    // Half the head's width is size / 2.5, so a size 10 arrow is 10 long and 8 wide.
    double half = size / 2.5;
    switch (arrow->GetType()) {
    case ARROW_ARROW: {
        // The tip and the two back corners, each size back along the line and half to either side
        // of it.
        wxPoint points[3] = {
            wxPoint(Round(tip.x), Round(tip.y)),
            wxPoint(Round(tip.x - ux * size - uy * half), Round(tip.y - uy * size + ux * half)),
            wxPoint(Round(tip.x - ux * size + uy * half), Round(tip.y - uy * size - ux * half)),
        };
        dc.DrawPolygon(3, points);
        break;
    }
    case ARROW_FILLED_CIRCLE:
    case ARROW_HOLLOW_CIRCLE: {
        // A hollow circle is filled with the background brush; a filled one uses whatever brush dc
        // already has.
        if (arrow->GetType() == ARROW_HOLLOW_CIRCLE)
            dc.SetBrush(ogl::BackgroundBrush());
        // The centre lies half a size behind the tip, so the circle's edge touches the tip.
        double cx = tip.x - ux * size / 2, cy = tip.y - uy * size / 2;
        dc.DrawEllipse(Round(cx - size / 2), Round(cy - size / 2), Round(size), Round(size));
        break;
    }
    case ARROW_SINGLE_OBLIQUE:
    case ARROW_DOUBLE_OBLIQUE: {
        int count = arrow->GetType() == ARROW_DOUBLE_OBLIQUE ? 2 : 1;
        for (int i = 0; i < count; ++i) {
            // Bar i is centred size * (i + 1) / 2 behind the tip and slants across the line by
            // half in each direction.
            double bx = tip.x - ux * size * (i + 1) / 2, by = tip.y - uy * size * (i + 1) / 2;
            dc.DrawLine(Round(bx - uy * half + ux * half), Round(by + ux * half + uy * half),
                        Round(bx + uy * half - ux * half), Round(by - ux * half - uy * half));
        }
        break;
    }
    default:
        break;
    }
}

void wxLineShape::DrawArrows(wxDC& dc)
{
    for (wxList::compatibility_iterator node = m_arcArrows.GetFirst(); node; node = node->GetNext()) {
        auto* arrow = static_cast<wxArrowHead*>(node->GetData());
        DrawArrow(dc, arrow, arrow->GetXOffset(), false);
    }
}

void wxLineShape::FetchForDrawing() const
{
    wxShape::FetchForDrawing();
    // Adds the point list to the base class's prefetch hints; a prefetch only warms the cache and
    // changes no state.
    __builtin_prefetch(m_lineControlPoints);
}

void wxLineShape::OnDraw(wxDC& dc)
{
    if (!m_lineControlPoints || m_lineControlPoints->GetCount() < 2)
        return;
    // Points are rounded to pixels with Round, which also clamps far-off and NaN coordinates.
    std::vector<wxPoint> points;
    for (wxList::compatibility_iterator node = m_lineControlPoints->GetFirst(); node; node = node->GetNext())
        points.emplace_back(Round(PointOf(node)->x), Round(PointOf(node)->y));
    // Pen and brush are set only when they differ from those on dc.
    if (m_pen && !m_pen->IsSameAs(dc.GetPen()))
        dc.SetPen(*m_pen);
    if (m_brush && !m_brush->IsSameAs(dc.GetBrush()))
        dc.SetBrush(*m_brush);
    dc.DrawLines((int)points.size(), points.data());
    DrawArrows(dc);
}

void wxLineShape::OnDrawContents(wxDC& dc)
{
    if (!m_lineControlPoints || m_lineControlPoints->GetCount() < 2) {
        wxShape::OnDrawContents(dc);
        return;
    }
    // The label sits at the middle of the line as drawn, whatever the
    // position holds (the document writer stores the end ids there): the
    // middle control point, or the middle of the middle segment.
    const std::size_t count = m_lineControlPoints->GetCount();
    // With 3 points this takes entries 1 and 1, the middle point; with 4 it takes entries 1 and 2,
    // the middle of the middle segment.
    const wxRealPoint* a = PointOf(m_lineControlPoints->Item((count - 1) / 2));
    const wxRealPoint* b = PointOf(m_lineControlPoints->Item(count / 2));
    const double x = m_xpos, y = m_ypos;
    m_xpos = (a->x + b->x) / 2;
    m_ypos = (a->y + b->y) / 2;
    // The base class centres the text on m_xpos and m_ypos, so they are moved just for this call
    // and restored at once.
    wxShape::OnDrawContents(dc);
    m_xpos = x;
    m_ypos = y;
}

void wxLineShape::OnErase(wxDC& dc)
{
    if (!m_visible || !m_lineControlPoints || m_lineControlPoints->GetCount() < 2)
        return;
    const wxPen* pen = m_pen;
    const wxBrush* brush = m_brush;
    // The line is redrawn in white, 2 units wider than its pen (3 with no pen), with the
    // background brush for the arrowheads, so the old strokes are covered.
    wxPen erasePen(*wxWHITE, (pen ? pen->GetWidth() : 1) + 2);
    m_pen = &erasePen;
    m_brush = &ogl::BackgroundBrush();
    OnDraw(dc);
    // Pen and brush are restored before return, since erasePen is local and dies here.
    m_pen = pen;
    m_brush = brush;
}

void wxLineShape::OnMoveLink(wxDC& dc, bool)
{
    if (!m_from || !m_to)
        return;
    double x1, y1, x2, y2;
    FindLineEndPoints(&x1, &y1, &x2, &y2);
    SetEnds(x1, y1, x2, y2);
    // Once more: one end may depend on the other.
    FindLineEndPoints(&x1, &y1, &x2, &y2);
    SetEnds(x1, y1, x2, y2);
    // Handles are repositioned from the new points and centre before the line is drawn.
    ResetControlPoints();
    Draw(dc);
}

bool wxLineShape::OnMovePre(wxDC&, double x, double y, double oldX, double oldY, bool)
{
    // Moving the line itself moves all its control points.
    double dx = x - oldX, dy = y - oldY;
    // Only the points move here; Move then stores the new centre, which shifts by the same delta,
    // so the bounds stay right without UpdateBounds.
    if (m_lineControlPoints && (dx != 0 || dy != 0))
        for (wxList::compatibility_iterator node = m_lineControlPoints->GetFirst(); node; node = node->GetNext()) {
            PointOf(node)->x += dx;
            PointOf(node)->y += dy;
        }
    return true;
}

void wxLineShape::OnDrawOutline(wxDC& dc, double x, double y, double, double)
{
    if (!m_lineControlPoints)
        return;
    std::vector<wxRealPoint> points;
    for (wxList::compatibility_iterator node = m_lineControlPoints->GetFirst(); node; node = node->GetNext())
        points.emplace_back(PointOf(node)->x + x - m_xpos, PointOf(node)->y + y - m_ypos);
    ogl::InvertOutline(dc, points, false);
}

// A line is not dragged as a whole: a left drag on it goes to its parent.
void wxLineShape::OnBeginDragLeft(double x, double y, int keys, int attachment)
{
    // Without a parent the drag is dropped.
    if (m_parent)
        m_parent->GetEventHandler()->OnBeginDragLeft(x, y, keys, attachment);
}

void wxLineShape::OnDragLeft(bool draw, double x, double y, int keys, int attachment)
{
    if (m_parent)
        m_parent->GetEventHandler()->OnDragLeft(draw, x, y, keys, attachment);
}

void wxLineShape::OnEndDragLeft(double x, double y, int keys, int attachment)
{
    if (m_parent)
        m_parent->GetEventHandler()->OnEndDragLeft(x, y, keys, attachment);
}

void wxLineShape::MakeControlPoints()
{
    // Old handles are removed first, so calling this twice leaves a single set.
    DeleteControlPoints();
    if (!m_lineControlPoints)
        return;
    int i = 0;
    for (wxList::compatibility_iterator node = m_lineControlPoints->GetFirst(); node; node = node->GetNext(), ++i) {
        // Each handle stores its point's offset from the line's centre and, in m_pointIndex, the
        // point's place in the list, which ResetControlPoints and the sizing handlers use to find
        // it again.
        auto* handle = new wxControlPoint(this, CONTROL_POINT_SIZE, PointOf(node)->x - m_xpos,
                                          PointOf(node)->y - m_ypos, CONTROL_POINT_LINE);
        handle->m_pointIndex = i;
        m_controlPoints.Append(handle);
    }
}

void wxLineShape::ResetControlPoints()
{
    if (m_controlPoints.IsEmpty() || !m_lineControlPoints)
        return;
    for (wxList::compatibility_iterator node = m_controlPoints.GetFirst(); node; node = node->GetNext()) {
        auto* handle = static_cast<wxControlPoint*>(node->GetData());
        wxList::compatibility_iterator p = m_lineControlPoints->Item(handle->m_pointIndex);
        // A handle whose index is past the list's end, as after MakeLineControlPoints with fewer
        // points, keeps its old offset.
        if (!p)
            continue;
        handle->m_xoffset = PointOf(p)->x - m_xpos;
        handle->m_yoffset = PointOf(p)->y - m_ypos;
    }
}

// Dragging a handle moves that control point.
void wxLineShape::OnSizingBeginDragLeft(wxControlPoint* pt, double x, double y, int keys, int attachment)
{
    if (!m_canvas)
        return;
    // The first outline is drawn at once, and the mouse is captured so the drag keeps receiving
    // its events.
    OnSizingDragLeft(pt, true, x, y, keys, attachment);
    if (!m_canvas->HasCapture())
        m_canvas->CaptureMouse();
}

void wxLineShape::OnSizingDragLeft(wxControlPoint* pt, bool, double x, double y, int, int)
{
    if (!m_canvas || !m_lineControlPoints)
        return;
    wxList::compatibility_iterator node = m_lineControlPoints->Item(pt->m_pointIndex);
    if (!node)
        return;
    // Only the segments meeting at the dragged point are outlined, from its neighbours to the
    // pointer; an end point has just one.
    std::vector<wxRealPoint> points;
    if (node->GetPrevious())
        points.push_back(*PointOf(node->GetPrevious()));
    points.emplace_back(x, y);
    if (node->GetNext())
        points.push_back(*PointOf(node->GetNext()));
    platform::CanvasDC dc(m_canvas);
    m_canvas->PrepareDC(dc);
    // Each call inverts the outline once, so a second call with the same points removes it again.
    ogl::InvertOutline(dc, points, false);
}

void wxLineShape::OnSizingEndDragLeft(wxControlPoint* pt, double x, double y, int, int)
{
    if (!m_canvas || !m_lineControlPoints)
        return;
    // The capture taken when the drag began is released before any early return below.
    if (m_canvas->HasCapture())
        m_canvas->ReleaseMouse();
    wxList::compatibility_iterator node = m_lineControlPoints->Item(pt->m_pointIndex);
    if (!node)
        return;
    platform::CanvasDC dc(m_canvas);
    m_canvas->PrepareDC(dc);
    // The line is erased at its old place before the point moves.
    Erase(dc);
    PointOf(node)->x = x;
    PointOf(node)->y = y;
    UpdateBounds();
    // With both ends linked, OnMoveLink recomputes the ends, so a dragged first or last point goes
    // back where the end shapes place it; inner points keep the new position.
    if (m_from && m_to)
        OnMoveLink(dc);
    ResetControlPoints();
    // The event handler hears the new bounding size, then the whole canvas is redrawn.
    m_eventHandler->OnEndSize(m_boundWidth, m_boundHeight);
    m_canvas->Redraw(dc);
}
