#include <cmath>
#include <string>
#include <vector>

#include <wx/pen.h>

#include "RecorderFixture.h"
#include "TestColours.h"
#include "plot/CurveRecorders.h"
#include "plot/DrawingLayer.h"
#include "plot/TriMap.h"

namespace {

const wxColour marked(10, 20, 30);

} // namespace

// The line comes out in the current pen, not in the pen handed over.
TEST_F(RecorderTest, ScaledLineTracesItsEndsAndDrawsInTheCurrentPen)
{
    DL5::setcolor(DL5_RED);
    DrawScaledLine(10, 1, 2, 3, 4, *wxGREEN_PEN);
    EXPECT_EQ(Trace(), "lineSz : 410 280 430 260 \n");
    EXPECT_EQ(Pixel(410, 280), red);
    EXPECT_EQ(Pixel(420, 270), red);
    for (const auto& [x, y] : Drawn()) {
        EXPECT_EQ(x - 410, 280 - y) << x << "," << y;
        EXPECT_EQ(Pixel(x, y), red);
    }
}

TEST_F(RecorderTest, TracedLineRecordsTwelvePointsAndTracesThirteenLines)
{
    Put(10, 5, marked); // under the record of (10, 5), away from its drawn pixel
    DL5::setcolor(DL5_GREEN);
    RecordTracedLine(1, 0, 0, 10, 5);

    std::string expectedTrace;
    std::vector<Record> expected;
    for (int t = -1; t <= 11; ++t) {
        expectedTrace += "10.00000000000000 5.00000000000000 " + std::to_string(10 * t) +
            ".00000000000000 " + std::to_string(5 * t) + ".00000000000000\n";
        if (t <= 10) {
            const bool onMark = t == 1; // t = -1 lies off the surface: white
            expected.push_back(
                {10 * t, 5 * t, onMark ? 10 : 255, onMark ? 20 : 255, onMark ? 30 : 255});
        }
    }
    EXPECT_EQ(Trace(), expectedTrace);
    ExpectRecords(vTriMap[1], expected);
    EXPECT_TRUE(vTriMap[0].empty());
    EXPECT_TRUE(vTriMap[2].empty());
    // Points and the segments between them, centred, in the current pen.
    for (int t = -1; t <= 10; ++t)
        EXPECT_EQ(Pixel(W / 2 + 10 * t, H / 2 - 5 * t), green) << t;
    EXPECT_EQ(Pixel(W / 2 + 2, H / 2 - 1), green); // on the first segment
    EXPECT_EQ(Pixel(W / 2 + 101, H / 2 - 50), white); // nothing past t = 10
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(RecorderTest, ParametricLineRecordsTheStartAndDrawsTheScaledLine)
{
    Put(1, 2, marked);
    DL5::setcolor(DL5_BLUE);
    RecordParametricLine(0, 1, 2, 0, 3, 4, 0);
    EXPECT_EQ(Trace(),
        "2.00000000000000 2.00000000000000 0.00000000000000 "
        "1.00000000000000 2.00000000000000 0.00000000000000\n"
        "2.00000000000000 2.00000000000000 0.00000000000000 "
        "3.00000000000000 4.00000000000000 0.00000000000000\n"
        "lineSz : 410 280 430 260 \n");
    ExpectRecords(vTriMap[0], {{1, 2, 10, 20, 30}});
    EXPECT_EQ(Pixel(401, 298), blue);
    EXPECT_EQ(Pixel(410, 280), blue);
    EXPECT_EQ(Pixel(425, 265), blue);
    EXPECT_EQ(Pixel(403, 296), white); // the end point is not drawn as a point
    Pixels drawn = Drawn();
    drawn.erase({1, 2});
    drawn.erase({401, 298});
    for (const auto& [x, y] : drawn)
        EXPECT_EQ(x - 410, 280 - y) << x << "," << y;
}

TEST_F(RecorderTest, IntegralCurveTracesBothPassesAndTheIntegral)
{
    RecordIntegralCurve(2, 0, 0, 0, 4, 6, 9);
    const std::string terms = "2.00000000000000 ) * 1.00000000000000 / 2.00000000000000 \n"
                              "2.00000000000000 ) * 1.00000000000000 / 2.00000000000000 \n"
                              "1.00000000000000 ) * 0.00000000000000 / 1.00000000000000 \n";
    const std::string differences = "4.00000000000000 6.00000000000000 9.00000000000000 ";
    EXPECT_EQ(Trace(),
        "0.00000000000000 = t \n" + differences +
            "0.00000000000000 0.00000000000000 0.00000000000000\n"
            "Integral : pow (t0, 0.00000000000000 \n" +
            terms + "1.00000000000000 = t \n" + differences +
            "4.00000000000000 6.00000000000000 9.00000000000000\n"
            "Integral : pow (t1, 1.00000000000000 \n" +
            terms +
            "lineSz : 400 300 440 240 \n"
            "I0 : 0.00000000000000 \n"
            "I1 : 5.00000000000000 \n"
            "I = I1-I0 : 5.00000000000000 \n");
    ExpectRecords(vTriMap[2], {{0, 0, 255, 255, 255}});
    EXPECT_EQ(Pixel(400, 300), black); // the stock black pen of a fresh context
    EXPECT_EQ(Pixel(420, 270), black);
}

// fx = sx: the passes still take the start and the end (parameters 0 and 1).
TEST_F(RecorderTest, IntegralCurveWithEqualXGivesADefinedResult)
{
    RecordIntegralCurve(0, 2, 1, 0, 2, 5, 0);
    const std::string trace = Trace();
    EXPECT_EQ(trace.find("nan"), std::string::npos) << trace;
    EXPECT_NE(trace.find("1.00000000000000 = t \n"), std::string::npos);
    EXPECT_NE(trace.find("I1 : 3.50000000000000 \n"), std::string::npos) << trace;
    EXPECT_NE(trace.find("I = I1-I0 : 3.50000000000000 \n"), std::string::npos);
    ExpectRecords(vTriMap[0], {{2, 1, 255, 255, 255}});
    EXPECT_EQ(Pixel(402, 299), black);
}

// fx < sx: the first parameter is (sx - sx) / (fx - sx), a zero divided by a
// negative number, so it is traced with its sign.
TEST_F(RecorderTest, IntegralCurveBackwardsTracesANegativeZeroParameter)
{
    RecordIntegralCurve(0, 5, 0, 0, 3, 2, 0);
    const std::string trace = Trace();
    EXPECT_EQ(trace.rfind("-0.00000000000000 = t \n-2.00000000000000 ", 0), 0u) << trace;
    EXPECT_NE(trace.find("Integral : pow (t0, -0.00000000000000 \n"), std::string::npos);
    EXPECT_NE(trace.find("1.00000000000000 = t \n"), std::string::npos);
    EXPECT_NE(trace.find("I0 : 0.00000000000000 \nI1 : 2.50000000000000 \n"), std::string::npos)
        << trace;
    ExpectRecords(vTriMap[0], {{5, 0, 255, 255, 255}});
}

TEST_F(RecorderTest, StartBeyondEndIsReportedAndStillDrawn)
{
    struct Case {
        const char* name;
        void (*run)();
        std::size_t records;
    } cases[] = {
        {"traced", [] { RecordTracedLine(0, 5.5, 0, 4.2, 3); }, 12},
        {"parametric", [] { RecordParametricLine(0, 5.5, 0, 0, 4.2, 3, 0); }, 1},
        {"integral", [] { RecordIntegralCurve(0, 5.5, 0, 0, 4.2, 3, 0); }, 1},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        vTriMap[0].clear();
        boxes.Clear();
        boxes.Answer(wxCANCEL);
        Fill(white);
        tc.run();
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, "ERROR: (sx > fx) Nesmi nastat ze zadani !!! ");
        EXPECT_EQ(boxes.Boxes()[0].caption, "savefunc()");
        EXPECT_EQ(boxes.Boxes()[0].style & (wxOK | wxCANCEL), wxOK | wxCANCEL);
        EXPECT_EQ(boxes.Boxes()[0].parent, nullptr);
        EXPECT_EQ(vTriMap[0].size(), tc.records);
        EXPECT_EQ(Pixel(405, 300), black);
    }
    // Equal after truncation is no error.
    boxes.Clear();
    RecordTracedLine(0, 5.9, 0, 5.1, 3);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(RecorderTest, RedLineRecordsEachPixelBeforeDrawingItRed)
{
    Put(12, 10, marked);
    RecordRedLine(0, 10, 10, 15.9, 10.7);
    ExpectRecords(vTriMap[0],
        {{11, 10, 255, 255, 255}, {12, 10, 10, 20, 30}, {13, 10, 255, 255, 255},
            {14, 10, 255, 255, 255}, {15, 10, 255, 255, 255}});
    EXPECT_EQ(Drawn(), (Pixels{{11, 10}, {12, 10}, {13, 10}, {14, 10}, {15, 10}}));
    EXPECT_EQ(Pixel(13, 10), red);
    EXPECT_EQ(curDC->GetPen().GetColour(), red);

    // Equal x: straight down, the tiny step to the right cut away.
    vTriMap[0].clear();
    RecordRedLine(0, 20, 10, 20, 13);
    ExpectRecords(
        vTriMap[0], {{20, 11, 255, 255, 255}, {20, 12, 255, 255, 255}, {20, 13, 255, 255, 255}});
}

TEST_F(RecorderTest, WalkersBetweenEqualEndPointsDrawAndRecordNothing)
{
    DL5::setcolor(DL5_GREEN);
    RecordRedLine(0, 5.2, 7.9, 5.7, 7.1);
    RecordPowerCurve(0, 5.2, 7.9, 5.7, 7.1);
    EXPECT_TRUE(vTriMap[0].empty());
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(RecorderTest, PowerCurveChainsItsPointsFromTheStart)
{
    DL5::setcolor(DL5_GREEN);
    RecordPowerCurve(1, 100, 300, 110, 300);
    const int ys[] = {297, 295, 293, 291, 289, 287, 285, 282, 280, 277};
    ASSERT_EQ(vTriMap[1].size(), 10u);
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(vTriMap[1][k - 1].x, 100 + k);
        EXPECT_EQ(vTriMap[1][k - 1].c, ys[k - 1]);
        EXPECT_EQ(Pixel(100 + k, ys[k - 1]), green);
    }
    EXPECT_EQ(Pixel(100, 299), green); // the first segment leaves the start point
    for (const auto& [x, y] : Drawn()) {
        EXPECT_GE(x, 100);
        EXPECT_LE(x, 110);
    }
}

TEST_F(RecorderTest, LineWalkersOnAnEmptyListReportOnceAndDrawNothing)
{
    for (auto walker : {RedrawTriMapLine, CheckTriMapLine}) {
        boxes.Clear();
        boxes.Answer(wxCANCEL);
        walker(1, 0, 0, 50, 50);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, "(vTriMap[id].size <= 0)");
        EXPECT_EQ(boxes.Boxes()[0].caption, "mylineCx");
        EXPECT_EQ(boxes.Boxes()[0].style & (wxOK | wxCANCEL), wxOK | wxCANCEL);
        EXPECT_TRUE(Drawn().empty());
    }
}

