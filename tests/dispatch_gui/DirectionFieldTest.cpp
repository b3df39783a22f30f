#include <memory>

#include "../ui_gui/UiTestSupport.h"
#include "AppFixture.h"
#include "app/MyFrame.h"
#include "platform/CanvasSurface.h"
#include "plot/DirectionField.h"
#include "plot/DrawingLayer.h"
#include "plot/TriMap.h"
#include "plot/TriMapRecord.h"
#include "ui/MyCanvas.h"
#include "util/Trace.h"

namespace {

// Draws on the program's canvas with the field's canvas size set by hand.
class DirectionFieldTest : public PlotiraTest {
protected:
    void SetUp() override
    {
        PlotiraTest::SetUp();
        SetFrameClientSize(frame, 1000, 900);
        dc = std::make_unique<platform::CanvasDC>(canvas);
        Surface().Clear(*wxWHITE);
        curDC = dc.get();
        DL5::setcolor(DL5_GREEN);
        for (auto& list : vTriMap)
            list.clear();
    }
    void TearDown() override
    {
        curDC = nullptr;
        dc.reset();
    }
    platform::CanvasSurface& Surface() { return dc->GetSurface(); }
    wxColour Pixel(int x, int y) { return Surface().GetPixel(x, y); }
    bool Black(int x, int y) { return Pixel(x, y) == *wxBLACK; }

    std::unique_ptr<platform::CanvasDC> dc;
};

bool SameRecord(const TriMapPoint& a, const TriMapPoint& b)
{
    return a.x == b.x && a.c == b.c && a.r == b.r && a.g == b.g && a.b == b.b;
}

} // namespace

TEST_F(DirectionFieldTest, FieldOnAn800By800Canvas)
{
    canvasWidth = 800;
    canvasHeight = 800;
    Surface().SetPixel(0, 4, wxColour(1, 2, 3)); // under the first record's position
    savefunc3(1, 385.0, 674.0, 698.0, 388.0);

    EXPECT_EQ(Trace(), "\n savefunc3 () \n ");
    // 50 rows (0 ... 784) of 46 columns.
    ASSERT_EQ(vTriMap[1].size(), 2300u);
    EXPECT_TRUE(vTriMap[0].empty());
    // First mark: from (401, 0) to (406, 6), recorded at field (0, 4).
    EXPECT_TRUE(SameRecord(vTriMap[1][0], {0, 4, 1, 2, 3}));
    EXPECT_TRUE(Black(401, 0));
    EXPECT_TRUE(Black(406, 6));
    EXPECT_EQ(Pixel(407, 7), *wxWHITE);
    // Last mark: from (896, 784) to (903, 781), recorded at (5, -4) outside the surface.
    EXPECT_TRUE(SameRecord(vTriMap[1].back(), {5, -4, 255, 255, 255}));
    EXPECT_TRUE(Black(903, 781));
    // The row on the x axis (Y = 400) points straight down for x > 0.
    EXPECT_TRUE(Black(412, 400));
    EXPECT_TRUE(Black(412, 407));
    EXPECT_EQ(Pixel(413, 404), *wxWHITE);
    // Columns stay at 401 ... 896 whatever the width; the red pen is left.
    EXPECT_EQ(Pixel(390, 0), *wxWHITE);
    EXPECT_EQ(curDC->GetPen().GetColour(), *wxRED);
}

TEST_F(DirectionFieldTest, FieldOfAZeroHeightCanvasOnlyTraces)
{
    canvasWidth = 800;
    canvasHeight = 0;
    savefunc3(0, 0, 0, 0, 0);
    EXPECT_EQ(Trace(), "\n savefunc3 () \n ");
    EXPECT_TRUE(vTriMap[0].empty());
}

