/*
 * Exercises the shape event handler and canvas dispatch: right-drags that link shapes, the rubber
 * band, left clicks that patch the saved file's colour field and reload, modifier clicks, left
 * drags, end-size reflow and LinkToNthShape. Each test starts with rectangle A at (100,100) and
 * ellipse B at (300,100), painted, with the trace and message boxes cleared. Results are read from
 * the parallel lists vTypes, vColors and vLineShape, the command processor, the canvas surface's
 * pixels, the trace text and the recorded boxes.
 */
#include <string>

#include <wx/cmdproc.h>
#include <wx/image.h>
#include <wx/statusbr.h>

#include "ReaderGuiFixture.h"
#include "app/MyFrame.h"
#include "document/DiagramDocument.h"
#include "document/MyEvtHandler.h"
#include "document/ParallelLists.h"
#include "ogl/OGL.h"
#include "platform/CanvasSurface.h"
#include "platform/PaintEvent.h"
#include "ui/CanvasDispatchers.h"
#include "ui/MyCanvas.h"
#include "ui/PaletteIds.h"
#include "util/Trace.h"

namespace {

// Fixture whose SetUp leaves two shapes, A and B, on a painted canvas, so every test starts from
// the same pixels and an empty record of output.
class HandlerTest : public ReaderGuiTest {
protected:
    void SetUp() override
    {
        ReaderGuiTest::SetUp();
        // The last argument is the id that later shows in GetId and in vLineShape's endpoint pair
        // (1 for A, 2 for B).
        a = Place(PALETTE_RECTANGLE, 100, 100, 1);
        b = Place(PALETTE_ELLIPSE, 300, 100, 2);
        ASSERT_TRUE(a && b);
        // Paints once so pixel counts and snapshots see the shapes and not a blank surface.
        Paint();
        // Setup's own trace and boxes are dropped so that each test asserts only on what it
        // caused.
        ClearTrace();
        boxes.Clear();
    }

    // Runs the paint handler directly: a busy X server may not deliver one.
    void Paint() { canvas->OnPaint(*platform::MakePaintEvent(0)); }
    // The surface bound to the canvas; pixel reads and snapshots both go through it.
    platform::CanvasSurface& Surface() { return platform::CanvasSurface::Of(canvas); }
    // Converts the surface bitmap to a wxImage so SameImage can compare raw RGB bytes.
    wxImage Snapshot() { return Surface().GetBitmap().ConvertToImage(); }
    // Pixels of exactly this colour in the box.
    int Count(int x0, int y0, int x1, int y1, const wxColour& colour)
    {
        // Bounds are inclusive: the box 255..270 by 94..106 checks 16 × 13 = 208 pixels.
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                n += Surface().GetPixel(x, y) == colour;
        return n;
    }

    wxShape* a = nullptr;
    wxShape* b = nullptr;
};

// Sizes are compared first, so std::equal never reads past y's data; only the 3 RGB bytes per
// pixel are compared, not alpha.
bool SameImage(const wxImage& x, const wxImage& y)
{
    return x.GetSize() == y.GetSize() &&
           std::equal(x.GetData(), x.GetData() + 3 * x.GetWidth() * x.GetHeight(), y.GetData());
}

// Boxes a click shows, in order, when its patch of the file went through.
const std::vector<std::string> clickCaptions = {"Obj_InterFAce::No", "Obj_InterFAce::code_color",
                                                "Color Changed"};
// The same sequence when the patch was skipped; only the last caption differs.
const std::vector<std::string> skippedCaptions = {"Obj_InterFAce::No", "Obj_InterFAce::code_color",
                                                  "Color Not Changed"};

} // namespace

