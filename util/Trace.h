#pragma once
// The trace log "fout.txt": every traced text appended exactly as given. The
// log stays open between traces; each text is written whole, and it is in the
// file (nothing of it left in a buffer of the program) when the call returns.
#include <string>

void AppendTrace(const std::string& text);
void AppendTrace(const char* text);
void ClearTrace();

// While a batch is alive, AppendTrace gathers its text, and the batch writes
// it to the log at once when it ends (a long walk opens the log once, not
// once per number). Batches nest: the outermost one writes.
class TraceBatch {
public:
    TraceBatch();
    ~TraceBatch();
    TraceBatch(const TraceBatch&) = delete;
    TraceBatch& operator=(const TraceBatch&) = delete;

private:
    bool m_outermost;
};
