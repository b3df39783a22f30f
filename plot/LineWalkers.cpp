// The recorders and checkers that walk a straight line in unit steps.
#include <cmath>

#include <wx/defs.h>

#include "platform/MessageBox.h"
#include "plot/CurveRecorders.h"
#include "plot/DrawingLayer.h"
#include "plot/TriMap.h"
#include "plot/TriMapRecord.h"
#include "util/Truncate.h"

namespace {

// End points cut to ints within what the drawing layer can reach, so a far
// or undefined end point cannot make the walk endless.
struct LineWalk {
    LineWalk(double fromX, double fromY, double toX, double toY)
        : x1(ClampCoord(fromX)), y1(ClampCoord(fromY))
    {
        const double dx = ClampCoord(toX) - x1;
        const double dy = ClampCoord(toY) - y1;
        length = std::sqrt(dx * dx + dy * dy);
        const double theta = std::atan2(dy, dx == 0.0 ? 1e-7 : dx);
        stepX = std::cos(theta);
        stepY = std::sin(theta);
    }

    // floor(L)
    int WholeSteps() const { return static_cast<int>(std::floor(length)); }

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
    const int passes = LineWalk(x1, y1, x2, y2).WholeSteps() + 1;
    for (int i = 1; i <= passes; ++i) {
        if (list.empty()) {
            ShowLineMessage("(vTriMap[id].size <= 0)");
            return;
        }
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
    const int passes = line.WholeSteps() + 1;
    double x = line.x1;
    double y = line.y1;
    for (int i = 1; i <= passes; ++i) {
        x += line.stepX;
        y += line.stepY;
        const int xc = TruncToInt(x);
        const int yc = TruncToInt(y);
        const wxColour colour = PixelOrWhite(*curDC, xc, yc);
        if (list.empty()) {
            ShowLineMessage("(vTriMap[id].size <= 0)");
            return;
        }
        if (static_cast<std::size_t>(i) >= list.size())
            return;
        const TriMapPoint& e = list[i];
        if (e.x == xc && e.c == yc) {
            ShowLineMessage("vTriMap[id][i].x == (int)xc) && (vTriMap[id][i].c == (int)yc");
            if (colour.Red() == e.r && colour.Green() == e.g && colour.Blue() == e.b)
                ShowLineMessage("tmpColo_1 == tmpColour");
        }
        DL5::setcolor(DL5_BLUE);
        DrawPointAt(xc, yc);
    }
}

void RecordRedLine(int id, double x1, double y1, double x2, double y2)
{
    if (!IsCurveId(id))
        return;
    const LineWalk line(x1, y1, x2, y2);
    const int points = line.WholeSteps();
    double x = line.x1;
    double y = line.y1;
    for (int k = 1; k <= points; ++k) {
        x += line.stepX;
        y += line.stepY;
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
    const int points = line.WholeSteps();
    int previousX = line.x1;
    int previousY = line.y1;
    for (int k = 1; k <= points; ++k) {
        const int px = TruncToInt(line.x1 + k * line.stepX);
        const int py = TruncToInt(line.y1 - std::pow(k + 1.0, 1.3));
        DrawLineAt(previousX, previousY, px, py, *wxBLACK_PEN);
        RecordPixelAt(id, px, py);
        DrawPointAt(px, py);
        previousX = px;
        previousY = py;
    }
}
