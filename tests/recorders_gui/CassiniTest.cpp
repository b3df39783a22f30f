#include <sys/stat.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "RecorderFixture.h"
#include "plot/CurveRecorders.h"
#include "plot/DrawingLayer.h"
#include "plot/TriMap.h"

namespace {

const char* const pointFile = "REC_Points.dia";

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The window pixels at which the recorded points are drawn.
Pixels CentredPoints(const std::vector<TriMapPoint>& list)
{
    Pixels pixels;
    for (const auto& p : list)
        pixels.insert({canvasWidth / 2 + p.x, canvasHeight / 2 - p.c});
    return pixels;
}

} // namespace

// p1 = W gives a = 0.9: 41 pairs in the file, 40 points drawn and recorded.
TEST_F(RecorderTest, CassiniWritesFortyOnePairsAndDrawsForty)
{
    WriteFileBytes(pointFile, "kept\n");
    DL5::setcolor(DL5_RED);
    PlotCassini(0, W, 7, 99);

    const std::string file = ReadFileBytes(pointFile);
    ASSERT_EQ(file.rfind("kept\n", 0), 0u) << "appended, not replaced";
    const auto lines = Lines(file.substr(5));
    ASSERT_EQ(lines.size(), 82u);
    EXPECT_NEAR(std::stod(lines[0]), 37.768, 0.001);
    EXPECT_NEAR(std::stod(lines[1]), 58.820, 0.001);
    EXPECT_EQ(lines[0].substr(0, 17), "37.76817151568818"); // "%.14Lf", cut
    EXPECT_EQ(lines[1].substr(lines[1].find('.')).size(), 15u);

    std::string step = "Cassiny.a 0.90000000000000\n800.00000000000000 sxs 7.00000000000000 sys ";
    std::string expectedTrace;
    for (int i = 0; i < 41; ++i)
        expectedTrace += step;
    EXPECT_EQ(Trace(), expectedTrace);

    // Records: the pair cut to ints, the pixel there; points drawn centred.
    const int firstPoints[][2] = {{37, 58}, {-25, 55}, {-157, 22}, {-54, -62}, {15, -53}};
    ASSERT_EQ(vTriMap[0].size(), 40u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(vTriMap[0][i].x, firstPoints[i][0]);
        EXPECT_EQ(vTriMap[0][i].c, firstPoints[i][1]);
        EXPECT_EQ(Pixel(W / 2 + firstPoints[i][0], H / 2 - firstPoints[i][1]), wxColour(255, 0, 0));
    }
    EXPECT_EQ(vTriMap[0][39].x, -56);
    EXPECT_EQ(vTriMap[0][39].c, 63);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(vTriMap[0][i].x, static_cast<int>(std::stod(lines[2 * i])));
    EXPECT_EQ(Drawn(), CentredPoints(vTriMap[0]));
    EXPECT_TRUE(boxes.Boxes().empty());
}

// p1 = 0 gives the lemniscate: at 9 of the 41 angles (none of them the last,
// undrawn one) the computed r * r comes out a little below 0; those pairs are
// left out of the file and those points are neither drawn nor recorded.
TEST_F(RecorderTest, CassiniLeavesOutUndefinedPoints)
{
    PlotCassini(1, 0, 0, 0);
    const std::string file = ReadFileBytes(pointFile);
    EXPECT_EQ(file.find("nan"), std::string::npos);
    EXPECT_EQ(file.find("inf"), std::string::npos);
    const auto lines = Lines(file);
    EXPECT_EQ(lines.size(), 2u * 32u);
    for (const auto& line : lines)
        EXPECT_TRUE(std::isfinite(std::stod(line))) << line;
    EXPECT_EQ(vTriMap[1].size(), 31u);
    EXPECT_EQ(ReadFileBytes("fout.txt").substr(0, 27), "Cassiny.a 1.00000000000000\n");
}

// A point file that cannot be opened ends nothing: the curve is drawn and
// recorded as usual and the file is left alone.
TEST_F(RecorderTest, CassiniWithAnUnopenablePointFileStillDraws)
{
    ASSERT_EQ(mkdir(pointFile, 0755), 0);
    ExitTrap exitTrap;
    try {
        PlotCassini(2, W, 0, 0);
    } catch (const ProcessExitCalled& exit) {
        FAIL() << "the process would end with code " << exit.code;
    }
    EXPECT_EQ(vTriMap[2].size(), 40u);
    EXPECT_EQ(Drawn(), CentredPoints(vTriMap[2]));
    struct stat info;
    ASSERT_EQ(stat(pointFile, &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_TRUE(boxes.Boxes().empty());
}

// Narrow canvases cut the passes short at W/2.
TEST_F(RecorderTest, CassiniPassesAreLimitedToHalfTheWidth)
{
    canvasWidth = 20;
    PlotCassini(0, 20, 0, 0);
    EXPECT_EQ(vTriMap[0].size(), 10u);
    EXPECT_EQ(Lines(ReadFileBytes(pointFile)).size(), 20u);
}
