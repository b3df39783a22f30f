// What each shape kind draws, and polygon scaling.
#include "OglFixture.h"

#include <cmath>

namespace {

wxList* Points(std::initializer_list<wxRealPoint> points)
{
    // Each point is a new wxRealPoint cast to wxObject*, the form the polygon's point lists hold;
    // DrawnPoints casts them back.
    auto* list = new wxList;
    for (const wxRealPoint& p : points)
        list->Append(reinterpret_cast<wxObject*>(new wxRealPoint(p)));
    return list;
}

// This copies the current, scaled points, as opposed to the reference points from
// GetOriginalPoints.
std::vector<wxRealPoint> DrawnPoints(wxPolygonShape* polygon)
{
    std::vector<wxRealPoint> result;
    for (wxList::compatibility_iterator node = polygon->GetPoints()->GetFirst(); node; node = node->GetNext())
        result.push_back(*reinterpret_cast<wxRealPoint*>(node->GetData()));
    return result;
}

} // namespace

TEST_F(OglTest, RectangleDrawsOutlineWithPenAndFillWithBrush)
{
    auto* rect = new wxRectangleShape(60, 40);
    rect->SetPen(wxBLACK_PEN);
    rect->SetBrush(wxGREEN_BRUSH);
    Add(rect, 100, 100); // spans 70..130 by 80..120
    EXPECT_EQ(Rgb(Pixel(70, 100)), "0,0,0");
    EXPECT_EQ(Rgb(Pixel(100, 80)), "0,0,0");
    EXPECT_EQ(Rgb(Pixel(100, 100)), Rgb(*wxGREEN));
    // x 68 lies two pixels left of the outline, on the white background.
    EXPECT_EQ(Rgb(Pixel(68, 100)), "255,255,255");
}

TEST_F(OglTest, NegativeCornerRadiusIsAFractionOfTheShorterSide)
{
    wxRectangleShape rect(100, 40);
    rect.SetCornerRadius(-0.3);
    // The shorter side is 40, and 0.3 of 40 is 12. After SetSize(60, 60), 0.3 of 60 is 18.
    EXPECT_DOUBLE_EQ(rect.GetDrawnCornerRadius(), 12.0);
    rect.SetSize(60, 60);
    EXPECT_DOUBLE_EQ(rect.GetDrawnCornerRadius(), 18.0);

    auto* rounded = new wxRectangleShape(60, 60);
    rounded->SetCornerRadius(-0.3);
    rounded->SetBrush(wxBLUE_BRUSH);
    Add(rounded, 100, 100); // spans 70..130
    // (71, 71) is one pixel in from the corner and inside the 18 pixel rounding, so it stays
    // white.
    EXPECT_EQ(Rgb(Pixel(71, 71)), "255,255,255"); // the corner is cut off
    EXPECT_EQ(Rgb(Pixel(100, 72)), "0,0,255");
}

TEST_F(OglTest, EllipseAndCircleDrawInsideTheirBox)
{
    auto* ellipse = new wxEllipseShape(80, 40);
    ellipse->SetBrush(wxRED_BRUSH);
    Add(ellipse, 100, 100);
    EXPECT_EQ(Rgb(Pixel(100, 100)), "255,0,0");
    // The box spans 60..140 by 80..120; this pixel is inside the box but outside the ellipse.
    EXPECT_EQ(Rgb(Pixel(62, 82)), "255,255,255"); // corner of the box
    EXPECT_EQ(Rgb(Pixel(60, 100)), "0,0,0");       // outline

    auto* circle = new wxCircleShape(30);
    EXPECT_TRUE(circle->GetMaintainAspectRatio());
    circle->SetBrush(wxBLUE_BRUSH);
    Add(circle, 250, 100);
    EXPECT_EQ(Rgb(Pixel(250, 100)), "0,0,255");
}

TEST_F(OglTest, PolygonScalesItsReferencePoints)
{
    struct Case {
        std::initializer_list<wxRealPoint> points;
        std::vector<wxRealPoint> expected; // after SetSize(60, 60)
    };
    // The dart spans 0..130 by -90..90, and 80 times 60/130 is 480/13, about 36.92. The diamond
    // spans 160 by 60, so x scales by 0.375 and y stays the same.
    const Case cases[] = {
        // A dart: x scaled by 60/130, y by 60/180.
        {{{0, -90}, {130, 0}, {0, 90}, {80, 0}}, {{0, -30}, {60, 0}, {0, 30}, {480.0 / 13, 0}}},
        // A diamond 160 by 60.
        {{{0, -30}, {80, 0}, {0, 30}, {-80, 0}}, {{0, -30}, {30, 0}, {0, 30}, {-30, 0}}},
    };
    for (const Case& c : cases) {
        wxPolygonShape polygon;
        polygon.Create(Points(c.points));
        polygon.SetSize(60, 60);
        std::vector<wxRealPoint> drawn = DrawnPoints(&polygon);
        ASSERT_EQ(drawn.size(), c.expected.size());
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_NEAR(drawn[i].x, c.expected[i].x, 1e-9) << i;
            EXPECT_NEAR(drawn[i].y, c.expected[i].y, 1e-9) << i;
        }
        double w, h;
        polygon.GetBoundingBoxMin(&w, &h);
        EXPECT_DOUBLE_EQ(w, 60);
        EXPECT_DOUBLE_EQ(h, 60);
        // The reference points stay as made.
        auto* first = reinterpret_cast<wxRealPoint*>(polygon.GetOriginalPoints()->GetFirst()->GetData());
        // Only the first point's y is compared. For the dart it stays -90 where the scaled value
        // is -30.
        EXPECT_EQ(first->y, c.points.begin()->y);
    }
}

