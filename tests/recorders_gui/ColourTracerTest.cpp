#include <string>
#include <vector>

#include <wx/pen.h>

#include "AppFixture.h"
#include "RecorderFixture.h"
#include "TestColours.h"
#include "app/MyFrame.h"
#include "document/ParallelLists.h"
#include "plot/DrawingLayer.h"
#include "plot/TriMap.h"
#include "ui/MyCanvas.h"
#include "util/Trace.h"

namespace {

const wxColour nearBlue(0, 0, 235); // 20 from blue
const std::string header =
    "Test float const Intenzity 1234.56780000000003\nDomd1 d2 d3 dmax k11 k12 \n";

std::string Probe(int distance, const std::string& dominance)
{
    return " I " + std::to_string(distance) + ".00000000000000 \n " + dominance + " ";
}

const std::string whiteProbe = Probe(510, "255 255 255 255 1 1");

} // namespace

TEST_F(RecorderTest, DominanceOfAColourAndItsRatios)
{
    struct Case {
        wxColour colour;
        int dominant, ratio1, ratio2;
        std::string trace;
    } cases[] = {
        {wxColour(0, 0, 0), 1, 0, 0, " 0 0 0 0 0 0 "},
        {wxColour(1, 2, 3), 3, 3, 1, " 1 2 3 3 3 1 "},
        {wxColour(0, 5, 0), 2, 5, 5, " 0 5 0 5 5 5 "},
        {wxColour(200, 100, 50), 1, 4, 2, " 200 100 50 200 4 2 "},
        {wxColour(7, 7, 7), 1, 1, 1, " 7 7 7 7 1 1 "},
        {wxColour(3, 9, 9), 2, 3, 1, " 3 9 9 9 3 1 "},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.trace);
        ClearTrace();
        EXPECT_EQ(m_canvas->PixelDominance(tc.colour), tc.dominant);
        EXPECT_EQ(m_canvas->m_pixelRatio1, tc.ratio1);
        EXPECT_EQ(m_canvas->m_pixelRatio2, tc.ratio2);
        EXPECT_EQ(Trace(), tc.trace);
    }
}

TEST_F(RecorderTest, PrepareIntensitySplitsTheReferenceColour)
{
    m_canvas->m_refColour = wxColour(200, 100, 50);
    m_canvas->PrepareIntensity();
    EXPECT_EQ(Trace(), header + "D200 100 50 200 4 2 ");
    EXPECT_EQ(m_canvas->m_refRed, 200);
    EXPECT_EQ(m_canvas->m_refGreen, 100);
    EXPECT_EQ(m_canvas->m_refBlue, 50);
    EXPECT_EQ(m_canvas->m_refDominant, 1);
    EXPECT_EQ(m_canvas->m_refRatio1, 4);
    EXPECT_EQ(m_canvas->m_refRatio2, 2);
}

// Every step an exact match to the right: nothing drawn, recorded or tested
// against x > 600; the markers end 1000 pixels right of the start. The line
// is white and runs off the surface, which reads as white too.
TEST_F(RecorderTest, TracerWalksAlongALineOfOneColourWithoutDrawing)
{
    Fill(wxColour(90, 90, 90));
    const int width = m_size.GetWidth();
    for (int x = 300; x < width; ++x)
        Put(x, 40, white);
    m_canvas->Analyze(300, 40, *m_dc);
    EXPECT_EQ(markerX, 1300);
    EXPECT_EQ(markerY, 40);
    EXPECT_EQ(markerColour, wxColour(255, 0, 0));
    ExpectRecords(vPathPoints, {{300, 40, 255, 255, 255}});
    EXPECT_EQ(Drawn().size(), static_cast<std::size_t>(width - 300)); // the line only
    EXPECT_EQ(Trace(),
        "MyCanvas::Analyze()\n#FFFFFF\n300.00000000000000\n" + header + "D255 255 255 255 1 1 ");
    EXPECT_TRUE(boxes.Boxes().empty());
}

