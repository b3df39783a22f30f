// The colour-following tracer of the canvas.
#include <algorithm>
#include <cstdlib>
#include <string>

#include <wx/brush.h>
#include <wx/pen.h>

#include "document/DocumentText.h"
#include "document/ParallelLists.h"
#include "plot/TriMap.h"
#include "plot/TriMapRecord.h"
#include "ui/MyCanvas.h"
#include "util/BoxReport.h"
#include "util/Trace.h"
#include "util/Truncate.h"

namespace {

// Sums up a colour: which channel is largest and the integer ratios of that maximum to the other
// two.
struct Dominance {
    int channel; // 1 red, 2 green, 3 blue
    int max;
    int ratio1;
    int ratio2;
};

Dominance DominanceOf(int r, int g, int b)
{
    const int max = std::max({r, g, b});
    auto divisor = [](int value) { return value <= 0 ? 1 : value; };
    // Ties go to red, then green; a divisor of zero or less counts as 1. E.g. (100, 100, 50) gives
    // channel 1 with ratio 100/50 = 2 to blue and 100/100 = 1 to green.
    if (r == max)
        return {1, max, max / divisor(b), max / divisor(g)};
    if (g == max)
        return {2, max, max / divisor(r), max / divisor(b)};
    return {3, max, max / divisor(r), max / divisor(g)};
}

std::string Text(int value)
{
    return IntToWxStr(value).ToStdString();
}

std::string Text(double value)
{
    return DoubleToWxStr(value).ToStdString();
}

std::string DominanceText(const Dominance& d)
{
    return Text(d.max) + " " + Text(d.ratio1) + " " + Text(d.ratio2) + " ";
}

// The five neighbours in probing order; a neighbour lies one step away.
struct Direction {
    int dx;
    int dy;
    const char* label;
    int refusedAfter; // an exact match is refused right after this direction (0: never)
    const char* reverseLabel;
};

// Order is right, up, down, up-right, down-right, with y growing downward on a wx DC. refusedAfter
// holds 1-based direction numbers: up is refused after down (3) and down after up (2), up-right
// after down-right (5) and the reverse; right is never refused.
const Direction directions[5] = {
    {+1, 0, "i1 ", 0, "d3_1 "},
    {0, -1, "i2 ", 3, "d3_2 "},
    {0, +1, "i3 ", 2, "d3_3 "},
    {+1, -1, "i4 ", 5, "d3_4 "},
    {+1, +1, "i5 ", 4, "d3_5 "},
};

bool SameColour(const wxColour& a, const wxColour& b)
{
    return a.Red() == b.Red() && a.Green() == b.Green() && a.Blue() == b.Blue();
}

void AppendPathPoint(int x, int y, const wxColour& colour)
{
    vPathPoints.push_back(TriMapPoint {x, y, colour.Red(), colour.Green(), colour.Blue()});
}

} // namespace

void MyCanvas::PrepareIntensity()
{
    // Without a valid reference colour the reference channels are all 0, which DominanceOf reports
    // as channel 1 with ratios 0.
    const bool set = m_refColour.IsOk();
    m_refRed = set ? m_refColour.Red() : 0;
    m_refGreen = set ? m_refColour.Green() : 0;
    m_refBlue = set ? m_refColour.Blue() : 0;
    AppendTrace("Test float const Intenzity " + Text(1234.5678) + "\n" +
        "Domd1 d2 d3 dmax k11 k12 \n" + "D" + Text(m_refRed) + " " + Text(m_refGreen) + " " +
        Text(m_refBlue) + " ");
    const Dominance d = DominanceOf(m_refRed, m_refGreen, m_refBlue);
    m_refDominant = d.channel;
    m_refRatio1 = d.ratio1;
    m_refRatio2 = d.ratio2;
    AppendTrace(DominanceText(d));
}

int MyCanvas::PixelDominance(const wxColour& colour)
{
    const int r = colour.Red();
    const int g = colour.Green();
    const int b = colour.Blue();
    AppendTrace(" " + Text(r) + " " + Text(g) + " " + Text(b) + " ");
    const Dominance d = DominanceOf(r, g, b);
    // Stores the pixel's ratios on the canvas and returns its dominant channel.
    m_pixelRatio1 = d.ratio1;
    m_pixelRatio2 = d.ratio2;
    AppendTrace(DominanceText(d));
    return d.channel;
}

