// A short seeded mutation run of the reader over the damaged-file corpus:
// every file loads without a crash or a hang, and the three lists stay in step.
#include <random>
#include <string>

#include "../reader/Mutation.h"
#include "ReaderGuiFixture.h"
#include "document/DiagramDocument.h"
#include "document/ParallelLists.h"

using ReaderFuzzTest = ReaderGuiTest;

TEST_F(ReaderFuzzTest, SeededMutationsOfTheCorpus)
{
    const std::vector<std::string> corpus = Corpus();
    ASSERT_GE(corpus.size(), 8u);
    std::mt19937 random(1214);
    testing::internal::CaptureStdout();
    for (int round = 0; round < 400; ++round) {
        WriteFileBytes("fuzz.dia", Mutate(corpus[random() % corpus.size()], random));
        doc->LoadObject(std::string("fuzz.dia"));
        ASSERT_EQ(vTypes.size(), vColors.size()) << "round " << round;
        ASSERT_EQ(vTypes.size(), vLineShape.size()) << "round " << round;
        ASSERT_LE(Shapes().size(), 2000u) << "round " << round;
        doc->ParseNoFromID("fuzz.dia", static_cast<int>(random() % 20));
    }
    testing::internal::GetCapturedStdout();
}
