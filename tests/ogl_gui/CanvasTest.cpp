// The shape canvas: hit testing, handler chains, mouse handling, the diagram.
#include "OglFixture.h"

TEST_F(OglTest, FindShapePrefersLinesThenTheTopmostShape)
{
    auto* below = Add(new wxRectangleShape(100, 100), 150, 150);
    auto* above = Add(new wxRectangleShape(40, 40), 160, 150);
    int attachment = -1;
    EXPECT_EQ(canvas->FindShape(160, 150, &attachment), above);
    EXPECT_EQ(canvas->FindShape(110, 110, &attachment), below);
    EXPECT_EQ(canvas->FindShape(300, 280, &attachment), nullptr);
    EXPECT_EQ(canvas->FindShape(160, 150, &attachment, wxCLASSINFO(wxEllipseShape)), nullptr);
    EXPECT_EQ(canvas->FindShape(160, 150, &attachment, nullptr, above), below);

    auto* far = Add(new wxRectangleShape(20, 20), 350, 150);
    wxLineShape* line = Join(above, far);
    EXPECT_EQ(canvas->FindShape(250, 151, &attachment), line);
    // A hidden shape is not found.
    far->Show(false);
    EXPECT_EQ(canvas->FindShape(350, 150, &attachment), nullptr);
}

TEST_F(OglTest, SensitiveShapeSearchGoesUpThroughParents)
{
    auto* parent = Add(new wxRectangleShape(100, 100), 100, 100);
    auto* child = new wxRectangleShape(20, 20);
    child->SetParent(parent);
    parent->GetChildren().Append(child);
    Add(child, 100, 100);
    child->SetSensitivityFilter(OP_CLICK_LEFT);
    int attachment;
    EXPECT_EQ(canvas->FindFirstSensitiveShape(100, 100, &attachment, OP_CLICK_LEFT), child);
    EXPECT_EQ(canvas->FindFirstSensitiveShape(100, 100, &attachment, OP_DRAG_RIGHT), parent);
    parent->SetSensitivityFilter(OP_CLICK_LEFT);
    EXPECT_EQ(canvas->FindFirstSensitiveShape(100, 100, &attachment, OP_DRAG_RIGHT), nullptr);
    // Lines take clicks only.
    auto* a = Add(new wxRectangleShape(20, 20), 20, 250);
    auto* b = Add(new wxRectangleShape(20, 20), 300, 250);
    Join(a, b);
    EXPECT_EQ(canvas->FindFirstSensitiveShape(150, 250, &attachment, OP_DRAG_RIGHT), nullptr);
    EXPECT_NE(canvas->FindFirstSensitiveShape(150, 250, &attachment, OP_CLICK_LEFT), nullptr);
    diagram.RemoveShape(child);
    parent->GetChildren().DeleteObject(child);
    delete child;
}

TEST_F(OglTest, HandlersPassOnWhatTheyDoNotOverrideAndDieWithTheirShape)
{
    struct LeftOnly : wxShapeEvtHandler {
        LeftOnly(wxShape* s, std::vector<std::string>* log) : wxShapeEvtHandler(s->GetEventHandler(), s), log(log)
        {
            s->SetEventHandler(this);
        }
        void OnLeftClick(double, double, int keys, int) override { log->push_back("front left " + std::to_string(keys)); }
        std::vector<std::string>* log;
    };
    std::vector<std::string> log;
    int deleted = 0;
    auto* rect = Add(new wxRectangleShape(60, 60), 100, 100);
    new RecordingHandler(rect, &log, &deleted); // behind
    new LeftOnly(rect, &log);                   // in front

    Click(100, 100, true);
    Mouse(wxEVT_RIGHT_DOWN, 100, 100, false, true);
    Mouse(wxEVT_RIGHT_UP, 100, 100);
    // The front handler takes the left click; the right click passes through it.
    EXPECT_EQ(log, (std::vector<std::string>{"front left 1", "RightClick 100,100"}));

    diagram.RemoveShape(rect);
    delete rect;
    EXPECT_EQ(deleted, 1);
}

