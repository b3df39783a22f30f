// What the user saves opens again whole: labels stay on one line, no line
// starts on a line, and a file's labels stay with their shapes whatever ids
// it holds.
#include <string>
#include <vector>

#include <wx/cmdproc.h>

#include "../reader/DiaText.h"
#include "ReaderGuiFixture.h"
#include "app/MyFrame.h"
#include "document/DiagramCommand.h"
#include "document/DiagramDocument.h"
#include "document/MyEvtHandler.h"
#include "document/ParallelLists.h"
#include "ogl/OGL.h"
#include "platform/CanvasSurface.h"
#include "ui/MyCanvas.h"
#include "ui/PaletteIds.h"

namespace {

using ComesBackWholeTest = ReaderGuiTest;

// The labels of the diagram's shapes, in list order.
std::vector<wxString> Labels(const std::vector<wxShape*>& shapes)
{
    std::vector<wxString> labels;
    for (wxShape* shape : shapes)
        labels.push_back(HandlerOf(shape)->m_label);
    return labels;
}

const std::string threeShapes = RecordBytes(RecordLines(0, 1, PALETTE_RECTANGLE, 24, 100, 100)) +
                                RecordBytes(RecordLines(1, 2, PALETTE_ELLIPSE, 24, 300, 100)) +
                                RecordBytes(RecordLines(2, 3, PALETTE_RECTANGLE, 24, 200, 300));

} // namespace

// A label given with line breaks (pasted into the prompt) is kept on one
// line: the saved file opens again with every shape and the label.
TEST_F(ComesBackWholeTest, ALabelOfSeveralLinesIsSavedOnOneLine)
{
    WriteFileBytes("doc.dia", threeShapes);
    AnswerFileDialog("doc.dia");
    Menu(wxID_OPEN);
    LeftClick(100, 100);
    ASSERT_EQ(Selected().size(), 1u);
    AnswerTextPrompt("first\r\nsecond\nthird\rfourth");
    Menu(DRAFTON_EDIT_LABEL);
    EXPECT_EQ(HandlerOf(Selected()[0])->m_label, "first second third fourth");
    Menu(wxID_SAVE);
    ASSERT_FALSE(doc->IsModified());
    EXPECT_EQ(LinesOfRecords(ReadFileBytes("doc.dia")).size(), 3u);

    boxes.Clear();
    Menu(wxID_CLOSE);
    Menu(wxID_OPEN);
    EXPECT_TRUE(boxes.Boxes().empty());
    ASSERT_EQ(Shapes().size(), 3u);
    EXPECT_EQ(Labels(Shapes()), (std::vector<wxString>{"first second third fourth", "", ""}));
}

// A right drag that starts on a line makes no line (a saved line joins two
// shapes), shows no band and leaves the mouse free; the diagram saved after
// it opens again without a box and with the same records.
TEST_F(ComesBackWholeTest, NoLineStartsOnALine)
{
    WriteFileBytes("doc.dia", threeShapes + RecordBytes(RecordLines(3, 4, 10, 24, 1, 2, 1)));
    AnswerFileDialog("doc.dia");
    Menu(wxID_OPEN);
    ASSERT_EQ(Shapes().size(), 4u);
    const std::size_t entries = vTypes.size();
    // The canvas between the line and where the pointer goes.
    auto column = [this] {
        std::vector<wxColour> pixels;
        for (int y = 110; y < 200; ++y)
            pixels.push_back(platform::CanvasSurface::Of(canvas).GetPixel(200, y));
        return pixels;
    };
    const std::vector<wxColour> before = column();

    Mouse(wxEVT_RIGHT_DOWN, 200, 100); // the middle of the line
    Mouse(wxEVT_MOTION, 200, 150, false, true);
    Mouse(wxEVT_MOTION, 200, 200, false, true);
    EXPECT_TRUE(column() == before) << "a band is drawn";
    Mouse(wxEVT_MOTION, 200, 300, false, true);
    Mouse(wxEVT_RIGHT_UP, 200, 300);
    EXPECT_EQ(Shapes().size(), 4u);
    EXPECT_EQ(vTypes.size(), entries);
    EXPECT_FALSE(processor->CanUndo());
    EXPECT_FALSE(canvas->HasCapture());

    // From a shape, a line is still made; saved and opened again, all of it comes back.
    RightDrag(200, 300, 300, 100);
    ASSERT_EQ(Shapes().size(), 5u);
    Menu(wxID_SAVE);
    const std::string saved = ReadFileBytes("doc.dia");
    ASSERT_EQ(LinesOfRecords(saved).size(), 5u);
    boxes.Clear();
    Menu(wxID_CLOSE);
    Menu(wxID_OPEN);
    EXPECT_TRUE(boxes.Boxes().empty());
    ASSERT_EQ(Shapes().size(), 5u);
    EXPECT_EQ(vTypes, (std::vector<int>{PALETTE_RECTANGLE, PALETTE_ELLIPSE, PALETTE_RECTANGLE, 10, 10}));
}

