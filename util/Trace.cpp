#include "util/Trace.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/defs.h>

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

// The log stays open between traces, in append mode, so every write lands at
// its current end whoever else truncated it. It is opened again when the name
// no longer leads to the open file (removed or replaced) and when a write fails.
class TraceLogFile {
public:
    ~TraceLogFile() { Close(); }

    // Writes the text whole to the log as it is on disk now; false when it
    // could not be written.
    bool Write(const std::string& text)
    {
        if (!IsCurrent() && !Open())
            return false;
        std::size_t done = 0;
        if (WriteFrom(text, done))
            return true;
        // One more try on a fresh handle for what is still missing.
        Close();
        return Open() && WriteFrom(text, done);
    }

private:
    bool Open()
    {
        Close();
        m_fd = open(traceFileName, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        struct stat info;
        if (m_fd < 0 || fstat(m_fd, &info) != 0) {
            Close();
            return false;
        }
        m_device = info.st_dev;
        m_inode = info.st_ino;
        return true;
    }

    void Close()
    {
        if (m_fd >= 0)
            close(m_fd);
        m_fd = -1;
    }

    // True while the log's name still leads to the open file.
    bool IsCurrent() const
    {
        struct stat info;
        return m_fd >= 0 && stat(traceFileName, &info) == 0 && info.st_dev == m_device &&
               info.st_ino == m_inode;
    }

    // Writes text[done, end); `done` follows what reached the file.
    bool WriteFrom(const std::string& text, std::size_t& done)
    {
        while (done < text.size()) {
            const ssize_t written = write(m_fd, text.data() + done, text.size() - done);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return false;
            done += static_cast<std::size_t>(written);
        }
        return true;
    }

    int m_fd = -1;
    dev_t m_device = 0;
    ino_t m_inode = 0;
};

TraceLogFile traceLog;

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
