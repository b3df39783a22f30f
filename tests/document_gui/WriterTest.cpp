/*
 * Tests the diagram writer through a fixture document. Each test places shapes on the fixture's
 * diagram, fills the global lists vTypes, vColors and vLineShape, and then checks either the saved
 * bytes or the records parsed back from them. Each top-level shape becomes one CRLF-terminated
 * record closed by an empty line, numbered by its place among the top-level shapes; child shapes
 * are skipped. The tests also cover a list too short for the shapes, repeated saves, saving
 * through the document framework, and the temporary file the stream loader uses.
 */
#include <algorithm>
#include <cstdlib>
#include <sstream>

#include <wx/dir.h>
#include <wx/filefn.h>

#include "DiagramFixture.h"
#include "TestSupport.h"
#include "document/MyEvtHandler.h"
#include "util/Trace.h"

namespace {

// A top-level rectangle as the program's add-shape command leaves it.
wxShape* PlaceRectangle(DiagramFixture& f, long id, double x, double y)
{
    auto* shape = new wxRectangleShape(60, 60);
    shape->SetId(id);
    shape->SetEventHandler(new MyEvtHandler(shape, shape));
    shape->SetCentreResize(false);
    shape->SetX(x);
    shape->SetY(y);
    // Added straight to the diagram, so the shape is top-level and gets its own record unless
    // SetParent is called on it later.
    f.doc->m_diagram.AddShape(shape);
    return shape;
}

// The whole file for one rectangle with id 3, type 2 and colour 24 at (120, 80), saved as action
// 0. Every value sits on its own CRLF line, reals have 14 decimals, and an empty line closes the
// record: 186 bytes in all.
const char* const exampleRecord =
    "0\r\n3\r\n2\r\n24\r\n120.00000000000000\r\n80.00000000000000\r\n0\r\n0\r\n"
    "0.00000000000000\r\n1.00000000000000\r\n0.00000000000000\r\n0.00000000000000\r\n"
    "0.00000000000000\r\n0.00000000000000\r\n0.00000000000000\r\n\r\n";

} // namespace

TEST(DiaWriter, ExampleRecordByteForByte)
{
    DiagramFixture f;
    PlaceRectangle(f, 3, 120, 80);
    // vTypes and vColors are read by the record's action number, so one entry each covers one
    // top-level shape.
    vTypes = {2};
    vColors = {24};
    vLineShape = {{120, 80}};

    const std::string bytes = f.Save();
    EXPECT_EQ(bytes, exampleRecord);
    EXPECT_EQ(bytes.size(), 186u);
    // The writer keeps the line end it used; the empty diagram in the next test leaves it empty.
    EXPECT_EQ(f.doc->m_lineEnd, "\r\n");
}

TEST(DiaWriter, EmptyDiagramSavesNothing)
{
    DiagramFixture f;
    EXPECT_EQ(f.Save(), "");
    EXPECT_EQ(f.doc->m_lineEnd, "");
}

TEST(DiaWriter, ChildShapesGetNoRecordAndTakeNoNumber)
{
    DiagramFixture f;
    wxShape* parent = PlaceRectangle(f, 11, 0, 0);
    wxShape* child = PlaceRectangle(f, 12, 5, 5);
    // The child is in the diagram too, but once it has a parent it is neither written nor counted,
    // so shape 13 becomes action 1 and takes vTypes[1] and vColors[1].
    child->SetParent(parent);
    PlaceRectangle(f, 13, -3, 7);
    vTypes = {1, 4};
    vColors = {20, 22};

    const auto records = f.SavedRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].actionNo, 0);
    EXPECT_EQ(records[0].id, 11);
    EXPECT_EQ(records[1].actionNo, 1);
    EXPECT_EQ(records[1].id, 13);
    EXPECT_EQ(records[1].type, 4);
    EXPECT_EQ(records[1].colour, 22);
    // Coordinates are written as given, sign included, with 14 decimals.
    EXPECT_NE(f.Save().find("\r\n-3.00000000000000\r\n7.00000000000000\r\n"), std::string::npos);
    // The diagram deletes top-level shapes only.
    f.doc->m_diagram.RemoveShape(child);
    delete child;
}

