// File > Open copies the chosen file once, before the open document is
// closed, into a temporary copy that no name leads to.
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/inotify.h>
#include <unistd.h>

#include <wx/docview.h>

#include "../reader/DiaText.h"
#include "ReaderGuiFixture.h"
#include "document/DiagramDocument.h"
#include "ui/PaletteIds.h"

namespace {

using OpenCopyTest = ReaderGuiTest;

std::string Shape(int no, long id, int x)
{
    return RecordBytes(RecordLines(no, id, PALETTE_RECTANGLE, 24, x, 100));
}

// Descriptors of the process that lead to a temporary copy.
int OpenCopies()
{
    int copies = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        copies += target.find("/diag") != std::string::npos &&
                  target.find("(deleted)") != std::string::npos;
    }
    return copies;
}

} // namespace

// The file changes while the save offer of the open document is up: Cancel
// keeps the open document and no copy; No opens the file as it was chosen.
TEST_F(OpenCopyTest, TheDocumentOpenedIsTheFileAsItWasChosen)
{
    ASSERT_NE(Place(PALETTE_ELLIPSE, 300, 300, 5), nullptr);
    ASSERT_NE(Place(PALETTE_ELLIPSE, 400, 300, 6), nullptr);
    struct Case {
        int answer;
        bool opened;
        std::size_t shapes;
    } cases[] = {{wxCANCEL, false, 2u}, {wxNO, true, 1u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        WriteFileBytes("chosen.dia", Shape(0, 1, 100));
        int offers = 0;
        platform::SetMessageBoxHandler([&](const platform::MessageBoxRequest& box) {
            if (!(box.style & wxCANCEL))
                return wxOK;
            ++offers;
            WriteFileBytes("chosen.dia", Shape(0, 1, 100) + Shape(1, 2, 200) + Shape(2, 3, 300));
            return c.answer;
        });
        AnswerFileDialog("chosen.dia");
        Menu(wxID_OPEN);
        platform::SetMessageBoxHandler(nullptr);
        EXPECT_EQ(offers, 1);
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(doc->GetFilename().EndsWith("chosen.dia"), c.opened) << doc->GetFilename();
        EXPECT_EQ(Shapes().size(), c.shapes);
        EXPECT_EQ(OpenCopies(), 0);
    }
}

// The copy is read while the reader's box is up; a process killed there
// leaves nothing behind in the temporary folder. The open runs in a fresh
// process of this test program (a death test that runs it anew): a child
// made by fork alone would share this process's display connection.
TEST_F(OpenCopyTest, AnOpenKilledHalfWayLeavesNothingInTheTemporaryFolder)
{
    // The death test's process runs this body again, in a folder of its own;
    // it works in this process's folder.
    if (!std::getenv("PLOTIRA_KILLED_OPEN"))
        setenv("PLOTIRA_KILLED_OPEN", std::filesystem::current_path().c_str(), 1);
    const std::string folder = std::getenv("PLOTIRA_KILLED_OPEN");
    const std::string temporary = folder + "/temporary", file = folder + "/unknown.dia";
    // A record of unknown type: its box comes at the end of the load.
    WriteFileBytes(file, RecordBytes(RecordLines(0, 2, 20, 24, 0, 0)));
    std::filesystem::create_directory(temporary);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("TMPDIR", temporary.c_str(), 1);
            platform::SetMessageBoxHandler([](const platform::MessageBoxRequest&) {
                kill(getpid(), SIGKILL);
                return wxOK;
            });
            AnswerFileDialog(file);
            Menu(wxID_OPEN);
        },
        testing::KilledBySignal(SIGKILL), "");
    unsetenv("PLOTIRA_KILLED_OPEN");
    EXPECT_TRUE(IsEmptyFolder(temporary));
}

// Where the temporary folder's file system makes files without a name, the
// copy never has one: no name appears in the folder while the file opens.
TEST_F(OpenCopyTest, TheCopyNeverHasAName)
{
    const std::string temporary = std::filesystem::current_path().string() + "/temporary";
    std::filesystem::create_directory(temporary);
    if (!MakesUnnamedFiles(temporary))
        GTEST_SKIP() << "the temporary folder's file system makes no unnamed files";
    setenv("TMPDIR", temporary.c_str(), 1);
    WriteFileBytes("chosen.dia", Shape(0, 1, 100));
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, temporary.c_str(), IN_CREATE | IN_MOVED_TO), 0);
    AnswerFileDialog("chosen.dia");
    Menu(wxID_OPEN);
    unsetenv("TMPDIR");
    EXPECT_EQ(Shapes().size(), 1u);
    char events[4096];
    EXPECT_EQ(read(watch, events, sizeof events), -1) << "a name appeared in the temporary folder";
    close(watch);
}
