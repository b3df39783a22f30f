/*
 * Checks the program's extra shape classes. It covers their registration under wx class info with
 * the expected base classes, IsKindOf along that tree, polygon points before and after resizing to
 * 60 by 60, the rounded rectangle's corner radius, and the point shape's attributes. The last
 * tests add shapes through DiagramFixture to see which defaults the add command overrides: size
 * and brush change, while position, polygon shape and branching are kept.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "DiagramFixture.h"
#include "document/ShapeClasses.h"
#include "ui/MyCanvas.h"

namespace {

std::vector<wxRealPoint> PointsOf(wxPolygonShape* polygon)
{
    std::vector<wxRealPoint> points;
    for (auto node = polygon->GetPoints()->GetFirst(); node; node = node->GetNext())
        points.push_back(*reinterpret_cast<wxRealPoint*>(node->GetData()));
    return points;
}

void ExpectPoints(const std::vector<wxRealPoint>& actual, const std::vector<wxRealPoint>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // A tolerance is used because scaled points come from divisions such as 480/13.
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9) << "point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9) << "point " << i;
    }
}

} // namespace

TEST(ShapeClasses, RegisteredNamesAndBases)
{
    struct Case {
        const char* name;
        const char* base;
    };
    const Case cases[] = {{"wxRoundedRectangleShape", "wxRectangleShape"},
                          {"wxDiamondShape", "wxPolygonShape"},
                          {"wxTriangleShape", "wxPolygonShape"},
                          {"wxPointShape", "wxCircleShape"}};
    for (const Case& c : cases) {
        wxClassInfo* info = wxClassInfo::FindClass(c.name);
        ASSERT_NE(info, nullptr) << c.name;
        EXPECT_EQ(wxString(info->GetBaseClassName1()), c.base);
        // Creating the class by its info must yield an object whose class info is that entry
        // itself, not its base.
        wxObject* object = info->CreateObject();
        ASSERT_NE(object, nullptr) << c.name;
        EXPECT_EQ(object->GetClassInfo(), info);
        delete object;
    }
}

TEST(ShapeClasses, KindOfTestsFollowTheClassTree)
{
    wxTriangleShape triangle;
    EXPECT_TRUE(triangle.IsKindOf(CLASSINFO(wxPolygonShape)));
    EXPECT_TRUE(triangle.IsKindOf(CLASSINFO(wxTriangleShape)));
    EXPECT_FALSE(triangle.IsKindOf(CLASSINFO(wxDiamondShape)));
    wxPointShape point;
    EXPECT_TRUE(point.IsKindOf(CLASSINFO(wxCircleShape)));
    EXPECT_FALSE(point.IsKindOf(CLASSINFO(wxTriangleShape)));
}

TEST(ShapeClasses, PolygonsScaledTo60By60)
{
    wxDiamondShape diamond;
    // The diamond starts 160 wide and 60 tall. Resizing to 60 by 60 scales x by 60/160, so 80
    // becomes 30, and leaves y unchanged.
    ExpectPoints(PointsOf(&diamond), {{0, -30}, {80, 0}, {0, 30}, {-80, 0}});
    diamond.SetSize(60, 60);
    ExpectPoints(PointsOf(&diamond), {{0, -30}, {30, 0}, {0, 30}, {-30, 0}});

    wxTriangleShape triangle;
    double w = 0, h = 0;
    // The triangle's unscaled box is 130 by 180. Shrinking the width to 60 scales x by 6/13, which
    // turns 130 into 60 and 80 into 480/13; the height scales by a third.
    triangle.GetBoundingBoxMin(&w, &h);
    EXPECT_DOUBLE_EQ(w, 130.0);
    EXPECT_DOUBLE_EQ(h, 180.0);
    triangle.SetSize(60, 60);
    ExpectPoints(PointsOf(&triangle), {{0, -30}, {60, 0}, {0, 30}, {480.0 / 13.0, 0}});
}

TEST(ShapeClasses, AddedTriangleKeepsItsDartRightOfItsPosition)
{
    DiagramFixture f;
    currentBrush = wxWHITE_BRUSH;
    // Added through a command at (200, 150), the triangle keeps that x and gets the same 60 by 60
    // points as a direct resize.
    wxShape* shape = f.AddShape(CLASSINFO(wxTriangleShape), 200, 150, 4, 24);
    ASSERT_TRUE(shape->IsKindOf(CLASSINFO(wxTriangleShape)));
    EXPECT_DOUBLE_EQ(shape->GetX(), 200.0);
    ExpectPoints(PointsOf(static_cast<wxPolygonShape*>(shape)),
                 {{0, -30}, {60, 0}, {0, 30}, {480.0 / 13.0, 0}});
}

TEST(ShapeClasses, RoundedRectangleCornerFollowsItsSize)
{
    // Built by class info with no size, the box is 0 by 0 and the corner radius is -0.3. The drawn
    // radius becomes 0.3 of the smaller side: 18 for 60 by 60, and 12 for 100 by 40.
    auto* rounded = static_cast<wxRoundedRectangleShape*>(
        CLASSINFO(wxRoundedRectangleShape)->CreateObject());
    double w = -1, h = -1;
    rounded->GetBoundingBoxMin(&w, &h);
    EXPECT_EQ(w, 0.0);
    EXPECT_EQ(h, 0.0);
    EXPECT_DOUBLE_EQ(rounded->GetCornerRadius(), -0.3);
    rounded->SetSize(60, 60);
    EXPECT_NEAR(rounded->GetDrawnCornerRadius(), 18.0, 1e-9);
    delete rounded;

    wxRoundedRectangleShape wide(100, 40);
    EXPECT_NEAR(wide.GetDrawnCornerRadius(), 12.0, 1e-9);
}

TEST(ShapeClasses, PointShapeAttributes)
{
    // A point shape built directly is 20 by 30, with a black pen and a solid light grey brush,
    // attachment mode 2 and branch style 3.
    wxPointShape point;
    double w = 0, h = 0;
    point.GetBoundingBoxMin(&w, &h);
    EXPECT_DOUBLE_EQ(w, 20.0);
    EXPECT_DOUBLE_EQ(h, 30.0);
    EXPECT_EQ(point.GetPen(), wxBLACK_PEN);
    ASSERT_NE(point.GetBrush(), nullptr);
    EXPECT_EQ(point.GetBrush()->GetColour(), wxColour(220, 220, 220));
    EXPECT_EQ(point.GetBrush()->GetStyle(), wxBRUSHSTYLE_SOLID);
    EXPECT_FALSE(point.GetCentreResize());
    EXPECT_EQ(point.GetAttachmentMode(), 2);
    EXPECT_EQ(point.GetBranchStyle(), 3);
}

TEST(ShapeClasses, AddedPointShapeTakesCommandAttributesAndKeepsBranching)
{
    DiagramFixture f;
    currentBrush = wxGREEN_BRUSH;
    // Adding through the command resizes the point to 60 by 60 and gives it the current brush, but
    // keeps its pen, attachment mode and branch style.
    wxShape* point = f.AddShape(CLASSINFO(wxPointShape), 50, 60, 42, 20);
    double w = 0, h = 0;
    point->GetBoundingBoxMin(&w, &h);
    EXPECT_DOUBLE_EQ(w, 60.0);
    EXPECT_DOUBLE_EQ(h, 60.0);
    EXPECT_EQ(point->GetBrush(), wxGREEN_BRUSH);
    EXPECT_EQ(point->GetPen(), wxBLACK_PEN);
    EXPECT_EQ(point->GetAttachmentMode(), 2);
    EXPECT_EQ(point->GetBranchStyle(), 3);
}