// A line of length 0 makes one pass, with the element of index 1.
TEST_F(RecorderTest, LineWalkersOnALineOfLengthZeroUseElementOne)
{
    Put(6, 5, marked);
    vTriMap[0] = {{1, 1, 0, 0, 0}, {6, 5, 10, 20, 30}, {30, 30, 0, 0, 0}};
    RedrawTriMapLine(0, 5, 5, 5.5, 5.9);
    EXPECT_EQ(Drawn(), (Pixels{{6, 5}}));
    EXPECT_EQ(Pixel(6, 5), black);
    EXPECT_TRUE(boxes.Boxes().empty());

    Put(6, 5, marked);
    CheckTriMapLine(0, 5, 5, 5.5, 5.9); // one step to the right: (6, 5), as recorded
    EXPECT_EQ(boxes.Captions(), (std::vector<std::string> {"mylineCx", "mylineCx"}));
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(
        boxes.Boxes()[0].text, "vTriMap[id][i].x == (int)xc) && (vTriMap[id][i].c == (int)yc");
    EXPECT_EQ(boxes.Boxes()[1].text, "tmpColo_1 == tmpColour");
    EXPECT_EQ(Pixel(6, 5), blue);
    EXPECT_EQ(Drawn(), (Pixels{{6, 5}}));
}

