// The canvas drawing surface: exact colours, pixel reads, inversion.
#include "OglFixture.h"

#include <limits>
#include <set>

using platform::CanvasDC;

TEST_F(OglTest, LinesAndPointsLeaveExactlyThePenColour)
{
    const wxColour colour(12, 200, 77);
    {
        CanvasDC dc(canvas);
        dc.SetPen(wxPen(colour, 1));
        dc.DrawLine(10, 10, 110, 10);  // horizontal
        // The slanted line checks that no blended colours appear along its edges.
        dc.DrawLine(10, 20, 110, 77);  // slanted: no antialiasing
        dc.DrawPoint(200, 200);
    }
    std::set<std::string> colours;
    // Only the distinct colours are collected, so the count of 2 means white and the pen colour,
    // and nothing else.
    for (unsigned int p : Snapshot())
        colours.insert(std::to_string(p));
    // Only white and the pen colour anywhere in the buffer.
    EXPECT_EQ(colours.size(), 2u);
    for (int x = 10; x < 110; ++x)
        EXPECT_EQ(Rgb(Pixel(x, 10)), "12,200,77") << x;
    EXPECT_EQ(Rgb(Pixel(200, 200)), "12,200,77");
    // The pen is 1 pixel wide, so the row just below the line stays white.
    EXPECT_EQ(Rgb(Pixel(10, 11)), "255,255,255");
}

TEST_F(OglTest, BluePolygonIsExactlyBlueAndReadsBackAlike)
{
    CanvasDC dc(canvas);
    dc.SetPen(*wxBLUE_PEN);
    dc.SetBrush(*wxBLUE_BRUSH);
    wxPoint points[] = {{50, 50}, {150, 60}, {120, 140}, {60, 120}};
    dc.DrawPolygon(4, points);
    for (wxPoint p : {wxPoint(100, 90), wxPoint(51, 51), wxPoint(119, 138)}) {
        // ReadPixel goes through the DC's logical coordinates, while dc.GetPixel is the plain wxDC
        // call; both must agree.
        EXPECT_EQ(Rgb(platform::ReadPixel(dc, p.x, p.y)), "0,0,255") << p.x << "," << p.y;
        wxColour viaDC;
        ASSERT_TRUE(dc.GetPixel(p.x, p.y, &viaDC));
        EXPECT_EQ(Rgb(viaDC), "0,0,255");
    }
    EXPECT_EQ(Rgb(platform::ReadPixel(dc, 20, 20)), "255,255,255");
}

TEST_F(OglTest, ReadsFollowTheScrollPosition)
{
    // Each scroll unit is 50 pixels over a 100 by 20 unit virtual area, so Scroll(1, 1) shifts the
    // view by 50 on each axis.
    canvas->SetScrollbars(50, 50, 100, 20, 0, 0);
    canvas->Scroll(1, 1); // 50 pixels each way
    CanvasDC dc(canvas);
    canvas->PrepareDC(dc);
    dc.SetPen(*wxRED_PEN);
    dc.DrawPoint(70, 80); // logical: device (20, 30)
    EXPECT_EQ(Rgb(dc.GetSurface().GetPixel(20, 30)), "255,0,0");
    EXPECT_EQ(Rgb(platform::ReadPixel(dc, 70, 80)), "255,0,0");
    // Logical (-100, -100) is device (-150, -150), which is off the surface, so the read is
    // invalid.
    EXPECT_FALSE(platform::ReadPixel(dc, -100, -100).IsOk());
}