// All five neighbours differ: the first step draws and records the start
// pixel and sets the jump threshold from its distance; equal distances go
// right, and the walk ends once past x = 600 with the markers at the start.
TEST_F(RecorderTest, TracerStartWhoseNeighboursAllDiffer)
{
    Put(50, 50, wxColour(200, 100, 50));
    m_canvas->Analyze(50.7, 50.2, *m_dc);
    const std::string probe = Probe(415, "255 255 255 255 1 1");
    const std::string firstStep = probe + probe + probe + probe + probe + "i1 415.00000000000000";
    const std::string start =
        "MyCanvas::Analyze()\n#C86432\n50.70000000000000\n" + header + "D200 100 50 200 4 2 ";
    const std::string trace = Trace();
    ASSERT_EQ(trace.substr(0, start.size()), start);
    EXPECT_EQ(trace.substr(start.size(), firstStep.size()), firstStep);
    // 550 steps draw (x = 50.7 ... 599.7); the 551st, at x = 600.7, stops.
    std::string steps;
    for (int n = 0; n < 551; ++n)
        steps += firstStep;
    EXPECT_EQ(trace, start + steps);
    ASSERT_EQ(vPathPoints.size(), 551u);
    ExpectRecords(
        vPathPoints, {{50, 50, 200, 100, 50}, {50, 50, 0, 0, 0}, {51, 50, 0, 0, 0}}, false);
    EXPECT_EQ(vPathPoints.back().x, 599);
    EXPECT_EQ(markerX, 50);
    EXPECT_EQ(markerY, 50);
    EXPECT_EQ(Drawn().size(), 550u);
    EXPECT_EQ(Pixel(599, 50), black);
    EXPECT_EQ(Pixel(600, 50), white);
    EXPECT_TRUE(boxes.Boxes().empty());
    // Left on the context: black pen, cyan brush.
    EXPECT_EQ(m_dc->GetPen().GetColour(), black);
    EXPECT_EQ(m_dc->GetBrush().GetColour(), wxColour(0, 255, 255));
}

// Step 0 goes down by an exact match. Step 1: the pixel above is the
// reference colour, refused right after a step down; its distance 0 is the
// smallest, so the distance choice goes up all the same, drawing and
// recording. Step 2 goes right to the near colour; step 3 finds five equal
// distances, takes the first (right) and stops there, past x = 600.
TEST_F(RecorderTest, TracerRefusedExactMatchIsTakenByTheDistanceChoice)
{
    Put(600, 100, blue);
    Put(600, 101, blue);
    Put(601, 100, nearBlue);
    m_canvas->Analyze(600, 100, *m_dc);
    const std::string expected = "MyCanvas::Analyze()\n#0000FF\n600.00000000000000\n" + header +
        "D0 0 255 255 255 255 " +
        // step 0 at (600, 100): right, up, then down matches exactly
        Probe(20, "0 0 235 235 235 235") + whiteProbe +
        // step 1 at (600, 101)
        whiteProbe + Probe(0, "0 0 255 255 255 255") + whiteProbe +
        Probe(20, "0 0 235 235 235 235") + whiteProbe + "i2 0.00000000000000" +
        // step 2 at (600, 100): below is black now
        Probe(20, "0 0 235 235 235 235") + whiteProbe + Probe(255, "0 0 0 0 0 0") + whiteProbe +
        whiteProbe + "i1 20.00000000000000" +
        // step 3 at (601, 100)
        whiteProbe + whiteProbe + whiteProbe + whiteProbe + whiteProbe + "i1 510.00000000000000";
    EXPECT_EQ(Trace(), expected);
    ExpectRecords(vPathPoints, {{600, 100, 0, 0, 255}, {600, 101, 0, 0, 0}, {600, 100, 0, 0, 0}});
    EXPECT_EQ(Drawn(), (Pixels{{600, 100}, {600, 101}, {601, 100}}));
    EXPECT_EQ(markerX, 600);
    EXPECT_EQ(markerY, 100);
    EXPECT_TRUE(boxes.Boxes().empty());
}

// Only the down-right neighbour is nearest: the step is (+1, +1), "i5 ".
TEST_F(RecorderTest, TracerStepsDownRight)
{
    Put(590, 200, blue);
    Put(591, 201, nearBlue);
    m_canvas->Analyze(590, 200, *m_dc);
    const std::string step0 = whiteProbe + whiteProbe + whiteProbe + whiteProbe +
        Probe(20, "0 0 235 235 235 235") + "i5 20.00000000000000";
    const std::string trace = Trace();
    const auto at = trace.find(step0);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(trace.substr(at + step0.size(), 5 * whiteProbe.size() + 3),
        whiteProbe + whiteProbe + whiteProbe + whiteProbe + whiteProbe + "i1 ");
    ExpectRecords(vPathPoints,
        {{590, 200, 0, 0, 255}, {590, 200, 0, 0, 0}, {591, 201, 0, 0, 0}, {592, 201, 0, 0, 0}},
        false);
}

// Ties go to the earlier neighbour: right before up before down before
// up-right before down-right.
TEST_F(RecorderTest, TracerTiesGoToTheEarlierNeighbour)
{
    struct Case {
        std::vector<std::pair<int, int>> nearest; // offsets of the neighbours at distance 20
        int dx, dy;
        const char* label;
    } cases[] = {
        {{{1, 0}, {0, -1}, {0, 1}, {1, -1}, {1, 1}}, 1, 0, "i1 "},
        {{{0, -1}, {0, 1}, {1, -1}, {1, 1}}, 0, -1, "i2 "},
        {{{0, 1}, {1, -1}, {1, 1}}, 0, 1, "i3 "},
        {{{1, -1}, {1, 1}}, 1, -1, "i4 "},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.label);
        Fill(white);
        vPathPoints.clear();
        ClearTrace();
        Put(595, 300, blue);
        for (const auto& [dx, dy] : tc.nearest)
            Put(595 + dx, 300 + dy, nearBlue);
        m_canvas->Analyze(595, 300, *m_dc);
        EXPECT_NE(Trace().find(std::string(tc.label) + "20.00000000000000"), std::string::npos);
        ASSERT_GE(vPathPoints.size(), 3u);
        EXPECT_EQ(vPathPoints[2].x, 595 + tc.dx);
        EXPECT_EQ(vPathPoints[2].c, 300 + tc.dy);
    }
}