TEST_F(OglTest, BackgroundClicksGoToTheCanvas)
{
    Add(new wxRectangleShape(40, 40), 100, 100);
    Click(300, 200, true);
    Mouse(wxEVT_RIGHT_DOWN, 310, 210, false, true);
    Mouse(wxEVT_RIGHT_UP, 310, 210);
    EXPECT_EQ(canvas->log, (std::vector<std::string>{"CanvasLeftClick 300,200 keys 1", "CanvasRightClick 310,210"}));
    // A press on a shape released elsewhere is no click.
    canvas->log.clear();
    std::vector<std::string> log;
    new RecordingHandler(static_cast<wxShape*>(diagram.GetShapeList()->GetFirst()->GetData()), &log);
    Mouse(wxEVT_LEFT_DOWN, 100, 100, true);
    Mouse(wxEVT_LEFT_UP, 102, 101);
    EXPECT_EQ(log, (std::vector<std::string>{"LeftClick 102,101"}));
}

TEST_F(OglTest, LeftDragMovesTheShapeAndItsLinesFollow)
{
    std::vector<std::string> log;
    auto* a = Add(new wxRectangleShape(40, 40), 60, 100);
    auto* b = Add(new wxRectangleShape(40, 40), 300, 100);
    wxLineShape* line = Join(a, b);
    new RecordingHandler(a, &log);

    LeftDrag(wxPoint(60, 100), wxPoint(110, 200)); // by (50, 100)
    EXPECT_DOUBLE_EQ(a->GetX(), 110);
    EXPECT_DOUBLE_EQ(a->GetY(), 200);
    EXPECT_EQ(log, (std::vector<std::string>{"EndDragLeft 114,200"}));
    // The line leaves a's outline towards b.
    double x1, y1, x2, y2;
    line->GetEnds(&x1, &y1, &x2, &y2);
    EXPECT_NEAR(x1, 130, 1e-9);
    EXPECT_NEAR(y1, 200 - 20 * 100.0 / 190.0, 1e-9);
    EXPECT_EQ(Rgb(Pixel(110, 200)), "255,255,255"); // the shape was drawn at its new place
    EXPECT_EQ(Rgb(Pixel(90, 200)), "0,0,0");
    EXPECT_EQ(Rgb(Pixel(60, 100)), "255,255,255"); // and erased from the old one
}

TEST_F(OglTest, SmallMovesAfterAPressAreNoDrag)
{
    auto* a = Add(new wxRectangleShape(40, 40), 100, 100);
    std::vector<std::string> log;
    new RecordingHandler(a, &log);
    Mouse(wxEVT_LEFT_DOWN, 100, 100, true);
    Mouse(wxEVT_MOTION, 102, 103, true);
    Mouse(wxEVT_LEFT_UP, 102, 103);
    EXPECT_DOUBLE_EQ(a->GetX(), 100);
    EXPECT_EQ(log, (std::vector<std::string>{"LeftClick 102,103"}));
}

TEST_F(OglTest, RightDragCallsTheShapesRightDragCallbacks)
{
    std::vector<std::string> log;
    auto* a = Add(new wxRectangleShape(40, 40), 100, 100);
    new RecordingHandler(a, &log);
    Mouse(wxEVT_RIGHT_DOWN, 100, 100, false, true);
    Mouse(wxEVT_MOTION, 150, 120, false, true);
    Mouse(wxEVT_MOTION, 200, 140, false, true);
    Mouse(wxEVT_RIGHT_UP, 200, 140);
    EXPECT_EQ(log, (std::vector<std::string>{"BeginDragRight 150,120", "DragRight- 150,120", "DragRight+ 200,140",
                                             "DragRight- 200,140", "EndDragRight 200,140"}));
}

TEST_F(OglTest, SelectionHandlesAreDrawnButNeverInTheShapeList)
{
    auto* a = Add(new wxRectangleShape(40, 40), 100, 100);
    {
        platform::CanvasDC dc(canvas);
        a->Select(true, &dc);
    }
    EXPECT_TRUE(a->Selected());
    EXPECT_EQ(diagram.GetCount(), 1);
    EXPECT_EQ(a->GetControlPoints().GetCount(), 8u);
    // A handle at the bottom-right corner, drawn in black.
    wxControlPoint* corner = static_cast<wxControlPoint*>(a->GetControlPoints().Item(4)->GetData());
    const int cx = (int)corner->GetX(), cy = (int)corner->GetY();
    EXPECT_GT(cx, 120);
    EXPECT_EQ(Rgb(Pixel(cx, cy)), "0,0,0");
    int attachment;
    wxControlPoint* handle = nullptr;
    EXPECT_EQ(canvas->FindShape(cx, cy, &attachment, nullptr, nullptr, &handle), a);
    EXPECT_EQ(handle, corner);
    // Clicking a handle is no click on the canvas.
    Click(cx, cy);
    EXPECT_TRUE(canvas->log.empty());
    {
        platform::CanvasDC dc(canvas);
        a->Select(false, &dc);
    }
    EXPECT_EQ(a->GetControlPoints().GetCount(), 0u);
    EXPECT_EQ(Rgb(Pixel(cx, cy)), "255,255,255");
}

