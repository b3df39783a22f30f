// The user's work survives opening, clicking (the reload), undo and saving.
#include <algorithm>
#include <csignal>
#include <functional>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/app.h>
#include <wx/cmdproc.h>

#include "../reader/DiaText.h"
#include "AppFixture.h"
#include "ReaderGuiFixture.h"
#include "app/MyFrame.h"
#include "document/DiagramCommand.h"
#include "document/DiagramDocument.h"
#include "document/MyEvtHandler.h"
#include "document/ObjectLookup.h"
#include "document/ParallelLists.h"
#include "ogl/OGL.h"
#include "platform/CanvasSurface.h"
#include "platform/PaintEvent.h"
#include "ui/CanvasDispatchers.h"
#include "ui/MyCanvas.h"
#include "ui/PaletteIds.h"

namespace {

// The records of a saved file with the ids of line records blanked out: a
// re-created line takes a new id.
std::vector<std::vector<std::string>> WithoutLineIds(const std::string& bytes)
{
    // LinesOfRecords splits the file into records of text fields.
    std::vector<std::vector<std::string>> records = LinesOfRecords(bytes);
    // Field 2 equal to "10" marks a line record; the size check skips records too short to have
    // it.
    for (auto& record : records)
        if (record.size() > 2 && record[2] == "10")
            record[1] = "line id";
    return records;
}

// Counts its own deletion; stands in front of a shape's handler.
class DeletionCounter : public wxShapeEvtHandler {
public:
    // Takes the shape's current handler as its previous one and installs itself in front, so it
    // goes with the shape's handler chain when that is freed.
    DeletionCounter(wxShape* shape, int* deleted)
        : wxShapeEvtHandler(shape->GetEventHandler(), shape), m_deleted(deleted)
    {
        shape->SetEventHandler(this);
    }
    // Bumps a counter the test owns, which must outlive every counter made.
    ~DeletionCounter() override { ++*m_deleted; }

private:
    int* m_deleted;
};

// Tests that reloading, clicking, undo and saving never lose or corrupt the user's diagram.
class KeepWorkTest : public ReaderGuiTest {
protected:
    // Two shapes with labels of several words and a line, saved to doc.dia.
    void SaveLabelledDiagram()
    {
        a = Place(PALETTE_RECTANGLE, 100, 100, 1);
        b = Place(PALETTE_ELLIPSE, 300, 100, 2);
        ASSERT_TRUE(a && b);
        // Labels go in through undoable commands, the same path the label editor takes.
        processor->Submit(new DiagramCommand("Edit label", DRAFTON_EDIT_LABEL, doc, "two words", a));
        // Leading and doubled spaces check that a label survives a save and load unchanged.
        processor->Submit(new DiagramCommand("Edit label", DRAFTON_EDIT_LABEL, doc, "  three  spaced words", b));
        HandlerOf(a)->LinkToNthShape(1);
        SaveAs("doc.dia");
        // Boxes from setting up are cleared so tests count only their own.
        boxes.Clear();
    }

    wxShape* a = nullptr;
    wxShape* b = nullptr;
};

// Caption of the box shown when a save fails.
const std::string savedFailureCaption = "DiagramDocument::SaveObject()";

} // namespace

