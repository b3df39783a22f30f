// A FIFO, a device or a folder where the program reads or writes a file the
// user names: refused at once with a box that names the file and says why,
// the open document kept as it was. Whatever could wait on a FIFO runs in a
// child or under a deadline, so that a regression fails instead of hanging.
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <wx/docview.h>

#include "ReaderGuiFixture.h"
#include "app/MyFrame.h"
#include "document/DiagramDocument.h"
#include "ui/PaletteIds.h"

namespace {

class NotRegularFileTest : public ReaderGuiTest {
protected:
    // A document saved as doc.dia with a shape added since.
    void MakeUnsavedWork()
    {
        ASSERT_NE(Place(PALETTE_RECTANGLE, 100, 100, 1), nullptr);
        SaveAs("doc.dia");
        ASSERT_NE(Place(PALETTE_ELLIPSE, 300, 100, 2), nullptr);
        ASSERT_TRUE(doc->IsModified());
        before = doc;
        shapes = Shapes();
        boxes.Clear();
    }

    // 1 when the only box has the caption and a text that names the file
    // and says why; 2 when the document is the same, unsaved work and all.
    int Refused(const std::string& file, const std::string& why, const std::string& caption) const
    {
        const std::vector<std::string> texts = BoxTexts(boxes);
        const bool box = texts.size() == 1 && boxes.Captions()[0] == caption &&
                         texts[0].find(file) != std::string::npos &&
                         texts[0].find(why) != std::string::npos;
        const bool kept = doc == before && Shapes() == shapes && doc->IsModified();
        return (box ? 1 : 0) | (kept ? 2 : 0);
    }

    static bool IsOfKind(const std::string& path, mode_t kind)
    {
        struct stat info;
        return lstat(path.c_str(), &info) == 0 && (info.st_mode & S_IFMT) == kind;
    }

    DiagramDocument* before = nullptr;
    std::vector<wxShape*> shapes;
};

const char* const openCaption = "wxDocManager::CreateDocument()";
const char* const fifo = "it is a FIFO (named pipe), not a regular file";

} // namespace

// File > Open, nothing copied: the temporary folder stays empty.
TEST_F(NotRegularFileTest, FileOpenRefusesAFifoADeviceAndAFolder)
{
    MakeUnsavedWork();
    ASSERT_EQ(mkfifo("pipe.dia", 0644), 0);
    ASSERT_EQ(mkdir("folder.dia", 0755), 0);
    ASSERT_EQ(mkdir("temporary", 0755), 0);
    setenv("TMPDIR", "temporary", 1);
    struct Case {
        const char* file;
        const char* why;
    } cases[] = {
        {"pipe.dia", fifo},
        {"/dev/zero", "it is a character device, not a regular file"},
        {"folder.dia", "it is a folder, not a regular file"},
    };
    for (const Case& c : cases) {
        AnswerFileDialog(c.file);
        const int result = RunInChild([&] {
            Menu(wxID_OPEN);
            return Refused(c.file, c.why, openCaption) | (IsEmptyFolder("temporary") ? 4 : 0);
        });
        EXPECT_EQ(result, 1 | 2 | 4) << c.file;
    }
    unsetenv("TMPDIR");
}

// "Open&Ini..." reads its fixed file with the reload of the document's file.
TEST_F(NotRegularFileTest, OpenIniOfAFifoKeepsTheDiagram)
{
    MakeUnsavedWork();
    ASSERT_EQ(mkdir("SYSTEM", 0755), 0);
    ASSERT_EQ(mkdir("SYSTEM/ogl", 0755), 0);
    ASSERT_EQ(mkfifo("SYSTEM/ogl/Path_3.dia", 0644), 0);
    const int result = RunInChild([&] {
        Menu(DRAFTON_OPEN_INI);
        return Refused("Path_3.dia", fifo, "DiagramDocument::LoadObject(wxString& strFile)");
    });
    EXPECT_EQ(result, 1 | 2);
}

// The click looks the shape's record up in the document's file, patches it
// and reloads the file: a FIFO there gives no record, nothing is written.
TEST_F(NotRegularFileTest, ClickWhenTheDocumentsFileIsAFifoPatchesNothing)
{
    ASSERT_NE(Place(PALETTE_RECTANGLE, 100, 100, 1), nullptr);
    SaveAs("doc.dia");
    shapes = Shapes();
    ASSERT_EQ(remove("doc.dia"), 0);
    ASSERT_EQ(mkfifo("doc.dia", 0644), 0);
    boxes.Clear();
    {
        HangGuard guard;
        LeftClick(100, 100);
    }
    ASSERT_EQ(boxes.Boxes().size(), 3u);
    EXPECT_EQ(BoxTexts(boxes)[0], "-1");
    EXPECT_EQ(boxes.Captions()[2], "Color Not Changed");
    EXPECT_EQ(Shapes(), shapes);
    EXPECT_TRUE(IsOfKind("doc.dia", S_IFIFO));
}

TEST_F(NotRegularFileTest, OpenBackgroundOfAFifoSaysSoAndKeepsTheDocument)
{
    MakeUnsavedWork();
    ASSERT_EQ(mkfifo("pipe.bmp", 0644), 0);
    AnswerFileDialog("pipe.bmp");
    const int result = RunInChild([&] {
        Menu(DRAFTON_OPEN_BACKGROUND);
        return Refused("pipe.bmp", fifo, "ERROR MyFrame::OpenBacgr()");
    });
    EXPECT_EQ(result, 1 | 2);
}

// Save As and Save put nothing in place of a FIFO, a device or a folder: the
// save's failure box, the document still modified under its own name.
TEST_F(NotRegularFileTest, SaveOntoAFifoADeviceOrAFolderIsRefused)
{
    ASSERT_EQ(mkfifo("pipe.dia", 0644), 0);
    ASSERT_EQ(mkdir("folder.dia", 0755), 0);
    // A null device of the test's own where the user may make one (root), so
    // that a save that replaced it would not replace the system's; else a
    // link to the system's, which such a user cannot replace.
    if (mknod("null.dia", S_IFCHR | 0666, makedev(1, 3)) != 0) {
        ASSERT_EQ(symlink("/dev/null", "null.dia"), 0);
    }
    const mode_t nullKind = IsOfKind("null.dia", S_IFCHR) ? S_IFCHR : S_IFLNK;
    MakeUnsavedWork();
    struct Case {
        const char* file;
        int command;
        mode_t kind;
        const char* why;
    } cases[] = {
        {"pipe.dia", wxID_SAVEAS, S_IFIFO, fifo},
        {"null.dia", wxID_SAVEAS, nullKind, "it is a character device, not a regular file"},
        {"folder.dia", wxID_SAVEAS, S_IFDIR, "it is a folder, not a regular file"},
        {"doc.dia", wxID_SAVE, S_IFIFO, fifo}, // the document's own file became a FIFO
    };
    ASSERT_EQ(remove("doc.dia"), 0);
    ASSERT_EQ(mkfifo("doc.dia", 0644), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        boxes.Clear();
        AnswerFileDialog(c.file);
        Menu(c.command);
        EXPECT_EQ(Refused(c.file, c.why, "DiagramDocument::SaveObject()"), 1 | 2);
        EXPECT_TRUE(doc->GetFilename().EndsWith("doc.dia")) << doc->GetFilename();
        EXPECT_TRUE(IsOfKind(c.file, c.kind));
    }
    EXPECT_TRUE(IsEmptyFolder("folder.dia"));
}
