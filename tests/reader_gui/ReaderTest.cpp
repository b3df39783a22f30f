/*
 * Tests the reader, DiagramDocument::LoadObject, on fixture files and on bytes built with
 * RecordBytes and RecordLines. The tests check the shapes it makes, their ids, positions, labels
 * and lines, the parallel lists vTypes, vColors and vLineShape, the message boxes raised for bad
 * records, and the trace it writes. Each test writes its files into its own folder and loads them
 * into the program the fixture started. Some tests save with SaveAs and compare the records, and
 * one opens through the document manager and checks the Edit menu's undo state.
 */
#include <string>

#include <wx/cmdproc.h>
#include <wx/menu.h>

#include "../reader/DiaText.h"
#include "ReaderGuiFixture.h"
#include "document/DiagramCommand.h"
#include "document/DiagramDocument.h"
#include "document/MyEvtHandler.h"
#include "document/ObjectLookup.h"
#include "document/ParallelLists.h"
#include "document/ShapeClasses.h"
#include "ogl/OGL.h"
#include "ui/CanvasDispatchers.h"
#include "ui/EditorToolPalette.h"
#include "ui/MyCanvas.h"
#include "app/MyFrame.h"
#include "ui/PaletteIds.h"
#include "util/RecordFile.h"
#include "util/Trace.h"

namespace {

// Joins the lines of region 0, each followed by '|': one line "first word" gives "first word|",
// and no text gives "".
std::string TextOf(wxShape* shape)
{
    std::string text;
    for (const wxString& line : shape->GetRegion(0)->GetFormattedText())
        text += line.ToStdString() + "|";
    return text;
}

bool SameList(const std::vector<IntPoint>& a, const std::vector<IntPoint>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y)
            return false;
    return true;
}

} // namespace

using ReaderTest = ReaderGuiTest;

TEST_F(ReaderTest, ReplaysShapesLinesIdsAndTheLabelWord)
{
    EXPECT_TRUE(doc->LoadObject(DiaFixture("two_shapes_line.dia")));

    const std::vector<wxShape*> shapes = Shapes();
    // Two shapes and the line between them, in file order.
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_TRUE(shapes[0]->IsKindOf(CLASSINFO(wxRoundedRectangleShape)));
    EXPECT_TRUE(shapes[1]->IsKindOf(CLASSINFO(wxEllipseShape)));
    ASSERT_TRUE(shapes[2]->IsKindOf(CLASSINFO(wxLineShape)));
    EXPECT_EQ(shapes[0]->GetId(), 3);
    EXPECT_EQ(shapes[1]->GetId(), 7);
    // The id step runs before the line step, so a line keeps the id its command gave it.
    EXPECT_NE(shapes[2]->GetId(), 9);
    EXPECT_EQ(shapes[0]->GetX(), 120);
    EXPECT_EQ(shapes[0]->GetY(), 80);
    EXPECT_EQ(shapes[1]->GetX(), -40);
    EXPECT_EQ(shapes[1]->GetY(), 200);
    auto* line = static_cast<wxLineShape*>(shapes[2]);
    EXPECT_EQ(line->GetFrom(), shapes[0]);
    EXPECT_EQ(line->GetTo(), shapes[1]);

    // The whole label line, as text of the shape and as its handler's label.
    EXPECT_EQ(TextOf(shapes[1]), "first word|");
    EXPECT_EQ(static_cast<MyEvtHandler*>(shapes[1]->GetEventHandler())->m_label, "first word");

    // One entry per record in each list; for the line, vLineShape holds the ids of its ends (3 and
    // 7) where a shape holds its position.
    EXPECT_EQ(vTypes, (std::vector<int>{2, 3, 10}));
    EXPECT_EQ(vColors, (std::vector<int>{24, 20, 24}));
    EXPECT_TRUE(SameList(vLineShape, {{120, 80}, {-40, 200}, {3, 7}}));
    EXPECT_EQ(code_color, 24);
    // The streamed text is read only when the check fails, that is, when there is a first box.
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes()[0].text;

    // The load starts a fresh history at its saved point.
    EXPECT_EQ(processor->GetCommands().GetCount(), 0u);
    EXPECT_FALSE(doc->IsModified());

    const std::string trace = Trace();
    EXPECT_EQ(trace.find("LoadObject(wxString& strFile) \n"), 0u);
    // The traced record gives instruction 3, then type 2, colour 24 and x 120 written with
    // fourteen decimals.
    EXPECT_NE(trace.find("\nInstruction == 3\n2\n24\n120.00000000000000\n"), std::string::npos);
    EXPECT_NE(trace.find("dbg_NoX = 3\n"), std::string::npos);
    EXPECT_NE(trace.find("dbg_NoX = 9\nMyEvtHandler::OnLeftClick()\n"), std::string::npos);
    EXPECT_NE(trace.find("isLine \n"), std::string::npos);
}

