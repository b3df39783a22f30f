// Test main for the programs that need a display: starts wx with the
// program's application object, but does not run its start-up.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/modalhook.h>

#include "TestSupport.h"
#include "app/MyApp.h"

namespace {

// A dialog the test did not replace would block the headless run: fail instead.
class UnexpectedDialogHook : public wxModalDialogHook {
protected:
    int Enter(wxDialog* dialog) override
    {
        ADD_FAILURE() << "unexpected modal dialog \"" << dialog->GetTitle() << "\"";
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    ADD_FAILURE_AT(file.c_str().AsChar(), line)
        << "wx assertion in " << func << ": " << cond << " " << msg;
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    InstallTestWorkingDirectories();
    // The application object empties its log here; removed again at the end.
    const std::string startDir = EnterFreshTemporaryDirectory();
    auto removeStartDir = [&startDir] {
        std::error_code ignored;
        if (!startDir.empty() && chdir("/") == 0)
            std::filesystem::remove_all(startDir, ignored);
    };
    wxApp::SetInitializerFunction(wxCreateApp);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "cannot start wx (no display?)\n");
        removeStartDir();
        return 1;
    }
    wxLog::SetActiveTarget(new wxLogStderr);
    wxSetAssertHandler(FailOnAssert);
    UnexpectedDialogHook hook;
    hook.Register();

    int result = RUN_ALL_TESTS();
    removeStartDir();
    std::fflush(nullptr);
    std::_Exit(result); // skip wx teardown of windows the tests left behind
}
