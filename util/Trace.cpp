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

void FailTraceLog()
{
    platform::ShowMessageBox("The trace log cannot be opened for writing.", traceFileName,
                             wxOK | wxICON_ERROR | wxCENTRE);
    platform::EndProcess(1);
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
        FailTraceLog();
        return;
    }
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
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