// The drag runs from A's centre to B's centre.
TEST_F(HandlerTest, RightDragFromShapeToShapeAddsALine)
{
    // code_color is the colour stored in vColors for the new line.
    code_color = 22;
    const std::size_t entries = vTypes.size();
    RightDrag(100, 100, 300, 100);

    ASSERT_EQ(vTypes.size(), entries + 1);
    // 10 is the type value of a line record.
    EXPECT_EQ(vTypes.back(), 10);
    EXPECT_EQ(vColors.back(), 22);
    EXPECT_EQ(vLineShape.back().x, 1);
    EXPECT_EQ(vLineShape.back().y, 2);
    // The whole drag is one undoable command, so the single Undo below removes the line.
    wxCommand* command = processor->GetCurrentCommand();
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->GetName(), "wxLineShape");
    const std::vector<wxShape*> shapes = Shapes();
    ASSERT_EQ(shapes.size(), 3u);
    auto* line = wxDynamicCast(shapes[2], wxLineShape);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetFrom(), a);
    EXPECT_EQ(line->GetTo(), b);
    // The right-button capture must be released once the drag ends.
    EXPECT_FALSE(canvas->HasCapture());

    Paint();
    // The red line between the shapes, the blue-filled arrowhead at B's edge (x 270).
    EXPECT_EQ(Surface().GetPixel(200, 100), *wxRED);
    EXPECT_GT(Count(255, 94, 270, 106, *wxBLUE), 5);
    // The shaft between the shapes holds no blue, so the blue pixels are the arrowhead's fill
    // alone.
    EXPECT_EQ(Count(130, 94, 240, 106, *wxBLUE), 0);

    processor->Undo();
    EXPECT_EQ(Shapes().size(), 2u);
}

// Neither an empty spot nor an existing line is a valid end for a link.
TEST_F(HandlerTest, RightDragEndingOverEmptyCanvasOrALineAddsNothing)
{
    // Builds the A-to-B line first so a line lies under (200,100), the second drag's end.
    static_cast<MyEvtHandler*>(a->GetEventHandler())->LinkToNthShape(1);
    wxShape* c = Place(PALETTE_RECTANGLE, 200, 300, 3);
    ASSERT_NE(c, nullptr);
    const std::size_t entries = vTypes.size();
    // The command count is read too, so a submitted-then-ignored command would also fail.
    const std::size_t commands = processor->GetCommands().GetCount();

    RightDrag(200, 300, 500, 400); // empty canvas
    RightDrag(200, 300, 200, 100); // the line from A to B
    EXPECT_EQ(vTypes.size(), entries);
    EXPECT_EQ(vColors.size(), entries);
    EXPECT_EQ(vLineShape.size(), entries);
    EXPECT_EQ(processor->GetCommands().GetCount(), commands);
    // Four shapes: A, B, the A-to-B line and C, and nothing more.
    EXPECT_EQ(Shapes().size(), 4u);
    EXPECT_FALSE(canvas->HasCapture());
}

// The band is drawn by inverting pixels, so drawing it twice restores the surface.
TEST_F(HandlerTest, RubberBandInvertsAndLeavesNoTrace)
{
    {
        // A black rectangle from (150,150) to (350,250) makes the band cross both white and black
        // ground.
        platform::CanvasDC dc(canvas);
        dc.SetBrush(*wxBLACK_BRUSH);
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawRectangle(150, 150, 200, 100);
    }
    const wxImage before = Snapshot();

    // Motion events with the fifth argument true are moves with the right button held.
    Mouse(wxEVT_RIGHT_DOWN, 100, 100);
    Mouse(wxEVT_MOTION, 100, 120, false, true);
    Mouse(wxEVT_MOTION, 100, 240, false, true);
    // The band runs down from A's centre: dark over the white, light over the black.
    EXPECT_GT(Count(100, 135, 100, 148, *wxBLACK), 3);
    EXPECT_GT(Count(100, 152, 100, 238, *wxWHITE), 20);
    EXPECT_GT(Count(100, 152, 100, 238, *wxBLACK), 20); // dotted
    // Moving again erases the band where it was and draws it at the new end; the button-up erases
    // it for good.
    Mouse(wxEVT_MOTION, 480, 400, false, true);
    Mouse(wxEVT_RIGHT_UP, 480, 400);

    // An identical image proves each inversion was undone.
    EXPECT_TRUE(SameImage(Snapshot(), before));
}