TEST_F(ReaderTest, SaveOpenAndSaveAgainGivesTheSameRecords)
{
    // Each shape takes the colour set just before it is placed; 24 is set last, so later tests see
    // the starting colour.
    code_color = 21;
    wxShape* a = Place(PALETTE_ROUNDED_RECTANGLE, 100, 120, 40);
    code_color = 22;
    wxShape* b = Place(PALETTE_TRIANGLE, 300, 90, 41);
    code_color = 24;
    wxShape* c = Place(PALETTE_END_POINT, -20, 330, 42);
    ASSERT_TRUE(a && b && c);
    processor->Submit(new DiagramCommand("Edit label", DRAFTON_EDIT_LABEL, doc, "two words", a));
    // The first link runs from a to b and the second from c to a; after the reload they are shapes
    // 3 and 4.
    static_cast<MyEvtHandler*>(a->GetEventHandler())->LinkToNthShape(1);
    static_cast<MyEvtHandler*>(c->GetEventHandler())->LinkToNthShape(0);
    SaveAs("first.dia");
    const std::string first = ReadFileBytes("first.dia");
    ASSERT_FALSE(first.empty());

    // Emptied so that only boxes raised by the load are counted.
    boxes.Clear();
    doc->LoadObject(wxString("first.dia"));
    EXPECT_TRUE(boxes.Boxes().empty());
    const std::vector<wxShape*> shapes = Shapes();
    ASSERT_EQ(shapes.size(), 5u);
    EXPECT_EQ(TextOf(shapes[0]), "two words|");
    EXPECT_EQ(static_cast<wxLineShape*>(shapes[3])->GetFrom(), shapes[0]);
    EXPECT_EQ(static_cast<wxLineShape*>(shapes[3])->GetTo(), shapes[1]);
    EXPECT_EQ(static_cast<wxLineShape*>(shapes[4])->GetFrom(), shapes[2]);
    EXPECT_EQ(static_cast<wxLineShape*>(shapes[4])->GetTo(), shapes[0]);

    SaveAs("second.dia");
    // The label comes back whole; a line gets its id after the reader's id
    // step, so it keeps a new one.
    std::vector<std::vector<std::string>> expected = LinesOfRecords(first);
    ASSERT_EQ(expected.size(), 5u);
    // A record here has 16 lines, and the label is the last one.
    ASSERT_EQ(expected[0].size(), 16u);
    EXPECT_EQ(expected[0][15], "two words");
    std::vector<std::vector<std::string>> second = LinesOfRecords(ReadFileBytes("second.dia"));
    ASSERT_EQ(second.size(), 5u);
    // Records 3 and 4 are the lines, with type "10" at index 2; their ids (index 1) differ between
    // saves, so both are given the same placeholder, and everything else must match.
    for (std::size_t i = 3; i < 5; ++i) {
        EXPECT_EQ(expected[i][2], "10");
        expected[i][1] = second[i][1] = "line id";
    }
    EXPECT_EQ(second, expected);
}