TEST_F(OglTest, PolygonDrawsItsPointsUnmovedAroundThePosition)
{
    auto* dart = new wxPolygonShape;
    dart->Create(Points({{0, -90}, {130, 0}, {0, 90}, {80, 0}}));
    dart->SetSize(60, 60);
    dart->SetBrush(wxBLUE_BRUSH);
    dart->SetPen(wxBLUE_PEN);
    // The drawn points are offsets from (100, 100): tips at (100, 70), (160, 100) and (100, 130),
    // with the notch at (136.9, 100). So (120, 100) lies in the notch and (145, 100) lies inside
    // the dart.
    Add(dart, 100, 100);
    // Wholly to the right of the position, with the notch up to x 136.9.
    EXPECT_EQ(Rgb(Pixel(145, 100)), "0,0,255");
    EXPECT_EQ(Rgb(Pixel(140, 95)), "0,0,255");
    EXPECT_EQ(Rgb(Pixel(120, 100)), "255,255,255");
    EXPECT_EQ(Rgb(Pixel(95, 100)), "255,255,255");
}

TEST_F(OglTest, LineDrawsWithItsPenAndAFilledArrowheadAtTheToEnd)
{
    auto* a = Add(new wxRectangleShape(40, 40), 60, 150);
    auto* b = Add(new wxRectangleShape(40, 40), 300, 150);
    // a spans 40..80 and b spans 280..320, so the line ends on their facing sides.
    wxLineShape* line = Join(a, b);
    double x1, y1, x2, y2;
    line->GetEnds(&x1, &y1, &x2, &y2);
    EXPECT_DOUBLE_EQ(x1, 80);  // right side of a
    EXPECT_DOUBLE_EQ(x2, 280); // left side of b
    EXPECT_DOUBLE_EQ(y1, 150);
    EXPECT_EQ(Rgb(Pixel(180, 150)), "255,0,0");
    // The 10 pixel arrowhead runs back from x 280 and is filled with the line's blue brush.
    EXPECT_EQ(Rgb(Pixel(276, 150)), "0,0,255"); // inside the arrowhead
    EXPECT_EQ(line->GetFrom(), a);
    EXPECT_EQ(line->GetTo(), b);
    EXPECT_TRUE(a->GetLines().Member(line));
    EXPECT_TRUE(b->GetLines().Member(line));
    // Unlinking removes the line from both shapes' lists and clears its ends.
    line->Unlink();
    EXPECT_FALSE(a->GetLines().Member(line));
    EXPECT_EQ(line->GetFrom(), nullptr);
}

TEST_F(OglTest, FormatTextWrapsToTheShapeWidthAndAddTextAppendsALine)
{
    auto* rect = Add(new wxRectangleShape(60, 60), 100, 100);
    platform::CanvasDC dc(canvas);
    rect->FormatText(dc, "one two three four five six");
    const auto& lines = rect->GetRegion(0)->GetFormattedText();
    ASSERT_GT(lines.size(), 1u);
    for (const wxString& line : lines) {
        wxCoord w, h;
        dc.GetTextExtent(line, &w, &h);
        // The limit is 55 rather than 60, which leaves room for the margin inside the 60 wide
        // shape.
        EXPECT_LE(w, 55) << line;
    }
    rect->ClearText();
    rect->AddText("label");
    ASSERT_EQ(rect->GetRegion(0)->GetFormattedText().size(), 1u);
    EXPECT_EQ(rect->GetRegion(0)->GetFormattedText()[0], "label");
}

TEST_F(OglTest, DefaultsAndClassInformation)
{
    // The class info builds the object through its default constructor. The test owns it, since it
    // is never added to the diagram.
    wxObject* made = wxClassInfo::FindClass("wxRectangleShape")->CreateObject();
    auto* rect = wxDynamicCast(made, wxRectangleShape);
    ASSERT_NE(rect, nullptr);
    EXPECT_FALSE(rect->GetFixedWidth());
    EXPECT_FALSE(rect->GetFixedHeight());
    EXPECT_TRUE(rect->GetSpaceAttachments());
    EXPECT_EQ(rect->GetShadowMode(), SHADOW_NONE);
    EXPECT_TRUE(rect->GetCentreResize());
    EXPECT_FALSE(rect->GetMaintainAspectRatio());
    EXPECT_FALSE(rect->GetDisableLabel());
    EXPECT_EQ(rect->GetAttachmentMode(), ATTACHMENT_MODE_NONE);
    EXPECT_FALSE(rect->IsShown());
    long id = rect->GetId();
    rect->AssignNewIds();
    EXPECT_NE(rect->GetId(), id);
    delete rect;

    wxLineShape line;
    EXPECT_TRUE(line.IsKindOf(wxCLASSINFO(wxShape)));
    EXPECT_FALSE(line.IsKindOf(wxCLASSINFO(wxRectangleShape)));
    wxCircleShape circle;
    // A circle is an ellipse kind, so it draws and resizes as one.
    EXPECT_TRUE(circle.IsKindOf(wxCLASSINFO(wxEllipseShape)));
}