// A plain click writes the colour into the saved file, rebuilds the diagram from it and selects
// the rebuilt shape.
TEST_F(HandlerTest, PlainClickPatchesReloadsAndSelects)
{
    // Saving first gives the document a file and clears its modified flag, which the patch needs.
    SaveAs("doc.dia");
    const std::string saved = ReadFileBytes("doc.dia");
    code_color = 21;
    LeftClick(100, 100);

    // 37 characters: "MyEvtHandler::OnLeftClick()" (27), "#FFFFFF" (7), a newline and the first
    // two letters of the next trace line.
    EXPECT_EQ(Trace().substr(0, 37), "MyEvtHandler::OnLeftClick()#FFFFFF\nPa");
    EXPECT_NE(Trace().find("ParseNoFromID(wxString == doc.dia\ndbg_NoX = 1\n"), std::string::npos);
    // First box 0 here (-1 when the file is missing), then the new colour, then the rewriting
    // routine's name.
    EXPECT_EQ(BoxTexts(boxes), (std::vector<std::string>{"0", "21", "Obj_InterFAce::RewriteColor"}));
    EXPECT_EQ(boxes.Captions(), clickCaptions);
    std::string patched = saved;
    // The colour field is the two characters at offset 9; all other bytes stay as saved.
    patched.replace(9, 2, "21");
    EXPECT_EQ(ReadFileBytes("doc.dia"), patched);

    // The diagram was rebuilt from the file; the clicked shape is out of it and
    // its rebuilt twin is the one selected.
    const std::vector<wxShape*> shapes = Shapes();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_NE(shapes[0], a);
    EXPECT_EQ(shapes[0]->GetId(), 1);
    EXPECT_EQ(Selected(), std::vector<wxShape*>{shapes[0]});
    EXPECT_EQ(vColors[0], 21);
    // The reload leaves the document unmodified, matching the file it just wrote.
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(HandlerOf(a)->GetShape(), a); // the clicked shape and its handler still exist

    // Clicking the selected shape deselects it.
    boxes.Clear();
    // A second click with colour 20 patches the same two bytes again and clears the selection.
    code_color = 20;
    LeftClick(100, 100);
    EXPECT_EQ(boxes.Captions(), clickCaptions);
    EXPECT_TRUE(Selected().empty());
    EXPECT_FALSE(shapes[0]->Selected());
    patched.replace(9, 2, "20");
    EXPECT_EQ(ReadFileBytes("doc.dia"), patched);
}

// Draws one pixel of a known colour at A's centre to see what the trace reports.
TEST_F(HandlerTest, ClickTracesThePixelUnderTheShapeCentre)
{
    {
        platform::CanvasDC dc(canvas);
        dc.SetPen(wxPen(wxColour(0x0A, 0xBC, 0xDE)));
        dc.DrawPoint(100, 100);
    }
    LeftClick(100, 100);
    // 35 characters cover the method name (27), the hex colour (7) and the newline.
    EXPECT_EQ(Trace().substr(0, 35), "MyEvtHandler::OnLeftClick()#0ABCDE\n");
}

TEST_F(HandlerTest, PlainClickMovesTheSelection)
{
    SaveAs("doc.dia");
    LeftClick(300, 100);
    LeftClick(100, 100);
    const std::vector<wxShape*> shapes = Shapes();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(Selected(), std::vector<wxShape*>{shapes[0]});
    // Two clicks, three boxes each.
    EXPECT_EQ(boxes.Boxes().size(), 6u);
}

// Shift alone puts the label in the status bar; Ctrl, with or without Shift, leaves it untouched.
TEST_F(HandlerTest, ShiftShowsTheLabelAndCtrlDoesNothingMore)
{
    HandlerOf(a)->m_label = "hello there";
    SaveAs("doc.dia");
    struct Case {
        bool shift;
        bool control;
        std::string status;
    } cases[] = {
        {true, false, "hello there"},
        {false, true, "before"},
        {true, true, "before"},
    };
    // The status is reset to "before" each time, so an unchanged "before" shows nothing was
    // written.
    for (const Case& c : cases) {
        frame->SetStatusText("before", 0);
        boxes.Clear();
        LeftClick(100, 100, c.shift, c.control);
        EXPECT_EQ(boxes.Captions(), clickCaptions);
        EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), c.status) << c.shift << c.control;
        // With any modifier held, the click leaves nothing selected.
        EXPECT_TRUE(Selected().empty());
    }
    // Every click patched the record and reloaded the document.
    EXPECT_NE(Shapes()[0], a);
}

// Setup never saved, so there is no file to patch and the click must not make one.
TEST_F(HandlerTest, ClickOnAnUnsavedDocumentKeepsTheDiagram)
{
    // Placing the shapes marked the document modified.
    ASSERT_TRUE(doc->IsModified());
    const std::string name = doc->GetFilename().ToStdString();
    LeftClick(100, 100);
    EXPECT_EQ(BoxTexts(boxes)[0], "-1");
    EXPECT_EQ(boxes.Captions(), skippedCaptions);
    EXPECT_FALSE(FileExists(name));
    EXPECT_EQ(Shapes(), (std::vector<wxShape*>{a, b}));
    EXPECT_EQ(Selected(), std::vector<wxShape*>{a});
}

