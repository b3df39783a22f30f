/*
 * Checks that MessageBoxOkCancel, for either recorded answer, shows one OK/Cancel box captioned
 * with its own text and returns true.
 */
#include "TestSupport.h"
#include "util/MessageBoxOkCancel.h"

TEST(MessageBoxOkCancel, CaptionIsTheTextAndResultAlwaysTrue)
{
    for (int answer : {int(wxOK), int(wxCANCEL)}) {
        MessageBoxRecorder boxes;
        boxes.Answer(answer);
        EXPECT_TRUE(MessageBoxOkCancel("Proceed?", nullptr));
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, "Proceed?");
        EXPECT_EQ(boxes.Boxes()[0].caption, "Proceed?");
        EXPECT_EQ(boxes.Boxes()[0].style & (wxOK | wxCANCEL), wxOK | wxCANCEL);
    }
}
