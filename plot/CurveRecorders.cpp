// The scaled line and the recorders of centred curves through a start and an end point.
#include "plot/CurveRecorders.h"

#include <cmath>
#include <string>

#include <wx/defs.h>

#include "platform/MessageBox.h"
#include "plot/DrawingLayer.h"
#include "plot/TriMapRecord.h"
#include "util/Trace.h"
#include "util/Truncate.h"

namespace {

void WarnIfStartAfterEnd(double sx, double fx)
{
    // Truncated values are compared, so sx 2.9 against fx 2.1 (both 2) gives no warning. The box's
    // answer is ignored and the curve is still drawn.
    if (TruncToInt(sx) > TruncToInt(fx))
        platform::ShowMessageBox("ERROR: (sx > fx) Nesmi nastat ze zadani !!! ", "savefunc()",
                                 wxOK | wxCANCEL | wxCENTRE);
}

// Drawing passes are limited to W/2.
bool PassAllowed(int pass)
{
    // The division is integer division. For example, a width of 3 allows pass 1 only.
    return pass <= canvasWidth / 2;
}

// Records the point (trunc x, trunc y) and draws it at its centred pixel.
void RecordCentredPoint(int id, double x, double y)
{
    const int px = TruncToInt(x);
    const int py = TruncToInt(y);
    RecordPixelAt(id, px, py);
    DrawPointAt(CentredX(px), CentredY(py));
}

std::string Differences3(double sx, double sy, double sz, double fx, double fy, double fz)
{
    return TraceNumber(fx - sx) + " " + TraceNumber(fy - sy) + " " + TraceNumber(fz - sz) + " ";
}

std::string Point3(double x, double y, double z)
{
    return TraceNumber(x) + " " + TraceNumber(y) + " " + TraceNumber(z) + "\n";
}

} // namespace

void DrawScaledLine(int s, int x1, int y1, int x2, int y2, const wxPen& pen)
{
    // Scaling is done in double before centring, so s * x1 cannot overflow int.
    const int ax = CentredX(static_cast<double>(s) * x1);
    const int ay = CentredY(static_cast<double>(s) * y1);
    const int bx = CentredX(static_cast<double>(s) * x2);
    const int by = CentredY(static_cast<double>(s) * y2);
    AppendTrace("lineSz : " + TraceNumber(ax) + " " + TraceNumber(ay) + " " + TraceNumber(bx) +
                " " + TraceNumber(by) + " \n");
    DrawLineAt(ax, ay, bx, by, pen);
}

void RecordTracedLine(int id, double sx, double sy, double fx, double fy)
{
    if (!IsCurveId(id))
        return;
    WarnIfStartAfterEnd(sx, fx);
    TraceBatch batch;
    int previousX = 0;
    int previousY = 0;
    // pass is always t + 2. The t = 11 step only traces and then returns, so at most the 12 points
    // t = -1 through 10 are drawn. For sx 0 and fx 1, x runs from -1 to 10.
    for (int t = -1, pass = 1; t <= 11 && PassAllowed(pass); ++t, ++pass) {
        const double x = sx + t * (fx - sx);
        const double y = sy + t * (fy - sy);
        AppendTrace(TraceNumber(fx - sx) + " " + TraceNumber(fy - sy) + " " + TraceNumber(x) +
                    " " + TraceNumber(y) + "\n");
        if (t > 10)
            return;
        const int px = TruncToInt(x);
        const int py = TruncToInt(y);
        // The point at t = -1 has nothing before it. From t = 0 on, each point is joined to the
        // one before.
        if (t >= 0)
            DrawLineAt(CentredX(previousX), CentredY(previousY), CentredX(px), CentredY(py),
                       *wxBLACK_PEN);
        RecordCentredPoint(id, px, py);
        previousX = px;
        previousY = py;
    }
}

void RecordParametricLine(int id, double sx, double sy, double sz, double fx, double fy, double fz)
{
    if (!IsCurveId(id))
        return;
    WarnIfStartAfterEnd(sx, fx);
    const std::string differences = Differences3(sx, sy, sz, fx, fy, fz);
    // A width below 2 allows no pass, so nothing is traced or recorded.
    if (!PassAllowed(1))
        return;
    AppendTrace(differences + Point3(sx, sy, sz));
    RecordCentredPoint(id, sx, sy);
    if (!PassAllowed(2))
        return;
    AppendTrace(differences + Point3(fx, fy, fz));
    DrawScaledLine(10, TruncToInt(sx), TruncToInt(sy), TruncToInt(fx), TruncToInt(fy),
                   *wxBLACK_PEN);
}

void RecordIntegralCurve(int id, double sx, double sy, double sz, double fx, double fy, double fz)
{
    if (!IsCurveId(id))
        return;
    WarnIfStartAfterEnd(sx, fx);
    // The fixed terms: exponents n, coefficients q and powers p = n + 1.
    const double q[3] = {1.0, 1.0, 0.0};
    const double p[3] = {2.0, 2.0, 1.0};
    const std::string differences = Differences3(sx, sy, sz, fx, fy, fz);
    TraceBatch batch;
    double integral[2] = {0.0, 0.0};
    for (int pass = 0; pass < 2 && PassAllowed(pass + 1); ++pass) {
        // The parameter of the start and of the end: (sx - sx) / (fx - sx)
        // and (fx - sx) / (fx - sx); 0 and 1 where fx - sx is 0.
        const double u = fx == sx ? pass : ((pass == 0 ? sx : fx) - sx) / (fx - sx);
        const double x = sx + u * (fx - sx);
        const double y = sy + u * (fy - sy);
        const double z = sz + u * (fz - sz);
        std::string text = TraceNumber(u) + " = t \n" + differences + Point3(x, y, z) +
                           (pass == 0 ? "Integral : pow (t0, " : "Integral : pow (t1, ") +
                           TraceNumber(u) + " \n";
        for (int k = 0; k < 3; ++k)
            text += TraceNumber(p[k]) + " ) * " + TraceNumber(q[k]) + " / " + TraceNumber(p[k]) +
                    " \n";
        AppendTrace(text);
        const double point[3] = {x, y, z};
        // Each term adds q * coordinate * u^p / p. At u = 0 the sum is 0. At u = 1 with end point
        // (4, 6, z), it is 4/2 + 6/2 = 5, since q[2] = 0 drops z.
        for (int k = 0; k < 3; ++k)
            integral[pass] += q[k] * point[k] * std::pow(u, p[k]) / p[k];
        // Pass 0 records the start point. Pass 1 draws the line scaled by 10 and traces I1 - I0.
        // When pass 2 is not allowed, only the start point is recorded.
        if (pass == 0) {
            RecordCentredPoint(id, x, y);
        } else {
            DrawScaledLine(10, TruncToInt(sx), TruncToInt(sy), TruncToInt(fx), TruncToInt(fy),
                           *wxBLACK_PEN);
            AppendTrace("I0 : " + TraceNumber(integral[0]) + " \nI1 : " +
                        TraceNumber(integral[1]) + " \nI = I1-I0 : " +
                        TraceNumber(integral[1] - integral[0]) + " \n");
        }
    }
}