TEST_F(ReaderTest, EmptyOrMissingFileLeavesAnEmptyDiagram)
{
    // A shape placed first shows that the load clears the diagram even when the file yields
    // nothing.
    Place(PALETTE_RECTANGLE, 50, 50, 5);
    WriteFileBytes("empty.dia", "");
    for (const std::string file : {"empty.dia", "missing.dia"}) {
        EXPECT_TRUE(doc->LoadObject(file));
        EXPECT_TRUE(Shapes().empty());
        EXPECT_TRUE(vTypes.empty() && vColors.empty() && vLineShape.empty());
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ReaderTest, UnknownTypeBox)
{
    // The first record has type 20, which makes no shape, and carries the label "word"; the second
    // is a type-1 shape at (50, 60).
    WriteFileBytes("doc.dia", RecordBytes(RecordLines(0, 3, 20, 21, 5, 5, 0, "word")) +
                                  RecordBytes(RecordLines(1, 4, 1, 24, 50, 60)));
    doc->LoadObject(std::string("doc.dia"));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "!isLine && !canvas->isShape(NoType)");
    EXPECT_EQ(boxes.Boxes()[0].caption, "UNKNOWN TYPE");
    // Only the second record makes a shape: it takes that record's id, and
    // the first record's label has no object to go to.
    const std::vector<wxShape*> shapes = Shapes();
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0]->GetX(), 50);
    EXPECT_EQ(shapes[0]->GetId(), 4);
    EXPECT_EQ(TextOf(shapes[0]), "");
    // The unknown record adds no entry to the lists.
    EXPECT_EQ(vTypes, (std::vector<int>{1}));
}

TEST_F(ReaderTest, LineRecordsWhoseEndsAreMissing)
{
    // Records 0 and 1 make the shapes 3 and 4, record 2 the line between them.
    const std::string shapes = RecordBytes(RecordLines(0, 3, 1, 24, 100, 100)) +
                               RecordBytes(RecordLines(1, 4, 1, 24, 200, 100)) +
                               RecordBytes(RecordLines(2, 5, 10, 24, 3, 4, 1));
    // Record 1 places a shape with the id `id` and a line from shape 3 to
    // it. The line takes a new id, the same distance past `id` every time
    // (ids are given after the highest read so far): a first load tells it.
    auto lineAfter = [](long id) {
        return RecordBytes(RecordLines(0, 3, 1, 24, 100, 100)) +
               RecordBytes(RecordLines(1, id, 1, 24, 3, id, 1));
    };
    WriteFileBytes("doc.dia", lineAfter(1000));
    doc->LoadObject(wxString("doc.dia"));
    ASSERT_TRUE(Shapes().back()->IsKindOf(CLASSINFO(wxLineShape)));
    // A worked case: if the first load gave the line id 1001, one past 1000, then lineId is 5000 +
    // 1001 - 1000 = 5001, the id the line takes after the shape 5000.
    const long lineId = 5000 + Shapes().back()->GetId() - 1000;
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> texts;
        std::vector<std::string> captions;
    } cases[] = {
        {"no from-shape", shapes + RecordBytes(RecordLines(3, 6, 10, 24, 77.5, 4, 1)),
         {"3", "isLine reCreate & FrTo object is == NULL", "77.50000000000000"},
         {"wxShape* GetObjectID( int ID )", "DiagramDocument::LoadObject(wxInputStream& stream)", "6"}},
        {"from-shape is a line", lineAfter(5000) + RecordBytes(RecordLines(2, 6, 10, 24, lineId, 3, 1)),
         {"isLine reCreate & FrTo is wxLineShape ERROR"},
         {"DiagramDocument::LoadObject(wxInputStream& stream)"}},
        {"no to-shape", shapes + RecordBytes(RecordLines(3, 6, 10, 24, 3, 99, 1)),
         {"3", "isLine reCreate & FrTo otherShape is == NULL"},
         {"wxShape* GetObjectID( int ID )", "DiagramDocument::LoadObject(wxInputStream& stream)"}},
    };
    for (const Case& c : cases) {
        // The number of records already present, so the extra shape record takes the next record
        // number.
        const int last = static_cast<int>(LinesOfRecords(c.bytes).size());
        // A shape with id 8 at (300, 100) follows each bad line record, to show that the reader
        // goes on after it.
        WriteFileBytes("doc.dia", c.bytes + RecordBytes(RecordLines(last, 8, 1, 24, 300, 100)));
        boxes.Clear();
        doc->LoadObject(wxString("doc.dia"));
        EXPECT_EQ(BoxTexts(boxes), c.texts) << c.what;
        EXPECT_EQ(boxes.Captions(), c.captions) << c.what;
        // No line and no list entries for it; the reader goes on with the next record.
        EXPECT_EQ(Shapes().size(), 4u) << c.what;
        // Two shapes, one line and the closing shape in every case: the bad line adds no shape and
        // no list entry.
        EXPECT_EQ(vTypes, (std::vector<int>{1, 1, 10, 1})) << c.what;
    }
}

