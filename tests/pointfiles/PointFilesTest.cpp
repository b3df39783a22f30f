/*
 * Checks the two point-file readers against files written just before each call.
 * ReadScaledIntPoints turns whitespace-separated integer pairs into scaled points, and
 * ReadTruncatedPoints turns floating pairs into points truncated toward zero. Each table case
 * names what it shows. In every case, reading ends silently at the first token that fails and
 * keeps the points read so far.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "util/PointFiles.h"

// Found by argument lookup: IntPoint lives in the global namespace.
bool operator==(const IntPoint& a, const IntPoint& b)
{
    return a.x == b.x && a.y == b.y;
}

// Lets gtest print an IntPoint as (x, y) when an EXPECT_EQ on point vectors fails.
void PrintTo(const IntPoint& p, std::ostream* os)
{
    *os << "(" << p.x << ", " << p.y << ")";
}

TEST(PointFiles, ScaledIntegerPairs)
{
    struct Case {
        const char* what;
        const char* content;
        std::vector<IntPoint> points;
    } cases[] = {
        {"unpaired last number dropped", "42 44 43 46 7", {{0, 0}, {10, 10}}},
        {"a point ends the number and the reading", "42 44.5 43 46", {{0, 0}}},
        {"any white space, signs", "\t-1\r\n+2\n\n 0 0", {{-430, -210}, {-420, -220}}},
        {"text stops the reading", "1 2 x 3 4", {{-410, -210}}},
        {"number outside int", "1 2 99999999999 4", {{-410, -210}}},
        {"scaled point outside int", "1 2 214748407 0", {{-410, -210}}},
        {"largest that fits", "214748406 429496773", {{2147483640, 2147483645}}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        WriteFileBytes("UI_Points.dia", c.content);
        // The vector starts with (7, 7), so each case also proves the reader appends and keeps
        // what was there. The expected values fit x' = (x − 42)·10 and y' = (y − 44)·5: "1 2"
        // gives (−410, −210), and 214748406 429496773 give 2147483640 and 2147483645. By the same
        // rule, 214748407 would pass INT_MAX.
        std::vector<IntPoint> points{{7, 7}};
        ReadScaledIntPoints("UI_Points.dia", points);
        std::vector<IntPoint> expected{{7, 7}};
        expected.insert(expected.end(), c.points.begin(), c.points.end());
        EXPECT_EQ(points, expected) << c.what;
    }
}

TEST(PointFiles, TruncatedFloatingPairs)
{
    struct Case {
        const char* what;
        const char* content;
        std::vector<IntPoint> points;
    } cases[] = {
        {"truncated toward zero", "1.9 -2.7", {{1, -2}}},
        {"exponents and blanks", " 1e2\t-0.5\n3 4 5", {{100, 0}, {3, 4}}},
        {"beyond int stops", "1 1 3e9 0 2 2", {{1, 1}}},
        {"overflowing double stops", "1 1 1e400 0", {{1, 1}}},
        {"not a number stops", "1 1 nan 0 2 2", {{1, 1}}},
        {"int range edges", "2147483647.9 -2147483648.9", {{2147483647, -2147483647 - 1}}},
    };
    for (const Case& c : cases) {
        WriteFileBytes("Cassiny_Points.dia", c.content);
        std::vector<IntPoint> points;
        ReadTruncatedPoints("Cassiny_Points.dia", points);
        EXPECT_EQ(points, c.points) << c.what;
    }
}

TEST(PointFiles, MissingFileGivesNoPoints)
{
    // Both readers leave the vector empty when the file is absent.
    std::vector<IntPoint> points;
    ReadTruncatedPoints("Cassiny_Points2.dia", points);
    ReadScaledIntPoints("UI_Points.dia", points);
    EXPECT_TRUE(points.empty());
}
