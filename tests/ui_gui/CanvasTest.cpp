/*
 * Tests of the canvas's initial state, mouse handling, painting and palette calls, run on the
 * fixture's frame, canvas and palette. Painting is checked pixel by pixel in the canvas's
 * off-screen surface, not on the screen, and Paint calls the paint handler directly. Many tests
 * set globals that the program shares (canvasWidth, mouseX, curDC, markerColour, the stipple
 * bitmaps), and some put them back at the end. Message boxes are read from the fixture's boxes,
 * and Trace gives the text that the program's traced calls produced.
 */
#include <string>

#include <wx/image.h>

#include "AppFixture.h"
#include "TestSupport.h"
#include "UiTestSupport.h"
#include "app/Bitmaps.h"
#include "app/MyFrame.h"
#include "ogl/OGL.h"
#include "platform/CanvasSurface.h"
#include "platform/PaintEvent.h"
#include "plot/DrawingLayer.h"
#include "plot/RouteStorage.h"
#include "ui/CanvasDispatchers.h"
#include "ui/DiagramView.h"
#include "ui/EditorToolPalette.h"
#include "ui/MyCanvas.h"
#include "util/Trace.h"

namespace {

class CanvasTest : public PlotiraTest {
protected:
    // Every pixel check reads this surface, so it sees what was drawn even before the screen shows
    // it.
    platform::CanvasSurface& Surface() { return platform::CanvasSurface::Of(canvas); }
    wxColour Pixel(int x, int y) { return Surface().GetPixel(x, y); }
    // Converting to wxImage lets two whole surfaces be compared with SameImage.
    wxImage Snapshot() { return Surface().GetBitmap().ConvertToImage(); }

    // Runs the paint handler directly: a real paint event is not delivered
    // reliably by a busy X server.
    void Paint() { canvas->OnPaint(*platform::MakePaintEvent(0)); }
};

} // namespace

TEST_F(CanvasTest, NewCanvasStartsWithNoModeAndNothingArmed)
{
    EXPECT_EQ(canvas->m_frame, frame);
    EXPECT_EQ(canvas->m_palette, 0);
    EXPECT_FALSE(canvas->m_actionPending);
    EXPECT_TRUE(canvas->m_drawIntegral);
    EXPECT_EQ(canvas->m_dc, nullptr);
    EXPECT_EQ(canvas->m_plotCount, 0);
    EXPECT_EQ(canvas->m_motionCount, 0);
    EXPECT_EQ(canvas->m_animX, 0);
    EXPECT_EQ(canvas->m_animY, 0);
    EXPECT_EQ(canvas->m_animShapeId, 0);
    EXPECT_FALSE(canvas->m_refColour.IsOk());
    EXPECT_FALSE(canvas->m_timer.IsRunning());
    EXPECT_EQ(canvas->m_timer.GetId(), CANVAS_TIMER_ID);
    EXPECT_EQ(canvas->m_timer.GetOwner(), canvas);
    EXPECT_EQ(canvas->GetName(), "shapeCanvas");
    EXPECT_TRUE(canvas->m_infoIcon.IsOk());
    ASSERT_TRUE(canvas->m_smile_bmp.IsOk());
    EXPECT_EQ(canvas->m_smile_bmp.GetSize(), wxSize(32, 32));
    EXPECT_NE(canvas->m_view, nullptr); // bound by the first document's view
    // The brush is compared by pointer, so it must be the stock white brush itself, not a copy of
    // it.
    EXPECT_EQ(currentBrush, wxWHITE_BRUSH);
    EXPECT_EQ(markerColour, *wxWHITE);
}

TEST_F(CanvasTest, SmileyIsAYellowFaceOnTransparentGround)
{
    wxImage smile = canvas->m_smile_bmp.ConvertToImage();
    ASSERT_TRUE(smile.HasMask() || smile.HasAlpha());
    // In the 32 by 32 picture, the corner is transparent and (16, 5) on the face is opaque yellow.
    EXPECT_TRUE(smile.IsTransparent(0, 0));
    EXPECT_FALSE(smile.IsTransparent(16, 5));
    EXPECT_EQ(wxColour(smile.GetRed(16, 5), smile.GetGreen(16, 5), smile.GetBlue(16, 5)),
              wxColour(255, 255, 0));
}

