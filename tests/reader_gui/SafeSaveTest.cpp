// Save replaces the document's file whole or not at all: a save killed while
// it writes leaves nothing beside the document, and a file the user may not
// write is not replaced.
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "../reader/DiaText.h"
#include "ReaderGuiFixture.h"
#include "document/DiagramDocument.h"
#include "ui/PaletteIds.h"

namespace {

using SafeSaveTest = ReaderGuiTest;

std::string Records(int count)
{
    std::string bytes;
    for (int i = 0; i < count; ++i)
        bytes += RecordBytes(RecordLines(i, i + 1, PALETTE_RECTANGLE, 24, 10 * (i % 90), 10 * (i / 90)));
    return bytes;
}

// The names in the folder.
std::set<std::string> Names(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// While alive, a process of the superuser acts as the ordinary user "nobody"
// (the superuser may write any file); any other user stays who it is.
class AsOrdinaryUser {
public:
    AsOrdinaryUser() : m_root(geteuid() == 0)
    {
        if (m_root && seteuid(65534) != 0)
            ADD_FAILURE() << "cannot act as an ordinary user";
    }
    ~AsOrdinaryUser()
    {
        if (m_root && seteuid(0) != 0)
            ADD_FAILURE() << "cannot act as the superuser again";
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

private:
    bool m_root;
};

} // namespace

// The save is killed halfway through writing the new file (the file-size
// limit ends the process): the document is whole, as it was, and nothing is
// left beside it. The next save writes it, and removes what a save stopped
// between naming its new file and the rename would have left.
TEST_F(SafeSaveTest, AKilledSaveLeavesNothingBesideTheDocument)
{
    // The death test's process runs this body again, in a folder of its own;
    // it works in this process's folder.
    if (!std::getenv("PLOTIRA_KILLED_SAVE"))
        setenv("PLOTIRA_KILLED_SAVE", std::filesystem::current_path().c_str(), 1);
    const std::string folder = std::getenv("PLOTIRA_KILLED_SAVE");
    // Elsewhere the new file is named from the start, until the next save.
    if (!MakesUnnamedFiles(folder))
        GTEST_SKIP() << "the folder's file system makes no unnamed files";
    const std::string file = folder + "/own.dia";
    const std::string before = Records(200);
    WriteFileBytes(file, before);
    const std::set<std::string> names = Names(folder);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto killedSave = [&] {
        AnswerFileDialog(file);
        Menu(wxID_OPEN);
        Place(PALETTE_ELLIPSE, 500, 500, 5000);
        // The trace log stays below the limit; the new file passes it.
        WriteFileBytes("fout.txt", "");
        signal(SIGXFSZ, SIG_DFL);
        rlimit limit;
        limit.rlim_cur = limit.rlim_max = 16 * 1024;
        setrlimit(RLIMIT_FSIZE, &limit);
        Menu(wxID_SAVE);
    };
    EXPECT_EXIT(killedSave(), testing::KilledBySignal(SIGXFSZ), "");
    unsetenv("PLOTIRA_KILLED_SAVE");
    EXPECT_EQ(Names(folder), names);
    EXPECT_EQ(ReadFileBytes(file), before);

    const std::string stopped = folder + "/.own.dia.plotira-Ab3xY9";
    const std::string others[] = {folder + "/.own.dia.plotira-kept", folder + "/.own.dia.Ab3xY9",
                                  folder + "/.other.dia.plotira-Ab3xY9"};
    for (const std::string& name : others)
        WriteFileBytes(name, "the user's");
    WriteFileBytes(stopped, before.substr(0, 4096));
    AnswerFileDialog(file);
    Menu(wxID_OPEN);
    Place(PALETTE_ELLIPSE, 500, 500, 5000);
    Menu(wxID_SAVE);
    EXPECT_EQ(LinesOfRecords(ReadFileBytes(file)).size(), 201u);
    EXPECT_FALSE(FileExists(stopped));
    for (const std::string& name : others)
        EXPECT_EQ(ReadFileBytes(name), "the user's") << name;
}

// A file of mode 0444 in a folder the user may write: Save refuses it with
// the save's box, the file and the document stay as they were, and Save As
// keeps the work under another name.
TEST_F(SafeSaveTest, AFileTheUserMayNotWriteIsNotReplaced)
{
    const std::string before = Records(2);
    WriteFileBytes("own.dia", before);
    AnswerFileDialog("own.dia");
    Menu(wxID_OPEN);
    Place(PALETTE_ELLIPSE, 500, 500, 50);
    ASSERT_TRUE(doc->IsModified());
    // The folder and the trace log are open to the ordinary user.
    ASSERT_EQ(chmod(".", 0777), 0);
    ASSERT_EQ(chmod("fout.txt", 0666), 0);
    ASSERT_EQ(chmod("own.dia", 0444), 0);
    boxes.Clear();
    {
        AsOrdinaryUser user;
        Menu(wxID_SAVE);
    }
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "DiagramDocument::SaveObject()");
    EXPECT_NE(boxes.Boxes()[0].text.Find("own.dia"), wxNOT_FOUND) << boxes.Boxes()[0].text;
    EXPECT_EQ(ReadFileBytes("own.dia"), before);
    EXPECT_TRUE(doc->IsModified());

    AnswerFileDialog("copy.dia");
    {
        AsOrdinaryUser user;
        Menu(wxID_SAVEAS);
    }
    EXPECT_EQ(LinesOfRecords(ReadFileBytes("copy.dia")).size(), 3u);
    EXPECT_FALSE(doc->IsModified());
}