TEST_F(OglTest, InvertedDottedLineTwiceLeavesNoTrace)
{
    {
        CanvasDC dc(canvas);
        dc.SetBrush(*wxBLACK_BRUSH);
        // This makes columns 100..299 black while the rest stays white, so the line below crosses
        // both.
        dc.DrawRectangle(100, 0, 200, 300); // a dark half
    }
    const std::vector<unsigned int> before = Snapshot();
    {
        CanvasDC dc(canvas);
        dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
        dc.SetLogicalFunction(wxINVERT);
        dc.DrawLine(20, 150, 280, 150);
    }
    // Light over the dark area, dark over the light one.
    EXPECT_EQ(Rgb(Pixel(20, 150)), "0,0,0");
    EXPECT_EQ(Rgb(Pixel(200, 150)), "255,255,255");
    EXPECT_NE(Snapshot(), before);
    {
        CanvasDC dc(canvas);
        dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
        dc.SetLogicalFunction(wxINVERT);
        dc.DrawLine(20, 150, 280, 150);
        dc.SetLogicalFunction(wxCOPY);
    }
    // Drawing the same inverted dotted line twice restores every pixel.
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(OglTest, InvertingThroughAPlainDCReference)
{
    const std::vector<unsigned int> before = Snapshot();
    CanvasDC canvasDC(canvas);
    wxDC& dc = canvasDC;
    // InvertLine works through a plain wxDC reference, not only through a CanvasDC.
    platform::InvertLine(dc, 5, 5, 60, 40);
    EXPECT_EQ(Rgb(Pixel(5, 5)), "0,0,0");
    platform::InvertLine(dc, 5, 5, 60, 40);
    EXPECT_EQ(Snapshot(), before);
    // Lines, polylines and rectangle outlines drawn with wxINVERT.
    dc.SetLogicalFunction(wxINVERT);
    wxPoint zigzag[] = {{10, 100}, {50, 140}, {90, 100}};
    // On the second pass each primitive inverts its own pixels back.
    for (int twice = 0; twice < 2; ++twice) {
        dc.DrawLine(200, 10, 240, 60);
        dc.DrawLines(3, zigzag);
        dc.DrawRectangle(100, 200, 50, 30);
        if (twice == 0) {
            // (100, 215) is on the rectangle's left edge, and (50, 140) is the apex of the zigzag.
            EXPECT_EQ(Rgb(Pixel(100, 215)), "0,0,0");
            EXPECT_EQ(Rgb(Pixel(50, 140)), "0,0,0");
        }
    }
    EXPECT_EQ(dc.GetLogicalFunction(), wxINVERT);
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(OglTest, FarCoordinatesStayOffScreen)
{
    {
        CanvasDC dc(canvas);
        dc.SetPen(*wxRED_PEN);
        dc.SetBrush(*wxRED_BRUSH);
        // Ends near INT_MAX must be clipped without wrapping, so the visible part from y 100 down
        // is drawn and nothing appears above it.
        dc.DrawLine(100, 100, 100, 2147483647);
        dc.DrawLine(-2147483647, 250, 2147483647, 250);
        wxPoint far[] = {{300, 100}, {320, 100}, {320, 2000000000}};
        dc.DrawPolygon(3, far);
        dc.DrawPoint(5, -2000000000);
        // The rectangle starts at x 10 and reaches past the right edge, covering rows 280..284, so
        // (390, 282) is red.
        dc.DrawRectangle(10, 280, 2000000000, 5);
    }
    EXPECT_EQ(Rgb(Pixel(100, 150)), "255,0,0");
    EXPECT_EQ(Rgb(Pixel(100, 50)), "255,255,255"); // not wrapped upwards
    EXPECT_EQ(Rgb(Pixel(0, 250)), "255,0,0");
    EXPECT_EQ(Rgb(Pixel(399, 250)), "255,0,0");
    EXPECT_EQ(Rgb(Pixel(319, 200)), "255,0,0");
    EXPECT_EQ(Rgb(Pixel(310, 50)), "255,255,255");
    EXPECT_EQ(Rgb(Pixel(5, 0)), "255,255,255");
    EXPECT_EQ(Rgb(Pixel(390, 282)), "255,0,0");
}

// The extremes of the int range on a scrolled canvas (logical origin 50, 50):
// no position wraps around, the visible part is drawn, the rest is not.
TEST_F(OglTest, ExtremeCoordinatesOnAScrolledCanvasNeverWrap)
{
    // After Scroll(1, 1), device = logical - 50. Logical row 60 is device row 10, and x 100 is
    // device x 50: drawing leftwards marks x 20, and drawing rightwards on row 30 marks x 300.
    const int top = std::numeric_limits<int>::max(), bottom = std::numeric_limits<int>::min();
    canvas->SetScrollbars(50, 50, 100, 20, 0, 0);
    canvas->Scroll(1, 1);
    {
        CanvasDC dc(canvas);
        canvas->PrepareDC(dc);
        dc.SetPen(*wxRED_PEN);
        dc.SetBrush(*wxRED_BRUSH);
        dc.DrawLine(100, 60, bottom, 60);          // device row 10, leftwards
        dc.DrawLine(100, 80, top, 80);             // device row 30, rightwards
        dc.DrawRectangle(top - 10, 100, 100, 100); // far right: nothing
        dc.DrawEllipse(top - 5, 100, 50, 50);
        // The rectangle spans x from INT_MIN for INT_MAX pixels and ends at logical -1, which is
        // device -51, left of the view. So device row 290 (logical 340) stays white.
        dc.DrawRectangle(bottom, 300, top, top);   // ends just left of the view
        wxPoint everything[] = {{bottom, 230}, {top, 230}, {top, 240}, {bottom, 240}};
        dc.DrawPolygon(4, everything);            // device rows 180 to 190
        dc.SetLogicalFunction(wxINVERT);
        dc.DrawLine(bottom, 300, top, 300);        // device row 250
    }
    {
        CanvasDC dc(canvas);
        canvas->PrepareDC(dc);
        platform::InvertLine(dc, bottom, 320, top, 320); // device row 270
        // This vertical line lies at x INT_MAX, far right of the view, so it changes nothing.
        platform::InvertLine(dc, top, bottom, top, top); // far right: nothing
    }
    EXPECT_EQ(Rgb(Pixel(20, 10)), "255,0,0");
    EXPECT_EQ(Rgb(Pixel(200, 10)), "255,255,255");
    EXPECT_EQ(Rgb(Pixel(20, 30)), "255,255,255");
    EXPECT_EQ(Rgb(Pixel(300, 30)), "255,0,0");
    for (int x : {0, 200, 399}) {
        SCOPED_TRACE(x);
        // Device row 100 is logical 150, where only the off-view rectangle and ellipse lie, so it
        // stays white.
        EXPECT_EQ(Rgb(Pixel(x, 100)), "255,255,255");
        EXPECT_EQ(Rgb(Pixel(x, 185)), "255,0,0");
        EXPECT_EQ(Rgb(Pixel(x, 250)), "0,0,0");
        EXPECT_EQ(Rgb(Pixel(x, 270)), "0,0,0");
        EXPECT_EQ(Rgb(Pixel(x, 290)), "255,255,255");
    }
}

TEST_F(OglTest, FloodFillFillsTheAreaOfOneColour)
{
    CanvasDC dc(canvas);
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(20, 20, 60, 40);
    dc.SetBrush(wxBrush(wxColour(128, 128, 0)));
    wxColour under;
    ASSERT_TRUE(dc.GetPixel(40, 40, &under));
    // wxFLOOD_SURFACE fills the connected area of the colour under (40, 40). The black outline
    // bounds it, so (78, 58) inside the corner is filled while the outline and the outside are
    // not.
    EXPECT_TRUE(dc.FloodFill(40, 40, under, wxFLOOD_SURFACE));
    EXPECT_EQ(Rgb(Pixel(40, 40)), "128,128,0");
    EXPECT_EQ(Rgb(Pixel(78, 58)), "128,128,0");
    EXPECT_EQ(Rgb(Pixel(20, 40)), "0,0,0");
    EXPECT_EQ(Rgb(Pixel(10, 10)), "255,255,255");
}

TEST_F(OglTest, AliasingSurvivesLogicalFunctionChanges)
{
    {
        CanvasDC dc(canvas);
        // Switching to wxINVERT and back must not leave blended drawing on. The snapshot may hold
        // only pure black or pure white.
        dc.SetLogicalFunction(wxINVERT);
        dc.SetLogicalFunction(wxCOPY);
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawLine(0, 0, 100, 37);
    }
    for (unsigned int p : Snapshot())
        ASSERT_TRUE(p == 0xFFFFFF || p == 0) << std::hex << p;
}

TEST_F(OglTest, BufferFollowsTheClientSizeAndKeepsItsPixels)
{
    {
        CanvasDC dc(canvas);
        dc.SetPen(*wxRED_PEN);
        dc.DrawPoint(5, 5);
    }
    // The surface is resized to the new client size, and the pixel drawn before the resize is
    // kept.
    canvas->SetSize(0, 0, 300, 200);
    CanvasDC dc(canvas);
    EXPECT_EQ(dc.GetSurface().GetSize(), canvas->GetClientSize());
    EXPECT_EQ(Rgb(dc.GetSurface().GetPixel(5, 5)), "255,0,0");
}

TEST_F(OglTest, ScrollingMovesTheBufferWithTheWindow)
{
    canvas->SetScrollbars(50, 50, 100, 20, 0, 0);
    {
        CanvasDC dc(canvas);
        canvas->PrepareDC(dc);
        dc.SetPen(*wxRED_PEN);
        // Before scrolling, logical and device coordinates coincide, so this marks device (70,
        // 80).
        dc.DrawPoint(70, 80);
    }
    canvas->Scroll(1, 1);
    CanvasDC dc(canvas);
    canvas->PrepareDC(dc);
    EXPECT_EQ(Rgb(platform::ReadPixel(dc, 70, 80)), "255,0,0");
    // The scroll moves the buffer contents up and left by 50, so the same logical point is now
    // device (20, 30).
    EXPECT_EQ(Rgb(dc.GetSurface().GetPixel(20, 30)), "255,0,0");
}

TEST_F(OglTest, PaintDCOutsideAPaintEventDrawsIntoTheBuffer)
{
    {
        // CanvasPaintDC used outside a paint event draws into the same back buffer as CanvasDC.
        platform::CanvasPaintDC dc(canvas);
        canvas->PrepareDC(dc);
        dc.SetBrush(*wxGREEN_BRUSH);
        dc.DrawRectangle(10, 10, 20, 20);
    }
    EXPECT_EQ(Rgb(Pixel(15, 15)), Rgb(*wxGREEN));
}

TEST_F(OglTest, NewDCDrawsWithABlackPenAndAWhiteBrush)
{
    {
        CanvasDC dc(canvas);
        dc.SetBrush(*wxRED_BRUSH);
        dc.DrawRectangle(0, 0, 400, 300);
    }
    {
        CanvasDC dc(canvas);
        dc.DrawRectangle(10, 10, 20, 20);
    }
    // The second DC starts with a black pen and a white brush, so the outline at x 10 is black and
    // the inside is white, not red.
    EXPECT_EQ(Rgb(Pixel(10, 20)), "0,0,0");
    EXPECT_EQ(Rgb(Pixel(20, 20)), "255,255,255");
}

TEST_F(OglTest, APlainPointIsOnePixelAsTheBackEndDrawsIt)
{
    // Under a clip the back end draws the point; without one the pixel is set directly.
    struct Case {
        const char* what;
        wxRect clip;
        size_t pixels;
    } cases[] = {
        {"no clip", wxRect(), 1},
        {"clip around the point", wxRect(0, 0, 100, 100), 1},
        {"clipped away", wxRect(0, 0, 10, 10), 0},
    };
    for (const Case& c : cases) {
        {
            CanvasDC dc(canvas);
            dc.GetSurface().Clear(*wxWHITE);
            // An empty wxRect() stands for the case with no clipping region.
            if (!c.clip.IsEmpty())
                dc.SetClippingRegion(c.clip);
            dc.SetPen(wxPen(wxColour(1, 2, 3), 1));
            dc.DrawPoint(50, 60);
        }
        size_t drawn = 0;
        for (unsigned int p : Snapshot())
            drawn += p != 0xFFFFFFu;
        EXPECT_EQ(drawn, c.pixels) << c.what;
        if (c.pixels) {
            EXPECT_EQ(Rgb(Pixel(50, 60)), "1,2,3") << c.what;
        }
    }
}

// A canvas DC that outlives its window (a plot context the canvas deletes in
// its destructor) draws into the surface it had and frees it last.
TEST_F(OglTest, ACanvasDCThatOutlivesItsWindowKeepsItsSurface)
{
    // The DC is heap-allocated so that it can outlive the canvas.
    auto* dc = new CanvasDC(canvas);
    dc->SetPen(*wxRED_PEN);
    dc->DrawPoint(10, 10);
    canvas->Destroy();
    // canvas is cleared so that TearDown skips SetDiagram on the destroyed window.
    canvas = nullptr;
    diagram.SetCanvas(nullptr);
    EXPECT_EQ(dc->GetSurface().GetWindow(), nullptr);
    dc->DrawLine(0, 0, 50, 50);
    // The pixel drawn before the window went is still in the surface.
    EXPECT_EQ(Rgb(dc->GetSurface().GetPixel(10, 10)), "255,0,0");
    delete dc; // presents nothing, frees the surface
}