// A file whose ids repeat, whose lines come before their shapes and whose
// ids include 0 and -1: every shape gets its own record's label and id, and
// keeps them through a click (the reload), a cut and a save.
TEST_F(ComesBackWholeTest, LabelsStayWithTheirShapesWhateverTheIds)
{
    WriteFileBytes("dup.dia", ReadFileBytes(DiaFixture("duplicate_ids.dia")));
    AnswerFileDialog("dup.dia");
    Menu(wxID_OPEN);
    ASSERT_EQ(Shapes().size(), 8u); // six shapes, a line from B to A and one from E to F
    std::vector<wxString> shapeLabels;
    std::vector<long> shapeIds;
    for (wxShape* shape : Shapes()) {
        if (shape->IsKindOf(CLASSINFO(wxLineShape)))
            continue;
        shapeLabels.push_back(HandlerOf(shape)->m_label);
        shapeIds.push_back(shape->GetId());
    }
    EXPECT_EQ(shapeLabels, (std::vector<wxString>{"A", "B", "C", "D", "E", "F"}));
    EXPECT_EQ(shapeIds, (std::vector<long>{30, 10, 30, 10, 0, -1}));

    LeftClick(100, 100); // shape A, after its boxes
    ASSERT_EQ(Selected().size(), 1u);
    EXPECT_EQ(HandlerOf(Selected()[0])->m_label, "A");
    Menu(wxID_CUT);
    Menu(wxID_SAVE);
    std::vector<std::string> labels, ids;
    for (const auto& record : LinesOfRecords(ReadFileBytes("dup.dia"))) {
        if (record[2] == "10")
            continue;
        ids.push_back(record[1]);
        labels.push_back(record.size() > 15 ? record[15] : "");
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"B", "C", "D", "E", "F"}));
    EXPECT_EQ(ids, (std::vector<std::string>{"10", "30", "10", "0", "-1"}));
}

// Coordinates too large for the fixed number text (a hand-written or damaged
// file) are saved so that they read back as the same values: the second save
// writes the bytes of the first.
TEST_F(ComesBackWholeTest, HugeCoordinatesReadBackAsTheSameValues)
{
    std::vector<std::string> huge = RecordLines(0, 1, PALETTE_RECTANGLE, 24, 100, 100);
    huge[4] = "1e300";
    huge[5] = "-1.2345678901234567e250";
    WriteFileBytes("huge.dia", RecordBytes(huge) + RecordBytes(RecordLines(1, 2, PALETTE_ELLIPSE, 24, 300, 100)));
    std::vector<std::string> saved;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        AnswerFileDialog(round == 0 ? "huge.dia" : "again.dia");
        Menu(wxID_OPEN);
        ASSERT_EQ(Shapes().size(), 2u);
        EXPECT_EQ(Shapes()[0]->GetX(), 1e300);
        EXPECT_EQ(Shapes()[0]->GetY(), -1.2345678901234567e250);
        AnswerFileDialog("again.dia");
        Menu(wxID_SAVEAS);
        saved.push_back(ReadFileBytes("again.dia"));
    }
    EXPECT_EQ(saved[0], saved[1]);
    const auto records = LinesOfRecords(saved[0]);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(std::stod(records[0][4]), 1e300) << records[0][4];
    EXPECT_EQ(std::stod(records[0][5]), -1.2345678901234567e250) << records[0][5];
    EXPECT_EQ(records[1][4], "300.00000000000000");
}