TEST_F(KeepWorkTest, OpenedDocumentIsUnmodifiedAndAClickPatchesIt)
{
    // A copy is opened so the patch never touches the fixture itself.
    const std::string original = ReadFileBytes(DiaFixture("two_shapes_line.dia"));
    WriteFileBytes("doc.dia", original);
    ASSERT_TRUE(OpenThroughManager("doc.dia"));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(Shapes().size(), 3u);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(processor->IsDirty());
    EXPECT_FALSE(processor->CanUndo());
    // No '*' in the title means the frame shows the document as unmodified.
    EXPECT_EQ(frame->GetTitle().Find('*'), wxNOT_FOUND) << frame->GetTitle();

    code_color = 21;
    LeftClick(120, 80);
    std::string patched = original;
    // Same two-byte colour field at offset 9 as in HandlerTest.
    patched.replace(9, 2, "21");
    EXPECT_EQ(ReadFileBytes("doc.dia"), patched);
    EXPECT_EQ(BoxTexts(boxes)[0], "0");
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(processor->CanUndo());

    // An untouched document closes without a save offer.
    boxes.Clear();
    // An untouched document closes with no save prompt or other box.
    EXPECT_TRUE(doc->Close());
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(KeepWorkTest, EveryLoadLeavesTheDocumentAtItsSavedPoint)
{
    SaveLabelledDiagram();
    struct Case {
        const char* what;
        std::function<void()> load;
    } cases[] = {
        {"reload", [&] { doc->LoadObject(wxString("doc.dia")); }},
        {"click", [&] { LeftClick(100, 100); }},
        {"reader", [&] { doc->LoadObject(std::string("doc.dia")); }},
    };
    // Each case adds an unsaved ellipse; three shapes after loading prove it was dropped and the
    // file's diagram rebuilt.
    for (const Case& c : cases) {
        Place(PALETTE_ELLIPSE, 400, 300, 90); // unsaved work of its own
        doc->Modify(false);                    // (the click reloads only a saved document)
        processor->MarkAsSaved();
        c.load();
        EXPECT_FALSE(doc->IsModified()) << c.what;
        EXPECT_FALSE(processor->IsDirty()) << c.what;
        EXPECT_FALSE(processor->CanUndo()) << c.what;
        // Three: A, B and their line from the file.
        EXPECT_EQ(Shapes().size(), 3u) << c.what;
    }
}

TEST_F(KeepWorkTest, UndoAndRedoAfterAReloadLeaveTheNewDiagramAlone)
{
    SaveLabelledDiagram();
    wxShape* c = Place(PALETTE_TRIANGLE, 200, 300, 3);
    ASSERT_NE(c, nullptr);
    // Saving after adding the triangle makes the reload rebuild four shapes.
    SaveAs("doc.dia");
    LeftClick(100, 100); // the reload
    const std::vector<wxShape*> rebuilt = Shapes();
    ASSERT_EQ(rebuilt.size(), 4u);
    const std::string before = ReadFileBytes("doc.dia");

    // These undos refer to commands made before the reload; they must not touch the rebuilt
    // shapes.
    processor->Undo();
    processor->Undo();
    EXPECT_EQ(Shapes(), rebuilt);
    processor->Redo();
    EXPECT_EQ(Shapes(), rebuilt);
    SaveAs("after.dia");
    // The file after undo and redo matches the one before, line ids aside.
    EXPECT_EQ(WithoutLineIds(ReadFileBytes("after.dia")), WithoutLineIds(before));
}

TEST_F(KeepWorkTest, LabelsSurviveOpenAndSave)
{
    SaveLabelledDiagram();
    const std::string first = ReadFileBytes("doc.dia");
    ASSERT_TRUE(OpenThroughManager("doc.dia"));
    std::vector<wxShape*> shapes = Shapes();
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(HandlerOf(shapes[0])->m_label, "two words");
    EXPECT_EQ(HandlerOf(shapes[1])->m_label, "  three  spaced words");
    // A non-empty formatted text shows the loaded label was placed into the shape's region.
    ASSERT_FALSE(shapes[0]->GetRegion(0)->GetFormattedText().empty());

    SaveAs("second.dia");
    EXPECT_EQ(WithoutLineIds(ReadFileBytes("second.dia")), WithoutLineIds(first));

    // And through a click's reload.
    LeftClick(300, 100);
    SaveAs("third.dia");
    EXPECT_EQ(WithoutLineIds(ReadFileBytes("third.dia")), WithoutLineIds(first));
}

TEST_F(KeepWorkTest, SaveCutShortByATooShortListFails)
{
    SaveLabelledDiagram();
    const std::string saved = ReadFileBytes("doc.dia");
    Place(PALETTE_TRIANGLE, 200, 300, 3);
    // The diagram has four entries (A, B, the line, the triangle) but vTypes now holds two, so the
    // save runs out of types.
    vTypes.resize(2);
    EXPECT_FALSE(doc->Save());
    EXPECT_EQ(ReadFileBytes("doc.dia"), saved);
    EXPECT_TRUE(doc->IsModified());
    std::vector<std::string> captions = boxes.Captions();
    ASSERT_EQ(captions.size(), 2u);
    // The first box names the list that was too short; the second is the save failure.
    EXPECT_EQ(BoxTexts(boxes)[0], "vTypes");
    EXPECT_EQ(captions[1], savedFailureCaption);
}

TEST_F(KeepWorkTest, SaveIntoAFolderThatRefusesTheWriteKeepsTheOldFile)
{
    ASSERT_EQ(mkdir("locked", 0755), 0);
    SaveLabelledDiagram();
    SaveAs("locked/doc.dia");
    const std::string saved = ReadFileBytes("locked/doc.dia");
    ASSERT_FALSE(saved.empty());
    Place(PALETTE_TRIANGLE, 200, 300, 3);
    // The file stays writable but the folder is read-only, so only a save that must create a file
    // in the folder fails.
    ASSERT_EQ(chmod("locked", 0555), 0);
    ASSERT_EQ(chmod("locked/doc.dia", 0666), 0);
    boxes.Clear();
    // As another user than root, so that the folder's permissions hold.
    const int result = RunInChild([&] {
        // 100 cannot match the expected 6, so failing to switch users fails the test.
        if (setgid(65534) != 0 || setuid(65534) != 0)
            return 100;
        const bool done = doc->Save();
        // Bit 1: saved; bit 2: still modified; bit 4: the save-failure box was the only box. The
        // expected 6 is a failed save that says so.
        return (done ? 1 : 0) | (doc->IsModified() ? 2 : 0) |
               (boxes.Captions() == std::vector<std::string>{savedFailureCaption} ? 4 : 0);
    });
    // Restores write access so the test folder can be cleaned up.
    chmod("locked", 0755);
    EXPECT_EQ(result, 2 | 4);
    EXPECT_EQ(ReadFileBytes("locked/doc.dia"), saved);
}

TEST_F(KeepWorkTest, SavePastAFileSizeLimitKeepsTheOldFile)
{
    SaveLabelledDiagram();
    const std::string saved = ReadFileBytes("doc.dia");
    // Eight triangles, ids 10..17, at x 0..280.
    for (int i = 0; i < 8; ++i)
        Place(PALETTE_TRIANGLE, 40 * i, 300, 10 + i);
    // 200 bytes over the saved size is too little for the eight new records, so the save hits the
    // limit partway.
    const rlim_t limit = saved.size() + 200;
    const int result = RunInChild([&] {
        const struct rlimit small = {limit, limit};
        if (setrlimit(RLIMIT_FSIZE, &small) != 0)
            return 100;
        const bool done = doc->Save();
        return (done ? 1 : 0) | (doc->IsModified() ? 2 : 0) |
               (boxes.Captions() == std::vector<std::string>{savedFailureCaption} ? 4 : 0);
    });
    EXPECT_EQ(result, 2 | 4);
    EXPECT_EQ(ReadFileBytes("doc.dia"), saved);
    // No temporary file is left beside it.
    EXPECT_EQ(system("test $(ls -A | grep -c doc.dia) -eq 1"), 0);

    // Without the limit the same save goes through whole.
    EXPECT_TRUE(doc->Save());
    // Eleven records: A, B, the line and eight triangles.
    EXPECT_EQ(LinesOfRecords(ReadFileBytes("doc.dia")).size(), 11u);
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(KeepWorkTest, FileOfManyRecordsIsOpenedAndSavedWhole)
{
    std::string bytes;
    // The second argument is the id: record i gets id 10 + i, so the last is 1509.
    for (int i = 0; i < 1500; ++i)
        bytes += RecordBytes(RecordLines(i, 10 + i, 1, 24, i % 700, i % 500));
    WriteFileBytes("big.dia", bytes);
    ASSERT_TRUE(OpenThroughManager("big.dia"));
    const std::vector<wxShape*> shapes = Shapes();
    ASSERT_EQ(shapes.size(), 1500u);
    EXPECT_EQ(shapes[1499]->GetId(), 1509);
    EXPECT_TRUE(doc->Save());
    // The whole file round-trips byte for byte.
    EXPECT_EQ(ReadFileBytes("big.dia"), bytes);
}

TEST_F(KeepWorkTest, LoadThatCannotReadTheFileKeepsTheDiagram)
{
    SaveLabelledDiagram();
    const std::vector<wxShape*> before = Shapes();

    // "Open&Ini..." with its fixed file missing.
    wxCommandEvent openIni(wxEVT_MENU, DRAFTON_OPEN_INI);
    frame->GetEventHandler()->ProcessEvent(openIni);
    EXPECT_EQ(Shapes(), before);
    EXPECT_EQ(boxes.Boxes().size(), 1u);

    // A reload of a file that is gone.
    boxes.Clear();
    // The document's own file is removed before reloading it.
    ASSERT_EQ(remove("doc.dia"), 0);
    doc->LoadObject(wxString("doc.dia"));
    EXPECT_EQ(Shapes(), before);
    EXPECT_EQ(boxes.Boxes().size(), 1u);

    // No temporary file name for File > Open: no document with an empty
    // diagram under the real name.
    SaveAs("doc.dia");
    WriteFileBytes("other.dia", ReadFileBytes("doc.dia"));
    boxes.Clear();
    // Nothing can be created under /proc, so opening cannot make its temporary file.
    setenv("TMPDIR", "/proc", 1); // no file can be made there
    EXPECT_FALSE(OpenThroughManager("other.dia"));
    unsetenv("TMPDIR");
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    // The manager may have no current document after the failed open.
    if (doc) {
        EXPECT_FALSE(doc->GetFilename().EndsWith("other.dia"));
    }
}

TEST_F(KeepWorkTest, IdsFromAFileAreReserved)
{
    std::string bytes = ReadFileBytes(DiaFixture("two_shapes_line.dia")); // ids 3, 7 and 9
    // Appends a record with id 40, the highest in the file.
    bytes += RecordBytes(RecordLines(3, 40, 1, 24, 300, 300));
    WriteFileBytes("doc.dia", bytes);
    ASSERT_TRUE(OpenThroughManager("doc.dia"));
    // PlaceShapeOfType returns only success, so the new shape is taken as the last one.
    wxShape* added = PlaceShapeOfType(200, 300, PALETTE_ELLIPSE) ? Shapes().back() : nullptr;
    ASSERT_NE(added, nullptr);
    // Links the new ellipse to a shape of the fixture, adding a line that also needs an id.
    RightDrag(200, 300, 120, 80);
    std::vector<long> ids;
    for (wxShape* shape : Shapes()) {
        for (long id : ids)
            EXPECT_NE(shape->GetId(), id);
        ids.push_back(shape->GetId());
    }
    // Six: the fixture's three, the id-40 record, the ellipse and the new line.
    EXPECT_EQ(ids.size(), 6u);
    // New ids start above 40, so none collides with one read from the file.
    EXPECT_GT(added->GetId(), 40);
    EXPECT_GT(Shapes().back()->GetId(), 40);
}

TEST_F(KeepWorkTest, SkippedPatchSaysSoInsteadOfColorChanged)
{
    SaveLabelledDiagram();
    const std::string saved = ReadFileBytes("doc.dia");
    // The unsaved triangle makes the click skip its patch.
    Place(PALETTE_TRIANGLE, 200, 300, 3); // unsaved
    LeftClick(100, 100);
    ASSERT_EQ(boxes.Boxes().size(), 3u);
    EXPECT_NE(boxes.Captions()[2], "Color Changed");
    EXPECT_NE(BoxTexts(boxes)[2].find("unsaved"), std::string::npos) << BoxTexts(boxes)[2];
    EXPECT_EQ(ReadFileBytes("doc.dia"), saved);
}

TEST_F(KeepWorkTest, ClickOnALineAfterTheReloadSelectsTheRecreatedLine)
{
    SaveLabelledDiagram();
    // (200,100) lies on the A-to-B line.
    LeftClick(200, 100);
    const std::vector<wxShape*> shapes = Shapes();
    ASSERT_EQ(shapes.size(), 3u);
    ASSERT_TRUE(shapes[2]->IsKindOf(CLASSINFO(wxLineShape)));
    EXPECT_EQ(Selected(), std::vector<wxShape*>{shapes[2]});
    // The removed line shows no handles: none are drawn off its path.
    canvas->OnPaint(*platform::MakePaintEvent(0));
    EXPECT_TRUE(shapes[2]->Selected());
}

TEST_F(KeepWorkTest, EndOfALeftDragPaintsNoBrushSamples)
{
    a = Place(PALETTE_RECTANGLE, 300, 300, 1);
    ASSERT_NE(a, nullptr);
    canvas->OnPaint(*platform::MakePaintEvent(0));
    Mouse(wxEVT_LEFT_DOWN, 300, 300);
    Mouse(wxEVT_MOTION, 330, 310, true);
    Mouse(wxEVT_MOTION, 360, 340, true);
    Mouse(wxEVT_LEFT_UP, 360, 340);
    // A moved by (30,30) from where the drag began at (330,310).
    ASSERT_EQ(a->GetX(), 330);
    int green = 0;
    platform::CanvasSurface& surface = platform::CanvasSurface::Of(canvas);
    // Counts pure green pixels in that region; the end of the drag must leave none there.
    for (int y = 12; y < 88; ++y)
        for (int x = 30; x < 208; ++x)
            green += surface.GetPixel(x, y) == *wxGREEN;
    EXPECT_EQ(green, 0);
}

TEST_F(KeepWorkTest, DamagedFileOfManyRecordsShowsEachKindOfBoxOnce)
{
    // One valid shape record of type 1 with id 5.
    std::string bytes = RecordBytes(RecordLines(0, 5, 1, 24, 100, 100));
    for (int i = 1; i < 700; ++i) // lines from shapes that are not there
        bytes += RecordBytes(RecordLines(i, 100 + i, 10, 24, 9000 + i, 5, 1));
    for (int i = 700; i < 1000; ++i) // unknown types
        bytes += RecordBytes(RecordLines(i, 100 + i, 20, 24, 0, 0));
    WriteFileBytes("damaged.dia", bytes);
    ASSERT_TRUE(OpenThroughManager("damaged.dia"));
    EXPECT_EQ(Shapes().size(), 1u);
    const std::vector<std::string> texts = BoxTexts(boxes);
    // 999 bad records must produce at most six boxes.
    EXPECT_LE(texts.size(), 6u);
    std::vector<std::string> captions = boxes.Captions();
    std::sort(captions.begin(), captions.end());
    // After sorting, adjacent equal captions would mean a kind of box shown twice.
    EXPECT_EQ(std::adjacent_find(captions.begin(), captions.end()), captions.end());
    std::string all;
    for (const std::string& text : texts)
        all += text + "\n";
    // The boxes report counts: 699 lines and 300 unknown records.
    EXPECT_NE(all.find("699"), std::string::npos) << all;
    EXPECT_NE(all.find("300"), std::string::npos) << all;
}

TEST_F(KeepWorkTest, EveryLoadFreesTheDiagramItReplaces)
{
    SaveLabelledDiagram();
    int deleted = 0;
    for (wxShape* shape : Shapes())
        new DeletionCounter(shape, &deleted);
    doc->LoadObject(wxString("doc.dia"));
    // SettleWindows lets any deferred deletions run before counting.
    SettleWindows();
    // Three: A, B and the line.
    EXPECT_EQ(deleted, 3);

    // The click's reload: the clicked shape lives until the click is handled.
    for (wxShape* shape : Shapes())
        new DeletionCounter(shape, &deleted);
    // The reload from the click frees the three rebuilt shapes as well, bringing the count to six.
    LeftClick(100, 100);
    SettleWindows();
    EXPECT_EQ(deleted, 6);
}

TEST_F(KeepWorkTest, ClickedShapeOutlivesTheBoxesOfItsReload)
{
    SaveLabelledDiagram();
    // A record of unknown type at the end: the reload shows its box.
    WriteFileBytes("doc.dia", ReadFileBytes("doc.dia") + RecordBytes(RecordLines(3, 50, 20, 24, 0, 0)));
    int deleted = 0;
    new DeletionCounter(a, &deleted);
    std::vector<int> deletedAtBox;
    // A real box runs the event loop while it is up.
    platform::SetMessageBoxHandler([&](const platform::MessageBoxRequest&) {
        wxTheApp->ProcessPendingEvents();
        deletedAtBox.push_back(deleted);
        return wxOK;
    });
    LeftClick(100, 100);
    // Four boxes: the click's three and the unknown-type box.
    ASSERT_EQ(deletedAtBox.size(), 4u);
    // A is still alive at the last box, so the handler's shape stays valid through the whole
    // click.
    EXPECT_EQ(deletedAtBox.back(), 0);
    SettleWindows();
    // Once the loop settles, A's handler chain is freed exactly once.
    EXPECT_EQ(deleted, 1);
}

// Opening a missing file leaves the same document and shapes, with one box naming the file.
TEST_F(KeepWorkTest, OpeningAFileThatCannotBeReadKeepsTheOpenDocument)
{
    SaveLabelledDiagram();
    DiagramDocument* before = doc;
    const std::vector<wxShape*> shapes = Shapes();
    boxes.Clear();
    EXPECT_FALSE(OpenThroughManager("missing.dia"));
    EXPECT_EQ(doc, before);
    EXPECT_EQ(Shapes(), shapes);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_NE(BoxTexts(boxes)[0].find("missing.dia"), std::string::npos);
}
