// The Cassini oval, drawn and recorded, its points appended to the point file.
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/FileNames.h"
#include "plot/CurveRecorders.h"
#include "plot/DrawingLayer.h"
#include "plot/TriMapRecord.h"
#include "util/Trace.h"
#include "util/Truncate.h"

namespace {

// ".\REC_Points.dia" opened for appending, tried twice; null when it cannot
// be opened (the curve is still drawn and recorded, the file left alone).
std::FILE* OpenPointFile()
{
    const std::string name = platform::NativePath(".\\REC_Points.dia");
    std::FILE* file = std::fopen(name.c_str(), "a");
    if (file == nullptr)
        file = std::fopen(name.c_str(), "a");
    return file;
}

} // namespace

void PlotCassini(int id, double p1, double p2, double)
{
    if (!IsCurveId(id))
        return;
    std::FILE* file = OpenPointFile();
    TraceBatch batch;
    for (int phi = 1; phi <= 41 && phi <= canvasWidth / 2; ++phi) {
        const double a = 1 - p1 * 100 / canvasWidth / 1000;
        AppendTrace("Cassiny.a " + TraceNumber(a) + "\n");
        const double a2 = a * a;
        const double sin2 = std::sin(2.0 * phi);
        const double d = 1 - std::pow(a, 4.0) * sin2 * sin2;
        const double r2 =
            d > 0 ? a2 * std::cos(2.0 * phi) + std::sqrt(d) : a2 * std::cos(2.0 * phi);
        const double r = std::sqrt(r2);
        const double x = 120 * r * std::cos(phi);
        const double y = 120 * r * std::sin(phi);
        const bool finite = std::isfinite(x) && std::isfinite(y);
        if (finite && file != nullptr) {
            const std::string pair = TraceNumber(x) + "\n" + TraceNumber(y) + "\n";
            std::fwrite(pair.data(), 1, pair.size(), file);
        }
        AppendTrace(TraceNumber(p1) + " sxs " + TraceNumber(p2) + " sys ");
        if (phi > 40)
            break;
        // A point with no real radius is neither drawn nor recorded.
        if (finite) {
            const int px = TruncToInt(x);
            const int py = TruncToInt(y);
            RecordPixelAt(id, px, py);
            DrawPointAt(CentredX(px), CentredY(py));
        }
    }
    if (file != nullptr)
        std::fclose(file);
}
