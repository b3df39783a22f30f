/*
 * Test helpers that replace the platform's message box and exit handlers with ones a test can
 * inspect, read and write whole files, run code in a forked child with a time limit, arm an alarm
 * against hangs, and give each test a fresh temporary working directory. The recorder and the trap
 * install their handler in the constructor and clear it in the destructor, so each handler lasts
 * exactly as long as its object. The working-directory listener enters a new directory when each
 * test starts and removes it only after a pass.
 */
#include "TestSupport.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include <wx/defs.h>

#include "platform/Exit.h"

MessageBoxRecorder::MessageBoxRecorder()
{
    // The handler captures this, so the recorder must outlive every box shown while it is
    // installed. Queued answers are used first in, first out; with none queued, Yes/No boxes get
    // wxYES and all others get wxOK.
    platform::SetMessageBoxHandler([this](const platform::MessageBoxRequest& request) {
        m_boxes.push_back(request);
        if (!m_answers.empty()) {
            int answer = m_answers.front();
            m_answers.pop_front();
            return answer;
        }
        return (request.style & wxYES_NO) ? int(wxYES) : int(wxOK);
    });
}

MessageBoxRecorder::~MessageBoxRecorder()
{
    platform::SetMessageBoxHandler(nullptr);
}

std::vector<std::string> MessageBoxRecorder::Captions() const
{
    std::vector<std::string> captions;
    for (const auto& box : m_boxes)
        captions.push_back(box.caption.ToStdString());
    return captions;
}

ExitTrap::ExitTrap()
{
    // Throwing unwinds the test instead of ending the process, so a test can catch
    // ProcessExitCalled and check its code.
    platform::SetExitHandler([](int code) { throw ProcessExitCalled{code}; });
}

ExitTrap::~ExitTrap()
{
    platform::SetExitHandler(nullptr);
}

std::string ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteFileBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

bool FileExists(const std::string& path)
{
    // F_OK checks only that the path exists, not that it can be read.
    return access(path.c_str(), F_OK) == 0;
}

bool IsEmptyFolder(const std::string& path)
{
    std::error_code error;
    // Any error, such as a missing path, gives false, as does a folder with entries.
    return std::filesystem::is_empty(path, error) && !error;
}

int RunInChild(const std::function<int()>& body)
{
    // Flushing every C stream before forking keeps buffered output from being written twice, once
    // by each process.
    std::fflush(nullptr);
    const pid_t child = fork();
    // _exit skips atexit handlers and stream flushing in the child, so what the parent shares is
    // not torn down from the child.
    if (child == 0)
        _exit(body());
    int status = 0;
    // 600 polls 50 ms apart give the child about 30 seconds; after that it is killed and reaped,
    // and -1000 is returned.
    for (int i = 0; i < 600; ++i) {
        if (waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
        usleep(50000);
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return -1000;
}

HangGuard::HangGuard()
{
    // A process has one pending alarm, so guards that overlap share it, and any destructor cancels
    // it.
    alarm(30);
}

HangGuard::~HangGuard()
{
    alarm(0);
}

namespace {

class WorkingDirectoryListener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        m_dir = EnterFreshTemporaryDirectory();
        if (m_dir.empty())
            ADD_FAILURE() << "cannot make a temporary working directory";
    }
    void OnTestEnd(const testing::TestInfo& info) override
    {
        std::error_code ignored;
        // Leaving the directory first lets it be removed; a failed test's directory is kept so it
        // can be inspected.
        if (chdir("/") == 0 && info.result()->Passed() && !m_dir.empty())
            std::filesystem::remove_all(m_dir, ignored);
    }
    std::string m_dir;
};

} // namespace

std::string EnterFreshTemporaryDirectory()
{
    const char* base = std::getenv("TMPDIR");
    // mkdtemp replaces the trailing XXXXXX in place, so it needs a writable, null-terminated
    // buffer, which is why the vector copy exists.
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/plotira-test-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data()) || chdir(name.data()) != 0)
        return std::string();
    return name.data();
}

void InstallTestWorkingDirectories()
{
    testing::UnitTest::GetInstance()->listeners().Append(new WorkingDirectoryListener);
}
