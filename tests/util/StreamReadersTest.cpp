/*
 * Checks the stream readers on string streams: values come in order with whitespace skipped, an
 * exhausted stream gives an empty word and zero, and after one failed read every later read gives
 * its empty value.
 */
#include <sstream>

#include "TestSupport.h"
#include "util/StreamReaders.h"

TEST(StreamReaders, ReadValuesInOrder)
{
    std::istringstream in("  12 width\n3.5e1 -4 last");
    EXPECT_EQ(ReadIntThenWord(in), "width");
    EXPECT_DOUBLE_EQ(ReadDouble(in), 35.0);
    EXPECT_EQ(ReadInt(in), -4);
    EXPECT_EQ(ReadWord(in), "last");
    EXPECT_EQ(ReadWord(in), "");
    EXPECT_EQ(ReadInt(in), 0);
}

TEST(StreamReaders, FailedReadFailsEveryLaterRead)
{
    std::istringstream in("abc 7 2.5 word");
    EXPECT_EQ(ReadInt(in), 0);
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(ReadWord(in), "");
    EXPECT_EQ(ReadInt(in), 0);
    EXPECT_EQ(ReadDouble(in), 0.0);
}

TEST(StreamReaders, WordStopsAtWhitespace)
{
    std::istringstream in("first   second");
    EXPECT_EQ(ReadWord(in), "first");
    EXPECT_EQ(ReadWord(in), "second");
}
