/*
 * Builds a diagram document of rectangles chained by lines and times its save, first to an
 * in-memory stream and then through OnSaveDocument to a file. FillDocument adds each shape to the
 * diagram and, in step, pushes one entry per shape onto the shared lists vTypes, vColors and
 * vLineShape. EmptyDocument closes the document and clears those lists. Each benchmark fills,
 * times, removes its file and empties in that order.
 */
#include <cstdio>
#include <sstream>

#include "bench/Bench.h"
#include "document/DiagramDocument.h"
#include "document/MyEvtHandler.h"
#include "document/ParallelLists.h"
#include "ogl/OGL.h"

namespace {

// A document of `count` shapes, each but the first joined to the one before.
void FillDocument(DiagramDocument& doc, int count)
{
    // Starting from empty lists, entry k of each list belongs to the k-th shape added below.
    vTypes.clear();
    vColors.clear();
    vLineShape.clear();
    wxShape* previous = nullptr;
    for (int i = 0; i < count; ++i) {
        auto* shape = new wxRectangleShape(60, 60);
        // Shapes 0, 3, 6 and so on get "label text"; the others get an empty string.
        shape->SetEventHandler(new MyEvtHandler(shape, shape, i % 3 ? "" : "label text"));
        // Positions wrap around the area: for i = 200, x = 1400 % 1200 = 200 and y = 2600 % 900 =
        // 800.
        shape->SetX(i * 7 % 1200);
        shape->SetY(i * 13 % 900);
        doc.m_diagram.AddShape(shape);
        vTypes.push_back(1);
        vColors.push_back(24);
        // A shape's entry holds its position; a line's entry holds the ids of its two ends.
        vLineShape.push_back({int(shape->GetX()), int(shape->GetY())});
        if (previous) {
            auto* line = new wxLineShape;
            line->SetEventHandler(new MyEvtHandler(line, line));
            line->MakeLineControlPoints(2);
            previous->AddLine(line, shape);
            doc.m_diagram.AddShape(line);
            vTypes.push_back(10);
            vColors.push_back(24);
            vLineShape.push_back({int(previous->GetId()), int(shape->GetId())});
        }
        previous = shape;
    }
}

void EmptyDocument(DiagramDocument& doc)
{
    doc.OnCloseDocument();
    vTypes.clear();
    vColors.clear();
    vLineShape.clear();
}

} // namespace

PLOTIRA_BENCHMARK("save .dia, 1000 shapes and 999 lines", true)
{
    DiagramDocument doc;
    FillDocument(doc, 1000);
    std::size_t bytes = 0;
    // The median of 21 saves; bytes keeps the size from the last one.
    const double us = bench::MedianMicroseconds(21, [&] {
        std::ostringstream out;
        doc.SaveObject(out);
        bytes = out.str().size();
    });
    // The whole save to disk: temporary file, flush, rename over the old one.
    const double diskUs = bench::MedianMicroseconds(5, [&] { doc.OnSaveDocument("bench_save.dia"); });
    std::remove("bench_save.dia");
    EmptyDocument(doc);
    // The disk figure is cut to whole milliseconds by the int cast, so 4.9 ms prints as 4.
    return bench::Result{us / 1000.0, "ms", "< 20 ms", std::to_string(bytes) + " bytes; to disk with flush " +
                                                      std::to_string(static_cast<int>(diskUs / 1000.0)) + " ms"};
}

PLOTIRA_BENCHMARK("save .dia to disk, 20,000 shapes and 19,999 lines", true)
{
    DiagramDocument doc;
    FillDocument(doc, 20000);
    // The whole save: text, temporary file, checked writes, flush, rename.
    const double us = bench::MedianMicroseconds(5, [&] { doc.OnSaveDocument("bench_save.dia"); });
    // The size comes from seeking to the end; it stays 0 if the file cannot be opened.
    std::FILE* saved = std::fopen("bench_save.dia", "rb");
    long bytes = 0;
    if (saved) {
        std::fseek(saved, 0, SEEK_END);
        bytes = std::ftell(saved);
        std::fclose(saved);
    }
    std::remove("bench_save.dia");
    EmptyDocument(doc);
    return bench::Result{us / 1000.0, "ms", "< 60 ms", std::to_string(bytes) + " bytes, atomic, flushed"};
}
