// Shapes: attached lines, attachment points, branches and the perimeter.
#include "ogl/Shape.h"

#include "ogl/LineShape.h"
#include "ogl/Outline.h"

#include <algorithm>
#include <cmath>

// Scales the vector from the shape's own centre (m_xpos, m_ypos, not x1, y1) to (x2, y2) until it
// meets the nearer edge of the maximum bounding box. Example: a 40x20 box at (0, 0) and the point
// (30, 5) give tx = 20/30 ≈ 0.667 and ty = 10/5 = 2, so t = 0.667 and the result is (20, 3.33) on
// the right edge.
bool wxShape::GetPerimeterPoint(double, double, double x2, double y2, double* x3, double* y3)
{
    // The bounding box.
    double w, h;
    GetBoundingBoxMax(&w, &h);
    double dx = x2 - m_xpos, dy = y2 - m_ypos;
    // A point at the centre gives no direction, so the centre itself is the answer.
    if (dx == 0 && dy == 0) {
        *x3 = m_xpos;
        *y3 = m_ypos;
        return true;
    }
    // A zero component never reaches its edge, so its ratio is made huge and the other axis wins
    // the min.
    double tx = dx != 0 ? (w / 2) / std::fabs(dx) : 1e300;
    double ty = dy != 0 ? (h / 2) / std::fabs(dy) : 1e300;
    double t = std::min(tx, ty);
    *x3 = m_xpos + dx * t;
    *y3 = m_ypos + dy * t;
    return true;
}

void wxShape::AddLine(wxLineShape* line, wxShape* other, int attachFrom, int attachTo,
                      int positionFrom, int positionTo)
{
    // A line already in the list is skipped, so repeating AddLine keeps the order. A position that
    // is negative (the -1 default) or past the end appends; any other position inserts before the
    // item now at that index.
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
    // The ends and attachments are set each time, even when both lists already held the line.
    line->SetFrom(this);
    line->SetTo(other);
    line->SetAttachments(attachFrom, attachTo);
}

// Takes the line out of the list of the shape at its other end and out of this shape's list. When
// this shape is not the from end, the from end's list is the one cleaned. The line's own end
// pointers are left unchanged.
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
        // A line with both ends on this shape at the same attachment counts once, because the ||
        // stops at the first match.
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
    // Maps any side number, negative ones too, into 0..3: -1 becomes 3 and 5 becomes 1.
    side = ((side % 4) + 4) % 4;
    *dx = dirs[side][0];
    *dy = dirs[side][1];
}

} // namespace

// Root and stem come from the extent, so an off-centre shape still branches from its drawn side.
// Tips are spread along the side, centred on the stem. Example: 3 lines, spacing 10, stem 10,
// neighbour spacing 6 on the top side (dx 0, dy -1): n = 0 gives offset (0 - 1) * 10 = -10, n = 2
// gives +10, and every tip lies 16 above the root.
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
    // A side with no lines counts as one, so n = 0 sits straight out from the stem.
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
        // With spacing, the nth of count lines sits at (nth + 1) / (count + 1) along the side, so
        // two lines go to 1/3 and 2/3. Without spacing, every line meets at the side's midpoint.
        double along = m_spaceAttachments ? (nth + 1.0) / (count + 1.0) : 0.5;
        // Top and bottom sides run along x; left and right sides run along y.
        if (dy != 0) {
            *x = m_xpos + l + (r - l) * along;
            *y = m_ypos + (dy < 0 ? t : b);
        } else {
            *x = m_xpos + (dx < 0 ? l : r);
            *y = m_ypos + t + (b - t) * along;
        }
        return true;
    }
    // In any other mode, every attachment is the centre.
    default:
        *x = m_xpos;
        *y = m_ypos;
        return true;
    }
}
void wxShape::OnDrawBranches(wxDC& dc, bool erase)
{
    if (m_attachmentMode != ATTACHMENT_MODE_BRANCHING || !m_visible)
        return;
    // For each side with lines, draws a stem, a cross bar, a short branch to each tip and an
    // optional blob. Erasing draws the same shapes with the background pen and brush.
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
        // The first and last tips bound the cross bar. Every call rewrites root and stem with the
        // same values.
        wxRealPoint first = GetBranchingAttachmentPoint(attachment, 0, root, stem);
        wxRealPoint last = GetBranchingAttachmentPoint(attachment, count - 1, root, stem);
        dc.DrawLine(ogl::Round(root.x), ogl::Round(root.y), ogl::Round(stem.x), ogl::Round(stem.y));
        // The cross line through the stem's end, then a branch to every tip.
        double sx = stem.x - root.x, sy = stem.y - root.y;
        double len = std::hypot(sx, sy);
        // A zero stem length gives a zero direction, and each branch then shrinks to a point at
        // its tip.
        double ux = len > 0 ? sx / len : 0, uy = len > 0 ? sy / len : 0;
        // Tips lie stem length + neighbour spacing out, so stepping back by the neighbour spacing
        // puts the cross bar exactly at the stem's end.
        double back = m_branchNeighbourSpacing;
        dc.DrawLine(ogl::Round(first.x - ux * back), ogl::Round(first.y - uy * back),
                    ogl::Round(last.x - ux * back), ogl::Round(last.y - uy * back));
        for (int i = 0; i < count; ++i) {
            wxRealPoint tip = GetBranchingAttachmentPoint(attachment, i, root, stem);
            dc.DrawLine(ogl::Round(tip.x - ux * back), ogl::Round(tip.y - uy * back),
                        ogl::Round(tip.x), ogl::Round(tip.y));
        }
        // The blob is a 6x6 circle centred on the stem's end.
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
    // Each line goes through its own handler chain, so a custom handler on the line takes part.
    for (wxLineShape* line : lines)
        line->GetEventHandler()->OnMoveLink(dc);
}