void MyCanvas::Analyze(double x, double y, wxDC& dc)
{
    // The whole walk's text reaches the log in one write.
    TraceBatch batch;
    AppendTrace("MyCanvas::Analyze()\n");

    const int startX = TruncToInt(x);
    const int startY = TruncToInt(y);
    // The start pixel's colour becomes the reference every later probe is compared with, and it
    // opens the path.
    m_refColour = PixelOrWhite(dc, startX, startY);
    AppendPathPoint(startX, startY, m_refColour);
    AppendTrace(m_refColour.GetAsString(wxC2S_HTML_SYNTAX).ToStdString() + "\n" + Text(x) + "\n");
    markerX = startX;
    markerY = startY;
    markerColour = *wxRED;
    PrepareIntensity();

    const wxPen blackPen(*wxBLACK, 1, wxPENSTYLE_SOLID);
    int previous = 0; // direction of the previous step, 0 none
    int beforePrevious = 0; // direction of the step before it
    double previousX = 0.0; // x at the start of the previous step
    double beforePreviousX = 0.0;
    int jumpThreshold = 0;
    // The distance of the walk's first distance choice.
    double firstDistance = 0.0;
    bool firstDistanceSet = false;
    // Rejected jumps are reported once, after the walk.
    BoxReport rejections("steps");

    // The walk takes at most 1000 steps; it also stops when no probe matches exactly while x is
    // past 600.
    for (int n = 0;;) {
        const int X = TruncToInt(x);
        const int Y = TruncToInt(y);
        const double stepStartX = x;

        int direction = 0;
        double distance[5];
        // Probes go in table order and the first exact, unrefused match wins; distances are filled
        // only for the probes before it, which is enough because they are read only when nothing
        // matched.
        for (int d = 0; d < 5; ++d) {
            const Direction& dir = directions[d];
            const int px = dir.dx == 0 ? X : TruncToInt(x + dir.dx);
            const int py = dir.dy == 0 ? Y : TruncToInt(y + dir.dy);
            const wxColour colour = PixelOrWhite(dc, px, py);
            const bool refused = dir.refusedAfter != 0 && dir.refusedAfter == previous;
            if (SameColour(colour, m_refColour) && !refused) {
                direction = d + 1;
                break;
            }
            // Distance is the sum of absolute channel differences, e.g. reference (200, 0, 0)
            // against (180, 10, 0) gives 30.
            distance[d] = std::abs(m_refRed - colour.Red()) +
                std::abs(m_refGreen - colour.Green()) + std::abs(m_refBlue - colour.Blue());
            AppendTrace(" I " + Text(distance[d]) + " \n");
            PixelDominance(colour);
        }

        int stepX = 0;
        int stepY = 0;
        if (direction != 0) {
            stepX = directions[direction - 1].dx;
            stepY = directions[direction - 1].dy;
        } else {
            // min_element returns the first of equal minima, so ties go to the earlier direction.
            const int nearest =
                static_cast<int>(std::min_element(distance, distance + 5) - distance);
            const double m = distance[nearest];
            if (!firstDistanceSet) {
                firstDistance = m;
                firstDistanceSet = true;
            }
            direction = nearest + 1;
            AppendTrace(directions[nearest].label + Text(m));
            if (x > 600)
                break;

            // Marks the current pixel black and records its colour as read back after the mark.
            dc.SetBrush(*wxBLACK_BRUSH);
            dc.SetPen(blackPen);
            dc.DrawPoint(X, Y);
            AppendPathPoint(X, Y, PixelOrWhite(dc, X, Y));
            dc.SetBrush(*wxCYAN_BRUSH);
            dc.SetPen(blackPen);

            const int whole = std::abs(TruncToInt(m));
            // The threshold is the whole distance plus a tenth, e.g. 45 gives 49. A step is a jump
            // when that threshold exceeds the stored one and the distance has moved from the first
            // one by at least the threshold.
            const int threshold = whole + whole / 10;
            if (threshold > jumpThreshold && std::abs(TruncToInt(m - firstDistance)) >= threshold) {
                rejections.Add("jump",
                    {{"abs(Int px - Int px_0) > JmpIntMax+10% ", "NE Tolerovany Skok Intenzity"}});
                // A jump restarts from the x where the step before the previous one began, with y
                // at 0, and steps opposite that older direction (taken as down-right when there is
                // none), e.g. an older up step gives (0, +1).
                x = beforePreviousX;
                y = 0;
                direction = beforePrevious == 0 ? 5 : beforePrevious;
                const Direction& back = directions[direction - 1];
                stepX = -back.dx;
                stepY = -back.dy;
                AppendTrace(std::string(back.reverseLabel) + "0");
            } else {
                // Only a non-jump nearest-colour choice on step 0 stores the threshold; if step 0
                // matched exactly it stays 0.
                if (n == 0)
                    jumpThreshold = threshold;
                stepX = directions[direction - 1].dx;
                stepY = directions[direction - 1].dy;
            }
        }

        x += stepX;
        y += stepY;
        ++n;
        beforePrevious = previous;
        previous = direction;
        beforePreviousX = previousX;
        previousX = stepStartX;
        // After the 1000th step the marker moves to where the walk ended.
        if (n > 999) {
            markerX = TruncToInt(x);
            markerY = TruncToInt(y);
            break;
        }
    }
    rejections.Show();
}
