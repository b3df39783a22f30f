/*
 * Tests the drawing layer: the start values of its globals, DL5::setcolor's pen choice and its
 * message box for unknown codes, the Draw*At primitives on the fixture's surface, and the helpers
 * ClampCoord, NonZero and the number-to-text functions. Pixel checks use Drawn, which lists only
 * pixels differing from the last Fill.
 */
#include <climits>
#include <cmath>
#include <string>

#include "PlotCanvasFixture.h"
#include "TestSupport.h"
#include "plot/DrawingLayer.h"
#include "plot/DrawingNumberText.h"
#include "plot/RouteStorage.h"
#include "plot/TriMap.h"

namespace {

// Grey differs from every pen colour tested, black and white included, so each drawn point shows
// up in Drawn.
const wxColour grey(128, 128, 128);

} // namespace

// Plain TEST without the fixture, so curDC is still null as the globals start.
TEST(DrawingLayerStart, StorageAndHandOverStartAsConstructed)
{
    EXPECT_EQ(curDC, nullptr);
    EXPECT_EQ(canvasWidth, 0);
    EXPECT_EQ(canvasHeight, 0);
    EXPECT_EQ(mouseX, 666);
    EXPECT_EQ(mouseY, 0);
    EXPECT_EQ(clickState, 0);
    for (const auto& list : vTriMap)
        EXPECT_TRUE(list.empty());
    for (const wxPoint& p : obstaclePoly)
        EXPECT_EQ(p, wxPoint(0, 0));
    EXPECT_EQ(clearRadius, 20);
    EXPECT_EQ(bluePen.GetColour(), wxColour(0, 0, 255));
    EXPECT_EQ(bluePen.GetWidth(), 1);
    EXPECT_EQ(bluePen.GetStyle(), wxPENSTYLE_SOLID);
    EXPECT_EQ(GetCanvasWidth(), 0);
    EXPECT_EQ(ReturnZero(), 0);
}

TEST_F(PlotCanvasTest, SetcolorSelectsThePenOfEachCode)
{
    struct Case {
        unsigned int code;
        wxColour colour;
    } cases[] = {
        {DL5_BLACK, wxColour(0, 0, 0)},     {DL5_BLUE, wxColour(0, 0, 255)},
        {DL5_RED, wxColour(255, 0, 0)},     {DL5_GREEN, wxColour(0, 255, 0)},
        {DL5_YELLOW, wxColour(255, 255, 0)}, {DL5_CYAN, wxColour(0, 255, 255)},
        {DL5_WHITE, wxColour(255, 255, 255)},
    };
    MessageBoxRecorder boxes;
    Fill(grey);
    // Each point lands 5 pixels right of the last, so the seven points stay apart and Drawn counts
    // seven.
    int x = 10;
    for (const auto& tc : cases) {
        DL5::setcolor(tc.code);
        EXPECT_EQ(curDC->GetPen().GetWidth(), 1) << tc.code;
        EXPECT_EQ(curDC->GetPen().GetStyle(), wxPENSTYLE_SOLID) << tc.code;
        DrawPointAt(x, 20);
        EXPECT_EQ(Pixel(x, 20), tc.colour) << "code " << tc.code;
        x += 5;
    }
    EXPECT_EQ(Drawn().size(), std::size(cases));
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(PlotCanvasTest, UnknownColourCodeShowsItsBoxAndKeepsThePen)
{
    // None of these is a known code; 11 is answered with Cancel to show that the answer does not
    // change the pen.
    const unsigned int unknown[] = {3, 11, 1, 4, static_cast<unsigned int>(-1)};
    for (unsigned int code : unknown) {
        SCOPED_TRACE(code);
        MessageBoxRecorder boxes;
        boxes.Answer(code == 11 ? wxCANCEL : wxOK);
        // Red is set first, so a red point afterwards proves the unknown code left the pen as it
        // was.
        DL5::setcolor(DL5_RED);
        DL5::setcolor(code);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, "default: Pen Colour UNKNOWN");
        EXPECT_EQ(boxes.Boxes()[0].caption, "DL5::setcolor()");
        EXPECT_EQ(boxes.Boxes()[0].style & (wxOK | wxCANCEL), wxOK | wxCANCEL);
        EXPECT_EQ(boxes.Boxes()[0].parent, nullptr);
        DrawPointAt(50, 50);
        EXPECT_EQ(Pixel(50, 50), wxColour(255, 0, 0));
    }
}

