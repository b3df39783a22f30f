// The recorders and checkers that walk a straight line in unit steps.
#include <algorithm>
#include <cmath>
#include <utility>

#include <wx/defs.h>

#include "platform/MessageBox.h"
#include "plot/CurveRecorders.h"
#include "plot/DrawingLayer.h"
#include "plot/TriMap.h"
#include "plot/TriMapRecord.h"
#include "util/Truncate.h"

namespace {

// A coordinate truncates into the drawing layer's reach, +-32767, below this.
constexpr double reach = 32768.0;

// Strictly below 32768, so 32767.9 passes and truncates to 32767, the edge of the drawing layer's
// reach.
bool WithinReach(double coordinate)
{
    return std::fabs(coordinate) < reach;
}

// Narrows the passes [first, last] to those whose coordinate start + k * step
// may lie within reach (one pass more on each side, for rounding; each
// point is checked again).
void NarrowToReach(double start, double step, double& first, double& last)
{
    // With no step the coordinate never changes: either every pass is kept or, by setting last
    // below first, none.
    if (step == 0.0) {
        if (!WithinReach(start))
            last = first - 1;
        return;
    }
    // Solves |start + k * step| < reach for k; a negative step gives low above high, hence the
    // swap. E.g. start 32000, step 1: low = -64768, high = 768, so last drops to 768.
    double low = (-reach - start) / step;
    double high = (reach - start) / step;
    if (low > high)
        std::swap(low, high);
    // floor and ceil widen the range by up to one pass, which is the rounding margin that the
    // per-point checks then settle.
    first = std::max(first, std::floor(low));
    last = std::min(last, std::ceil(high));
}

// The walk along a line between end points truncated to ints: its length
// and unit step. Ends beyond the drawing layer's reach keep the direction.
struct LineWalk {
    LineWalk(double fromX, double fromY, double toX, double toY)
        : x1(TruncToInt(fromX)), y1(TruncToInt(fromY))
    {
        // The ends are truncated before subtracting, and the difference is taken in double so it
        // cannot overflow int.
        const double dx = static_cast<double>(TruncToInt(toX)) - x1;
        const double dy = static_cast<double>(TruncToInt(toY)) - y1;
        length = std::sqrt(dx * dx + dy * dy);
        // A zero dx becomes 1e-7 so a vertical line still gets a heading of plus or minus 90
        // degrees; equal ends give length 0 and the step (1, 0).
        const double theta = std::atan2(dy, dx == 0.0 ? 1e-7 : dx);
        stepX = std::cos(theta);
        stepY = std::sin(theta);
    }

    // floor(L)
    double WholeSteps() const { return std::floor(length); }

    // The passes 1 ... floor(L) whose point x1 + k * step may lie within reach.
    void StepsWithinReach(double& first, double& last) const
    {
        first = 1;
        // If narrowing leaves last below first, callers' loops run no passes.
        last = WholeSteps();
        NarrowToReach(x1, stepX, first, last);
        NarrowToReach(y1, stepY, first, last);
        first = std::max(first, 1.0);
    }

    // Whether the line's point of pass k lies within reach.
    bool WithinReachAt(double k) const
    {
        return WithinReach(x1 + k * stepX) && WithinReach(y1 + k * stepY);
    }

    int x1;
    int y1;
    double length;
    double stepX;
    double stepY;
};

void ShowLineMessage(const char* text)
{
    platform::ShowMessageBox(text, "mylineCx", wxOK | wxCANCEL | wxCENTRE);
}

} // namespace

void RedrawTriMapLine(int id, double x1, double y1, double x2, double y2)
{
    if (!IsCurveId(id))
        return;
    const auto& list = vTriMap[id];
    // floor(L) + 1 passes, e.g. (0,0) to (3,4): L = 5, so points 1 through 6 of the list are
    // drawn.
    const double passes = LineWalk(x1, y1, x2, y2).WholeSteps() + 1;
    for (int i = 1; i <= passes; ++i) {
        if (list.empty()) {
            ShowLineMessage("(vTriMap[id].size <= 0)");
            return;
        }
        // Stops at the end of the list; element 0 is never drawn because passes start at 1.
        if (static_cast<std::size_t>(i) >= list.size())
            return;
        DL5::setcolor(DL5_BLACK);
        DrawPointAt(list[i].x, list[i].c);
    }
}