TEST(DiaWriter, LineRecordCarriesItsEndShapeIdsAndLabelIsWrittenWhole)
{
    DiagramFixture f;
    wxShape* a = f.AddShape(CLASSINFO(wxRectangleShape), 100, 100, 1, 24);
    wxShape* b = f.AddShape(CLASSINFO(wxEllipseShape), 300, 100, 3, 24);
    wxLineShape* line = f.AddLine(a, b, 20);
    // The line's record takes its x and y from the last vLineShape entry, not from where its end
    // shapes sit.
    vLineShape.back() = {5, 7};
    // The double space and the trailing space must survive, so the label is written unchanged,
    // neither trimmed nor split.
    static_cast<MyEvtHandler*>(a->GetEventHandler())->m_label = "two  words ";

    const std::string bytes = f.Save();
    const auto records = f.SavedRecords();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].label, "two  words ");
    EXPECT_EQ(records[1].label, "");
    EXPECT_EQ(records[2].id, line->GetId());
    EXPECT_EQ(records[2].type, 10);
    EXPECT_EQ(records[2].colour, 20);
    EXPECT_EQ(records[2].x, 5.0);
    EXPECT_EQ(records[2].y, 7.0);
    // Lines keep centre resize on, the added shapes have it off.
    const std::string lineTail = "\r\n1.00000000000000\r\n0.00000000000000\r\n"
                                 "0.00000000000000\r\n0.00000000000000\r\n\r\n";
    EXPECT_EQ(bytes.substr(bytes.size() - lineTail.size()), lineTail);
    // A record without a label: 15 value lines and the empty line.
    const std::size_t second = bytes.find("\r\n\r\n1\r\n") + 4;
    const std::size_t third = bytes.find("\r\n\r\n2\r\n") + 4;
    const std::string recordB = bytes.substr(second, third - second);
    EXPECT_EQ(std::count(recordB.begin(), recordB.end(), '\n'), 16);
}

TEST(DiaWriter, TooShortListStopsWithItsBox)
{
    struct Case {
        std::vector<int> types, colours;
        std::string named;
    };
    // In each case one list has two entries for three shapes and the other is long enough, so only
    // the short list may be named in the box.
    const Case cases[] = {{{1, 1}, {24, 24, 24}, "vTypes"}, {{1, 1, 1}, {24, 24}, "vColors"}};
    for (const Case& c : cases) {
        DiagramFixture f;
        MessageBoxRecorder boxes;
        PlaceRectangle(f, 1, 0, 0);
        PlaceRectangle(f, 2, 0, 0);
        PlaceRectangle(f, 3, 0, 0);
        vTypes = c.types;
        vColors = c.colours;
        const auto records = f.SavedRecords();
        // Two records are still written before the save stops at the third shape.
        EXPECT_EQ(records.size(), 2u);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].caption, "DiagramDocument::SaveObject()");
        EXPECT_NE(boxes.Boxes()[0].text.Find(c.named), wxNOT_FOUND);
    }
}

TEST(DiaWriter, SavingTwiceGivesTheSameBytes)
{
    DiagramFixture f;
    wxShape* a = f.AddShape(CLASSINFO(wxRectangleShape), 10, 20, 1, 20);
    wxShape* b = f.AddShape(CLASSINFO(wxEllipseShape), 200, 20, 3, 21);
    f.AddLine(a, b, 24);
    const std::string first = f.Save();
    EXPECT_FALSE(first.empty());
    // A second save must not carry on the numbering or otherwise depend on the first.
    EXPECT_EQ(f.Save(), first);
}

TEST(DiaWriter, SaveThroughTheFrameworkWritesTheFileUntranslated)
{
    DiagramFixture f;
    PlaceRectangle(f, 3, 120, 80);
    vTypes = {2};
    vColors = {24};
    // The file on disk must match the in-memory example byte for byte, so the CRLF line ends reach
    // the file unchanged.
    ASSERT_TRUE(f.doc->OnSaveDocument("saved.dia"));
    EXPECT_EQ(ReadFileBytes("saved.dia"), exampleRecord);
}

TEST(DiaStreamLoader, TracesAndRemovesItsTemporaryFile)
{
    DiagramFixture f;
    // Puts the loader's temporary file in the working directory, so the check for left-over
    // "diag*" files below can see it.
    setenv("TMPDIR", wxGetCwd().fn_str(), 1);
    std::istringstream in("");
    // With an empty stream the loader still writes its trace line, leaves the stream good and adds
    // no shapes.
    f.doc->LoadObject(static_cast<std::istream&>(in));
    EXPECT_TRUE(static_cast<bool>(in));
    EXPECT_NE(ReadFileBytes("fout.txt").find("DiagramDocument::LoadObject(wxInputStream& stream) \n"),
              std::string::npos);
    wxString leftOver;
    EXPECT_FALSE(wxDir(wxGetCwd()).GetFirst(&leftOver, "diag*")) << leftOver;
    EXPECT_TRUE(f.doc->m_diagram.GetShapeList()->IsEmpty());
}
