#include <cstdio>
#include <cstdlib>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "TestSupport.h"
#include "util/Trace.h"

TEST(Trace, ConcatenatesTracesExactlyAsGiven)
{
    AppendTrace("one");
    AppendTrace(std::string("two"));
    AppendTrace("\nthree\n");
    AppendTrace("");
    EXPECT_EQ(ReadFileBytes("fout.txt"), "onetwo\nthree\n");
}

TEST(Trace, EmptyTraceCreatesMissingLog)
{
    ASSERT_FALSE(FileExists("fout.txt"));
    AppendTrace("");
    EXPECT_TRUE(FileExists("fout.txt"));
    EXPECT_EQ(ReadFileBytes("fout.txt"), "");
}

TEST(Trace, ClearEmptiesOrCreatesTheLog)
{
    ClearTrace();
    EXPECT_TRUE(FileExists("fout.txt"));
    EXPECT_EQ(ReadFileBytes("fout.txt"), "");

    AppendTrace("content");
    ClearTrace();
    EXPECT_EQ(ReadFileBytes("fout.txt"), "");
    AppendTrace("after");
    EXPECT_EQ(ReadFileBytes("fout.txt"), "after");
}

// At start-up a log that cannot be made (here: a directory in its place)
// shows the error box captioned with the log's name and ends the process
// with code 1.
TEST(Trace, UnopenableLogAtStartUpEndsTheProcess)
{
    ASSERT_EQ(mkdir("fout.txt", 0755), 0);
    MessageBoxRecorder boxes;
    ExitTrap exitTrap;
    try {
        ClearTrace();
        ADD_FAILURE() << "the process was not ended";
    } catch (const ProcessExitCalled& exit) {
        EXPECT_EQ(exit.code, 1);
    }
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "fout.txt");
    EXPECT_TRUE(boxes.Boxes()[0].style & wxICON_ERROR);
    EXPECT_TRUE(boxes.Boxes()[0].style & wxOK);
}

// Later, a trace that cannot be written never ends the program: the user is
// told once per outage and the program goes on.
TEST(Trace, LostTracesWhileRunningAreToldOnce)
{
    struct Case {
        const char* what;
        void (*breakLog)();
    } cases[] = {
        {"cannot be opened", [] { ASSERT_EQ(mkdir("fout.txt", 0755), 0); }},
        {"disk full", [] { ASSERT_EQ(symlink("/dev/full", "fout.txt"), 0); }},
    };
    for (const Case& c : cases) {
        MessageBoxRecorder boxes;
        ExitTrap exitTrap;
        c.breakLog();
        EXPECT_NO_THROW(AppendTrace("lost one")) << c.what;
        EXPECT_NO_THROW(AppendTrace(std::string("lost two"))) << c.what;
        ASSERT_EQ(boxes.Boxes().size(), 1u) << c.what;
        EXPECT_EQ(boxes.Boxes()[0].caption, "fout.txt");

        // Back again: traces reach the log, and the next outage is told again.
        ASSERT_EQ(std::system("rm -rf fout.txt"), 0);
        AppendTrace("back");
        EXPECT_EQ(ReadFileBytes("fout.txt"), "back") << c.what;
        ASSERT_EQ(std::remove("fout.txt"), 0);
        c.breakLog();
        AppendTrace("lost three");
        EXPECT_EQ(boxes.Boxes().size(), 2u) << c.what;
        ASSERT_EQ(std::system("rm -rf fout.txt"), 0);
        AppendTrace("again"); // ends this outage
        ASSERT_EQ(std::remove("fout.txt"), 0);
    }
}

// A batch holds its text back and writes it when the outermost batch ends,
// in order with what was in the log before.
TEST(Trace, BatchWritesItsTextAtItsEnd)
{
    AppendTrace("before ");
    {
        TraceBatch outer;
        AppendTrace("a");
        {
            TraceBatch inner;
            AppendTrace("b");
        }
        EXPECT_EQ(ReadFileBytes("fout.txt"), "before ");
        AppendTrace("c");
    }
    EXPECT_EQ(ReadFileBytes("fout.txt"), "before abc");
    AppendTrace(" after");
    EXPECT_EQ(ReadFileBytes("fout.txt"), "before abc after");
}

TEST(Trace, ClearInsideABatchDropsWhatItGathered)
{
    AppendTrace("old");
    {
        TraceBatch batch;
        AppendTrace("dropped");
        ClearTrace();
        AppendTrace("kept");
    }
    EXPECT_EQ(ReadFileBytes("fout.txt"), "kept");
}

// The log stays open between traces, yet each trace goes to the file the
// name leads to when it is made: a log removed or replaced meanwhile is made
// again, and text written by others meanwhile stays before the next trace.
TEST(Trace, EachTraceGoesToTheLogAsItIsNow)
{
    AppendTrace("one");
    ASSERT_EQ(std::remove("fout.txt"), 0);
    AppendTrace("two");
    EXPECT_EQ(ReadFileBytes("fout.txt"), "two");

    WriteFileBytes("other.txt", "replaced ");
    ASSERT_EQ(std::rename("other.txt", "fout.txt"), 0);
    AppendTrace("three");
    EXPECT_EQ(ReadFileBytes("fout.txt"), "replaced three");

    WriteFileBytes("fout.txt", "rewritten by hand ");
    AppendTrace("four");
    EXPECT_EQ(ReadFileBytes("fout.txt"), "rewritten by hand four");
}

// With the file-size signal ignored (as the program does), a trace that
// would grow the log past the process's file-size limit fails like any
// other write: the user is told once and the program goes on.
TEST(Trace, ATraceBeyondTheFileSizeLimitIsToldOnce)
{
    struct sigaction ignore = {}, previous;
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ASSERT_EQ(sigaction(SIGXFSZ, &ignore, &previous), 0);
    struct rlimit oldLimit;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
    struct rlimit limit = oldLimit;
    limit.rlim_cur = 8;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);

    MessageBoxRecorder boxes;
    ExitTrap exitTrap;
    AppendTrace("1234");
    EXPECT_NO_THROW(AppendTrace("56789abc"));
    // Writing nothing succeeds, but the log is no more writable than before.
    AppendTrace("");
    EXPECT_NO_THROW(AppendTrace("more"));
    const std::size_t told = boxes.Boxes().size();

    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &oldLimit), 0);
    sigaction(SIGXFSZ, &previous, nullptr);
    EXPECT_EQ(told, 1u);
    EXPECT_EQ(ReadFileBytes("fout.txt").substr(0, 4), "1234");
    ClearTrace();
    AppendTrace("back");
    EXPECT_EQ(ReadFileBytes("fout.txt"), "back");
}
