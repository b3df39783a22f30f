#include <cstdio>
#include <string>
#include <unistd.h>

#include <fcntl.h>
#include <wx/cmdproc.h>
#include <wx/docview.h>

#include "app/MyApp.h"
#include "bench/Bench.h"
#include "document/DiagramDocument.h"
#include "util/NumberText.h"
#include "util/RecordFile.h"

namespace {

// A saved diagram of 1000 records: 500 rectangles, each but the first joined
// to the one before by a line record.
std::string ThousandRecords()
{
    std::string bytes;
    auto value = [&bytes](const std::string& text) { bytes += text + "\r\n"; };
    for (int no = 0; no < 1000; ++no) {
        const bool line = no % 2 == 1;
        const int shape = no / 2;
        value(IntToStr(no));
        value(IntToStr(line ? 5000 + no : 100 + shape));
        value(IntToStr(line ? 10 : 1));
        value("24");
        value(DoubleToStr(line ? 100 + (shape > 0 ? shape - 1 : 0) : 40 + shape * 7 % 900));
        value(DoubleToStr(line ? 100 + shape : 40 + shape * 13 % 600));
        value("0");
        value("0");
        value(DoubleToStr(0));
        value(DoubleToStr(1));
        value(DoubleToStr(0));
        value(DoubleToStr(line ? 1 : 0));
        value(DoubleToStr(0));
        value(DoubleToStr(0));
        value(DoubleToStr(0));
        bytes += "\r\n";
    }
    return bytes;
}

// The record finder traces every search step to standard output; keep it
// out of the benchmark table while it runs.
class QuietStdout {
public:
    QuietStdout()
    {
        std::fflush(stdout);
        m_saved = dup(1);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        close(null);
    }
    ~QuietStdout()
    {
        std::fflush(stdout);
        dup2(m_saved, 1);
        close(m_saved);
    }

private:
    int m_saved;
};

} // namespace

PLOTIRA_BENCHMARK("open .dia, 1000 records (500 shapes, 500 lines)", true)
{
    if (!GetMainFrame())
        wxGetApp().OnInit();
    auto* doc = wxDynamicCast(wxGetApp().m_docManager->GetCurrentDocument(), DiagramDocument);
    if (!doc)
        return bench::Result{0, "ms", "< 500 ms", "no document"};
    const std::string bytes = ThousandRecords();
    if (std::FILE* file = std::fopen("bench_1000.dia", "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }

    double finderUs = 0;
    double openUs = 0;
    std::size_t shapes = 0;
    {
        QuietStdout quiet;
        finderUs = bench::MedianMicroseconds(5, [] {
            for (int i = 0; i <= 1000; ++i)
                GetInstruction("bench_1000.dia", i);
        });
        openUs = bench::MedianMicroseconds(5, [&] {
            doc->GetCommandProcessor()->ClearCommands();
            doc->LoadObject(std::string("bench_1000.dia"));
        });
        shapes = doc->m_diagram.GetCount();
        doc->GetCommandProcessor()->ClearCommands();
        doc->m_diagram.DeleteAllShapes();
    }
    return bench::Result{openUs / 1000.0, "ms", "< 500 ms",
                         std::to_string(shapes) + " objects; finder alone " +
                             std::to_string(static_cast<int>(finderUs / 1000.0)) + " ms"};
}
