#include "util/Trace.h"

#include <cstdio>

#include <wx/defs.h>

#include "platform/MessageBox.h"

namespace {

const char* const traceFileName = "fout.txt";

void FailTraceLog()
{
    platform::ShowFatalMessageBox("The trace log cannot be opened for writing.", traceFileName,
                                  wxOK | wxICON_ERROR | wxCENTRE, 1);
}

} // namespace

void AppendTrace(const std::string& text)
{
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
    std::FILE* file = std::fopen(traceFileName, "w");
    if (file == nullptr)
        file = std::fopen(traceFileName, "w");
    if (file == nullptr) {
        FailTraceLog();
        return;
    }
    std::fclose(file);
}
