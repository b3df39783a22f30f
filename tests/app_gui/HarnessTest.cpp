// The GUI test programs must fail, not hang, on a stray dialog or a wx assert.
#include <gtest/gtest-spi.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>

#include "TestSupport.h"

TEST(Harness, UnexpectedDialogFailsTheTestInsteadOfBlocking)
{
    EXPECT_NONFATAL_FAILURE(wxMessageDialog(nullptr, "stray", "Stray box").ShowModal(),
                            "unexpected modal dialog \"Stray box\"");
    EXPECT_NONFATAL_FAILURE(wxFileDialog(nullptr, "Stray file").ShowModal(),
                            "unexpected modal dialog");
}

TEST(Harness, WxAssertFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(wxFAIL_MSG("deliberate"), "deliberate");
}

TEST(Harness, EveryTestStartsInAnEmptyWorkingDirectory)
{
    const wxString cwd = wxGetCwd();
    EXPECT_TRUE(cwd.Contains("plotira-test-")) << cwd;
    EXPECT_FALSE(FileExists("fout.txt"));
}