TEST_F(PlotCanvasTest, BluePointIsExactlyObstacleBlue)
{
    DL5::setcolor(DL5_BLUE);
    DrawPointAt(123, 77);
    unsigned char r = 1, g = 1, b = 1;
    // Reads raw channels, each seeded with 1 so an unwritten read fails, to demand exactly 0, 0,
    // 255.
    ASSERT_TRUE(m_dc->GetSurface().GetPixel(123, 77, r, g, b));
    EXPECT_EQ(r, 0);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 255);
    EXPECT_EQ(Drawn(), (Pixels{{123, 77}}));
}

TEST_F(PlotCanvasTest, DrawLineAtUsesTheCurrentPenNotItsArgument)
{
    DL5::setcolor(DL5_GREEN);
    // The red pen argument is ignored; a green line from x 10 to 20 gives at least 10 pixels on
    // row 30.
    DrawLineAt(10, 30, 20, 30, *wxRED_PEN);
    const Pixels drawn = Drawn();
    EXPECT_GE(drawn.size(), 10u);
    for (const auto& p : drawn) {
        EXPECT_EQ(p.second, 30);
        EXPECT_EQ(Pixel(p.first, p.second), wxColour(0, 255, 0));
    }
    EXPECT_EQ(curDC->GetPen().GetColour(), wxColour(0, 255, 0));
}

TEST_F(PlotCanvasTest, DrawIntAtDrawsTheNumberInBlack)
{
    DL5::setcolor(DL5_RED);
    // Red is set first to show that DrawIntAt switches to black and leaves the pen black.
    DrawIntAt(40, 40, -42);
    EXPECT_EQ(curDC->GetPen().GetColour(), wxColour(0, 0, 0));
    const Pixels number = Drawn();
    ASSERT_FALSE(number.empty());
    for (const auto& p : number) {
        EXPECT_GE(p.first, 40);
        EXPECT_GE(p.second, 40);
    }
    // The same pixels as the text "-42".
    Fill(*wxWHITE);
    // Redrawing the text "-42" on a cleared surface must give the very same pixel set as the
    // number.
    DrawTextAt(40, 40, "-42");
    EXPECT_EQ(Drawn(), number);
}

TEST_F(PlotCanvasTest, DrawTextAtNullDrawsNothing)
{
    DrawTextAt(10, 10, nullptr);
    EXPECT_TRUE(Drawn().empty());
}

TEST(DrawingLayerValues, ClampCoord)
{
    struct Case {
        double value;
        int expected;
    } cases[] = {
        {40000.7, 32767}, {-40000.5, -32767}, {12.9, 12}, {-12.9, -12}, {32767.9, 32767},
        {-32767.9, -32767}, {0.0, 0}, {-0.99, 0}, {1e300, 32767}, {-INFINITY, -32767}, {NAN, 0},
    };
    for (const auto& tc : cases)
        EXPECT_EQ(ClampCoord(tc.value), tc.expected) << tc.value;
}

TEST(DrawingLayerValues, NonZero)
{
    struct Case {
        double value;
        double expected;
    } cases[] = {{0.0, 0.0001}, {-0.0, 0.0001}, {-3.5, -3.5}, {1e-300, 1e-300}};
    for (const auto& tc : cases)
        EXPECT_EQ(NonZero(tc.value), tc.expected) << tc.value;
}

TEST(DrawingLayerValues, NumberTextOfTheDrawingModule)
{
    EXPECT_EQ(plot::IntToWxStr(-42), "-42");
    EXPECT_EQ(plot::IntToWxStr(INT_MIN), "-2147483648");
    // DoubleToWxStr writes 14 decimals and leaves the same text in plot::fmtBuffer.
    EXPECT_EQ(plot::DoubleToWxStr(-12.5), "-12.50000000000000");
    EXPECT_EQ(std::string(plot::fmtBuffer), "-12.50000000000000");
}
