// Test main for the programs that need a display: starts wx with the
// program's application object, but does not run its start-up.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>
#include <unistd.h>

#include <wx/app.h>
#include <wx/cmdproc.h>
#include <wx/dialog.h>
#include <wx/docview.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/modalhook.h>

#include "AppFixture.h"
#include "TestSupport.h"
#include "app/MyApp.h"
#include "platform/Exit.h"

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

// Marks every document of the manager unchanged, so closing asks nothing.
void DropChanges(wxDocManager* manager)
{
    for (wxDocument* document : manager->GetDocumentsVector()) {
        document->Modify(false);
        if (wxCommandProcessor* commands = document->GetCommandProcessor())
            commands->MarkAsSaved();
    }
}

// Ends wx the way the program ends, so that the leak check at exit finds only
// what was really lost: the documents are dropped unsaved (nobody answers a
// save offer here), every window the tests left open is closed, the
// application's exit handler runs with the process end turned into a no-op,
// and wx destroys whatever is left.
void EndWx()
{
    std::vector<wxWindow*> open;
    for (wxWindow* window : wxTopLevelWindows) {
        if (!wxPendingDelete.Member(window))
            open.push_back(window);
    }
    for (wxWindow* window : open) {
        auto* frame = wxDynamicCast(window, wxDocParentFrame);
        if (frame && frame->GetDocumentManager())
            DropChanges(frame->GetDocumentManager());
    }
    if (wxDocManager* manager = wxDocManager::GetDocumentManager())
        DropChanges(manager);
    for (wxWindow* window : open) {
        if (wxTopLevelWindows.Find(window))
            window->Close(true);
    }
    SettleWindows();
    platform::SetExitHandler([](int) {});
    wxTheApp->OnExit();
    platform::SetExitHandler(nullptr);
    wxEntryCleanup();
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
    programAssertHandler = wxSetAssertHandler(FailOnAssert);
    UnexpectedDialogHook hook;
    hook.Register();

    int result = RUN_ALL_TESTS();
    EndWx();
    // A stray dialog or a wx assertion while ending counts as well.
    if (testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed())
        result = 1;
    removeStartDir();
    return result;
}
