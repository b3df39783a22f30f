#include <cstdio>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

#include "TestSupport.h"
#include "platform/Clock.h"
#include "platform/Exit.h"

// The real EndProcess ends the process at once with the code, after flushing
// what the C streams still hold.
TEST(EndProcess, EndsWithTheCodeAndFlushesStreams)
{
    for (int code : {0, 1}) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            std::FILE* file = std::fopen("buffered.txt", "w");
            std::fputs("written", file);
            platform::EndProcess(code);
            std::_Exit(42);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), code);
        EXPECT_EQ(ReadFileBytes("buffered.txt"), "written");
    }
}

#ifdef __SANITIZE_ADDRESS__
int* volatile lostBlock = nullptr;

// In a thread of its own, so that no live stack or register still holds the
// address (a stale copy in a frame that later calls reuse hid the leak).
void LoseABlock()
{
    std::thread([] {
        lostBlock = new int[4];
        lostBlock = nullptr;
    }).join();
}

// Ending at once must not skip the leak check of a sanitized build.
TEST(EndProcess, SanitizedBuildChecksForLeaksFirst)
{
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        std::freopen("/dev/null", "w", stderr); // the expected report
        LoseABlock();
        platform::EndProcess(0);
        std::_Exit(42);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0);
    EXPECT_NE(WEXITSTATUS(status), 42);
}
#endif

TEST(EndProcess, InstalledHandlerObservesTheCall)
{
    ExitTrap trap;
    try {
        platform::EndProcess(7);
        ADD_FAILURE() << "the handler was not called";
    } catch (const ProcessExitCalled& exit) {
        EXPECT_EQ(exit.code, 7);
    }
}

TEST(Clock, ReplaceableAndRestored)
{
    platform::SetClockSource([] { return 123456L; });
    EXPECT_EQ(platform::ClockMilliseconds(), 123456L);
    platform::SetClockSource(nullptr);
    const long first = platform::ClockMilliseconds();
    EXPECT_GE(first, 0L);
    EXPECT_LT(first, 123456L);
    EXPECT_GE(platform::ClockMilliseconds(), first);
}