TEST_F(DirectionFieldTest, FieldGridThroughTheOriginDrawsNoDirectionThere)
{
    // W/2 = 401 is a grid column and H/2 = 400 a grid row: the origin has no slope.
    canvasWidth = 802;
    canvasHeight = 800;
    savefunc3(0, 0, 0, 0, 0);
    const TriMapPoint& origin = vTriMap[0][25 * 46];
    EXPECT_TRUE(SameRecord(origin, {0, 0, 255, 255, 255}));
    EXPECT_TRUE(Black(412, 400)); // its neighbour's mark
    EXPECT_EQ(Pixel(401, 399), *wxWHITE);
    EXPECT_EQ(Pixel(401, 401), *wxWHITE);
}

TEST_F(DirectionFieldTest, SlopeCurveFromThePointOneOne)
{
    canvasWidth = 800;
    canvasHeight = 600;
    Surface().SetPixel(1, 1, wxColour(10, 20, 30));
    TraceSlopeCurve(2, 490, 210, 450, 300);

    ASSERT_EQ(vTriMap[2].size(), 34u);
    // The first step runs from (490, 210) to (493, 218) and records the
    // colour of the device pixel (1, 1), not the one under the step.
    EXPECT_TRUE(SameRecord(vTriMap[2][0], {1, 1, 10, 20, 30}));
    EXPECT_TRUE(SameRecord(vTriMap[2][1], {1, 0, 255, 255, 255}));
    EXPECT_TRUE(Black(490, 210));
    EXPECT_TRUE(Black(493, 218));
    // The last step starts in the band at (400, 340).
    EXPECT_TRUE(Black(400, 340));
    EXPECT_TRUE(Black(395, 334));
    EXPECT_EQ(curDC->GetPen().GetColour(), *wxRED);
    EXPECT_EQ(Trace(), "");
}

TEST_F(DirectionFieldTest, SlopeCurveBelowTheAxisStepsTheOtherWay)
{
    canvasWidth = 800;
    canvasHeight = 600;
    TraceSlopeCurve(0, 310, 390, 0, 0);
    ASSERT_EQ(vTriMap[0].size(), 34u);
    EXPECT_EQ(vTriMap[0][0].x, -1);
    EXPECT_EQ(vTriMap[0][0].c, -1);
    EXPECT_TRUE(Black(310, 390));
    EXPECT_TRUE(Black(307, 382));
}

TEST_F(DirectionFieldTest, SlopeCurveFromTheCentreRowOrColumnDrawsNothing)
{
    canvasWidth = 800;
    canvasHeight = 600;
    const wxImage before = Surface().GetBitmap().ConvertToImage();
    for (wxPoint start : {wxPoint(610, 300), wxPoint(400, 123), wxPoint(400, 300)}) {
        TraceSlopeCurve(0, start.x, start.y, 0, 0);
        EXPECT_TRUE(vTriMap[0].empty()) << start.x << "," << start.y;
    }
    const wxImage after = Surface().GetBitmap().ConvertToImage();
    EXPECT_TRUE(std::equal(before.GetData(), before.GetData() + before.GetWidth() * before.GetHeight() * 3,
                           after.GetData()));
}

TEST_F(DirectionFieldTest, SlopeCurveFromFarOutsideEnds)
{
    canvasWidth = 800;
    canvasHeight = 600;
    TraceSlopeCurve(0, -1e12, 5e11, 0, 0);
    EXPECT_LE(vTriMap[0].size(), 20000u);
    TraceSlopeCurve(0, std::nan(""), 10, 0, 0);
}

TEST_F(DirectionFieldTest, RecordListsStayBounded)
{
    canvasWidth = 800;
    canvasHeight = 600;
    for (int i = 0; i < 5000; ++i)
        TraceSlopeCurve(0, 610 + i % 150, 200, 0, 0);
    EXPECT_LE(vTriMap[0].size(), triMapMaxRecords);
    EXPECT_GT(vTriMap[0].size(), triMapMaxRecords / 2);
    // The newest records are kept: the last curve's last step is last.
    EXPECT_EQ(vTriMap[0].back().x, 0);
}
