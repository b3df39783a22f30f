// What replaces or changes the user's diagram asks first or counts as an
// edit: "New..." leaves no file behind the document, "Open&Ini..." offers to
// save, a resize marks the document modified.
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/cmdproc.h>
#include <wx/filedlg.h>

#include "../reader/DiaText.h"
#include "ReaderGuiFixture.h"
#include "app/MyFrame.h"
#include "document/DiagramDocument.h"
#include "ogl/OGL.h"
#include "ui/PaletteIds.h"

namespace {

using AskFirstTest = ReaderGuiTest;

const std::string fixedFile = RecordBytes(RecordLines(0, 2, PALETTE_RECTANGLE, 24, 200, 250));

} // namespace

// After "New..." the document has no file: Save asks for a name and never
// writes the file that was open before. Refusing the save offer of "New..."
// keeps the diagram and its file.
TEST_F(AskFirstTest, NewThenSaveAsksForANameAndKeepsTheOldFile)
{
    Draw();
    AnswerFileDialog("own.dia");
    Menu(wxID_SAVEAS);
    const std::string own = ReadFileBytes("own.dia");
    ASSERT_EQ(LinesOfRecords(own).size(), 3u);
    PlaceFixedFile(fixedFile);

    // Cancel at the save offer: nothing is emptied, the name stays.
    Place(PALETTE_TRIANGLE, 200, 300, 5);
    boxes.Answer(wxCANCEL);
    Menu(wxID_NEW);
    ASSERT_EQ(Shapes().size(), 4u);
    EXPECT_TRUE(doc->GetFilename().EndsWith("own.dia"));

    boxes.Clear();
    boxes.Answer(wxNO);
    Menu(wxID_NEW);
    ASSERT_TRUE(Shapes().empty());
    EXPECT_EQ(frame->GetTitle(), wxTheApp->GetAppName());
    Menu(DRAFTON_OPEN_INI);
    ASSERT_EQ(Shapes().size(), 1u);
    ASSERT_TRUE(doc->IsModified());
    EXPECT_EQ(frame->GetTitle().Find("own.dia"), wxNOT_FOUND) << frame->GetTitle();

    // Ctrl+S: a name is asked; cancelled, nothing is written.
    requests.clear();
    AnswerFileDialog("");
    Menu(wxID_SAVE);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].flags & wxFD_SAVE);
    EXPECT_EQ(ReadFileBytes("own.dia"), own);
    EXPECT_TRUE(doc->IsModified());

    AnswerFileDialog("fresh");
    Menu(wxID_SAVE);
    EXPECT_EQ(ReadFileBytes("fresh.dia"), fixedFile);
    EXPECT_EQ(ReadFileBytes("own.dia"), own);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(frame->GetTitle().Find("fresh.dia"), 0) << frame->GetTitle();
}

// "Open&Ini..." over unsaved work offers to save it first: Cancel keeps the
// diagram, its history and its mark and loads nothing; No goes on; Yes saves
// the work to the document's file, then goes on.
TEST_F(AskFirstTest, OpenIniOffersToSaveUnsavedWork)
{
    const std::string twoShapes = RecordBytes(RecordLines(0, 1, PALETTE_RECTANGLE, 24, 100, 100)) +
                                  RecordBytes(RecordLines(1, 2, PALETTE_ELLIPSE, 24, 300, 100));
    PlaceFixedFile(fixedFile);
    struct Case {
        int answer;
        std::size_t shapes;
        std::size_t savedRecords;
    } cases[] = {{wxCANCEL, 3u, 2u}, {wxNO, 1u, 2u}, {wxYES, 1u, 3u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        WriteFileBytes("doc.dia", twoShapes);
        if (doc->IsModified())
            boxes.Answer(wxNO);
        AnswerFileDialog("doc.dia");
        Menu(wxID_OPEN);
        ASSERT_EQ(Shapes().size(), 2u);
        RightDrag(100, 100, 300, 100);
        const std::vector<wxShape*> drawn = Shapes();
        ASSERT_EQ(drawn.size(), 3u);
        ASSERT_TRUE(doc->IsModified());
        EXPECT_NE(frame->GetTitle().Find('*'), wxNOT_FOUND);

        boxes.Clear();
        boxes.Answer(c.answer);
        Menu(DRAFTON_OPEN_INI);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].style & (wxYES_NO | wxCANCEL), wxYES_NO | wxCANCEL);
        EXPECT_EQ(Shapes().size(), c.shapes);
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(LinesOfRecords(ReadFileBytes("doc.dia")).size(), c.savedRecords);
        if (c.answer == wxCANCEL) {
            EXPECT_EQ(Shapes(), drawn);
            Menu(wxID_UNDO);
            EXPECT_EQ(Shapes().size(), 2u);
        }
    }
}

// A shape resized by a corner handle moves its centre, which Save writes:
// the document is modified, and closing offers to save it.
TEST_F(AskFirstTest, ResizeByAHandleMarksTheDocumentModified)
{
    WriteFileBytes("doc.dia", RecordBytes(RecordLines(0, 1, PALETTE_RECTANGLE, 24, 100, 100)));
    AnswerFileDialog("doc.dia");
    Menu(wxID_OPEN);
    LeftClick(100, 100); // selects the shape (after its boxes)
    ASSERT_EQ(Selected().size(), 1u);
    wxShape* shape = Selected()[0];
    ASSERT_FALSE(doc->IsModified());
    ASSERT_EQ(shape->GetControlPoints().GetCount(), 8u);
    // The bottom-right corner handle.
    auto* corner = static_cast<wxControlPoint*>(shape->GetControlPoints().Item(4)->GetData());
    const double x = corner->GetX(), y = corner->GetY();
    Mouse(wxEVT_LEFT_DOWN, x, y);
    Mouse(wxEVT_MOTION, x + 20, y + 10, true);
    Mouse(wxEVT_MOTION, x + 52, y + 40, true);
    Mouse(wxEVT_LEFT_UP, x + 52, y + 40);
    ASSERT_NE(shape->GetX(), 100);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_NE(frame->GetTitle().Find('*'), wxNOT_FOUND) << frame->GetTitle();

    boxes.Clear();
    boxes.Answer(wxYES);
    Menu(wxID_CLOSE);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    const auto records = LinesOfRecords(ReadFileBytes("doc.dia"));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_NE(records[0][4], "100.00000000000000");
}