// A click after an unsaved move must not reload, or the move would be lost.
TEST_F(HandlerTest, ClickAfterAMoveKeepsTheUnsavedMove)
{
    SaveAs("doc.dia");
    const std::string saved = ReadFileBytes("doc.dia");
    // The shape moves by what the pointer moved after the drag began (at 130, 110).
    Mouse(wxEVT_LEFT_DOWN, 100, 100);
    // The drag begins at this first motion: (30,30) more to (160,140) moves A from (100,100) to
    // (130,130).
    Mouse(wxEVT_MOTION, 130, 110, true);
    Mouse(wxEVT_MOTION, 160, 140, true);
    Mouse(wxEVT_LEFT_UP, 160, 140);
    EXPECT_EQ(a->GetX(), 130);
    EXPECT_EQ(a->GetY(), 130);
    EXPECT_TRUE(doc->IsModified());

    boxes.Clear();
    LeftClick(130, 130);
    // The patch is skipped, the file stays as saved and A keeps its moved place and selection.
    EXPECT_EQ(BoxTexts(boxes)[0], "0");
    EXPECT_EQ(boxes.Captions(), skippedCaptions);
    EXPECT_EQ(ReadFileBytes("doc.dia"), saved);
    EXPECT_EQ(Shapes(), (std::vector<wxShape*>{a, b}));
    EXPECT_EQ(a->GetX(), 130);
    EXPECT_EQ(Selected(), std::vector<wxShape*>{a});
}

// Ending the drag where it began gives zero movement: A stays put and the document is not
// modified.
TEST_F(HandlerTest, DragBackToTheStartIsNoChange)
{
    SaveAs("doc.dia");
    Mouse(wxEVT_LEFT_DOWN, 100, 100);
    Mouse(wxEVT_MOTION, 130, 110, true);
    Mouse(wxEVT_MOTION, 160, 140, true);
    Mouse(wxEVT_MOTION, 130, 110, true);
    Mouse(wxEVT_LEFT_UP, 130, 110);
    EXPECT_EQ(a->GetX(), 100);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(canvas->HasCapture());
}

// At width 300 the six words fit one line; at width 40 they wrap into more.
TEST_F(HandlerTest, EndSizeReflowsTheLabel)
{
    HandlerOf(a)->m_label = "one two three four five six";
    a->SetSize(300, 60);
    // OnEndSize is called directly after SetSize, as the end of a resize would.
    HandlerOf(a)->OnEndSize(300, 60);
    const std::size_t wide = a->GetRegion(0)->GetFormattedText().size();
    a->SetSize(40, 60);
    HandlerOf(a)->OnEndSize(40, 60);
    const std::size_t narrow = a->GetRegion(0)->GetFormattedText().size();
    EXPECT_EQ(wide, 1u);
    EXPECT_GT(narrow, wide);
}

// LinkToNthShape(n) links the handler's shape to entry n: B with 0 gives a line from B to A, ids 2
// then 1.
TEST_F(HandlerTest, LinkToNthShape)
{
    code_color = 20;
    HandlerOf(b)->LinkToNthShape(0);
    ASSERT_EQ(Shapes().size(), 3u);
    auto* line = wxDynamicCast(Shapes()[2], wxLineShape);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetFrom(), b);
    EXPECT_EQ(line->GetTo(), a);
    EXPECT_EQ(vLineShape.back().x, 2);
    EXPECT_EQ(vLineShape.back().y, 1);
    EXPECT_EQ(vColors.back(), 20);

    const std::size_t entries = vTypes.size();
    // Index 2 is the line itself, 7 is past the end and -1 is negative: none may add a list entry
    // or a shape.
    HandlerOf(a)->LinkToNthShape(2);  // a line
    HandlerOf(a)->LinkToNthShape(7);  // no such entry
    HandlerOf(a)->LinkToNthShape(-1);
    EXPECT_EQ(vTypes.size(), entries);
    EXPECT_EQ(Shapes().size(), 3u);
}