TEST_F(CanvasTest, MotionShowsCentredPositionOfTheOuterFrameSize)
{
    SetFrameOuterSize(frame, 801, 601);
    ASSERT_EQ(frame->GetSize(), wxSize(801, 601));
    ASSERT_NE(frame->GetClientSize(), frame->GetSize());

    // The status shows x - 400 and 300 - y, where 400 and 300 are half of 801 and 601 rounded
    // down. For example, (10, 500) gives -390,-200 and (1, 1) gives -399,299. A motion with x or y
    // not above 0 changes neither the status nor the stored position.
    struct Row {
        int x, y;
        const char* status;
        int storedX, storedY;
    } rows[] = {
        {400, 300, "Current mouse position: 0,0", 400, 300},
        {10, 500, "Current mouse position: -390,-200", 10, 500},
        {0, 250, "Current mouse position: -390,-200", 10, 500},  // x not above 0
        {250, 0, "Current mouse position: -390,-200", 10, 500},  // y not above 0
        {-5, -5, "Current mouse position: -390,-200", 10, 500},
        {1, 1, "Current mouse position: -399,299", 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.x << "," << row.y);
        SendMouse(canvas, wxEVT_MOTION, row.x, row.y);
        EXPECT_EQ(StatusText(frame), row.status);
        EXPECT_EQ(mouseX, row.storedX);
        EXPECT_EQ(mouseY, row.storedY);
        EXPECT_EQ(canvasWidth, 801);
        EXPECT_EQ(canvasHeight, 601);
    }
}

TEST_F(CanvasTest, MotionAtTheEdgeKeepsTheStoredSize)
{
    SetFrameOuterSize(frame, 701, 501);
    SendMouse(canvas, wxEVT_MOTION, 400, 300);
    // The stored size is faked so that the edge motion below can show it is kept.
    canvasWidth = 801; // as a motion stored it before the frame shrank
    canvasHeight = 601;
    // Because x is 0, the motion leaves mouseX at 400 and the status at 0,0.
    SendMouse(canvas, wxEVT_MOTION, 0, 300);
    EXPECT_EQ(canvasWidth, 801);
    EXPECT_EQ(canvasHeight, 601);
    EXPECT_EQ(mouseX, 400);
    EXPECT_EQ(StatusText(frame), "Current mouse position: 0,0");
    // An inner motion stores the new size 701 by 501, whose centre (350, 250) is exactly this
    // point, so the status is 0,0 again.
    SendMouse(canvas, wxEVT_MOTION, 350, 250);
    EXPECT_EQ(canvasWidth, 701);
    EXPECT_EQ(canvasHeight, 501);
    EXPECT_EQ(StatusText(frame), "Current mouse position: 0,0");
}

TEST_F(CanvasTest, PaintDrawsTheWhiteRectangleOfTheOuterFrameSize)
{
    SetFrameOuterSize(frame, 801, 601);
    // The origin moves to logical (50, 100), so logical (800, 600) lands at device (750, 500). The
    // client area must exceed 752 by 502 so that the red pixels just past the outline are inside
    // it.
    canvas->Scroll(1, 2); // 50 pixels per unit: the rectangle's far edges come into view
    SettleWindows();
    const wxSize client = canvas->GetClientSize();
    ASSERT_GT(client.GetWidth(), 752);
    ASSERT_GT(client.GetHeight(), 502);
    Surface().Clear(wxColour(255, 0, 0));
    // Zeroing the globals shows that painting itself stores the frame's outer size.
    canvasWidth = canvasHeight = 0;
    Paint();

    EXPECT_EQ(canvasWidth, 801);
    EXPECT_EQ(canvasHeight, 601);
    const wxColour black(0, 0, 0), white(255, 255, 255), red(255, 0, 0);
    // Logical (800, 600) is device (750, 500).
    EXPECT_EQ(Pixel(700, 300), white);
    EXPECT_EQ(Pixel(750, 300), black);
    EXPECT_EQ(Pixel(751, 300), red);
    EXPECT_EQ(Pixel(300, 500), black);
    EXPECT_EQ(Pixel(300, 501), red);
    EXPECT_EQ(Pixel(749, 499), white);
}

