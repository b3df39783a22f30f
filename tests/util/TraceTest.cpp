#include <sys/stat.h>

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

// A log that cannot be opened (here: a directory in its place) shows the
// error box captioned with the log's name and ends the process with code 1.
TEST(Trace, UnopenableLogEndsTheProcess)
{
    ASSERT_EQ(mkdir("fout.txt", 0755), 0);
    for (auto action : {+[] { AppendTrace("x"); }, +[] { ClearTrace(); }}) {
        MessageBoxRecorder boxes;
        ExitTrap exitTrap;
        try {
            action();
            ADD_FAILURE() << "the process was not ended";
        } catch (const ProcessExitCalled& exit) {
            EXPECT_EQ(exit.code, 1);
        }
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].caption, "fout.txt");
        EXPECT_TRUE(boxes.Boxes()[0].style & wxICON_ERROR);
        EXPECT_TRUE(boxes.Boxes()[0].style & wxOK);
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
