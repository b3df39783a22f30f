#include "util/Trace.h"

#include <cstdio>

#include <wx/defs.h>

#include "platform/AppendFile.h"
#include "platform/MessageBox.h"

namespace {

const char* const traceFileName = "fout.txt";

// Text gathered by the live batches, written when the outermost one ends.
bool gathering = false;
std::string gathered;

// Start-up: the log cannot be made at all.
void FailTraceLog()
{
    platform::ShowFatalMessageBox("The trace log cannot be opened for writing.", traceFileName,
                                  wxOK | wxICON_ERROR | wxCENTRE, 1);
}

// While the program runs: the user is told once, and the program goes on
// without the lost text. A later write of some text that succeeds ends the
// outage (writing nothing always succeeds).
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

// Kept open between traces (see AppendFile).
platform::AppendFile traceLog(traceFileName);

} // namespace

void AppendTrace(const std::string& text)
{
    if (gathering) {
        gathered += text;
        return;
    }
    if (!traceLog.Write(text))
        ReportLostTrace();
    else if (!text.empty())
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