void CheckTriMapLine(int id, double x1, double y1, double x2, double y2)
{
    if (!IsCurveId(id))
        return;
    const auto& list = vTriMap[id];
    const LineWalk line(x1, y1, x2, y2);
    const double passes = line.WholeSteps() + 1;
    double x = line.x1;
    double y = line.y1;
    // Each pass advances before reading, so the first pixel checked is one step past the start,
    // matching list element 1.
    for (int i = 1; i <= passes; ++i) {
        x += line.stepX;
        y += line.stepY;
        const int xc = TruncToInt(x);
        const int yc = TruncToInt(y);
        // The colour is read before the pixel is drawn blue further down, so it is the colour
        // present before this walk.
        const wxColour colour = PixelOrWhite(*curDC, xc, yc);
        if (list.empty()) {
            ShowLineMessage("(vTriMap[id].size <= 0)");
            return;
        }
        if (static_cast<std::size_t>(i) >= list.size())
            return;
        const TriMapPoint& e = list[i];
        // The colour message can only follow the position message: both position and colour must
        // match record i.
        if (e.x == xc && e.c == yc) {
            ShowLineMessage("vTriMap[id][i].x == (int)xc) && (vTriMap[id][i].c == (int)yc");
            if (colour.Red() == e.r && colour.Green() == e.g && colour.Blue() == e.b)
                ShowLineMessage("tmpColo_1 == tmpColour");
        }
        // Every walked pixel is drawn blue whether or not it matched its record.
        DL5::setcolor(DL5_BLUE);
        DrawPointAt(xc, yc);
    }
}

void RecordRedLine(int id, double x1, double y1, double x2, double y2)
{
    if (!IsCurveId(id))
        return;
    const LineWalk line(x1, y1, x2, y2);
    double first, last;
    line.StepsWithinReach(first, last);
    // Starts at pass first - 1 so the loop's first advance lands on pass first; e.g. first = 5
    // gives x1 + 4 * stepX, then x1 + 5 * stepX.
    double x = line.x1 + (first - 1) * line.stepX;
    double y = line.y1 + (first - 1) * line.stepY;
    for (double k = first; k <= last; ++k) {
        x += line.stepX;
        y += line.stepY;
        // The per-point check that settles the one-pass margin NarrowToReach allowed.
        if (!WithinReach(x) || !WithinReach(y))
            continue;
        const int px = TruncToInt(x);
        const int py = TruncToInt(y);
        RecordPixelAt(id, px, py);
        DL5::setcolor(DL5_RED);
        DrawPointAt(px, py);
    }
}

void RecordPowerCurve(int id, double x1, double y1, double x2, double y2)
{
    if (!IsCurveId(id))
        return;
    const LineWalk line(x1, y1, x2, y2);
    double first, last;
    line.StepsWithinReach(first, last);
    // x follows the line but y falls from y1 by (k + 1)^1.3 whatever the line's y direction; e.g.
    // y1 = 100, k = 1: 100 - 2.46 = 97.54, truncated to 97.
    auto pointAt = [&line](double k) {
        return std::make_pair(TruncToInt(line.x1 + k * line.stepX),
                              TruncToInt(line.y1 - std::pow(k + 1.0, 1.3)));
    };
    // When passes were skipped at the front, the first segment joins from pass first - 1 instead
    // of from the start point.
    auto [previousX, previousY] = first > 1 ? pointAt(first - 1) : std::make_pair(line.x1, line.y1);
    for (double k = first; k <= last; ++k) {
        // A skipped pass keeps the previous point, so the next segment bridges the gap.
        if (!line.WithinReachAt(k))
            continue;
        const auto [px, py] = pointAt(k);
        DrawLineAt(previousX, previousY, px, py, *wxBLACK_PEN);
        RecordPixelAt(id, px, py);
        DrawPointAt(px, py);
        previousX = px;
        previousY = py;
    }
}