TEST_F(OglTest, DraggingAHandleResizesAndCallsOnEndSize)
{
    struct Case {
        bool centreResize;
        double x, y, w, h;
    };
    for (const Case& c : {Case{false, 110, 110, 60, 60}, Case{true, 100, 100, 80, 80}}) {
        std::vector<std::string> log;
        auto* a = Add(new wxRectangleShape(40, 40), 100, 100);
        a->SetCentreResize(c.centreResize);
        new RecordingHandler(a, &log);
        {
            platform::CanvasDC dc(canvas);
            a->Select(true, &dc);
        }
        auto* corner = static_cast<wxControlPoint*>(a->GetControlPoints().Item(4)->GetData());
        // Drag the bottom-right handle by (20, 20): the corner goes to (140, 140).
        wxPoint from((int)corner->GetX(), (int)corner->GetY());
        LeftDrag(from, from + wxPoint(20, 20));
        double w, h;
        a->GetBoundingBoxMin(&w, &h);
        EXPECT_DOUBLE_EQ(w, c.w) << c.centreResize;
        EXPECT_DOUBLE_EQ(h, c.h);
        EXPECT_DOUBLE_EQ(a->GetX(), c.x);
        EXPECT_DOUBLE_EQ(a->GetY(), c.y);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0], "EndSize " + std::to_string((int)c.w) + "," + std::to_string((int)c.h));
        diagram.DeleteAllShapes();
    }
}

TEST_F(OglTest, CircleKeepsItsAspectRatioWhenResized)
{
    auto* circle = Add(new wxCircleShape(40), 100, 100);
    circle->SetCentreResize(false);
    {
        platform::CanvasDC dc(canvas);
        circle->Select(true, &dc);
    }
    auto* right = static_cast<wxControlPoint*>(circle->GetControlPoints().Item(3)->GetData());
    wxPoint from((int)right->GetX(), (int)right->GetY());
    LeftDrag(from, from + wxPoint(60, 0));
    double w, h;
    circle->GetBoundingBoxMin(&w, &h);
    EXPECT_DOUBLE_EQ(w, 100);
    EXPECT_DOUBLE_EQ(h, 100);
}

TEST_F(OglTest, DiagramListOperations)
{
    auto* a = new wxRectangleShape(10, 10);
    auto* b = new wxEllipseShape(10, 10);
    auto* c = new wxRectangleShape(10, 10);
    diagram.AddShape(a);
    diagram.AddShape(b);
    diagram.AddShape(a); // already there: nothing
    diagram.AddShape(c, a);
    ASSERT_EQ(diagram.GetCount(), 3);
    EXPECT_EQ(diagram.GetShapeList()->Item(1)->GetData(), c);
    EXPECT_EQ(a->GetCanvas(), canvas);
    EXPECT_EQ(diagram.FindShape(b->GetId()), b);

    diagram.RemoveAllShapes(); // taken out, not destroyed
    EXPECT_EQ(diagram.GetCount(), 0);
    diagram.AddShape(b);
    EXPECT_EQ(diagram.GetCount(), 1);
    delete a;
    delete c;
    // A destroyed shape leaves the diagram.
    delete b;
    EXPECT_EQ(diagram.GetCount(), 0);
}

TEST_F(OglTest, DeletingAShapeLeavesItsLinesSafe)
{
    auto* a = Add(new wxRectangleShape(20, 20), 50, 50);
    auto* b = Add(new wxRectangleShape(20, 20), 200, 50);
    wxLineShape* line = Join(a, b);
    diagram.RemoveShape(line);
    diagram.DeleteAllShapes();
    EXPECT_EQ(line->GetFrom(), nullptr);
    EXPECT_EQ(line->GetTo(), nullptr);
    delete line;
}