TEST_F(CanvasTest, PaintWritesTheHintTextAndThenTheView)
{
    SetFrameOuterSize(frame, 801, 601);
    Surface().Clear(wxColour(255, 0, 0));
    Paint();
    // The hint text is black on white from (60, 60) on.
    int dark = 0;
    // The band covers 140 by 15 pixels from (60, 60); more than 20 dark pixels there means text
    // was drawn.
    for (int y = 60; y < 75; ++y)
        for (int x = 60; x < 200; ++x)
            if (Pixel(x, y).Red() < 128)
                ++dark;
    EXPECT_GT(dark, 20);
    EXPECT_EQ(Pixel(40, 40), wxColour(255, 255, 255));
    // The view's marker: a 15 by 25 rectangle at (10, 20) outlined in the default pen.
    EXPECT_EQ(Pixel(10, 30), wxColour(0, 0, 0));
    EXPECT_EQ(Pixel(12, 30), markerColour);
}

TEST_F(CanvasTest, PaintWithoutAViewStillDrawsTheBackground)
{
    SetFrameOuterSize(frame, 801, 601);
    DiagramView* view = canvas->m_view;
    canvas->m_view = nullptr;
    // The marker colour is made blue, so a white pixel at (12, 30) shows that no marker was drawn,
    // not just a white one.
    markerColour = wxColour(0, 0, 255);
    Surface().Clear(wxColour(255, 0, 0));
    Paint();
    EXPECT_EQ(Pixel(12, 30), wxColour(255, 255, 255));
    // The view and the marker colour are put back to the values they had before the test.
    canvas->m_view = view;
    markerColour = *wxWHITE;
}

TEST_F(CanvasTest, LeftClickOnTheEmptyCanvasRunsNoDispatcher)
{
    wxDiagram* diagram = canvas->GetDiagram();
    ASSERT_NE(diagram, nullptr);
    const size_t shapes = diagram->GetShapeList()->GetCount();
    SendMouse(canvas, wxEVT_LEFT_DOWN, 300, 300);
    SendMouse(canvas, wxEVT_LEFT_UP, 300, 300);
    EXPECT_EQ(diagram->GetShapeList()->GetCount(), shapes);
    // The shape count and the trace both show that no dispatcher ran for a click on empty ground.
    EXPECT_EQ(Trace().find("MyCanvas::OnLeftClick()"), std::string::npos);
}

TEST_F(CanvasTest, RightClickOnTheEmptyCanvasAsksForARouteStep)
{
    // clickState is set to 0 before the click and is 0 again after it; the one planning phase
    // counted in between shows that the request was made and used up.
    clickState = 0;
    SendMouse(canvas, wxEVT_RIGHT_DOWN, 300, 300);
    SendMouse(canvas, wxEVT_RIGHT_UP, 300, 300);
    // The route step ran one planning phase and used the request up.
    EXPECT_EQ(planPhaseCount, 1);
    EXPECT_EQ(clickState, 0);
}

// The route step and the pen setter draw on contexts of their own; when they
// return, curDC is what it was before.
TEST_F(CanvasTest, RightClickAndDrawColourLeaveCurDCAsItWas)
{
    // Null is a value that no drawing context has, so any change left behind by the handlers would
    // show.
    curDC = nullptr;
    SendMouse(canvas, wxEVT_RIGHT_DOWN, 300, 300);
    SendMouse(canvas, wxEVT_RIGHT_UP, 300, 300);
    EXPECT_EQ(curDC, nullptr);
    canvas->SetDrawColour(DL5_RED);
    EXPECT_EQ(curDC, nullptr);
}

