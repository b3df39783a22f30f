// A short seeded mutation run of the record finder and the colour patch over
// the damaged-file corpus: no crash, no hang, no write outside one line.
#include <random>
#include <string>
#include <vector>

#include "Mutation.h"
#include "TestSupport.h"
#include "util/RecordFile.h"

namespace {

// A patch changes at most the first two characters of one line and never a line end.
::testing::AssertionResult PatchStaysInOneLine(const std::string& before, const std::string& after)
{
    if (before.size() != after.size())
        return ::testing::AssertionFailure() << "size changed";
    std::size_t first = std::string::npos, last = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i] != after[i]) {
            if (first == std::string::npos)
                first = i;
            last = i;
        }
    }
    if (first == std::string::npos)
        return ::testing::AssertionSuccess();
    const std::size_t lineStart = before.rfind('\n', first) == std::string::npos ? 0 : before.rfind('\n', first) + 1;
    if (last >= lineStart + 2)
        return ::testing::AssertionFailure() << "changed beyond the line's first two characters";
    for (std::size_t i = lineStart; i <= last; ++i) {
        if (before[i] == '\n' || (before[i] == '\r' && i + 1 < before.size() && before[i + 1] == '\n'))
            return ::testing::AssertionFailure() << "overwrote a line end";
    }
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(FinderFuzz, SeededMutationsOfTheCorpus)
{
    const std::vector<std::string> corpus = Corpus();
    ASSERT_GE(corpus.size(), 8u);
    std::mt19937 random(20261214);
    testing::internal::CaptureStdout();
    for (int round = 0; round < 1500; ++round) {
        const std::string bytes = Mutate(corpus[random() % corpus.size()], random);
        WriteFileBytes("fuzz.dia", bytes);
        for (int N : {0, 1, 2, 3, -1, 999}) {
            const std::string record = GetInstruction("fuzz.dia", N);
            ASSERT_LE(record.size(), bytes.size() + 1) << "round " << round;
        }
        std::string before = bytes;
        for (int N : {0, 1, 2, -2}) {
            PatchRecordCode("fuzz.dia", N, "21");
            const std::string after = ReadFileBytes("fuzz.dia");
            ASSERT_TRUE(PatchStaysInOneLine(before, after)) << "round " << round << " record " << N;
            before = after;
        }
    }
    testing::internal::GetCapturedStdout();
}