TEST_F(RecorderTest, CheckReportsAPositionMatchWithAnotherColourOnce)
{
    vTriMap[2] = {{0, 0, 0, 0, 0}, {11, 10, 1, 2, 3}, {12, 10, 255, 255, 255}};
    CheckTriMapLine(2, 10, 10, 20, 10);
    EXPECT_EQ(boxes.Boxes().size(), 3u); // element 1: position only; element 2: both
    EXPECT_EQ(Drawn(), (Pixels{{11, 10}, {12, 10}}));
}

// The walkers stop at the list's end, also for far or undefined end points.
TEST_F(RecorderTest, LineWalkersStopAtTheListsEnd)
{
    const double inf = HUGE_VAL;
    const double nan = std::nan("");
    struct Case {
        double x1, y1, x2, y2;
    } cases[] = {{0, 0, 100, 0}, {0, 0, 1e300, -1e300}, {0, 0, inf, 0}, {nan, nan, 40, 0},
        {-inf, 0, inf, nan}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.x2);
        Fill(white);
        boxes.Clear();
        vTriMap[1] = {{0, 0, 0, 0, 0}, {50, 60, 0, 0, 0}, {51, 60, 0, 0, 0}};
        RedrawTriMapLine(1, tc.x1, tc.y1, tc.x2, tc.y2);
        EXPECT_EQ(Drawn(), (Pixels{{50, 60}, {51, 60}}));
        Fill(white);
        CheckTriMapLine(1, tc.x1, tc.y1, tc.x2, tc.y2);
        EXPECT_LE(Drawn().size(), 2u);
        EXPECT_TRUE(boxes.Boxes().empty());
    }
}

