#include "TestSupport.h"
#include "util/Trace.h"

TEST(Trace, AppendsWithoutSeparators)
{
    AppendTrace("one");
    AppendTrace(std::string("two"));
    EXPECT_EQ(ReadFileBytes("fout.txt"), "onetwo");
}
