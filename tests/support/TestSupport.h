#pragma once
// Shared helpers of the test programs.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/string.h>

#include "platform/MessageBox.h"

// Thrown by the test exit handler in place of ending the process.
struct ProcessExitCalled {
    int code;
};

// Records every message box and answers it: from the queue of answers when
// one is queued, else with the first button (wxOK, or wxYES for Yes/No).
class MessageBoxRecorder {
public:
    MessageBoxRecorder();
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    void Answer(int button) { m_answers.push_back(button); }
    const std::vector<platform::MessageBoxRequest>& Boxes() const { return m_boxes; }
    std::vector<std::string> Captions() const;
    void Clear() { m_boxes.clear(); }

private:
    std::vector<platform::MessageBoxRequest> m_boxes;
    std::deque<int> m_answers;
};

// While alive, platform::EndProcess throws ProcessExitCalled{code}.
class ExitTrap {
public:
    ExitTrap();
    ~ExitTrap();
    ExitTrap(const ExitTrap&) = delete;
    ExitTrap& operator=(const ExitTrap&) = delete;
};

// Whole content of a file as bytes; empty when it cannot be read.
std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);

// True when the folder exists and holds nothing.
bool IsEmptyFolder(const std::string& path);

// Runs body in a forked child and returns its exit code; -signal when a
// signal ended it, -1000 when it did not end within 30 seconds.
int RunInChild(const std::function<int()>& body);

// While alive, a test that hangs ends its process after 30 seconds
// (SIGALRM) and so fails instead of hanging the run: for code that draws,
// which a forked child may not run (it shares the display connection).
class HangGuard {
public:
    HangGuard();
    ~HangGuard();
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
};

// Makes a new temporary directory and makes it the working directory;
// returns its path, or empty on failure.
std::string EnterFreshTemporaryDirectory();

// Puts every test into a fresh temporary working directory.
void InstallTestWorkingDirectories();