// An end point beyond +-32767 does not turn the line: the direction comes
// from the end points as given, and the walk ends where the coordinates
// leave +-32767.
TEST_F(RecorderTest, FarEndPointsKeepTheLinesDirection)
{
    RecordRedLine(0, 0, 0, 40000, 20000);
    ASSERT_GE(vTriMap[0].size(), 100u);
    EXPECT_EQ(vTriMap[0][0].x, 0);
    EXPECT_EQ(vTriMap[0][0].c, 0);
    EXPECT_EQ(vTriMap[0][1].x, 1);
    EXPECT_EQ(vTriMap[0][1].c, 0);
    EXPECT_EQ(vTriMap[0][2].x, 2);
    EXPECT_EQ(vTriMap[0][2].c, 1);
    EXPECT_EQ(vTriMap[0][99].x, 89);
    EXPECT_EQ(vTriMap[0][99].c, 44);
    EXPECT_EQ(Pixel(89, 44), red);
    EXPECT_GE(vTriMap[0].back().x, 32766); // up to k = 32768 / cos theta
    EXPECT_LE(vTriMap[0].size(), 36636u);

    // The same direction, the start far out: the walk begins where x
    // reaches -32767.
    vTriMap[0].clear();
    RecordRedLine(0, -40000, 7, 40000, 7);
    ASSERT_FALSE(vTriMap[0].empty());
    EXPECT_EQ(vTriMap[0].front().x, -32767);
    EXPECT_EQ(vTriMap[0].front().c, 7);
    EXPECT_EQ(vTriMap[0].back().x, 32767);
    EXPECT_EQ(vTriMap[0].size(), 65535u);

    DL5::setcolor(DL5_GREEN);
    RecordPowerCurve(1, 0, 300, 40000, 20000);
    ASSERT_GE(vTriMap[1].size(), 100u);
    EXPECT_EQ(vTriMap[1][99].x, 89);
    EXPECT_EQ(vTriMap[1][99].c, 300 - static_cast<int>(std::pow(101.0, 1.3)));

    Fill(white);
    vTriMap[2].assign(101, {0, 0, 0, 0, 0});
    CheckTriMapLine(2, 0, 0, 40000, 20000);
    EXPECT_EQ(Pixel(89, 44), blue);
    EXPECT_EQ(Pixel(85, 52), white);
}