TEST_F(ReaderTest, FileNameLoaderKeepsTheRemovedShapesAlive)
{
    wxShape* old = Place(PALETTE_ELLIPSE, 80, 80, 12);
    ASSERT_NE(old, nullptr);
    auto* handler = static_cast<MyEvtHandler*>(old->GetEventHandler());
    handler->m_label = "kept";
    // Emptied so that the trace starts at this load.
    ClearTrace();
    doc->LoadObject(wxString(DiaFixture("two_shapes_line.dia")));
    EXPECT_EQ(Shapes().size(), 3u);
    // Still a valid shape with its handler, outside the diagram.
    EXPECT_EQ(old->GetEventHandler(), handler);
    EXPECT_EQ(handler->m_label, "kept");
    EXPECT_EQ(old->GetId(), 12);
    // The trace begins with the wxString overload and then the stream reader, so the file-name
    // path was the one taken.
    EXPECT_EQ(Trace().find("DiagramDocument::LoadObject(wxString& strFile) \nLoadObject(wxString& strFile) \n"), 0u);
}

TEST_F(ReaderTest, DamagedFilesLoadWhatTheyHold)
{
    struct Case {
        const char* file;
        std::size_t shapes;
    } cases[] = {
        {"two_shapes_line.dia", 3}, {"lf_only.dia", 3},      {"last_unclosed.dia", 3},
        {"no_blank_lines.dia", 1},  {"cut_short.dia", 3},    {"not_numbers.dia", 2},
        {"zero_in_middle.dia", 1},  {"long_line.dia", 3},    {"binary.dia", 1},
        {"huge_numbers.dia", 1},
    };
    for (const Case& c : cases) {
        doc->LoadObject(DiaFixture(c.file));
        // The count is what each damaged fixture still holds; the check after it is that the three
        // lists keep the same length.
        EXPECT_EQ(Shapes().size(), c.shapes) << c.file;
        EXPECT_EQ(vTypes.size(), vColors.size()) << c.file;
        EXPECT_EQ(vTypes.size(), vLineShape.size()) << c.file;
    }
}

TEST_F(ReaderTest, ReadsEveryRecord)
{
    std::string bytes;
    // 1005 records, more than 1000; ids run from 10 up, and x and y wrap at 700 and 500.
    for (int i = 0; i < 1005; ++i)
        bytes += RecordBytes(RecordLines(i, 10 + i, 1, 24, i % 700, i % 500));
    WriteFileBytes("big.dia", bytes);
    doc->LoadObject(std::string("big.dia"));
    const std::vector<wxShape*> shapes = Shapes();
    ASSERT_EQ(shapes.size(), 1005u);
    EXPECT_EQ(shapes[1004]->GetId(), 1014);
    // The id of the last shape leads back to its record number, 1004.
    EXPECT_EQ(doc->ParseNoFromID("big.dia", 1014), 1004);
}

TEST_F(ReaderTest, PlaceShapeOfType)
{
    // Type 20 places no shape but becomes the palette's current tool.
    EXPECT_EQ(PlaceShapeOfType(10, 10, 20), nullptr); // a colour tool places nothing
    EXPECT_EQ(frame->m_toolPalette->m_currentTool, 20);
    wxShape* first = PlaceShapeOfType(30, 40, PALETTE_ELLIPSE);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsKindOf(CLASSINFO(wxEllipseShape)));
    // The call for an end point returns the ellipse placed before it, while the new point shape
    // comes second in the list, 2 wide.
    EXPECT_EQ(PlaceShapeOfType(90, 40, PALETTE_END_POINT), first);
    ASSERT_EQ(Shapes().size(), 2u);
    EXPECT_TRUE(Shapes()[1]->IsKindOf(CLASSINFO(wxPointShape)));
    double w = 0, h = 0;
    Shapes()[1]->GetBoundingBoxMin(&w, &h);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(vTypes, (std::vector<int>{PALETTE_ELLIPSE, PALETTE_END_POINT}));
}

