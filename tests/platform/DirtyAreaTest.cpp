/*
 * Checks that platform::DirtyArea, fed rectangles through Add, keeps through Rects a few
 * rectangles that cover every non-empty input without joining distant ones. Each table case checks
 * the rectangle count, a ceiling on total area and coverage of every input, and the scattered test
 * also checks that Clear empties the area.
 */
#include <vector>

#include "TestSupport.h"
#include "platform/DirtyArea.h"

namespace {

// A rectangle counts as covered only when one stored rectangle holds all of it; coverage split
// across two stored rectangles returns false.
bool Covered(const platform::DirtyArea& area, const wxRect& rect)
{
    for (const wxRect& r : area.Rects())
        if (r.Contains(rect))
            return true;
    return false;
}

// Multiplies in long long so that large widths times heights cannot overflow int; overlapping
// rectangles are counted twice.
long long Pixels(const platform::DirtyArea& area)
{
    long long pixels = 0;
    for (const wxRect& r : area.Rects())
        pixels += static_cast<long long>(r.width) * r.height;
    return pixels;
}

} // namespace

// What is marked stays covered, and far apart changes are not joined into
// one box over everything between them.
TEST(DirtyArea, KeepsWhatChangedWithoutTheSpaceBetween)
{
    const struct {
        const char* what;
        std::vector<wxRect> added;
        size_t rects;
        // For the axes, 1228*7 + 7*915 = 8596 + 6405 = 15001 pixels, far below the box over both,
        // so one joined box fails this bound.
        long long atMostPixels;
    } cases[] = {
        {"axes across the canvas", {{7, 509, 1228, 7}, {637, 47, 7, 915}}, 2, 1228 * 7 + 7 * 915},
        {"runner edges and axes",
         {{1181, 156, 37, 9}, {1181, 156, 36, 9}, {7, 509, 1228, 7}, {637, 47, 7, 915}},
         3,
         37 * 9 + 1228 * 7 + 7 * 915},
        {"neighbours become one", {{10, 10, 20, 20}, {25, 12, 20, 20}, {40, 15, 20, 20}}, 1, 50 * 25},
        {"inside another", {{0, 0, 100, 100}, {10, 10, 5, 5}}, 1, 100 * 100},
        {"nothing", {{5, 5, 0, 3}}, 0, 0},
    };
    for (const auto& c : cases) {
        platform::DirtyArea area;
        for (const wxRect& r : c.added)
            area.Add(r);
        EXPECT_EQ(area.Rects().size(), c.rects) << c.what;
        EXPECT_LE(Pixels(area), c.atMostPixels) << c.what;
        for (const wxRect& r : c.added) {
            // Empty input rectangles are not expected to be stored, as the "nothing" case with
            // zero rectangles shows, so their coverage is not checked.
            if (r.IsEmpty())
                continue;
            EXPECT_TRUE(Covered(area, r)) << c.what << ": " << r.x << "," << r.y;
        }
    }
}

TEST(DirtyArea, ManyScatteredChangesStayFewRectanglesAndCovered)
{
    platform::DirtyArea area;
    std::vector<wxRect> added;
    for (int i = 0; i < 200; ++i) {
        // Steps of 97 and 61 modulo 1200 and 900 scatter 200 three-by-three rectangles over the
        // extent, which must end as at most 16 rectangles.
        added.emplace_back((i * 97) % 1200, (i * 61) % 900, 3, 3);
        area.Add(added.back());
    }
    EXPECT_LE(area.Rects().size(), 16u);
    for (const wxRect& r : added)
        EXPECT_TRUE(Covered(area, r)) << r.x << "," << r.y;
    area.Clear();
    EXPECT_TRUE(area.IsEmpty());
}