// Undefined or huge end points: ints, as the truncation gives them (NaN 0,
// the rest saturated), and a walk that ends where +-32767 ends (the power
// curve ends with its line; its y falls away below it).
TEST_F(RecorderTest, WalksToUndefinedOrHugeEndPointsEnd)
{
    const double inf = HUGE_VAL;
    const double nan = std::nan("");
    struct Case {
        double x1, y1, x2, y2;
        std::size_t records;
    } cases[] = {{0, 0, nan, 5, 5}, {nan, 0, 5, 5, 7}, {0, 0, inf, 0, 32767},
        {0, 0, 1e300, 0, 32767}, {0, 0, 0, -1e300, 32767}, {0, 0, inf, inf, 46340},
        {-1e300, 0, 0, 0, 32768}, {1e300, 5, -1e300, 5, 65535}, {-inf, 0, inf, 0, 65535}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(testing::Message() << tc.x1 << " " << tc.y1 << " " << tc.x2 << " " << tc.y2);
        for (auto walker : {RecordRedLine, RecordPowerCurve}) {
            vTriMap[0].clear();
            walker(0, tc.x1, tc.y1, tc.x2, tc.y2);
            // The power curve falls below the line as it likes.
            for (const TriMapPoint& record : vTriMap[0]) {
                ASSERT_LE(std::abs(record.x), 32767);
                if (walker == RecordRedLine) {
                    ASSERT_LE(std::abs(record.c), 32767);
                }
            }
            if (walker == RecordRedLine) {
                EXPECT_EQ(vTriMap[0].size(), tc.records);
            }
        }
    }
}

// Points off the surface read as white and draw nothing.
TEST_F(RecorderTest, PointsOffTheSurfaceReadWhiteAndDrawNothing)
{
    Fill(wxColour(90, 90, 90));
    RecordRedLine(0, -4, 3, 2, 3);
    ExpectRecords(vTriMap[0],
        {{-3, 3, 255, 255, 255}, {-2, 3, 255, 255, 255}, {-1, 3, 255, 255, 255}, {0, 3, 90, 90, 90},
            {1, 3, 90, 90, 90}, {2, 3, 90, 90, 90}});
    EXPECT_EQ(Drawn(), (Pixels{{0, 3}, {1, 3}, {2, 3}}));

    vTriMap[2] = {{0, 0, 0, 0, 0}, {-5, -5, 0, 0, 0}, {100000, 7, 0, 0, 0}};
    RedrawTriMapLine(2, 0, 0, 3, 0);
    EXPECT_EQ(Drawn().size(), 3u);

    RecordTracedLine(1, 1e300, 0, 1e300, 1); // every point far right
    RecordPowerCurve(1, 32000, -5, 32004, -5);
    EXPECT_EQ(Drawn().size(), 3u);
}

TEST_F(RecorderTest, OtherCurveIdsAreNotRecorded)
{
    for (int id : {-1, 3}) {
        RecordRedLine(id, 0, 0, 10, 0);
        RecordTracedLine(id, 0, 0, 1, 1);
        PlotCassini(id, W, 0, 0);
        RedrawTriMapLine(id, 0, 0, 1, 0);
    }
    EXPECT_TRUE(Drawn().empty());
    EXPECT_TRUE(boxes.Boxes().empty());
}
