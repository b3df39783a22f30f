// The program started in a folder where the trace log "fout.txt" cannot be
// created: the error box (or, without a display, the printed message), then
// exit code 1. The built program runs as a child process.
#include "TestSupport.h"

// After the test headers: Xlib's macros clash with them.
#include <X11/Xlib.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Starts the program in `folder` with DISPLAY set to `display`, its standard
// error going to "stderr.txt" in the test's working directory.
pid_t StartProgram(const std::string& folder, const std::string& display)
{
    const std::string errors = std::filesystem::current_path().string() + "/stderr.txt";
    const pid_t child = fork();
    if (child != 0)
        return child;
    const int fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || dup2(fd, 2) < 0 || chdir(folder.c_str()) != 0)
        std::_Exit(100);
    setenv("DISPLAY", display.c_str(), 1);
    execl(PLOTIRA_PROGRAM, PLOTIRA_PROGRAM, static_cast<char*>(nullptr));
    std::_Exit(101);
}

// Waits for the child with a deadline; its exit code, or -1 (killed when it
// did not end in time, or ended by a signal).
int WaitForExit(pid_t child, std::chrono::seconds limit)
{
    const auto deadline = Clock::now() + limit;
    int status = 0;
    while (Clock::now() < deadline) {
        if (waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return -1;
}

// A folder in which "fout.txt" cannot be created as a file.
std::string FolderWithoutLog()
{
    const std::string folder = std::filesystem::current_path().string() + "/nolog";
    mkdir(folder.c_str(), 0755);
    mkdir((folder + "/fout.txt").c_str(), 0755);
    return folder;
}

// The top-level window titled `title` under `window`, or 0.
Window FindWindowTitled(Display* display, Window window, const std::string& title)
{
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name) {
        const bool match = title == name;
        XFree(name);
        if (match)
            return window;
    }
    Window root, parent, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i)
        found = FindWindowTitled(display, children[i], title);
    if (children)
        XFree(children);
    return found;
}

// Closes the window as a window manager's close button does.
void CloseWindow(Display* display, Window window)
{
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

} // namespace

TEST(Startup, UnwritableLogShowsTheErrorBoxThenEndsWithCodeOne)
{
    const char* display = std::getenv("DISPLAY");
    ASSERT_NE(display, nullptr);
    Display* screen = XOpenDisplay(display);
    ASSERT_NE(screen, nullptr);

    const pid_t child = StartProgram(FolderWithoutLog(), display);
    ASSERT_GT(child, 0);
    Window box = 0;
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    int status = 0;
    bool ended = false;
    while (!box && Clock::now() < deadline && !ended) {
        box = FindWindowTitled(screen, DefaultRootWindow(screen), "fout.txt");
        ended = waitpid(child, &status, WNOHANG) == child;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_FALSE(ended) << "ended before showing a box; stderr: " << ReadFileBytes("stderr.txt");
    ASSERT_NE(box, 0u) << "no box captioned fout.txt";
    // No frame is shown before the box.
    EXPECT_EQ(FindWindowTitled(screen, DefaultRootWindow(screen), "Drafton Demo"), 0u);
    CloseWindow(screen, box);
    EXPECT_EQ(WaitForExit(child, std::chrono::seconds(20)), 1) << ReadFileBytes("stderr.txt");
    XCloseDisplay(screen);
}

TEST(Startup, UnwritableLogWithoutADisplayPrintsTheMessageThenEndsWithCodeOne)
{
    // A display name that no server answers.
    const pid_t child = StartProgram(FolderWithoutLog(), ":64999");
    ASSERT_GT(child, 0);
    EXPECT_EQ(WaitForExit(child, std::chrono::seconds(20)), 1);
    const std::string printed = ReadFileBytes("stderr.txt");
    EXPECT_NE(printed.find("fout.txt"), std::string::npos) << printed;
    EXPECT_NE(printed.find("The trace log cannot be opened for writing."), std::string::npos) << printed;
}