// The first step matches exactly, so the jump threshold stays 0 and the
// first distance is that of the first distance choice (510, step 1). At
// step 2 the distance 20 jumps by 490 >= 22: the step is taken back to the
// x of two steps before (0) with y = 0, by the reverse step of the direction
// of the step before the previous one (right), to (-1, 0). The point drawn
// there lies off the surface: nothing is drawn and it reads as white.
TEST_F(RecorderTest, TracerTakesBackAJumpOfIntensity)
{
    Put(0, 100, blue);
    Put(1, 100, blue);
    Put(3, 100, nearBlue);
    m_canvas->Analyze(0, 100, *m_dc);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "abs(Int px - Int px_0) > JmpIntMax+10% ");
    EXPECT_EQ(boxes.Boxes()[0].caption, "NE Tolerovany Skok Intenzity");
    EXPECT_EQ(boxes.Boxes()[0].style & (wxOK | wxCANCEL), wxOK);
    const std::string trace = Trace();
    EXPECT_NE(
        trace.find("i1 510.00000000000000" + Probe(20, "0 0 235 235 235 235")), std::string::npos);
    EXPECT_NE(trace.find("i1 20.00000000000000d3_1 0 I 510.00000000000000 \n"), std::string::npos);
    // From (-1, 0) on: all white, right until past x = 600.
    ExpectRecords(vPathPoints,
        {{0, 100, 0, 0, 255}, {1, 100, 0, 0, 0}, {2, 100, 0, 0, 0}, {-1, 0, 255, 255, 255},
            {0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}},
        false);
    EXPECT_EQ(vPathPoints.size(), 3u + 602u);
    EXPECT_EQ(vPathPoints.back().x, 600);
    EXPECT_EQ(Pixel(600, 0), black);
    EXPECT_EQ(Pixel(601, 0), white);
    EXPECT_EQ(Pixel(0, 100), blue);
    EXPECT_EQ(markerX, 0);
    EXPECT_EQ(markerY, 100);
}

// A noisy picture: after the first jump the walk goes on along rows of
// colours near the reference, each a jump from the first distance; it takes
// them all back and says so in one box, after the walk, with their number.
TEST_F(RecorderTest, TracerReportsItsJumpsInOneBoxWithTheirCount)
{
    Put(0, 100, blue);
    Put(1, 100, blue);
    Put(3, 100, nearBlue);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 700; ++x)
            Put(x, y, wxColour(x * 7 % 90, (x + y) * 11 % 90, 230)); // near blue, never blue
    m_canvas->Analyze(0, 100, *m_dc);
    const std::string trace = Trace();
    std::size_t jumps = 0;
    for (auto at = trace.find("d3_"); at != std::string::npos; at = trace.find("d3_", at + 1))
        ++jumps;
    ASSERT_GT(jumps, 100u);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text,
        "abs(Int px - Int px_0) > JmpIntMax+10% \n\n(" + std::to_string(jumps) + " steps)");
    EXPECT_EQ(boxes.Boxes()[0].caption, "NE Tolerovany Skok Intenzity");
}

// The tracer reads and draws on its caller's context only: the canvas's own
// plot context stays as it was, and only that one is released with the canvas.
TEST_F(RecorderTest, TracerLeavesTheCanvasPlotContextAlone)
{
    Put(580, 10, blue);
    {
        platform::CanvasDC callerDC(m_canvas);
        m_canvas->Analyze(580, 10, callerDC);
    }
    EXPECT_EQ(m_canvas->m_dc, nullptr);
    EXPECT_EQ(Pixel(580, 10), black);

    auto* owned = new platform::CanvasDC(m_canvas);
    m_canvas->m_dc = owned;
    {
        platform::CanvasDC callerDC(m_canvas);
        m_canvas->Analyze(590, 10, callerDC);
    }
    EXPECT_EQ(m_canvas->m_dc, owned);
    owned->DrawPoint(5, 5); // still alive
    curDC = nullptr;
    m_dc.reset();
    // Closed as a user closes it (its document first, which the view still
    // binds to the canvas); the canvas releases its own context, once.
    m_frame->Close(true);
    SettleWindows();
}
