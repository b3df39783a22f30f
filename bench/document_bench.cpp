#include <cstdio>
#include <sstream>

#include "bench/Bench.h"
#include "document/DiagramDocument.h"
#include "document/MyEvtHandler.h"
#include "document/ParallelLists.h"
#include "ogl/OGL.h"

PLOTIRA_BENCHMARK("save .dia, 1000 shapes and 999 lines", true)
{
    DiagramDocument doc;
    vTypes.clear();
    vColors.clear();
    vLineShape.clear();
    wxShape* previous = nullptr;
    for (int i = 0; i < 1000; ++i) {
        auto* shape = new wxRectangleShape(60, 60);
        shape->SetEventHandler(new MyEvtHandler(shape, shape, i % 3 ? "" : "label text"));
        shape->SetX(i * 7 % 1200);
        shape->SetY(i * 13 % 900);
        doc.m_diagram.AddShape(shape);
        vTypes.push_back(1);
        vColors.push_back(24);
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
    std::size_t bytes = 0;
    const double us = bench::MedianMicroseconds(21, [&] {
        std::ostringstream out;
        doc.SaveObject(out);
        bytes = out.str().size();
    });
    // The whole save to disk: temporary file, flush, rename over the old one.
    const double diskUs = bench::MedianMicroseconds(5, [&] { doc.OnSaveDocument("bench_save.dia"); });
    std::remove("bench_save.dia");
    doc.OnCloseDocument();
    vTypes.clear();
    vColors.clear();
    vLineShape.clear();
    return bench::Result{us / 1000.0, "ms", "< 20 ms", std::to_string(bytes) + " bytes; to disk with flush " +
                                                      std::to_string(static_cast<int>(diskUs / 1000.0)) + " ms"};
}
