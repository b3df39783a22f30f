#pragma once
// The trace log "fout.txt": every traced text appended exactly as given.
#include <string>

void AppendTrace(const std::string& text);
void AppendTrace(const char* text);
void ClearTrace();