TEST_F(CanvasTest, BackgroundDragsDrawNothing)
{
    // Every motion traces a slope curve; with those off (as after "&New...")
    // what is left is the drags' own drawing, which is none.
    canvas->m_drawIntegral = false;
    SendMouse(canvas, wxEVT_MOTION, 100, 100);
    const wxImage before = Snapshot();
    // The left drag and the right drag below each press, move twice and release. Neither may
    // change a pixel or show a box.
    SendMouse(canvas, wxEVT_LEFT_DOWN, 100, 100);
    SendMouse(canvas, wxEVT_MOTION, 150, 160, true);
    SendMouse(canvas, wxEVT_MOTION, 200, 220, true);
    SendMouse(canvas, wxEVT_LEFT_UP, 200, 220);
    SendMouse(canvas, wxEVT_RIGHT_DOWN, 100, 100);
    SendMouse(canvas, wxEVT_MOTION, 150, 160, false, true);
    SendMouse(canvas, wxEVT_MOTION, 200, 220, false, true);
    SendMouse(canvas, wxEVT_RIGHT_UP, 200, 220);
    EXPECT_TRUE(SameImage(before, Snapshot()));
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(CanvasTest, SetPaletteToolChangesTheCurrentToolSilently)
{
    canvas->SetPaletteTool(PALETTE_END_POINT);
    EXPECT_EQ(palette->m_currentTool, PALETTE_END_POINT);
    EXPECT_EQ(Trace(), "");
    // The pointer tool's button stays pressed, so only m_currentTool changes, not the palette's
    // toggle state.
    EXPECT_TRUE(palette->GetToolState(PALETTE_POINTER));
}

TEST_F(CanvasTest, PressPaletteToolActsLikeTogglingTheToolOn)
{
    canvas->PressPaletteTool(PALETTE_COMPUTE);
    // One press traces the handler's click, then three palette clicks with the save call among
    // them, and it arms the canvas with the tool.
    EXPECT_EQ(Trace(), std::string("MyEvtHandler::OnLeftClick()\n") + PaletteClickTrace(30) +
                           "OGL CALL savefunc(); param: " + " " + PaletteClickTrace(30) +
                           PaletteClickTrace(30));
    EXPECT_EQ(canvas->m_palette, PALETTE_COMPUTE);
    EXPECT_TRUE(canvas->m_actionPending);
    EXPECT_EQ(palette->m_currentTool, PALETTE_COMPUTE);
    EXPECT_EQ(code_color, PALETTE_COMPUTE);
}

TEST_F(CanvasTest, SelectComputeToolMakesCassiniCurrentWithoutArming)
{
    canvas->SelectComputeTool();
    // Unlike PressPaletteTool, this traces a single palette click and leaves m_palette and
    // m_actionPending untouched.
    EXPECT_EQ(Trace(), PaletteClickTrace(30));
    EXPECT_EQ(palette->m_currentTool, PALETTE_COMPUTE);
    EXPECT_EQ(code_color, PALETTE_COMPUTE);
    EXPECT_EQ(canvas->m_palette, 0);
    EXPECT_FALSE(canvas->m_actionPending);
}

TEST_F(CanvasTest, SetDrawColourLeavesOnlyAWhiteBackground)
{
    struct Row {
        int code;
        size_t boxes;
    } rows[] = {{5, 0}, {0, 0}, {3, 1}, {11, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        boxes.Clear();
        canvas->SetBackgroundColour(*wxBLUE);
        canvas->SetDrawColour(row.code);
        EXPECT_EQ(canvas->GetBackgroundColour(), *wxWHITE);
        ASSERT_EQ(boxes.Boxes().size(), row.boxes);
        if (row.boxes) {
            EXPECT_EQ(boxes.Captions()[0], "DL5::setcolor()");
        }
    }
}

TEST_F(CanvasTest, BrushSamplesNeverUseMissingStippleBitmaps)
{
    // Both globals must start null, since the rows below set them and the end of the test puts
    // them back to null.
    ASSERT_EQ(gs_bmpStippleMono, nullptr);
    ASSERT_EQ(gs_bmpNoMask, nullptr);
    wxBitmap empty;
    struct Row {
        wxBitmap* noMask;
        wxBitmap* mono;
    } rows[] = {{nullptr, nullptr}, {&empty, &empty}};
    for (const Row& row : rows) {
        gs_bmpNoMask = row.noMask;
        gs_bmpStippleMono = row.mono;
        boxes.Clear();
        Surface().Clear(wxColour(0, 0, 255));
        {
            platform::CanvasDC dc(canvas);
            canvas->DrawBrushSamples(dc);
        }
        EXPECT_EQ(Pixel(180, 70), wxColour(0, 255, 0));
        EXPECT_EQ(Pixel(180, 230), wxColour(192, 192, 192));
        EXPECT_EQ(Pixel(180, 310), wxColour(192, 192, 192));
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, "gs_bmpNoMask == NULL");
        EXPECT_EQ(boxes.Boxes()[0].caption, "bitmap2 OGLObj");
    }
    gs_bmpNoMask = nullptr;
    gs_bmpStippleMono = nullptr;
}

TEST_F(CanvasTest, TestPatternReportsAMissingPictureAndDrawsTheSquare)
{
    const int w = canvas->m_infoIcon.GetWidth();
    const int s = w + 10;
    // With an icon 32 pixels wide, s is 42, x is 3 * 32 + 130 = 226 and y is 32; the checks below
    // read 35 pixels into the square from there.
    const int x = 2 * w + 140 + s - 20, y = s - 10;
    struct Row {
        bool pictureFile;
        size_t boxes;
    } rows[] = {{false, 1}, {true, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pictureFile);
        // The rows run in order, so the picture file is missing for the first row and present for
        // the second. The file stays in the test's working directory afterwards.
        if (row.pictureFile)
            WriteFileBytes("ogl.xpm", "/* XPM */\nstatic const char* ogl[] = {\n\"2 2 1 1\",\n"
                                      "\"a c #00FF00\",\n\"aa\",\n\"aa\"};\n");
        boxes.Clear();
        {
            platform::CanvasDC dc(canvas);
            canvas->DrawTestPattern(dc);
        }
        ASSERT_EQ(boxes.Boxes().size(), row.boxes);
        if (row.boxes) {
            EXPECT_EQ(boxes.Boxes()[0].text, "!m_smile_bmp.Ok()");
            EXPECT_EQ(boxes.Boxes()[0].caption, "bitmap !FND OGLObj");
        }
        EXPECT_EQ(canvas->m_smile_bmp.IsOk(), row.pictureFile);
        // The square is white inside and red on its left edge, whether or not the picture was
        // found.
        EXPECT_EQ(Pixel(x + 35, y + 35), wxColour(255, 255, 255));
        EXPECT_EQ(Pixel(x, y + 35), wxColour(255, 0, 0));
    }
}

// Closing the frame while plotting is armed: the plotting context goes before
// the surface it draws on (a use after free that the sanitized build reports).
TEST_F(CanvasTest, ClosingTheFrameWhilePlottingIsArmed)
{
    // The plotting context is armed by hand and has drawn once, so it holds the surface when the
    // frame closes.
    canvas->m_dc = new platform::CanvasDC(canvas);
    canvas->m_dc->DrawLine(0, 0, 40, 40);
    ASSERT_TRUE(frame->Close(true));
    SettleWindows();
    // Find returning null shows that the surface was destroyed along with the frame.
    EXPECT_EQ(platform::CanvasSurface::Find(canvas), nullptr);
}

TEST_F(CanvasTest, KeysDoNotScrollTheCanvas)
{
    canvas->m_dc = new platform::CanvasDC(canvas); // plotting armed: a key draws, it does not end
    // The view starts away from the origin, so any scroll a key caused would change the view
    // start.
    canvas->Scroll(1, 1);
    SettleWindows();
    const wxPoint start = canvas->GetViewStart();
    for (int key : {WXK_DOWN, WXK_RIGHT, WXK_PAGEDOWN, WXK_END}) {
        SCOPED_TRACE(key);
        wxKeyEvent event(wxEVT_CHAR);
        event.m_keyCode = key;
        event.SetEventObject(canvas);
        canvas->GetEventHandler()->ProcessEvent(event);
        EXPECT_EQ(canvas->GetViewStart(), start);
    }
}

TEST_F(CanvasTest, PaintHandlerRunsDirectlyOutsideAPaintEvent)
{
    SetFrameOuterSize(frame, 801, 601);
    Surface().Clear(wxColour(255, 0, 0));
    canvasWidth = canvasHeight = 0;
    // Called outside any paint event, the handler still stores the outer size and paints the white
    // background.
    canvas->OnPaint(*platform::MakePaintEvent(0));
    EXPECT_EQ(canvasWidth, 801);
    EXPECT_EQ(Pixel(300, 300), wxColour(255, 255, 255));
}