// Each load reads the file as it is then: one changed in between (same size,
// within the same second) is not answered from an earlier reading.
TEST_F(ReaderTest, AFileChangedBetweenTwoLoadsIsReadAfresh)
{
    WriteFileBytes("doc.dia", RecordBytes(RecordLines(0, 3, 1, 24, 120, 80)));
    ASSERT_TRUE(doc->LoadObject(std::string("doc.dia")));
    ASSERT_EQ(Shapes().size(), 1u);
    EXPECT_EQ(Shapes()[0]->GetX(), 120);

    // Only x changes, 120 to 340, so the file keeps its size and cannot be told apart by size.
    WriteFileBytes("doc.dia", RecordBytes(RecordLines(0, 3, 1, 24, 340, 80)));
    ASSERT_TRUE(doc->LoadObject(std::string("doc.dia")));
    ASSERT_EQ(Shapes().size(), 1u);
    EXPECT_EQ(Shapes()[0]->GetX(), 340);

    // The record patch and reload of a click: the reload sees the patch.
    ASSERT_EQ(doc->ParseNoFromID("doc.dia", 3), 0);
    // Record 0, the one that holds id 3, gets colour code 21, and the reload shows it in vColors.
    ASSERT_TRUE(PatchRecordCode("doc.dia", 0, "21"));
    ASSERT_TRUE(doc->LoadObject(wxString("doc.dia")));
    EXPECT_EQ(vColors, (std::vector<int>{21}));
}

// The Edit menu after an open through the manager: Undo and Redo name no
// command and are off; the first edit after it names itself again.
TEST_F(ReaderTest, UndoAndRedoTextsAfterALoad)
{
    wxMenu* edit = frame->m_editMenu;
    ASSERT_NE(edit, nullptr);
    code_color = 20;
    ASSERT_NE(Place(PALETTE_RECTANGLE, 100, 100, 1), nullptr);
    ASSERT_NE(Place(PALETTE_ELLIPSE, 300, 100, 2), nullptr);
    SaveAs("two.dia");
    // A copy, so the open through the manager reads a file that is not the one already saved and
    // open.
    WriteFileBytes("copy.dia", ReadFileBytes("two.dia"));
    ASSERT_TRUE(OpenThroughManager("copy.dia"));
    ASSERT_EQ(Shapes().size(), 2u);

    EXPECT_EQ(edit->GetLabel(wxID_UNDO), processor->GetUndoMenuLabel());
    EXPECT_EQ(edit->GetLabel(wxID_REDO), processor->GetRedoMenuLabel());
    EXPECT_EQ(edit->GetLabel(wxID_UNDO).BeforeFirst('\t'), "&Undo");
    EXPECT_EQ(edit->GetLabel(wxID_REDO).BeforeFirst('\t'), "&Redo");
    EXPECT_FALSE(edit->IsEnabled(wxID_UNDO));
    EXPECT_FALSE(edit->IsEnabled(wxID_REDO));

    // A cut of the first shape, then its undo, shows that the labels name the command again after
    // the load.
    processor->Submit(new DiagramCommand("Cut", wxID_CUT, doc, nullptr, 0.0, 0.0, false, Shapes()[0]));
    EXPECT_EQ(edit->GetLabel(wxID_UNDO).BeforeFirst('\t'), "&Undo Cut");
    EXPECT_TRUE(edit->IsEnabled(wxID_UNDO));
    processor->Undo();
    EXPECT_EQ(edit->GetLabel(wxID_REDO).BeforeFirst('\t'), "&Redo Cut");
    EXPECT_TRUE(edit->IsEnabled(wxID_REDO));
}
