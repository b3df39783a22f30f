#include "util/Trace.h"

#include <cstdio>

#include <wx/defs.h>

#include "platform/Exit.h"
#include "platform/MessageBox.h"

namespace {

const char* const traceFileName = "fout.txt";

// Text gathered by the live batches, written when the outermost one ends.
bool gathering = false;
std::string gathered;

// Start-up: the log cannot be made at all.
void FailTraceLog()
{
    platform::ShowMessageBox("The trace log cannot be opened for writing.", traceFileName,
                             wxOK | wxICON_ERROR | wxCENTRE);
    platform::EndProcess(1);
}

// While the program runs: the user is told once, and the program goes on
// without the lost text. A later write that succeeds ends the outage.
bool outageTold = false;

void ReportLostTrace()
{
    if (outageTold)
        return;
    outageTold = true;
    platform::ShowMessageBox("Text could not be written to the trace log; the program goes on "
                             "without it.",
                             traceFileName, wxOK | wxICON_WARNING | wxCENTRE);
}

} // namespace

void AppendTrace(const std::string& text)
{
    if (gathering) {
        gathered += text;
        return;
    }
    std::FILE* file = std::fopen(traceFileName, "a");
    if (file == nullptr) {
        ReportLostTrace();
        return;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    if (std::fclose(file) != 0 || !written)
        ReportLostTrace();
    else
        outageTold = false;
}

void AppendTrace(const char* text)
{
    AppendTrace(std::string(text));
}

void ClearTrace()
{
    gathered.clear();
    std::FILE* file = std::fopen(traceFileName, "w");
    if (file == nullptr)
        file = std::fopen(traceFileName, "w");
    if (file == nullptr) {
        FailTraceLog();
        return;
    }
    std::fclose(file);
}

TraceBatch::TraceBatch() : m_outermost(!gathering)
{
    gathering = true;
}

TraceBatch::~TraceBatch()
{
    if (!m_outermost)
        return;
    gathering = false;
    std::string text;
    text.swap(gathered);
    if (!text.empty())
        AppendTrace(text);
}
