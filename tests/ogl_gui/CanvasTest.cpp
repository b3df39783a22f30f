// The shape canvas: hit testing, handler chains, mouse handling, the diagram.
#include "OglFixture.h"

TEST_F(OglTest, FindShapePrefersLinesThenTheTopmostShape)
{
    auto* below = Add(new wxRectangleShape(100, 100), 150, 150);
    // Added after below and overlapping it at (160, 150), so it is the topmost there.
    auto* above = Add(new wxRectangleShape(40, 40), 160, 150);
    int attachment = -1;
    EXPECT_EQ(canvas->FindShape(160, 150, &attachment), above);
    EXPECT_EQ(canvas->FindShape(110, 110, &attachment), below);
    EXPECT_EQ(canvas->FindShape(300, 280, &attachment), nullptr);
    // The class filter admits only ellipses, and both shapes are rectangles.
    EXPECT_EQ(canvas->FindShape(160, 150, &attachment, wxCLASSINFO(wxEllipseShape)), nullptr);
    // The fifth argument excludes above, so the search falls through to below beneath it.
    EXPECT_EQ(canvas->FindShape(160, 150, &attachment, nullptr, above), below);

    auto* far = Add(new wxRectangleShape(20, 20), 350, 150);
    wxLineShape* line = Join(above, far);
    // (250, 151) lies on the line from above (x 160) to far (x 350) and outside both rectangles;
    // the line wins.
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
    // The child then takes only left clicks; other operations go up to its parent.
    child->SetSensitivityFilter(OP_CLICK_LEFT);
    int attachment;
    EXPECT_EQ(canvas->FindFirstSensitiveShape(100, 100, &attachment, OP_CLICK_LEFT), child);
    EXPECT_EQ(canvas->FindFirstSensitiveShape(100, 100, &attachment, OP_DRAG_RIGHT), parent);
    parent->SetSensitivityFilter(OP_CLICK_LEFT);
    // With both filtered to left clicks, a right drag finds no shape.
    EXPECT_EQ(canvas->FindFirstSensitiveShape(100, 100, &attachment, OP_DRAG_RIGHT), nullptr);
    // Lines take clicks only.
    auto* a = Add(new wxRectangleShape(20, 20), 20, 250);
    auto* b = Add(new wxRectangleShape(20, 20), 300, 250);
    Join(a, b);
    // (150, 250) is on the line joining a at x 20 and b at x 300, outside both rectangles.
    EXPECT_EQ(canvas->FindFirstSensitiveShape(150, 250, &attachment, OP_DRAG_RIGHT), nullptr);
    EXPECT_NE(canvas->FindFirstSensitiveShape(150, 250, &attachment, OP_CLICK_LEFT), nullptr);
    diagram.RemoveShape(child);
    parent->GetChildren().DeleteObject(child);
    delete child;
}

TEST_F(OglTest, HandlersPassOnWhatTheyDoNotOverrideAndDieWithTheirShape)
{
    struct LeftOnly : wxShapeEvtHandler {
        // Chains to the shape's current handler as the next one and installs itself in front.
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
    // Installed first, so it ends up behind LeftOnly; deleted counts its destruction.
    new RecordingHandler(rect, &log, &deleted); // behind
    new LeftOnly(rect, &log);                   // in front

    // The true argument makes the recorded keys 1, the shift flag in
    // ClickKeyFlagsAreShiftOneAndCtrlTwo.
    Click(100, 100, true);
    Mouse(wxEVT_RIGHT_DOWN, 100, 100, false, true);
    Mouse(wxEVT_RIGHT_UP, 100, 100);
    // The front handler takes the left click; the right click passes through it.
    EXPECT_EQ(log, (std::vector<std::string>{"front left 1", "RightClick 100,100"}));

    diagram.RemoveShape(rect);
    // Deleting the shape destroys its handler chain, so RecordingHandler's counter reaches 1.
    delete rect;
    EXPECT_EQ(deleted, 1);
}

TEST_F(OglTest, BackgroundClicksGoToTheCanvas)
{
    Add(new wxRectangleShape(40, 40), 100, 100);
    Click(300, 200, true);
    Mouse(wxEVT_RIGHT_DOWN, 310, 210, false, true);
    Mouse(wxEVT_RIGHT_UP, 310, 210);
    // Neither point is on the 40 by 40 shape at (100, 100), so both clicks are the canvas's.
    EXPECT_EQ(canvas->log, (std::vector<std::string>{"CanvasLeftClick 300,200 keys 1", "CanvasRightClick 310,210"}));
    // A press on a shape released elsewhere is no click.
    canvas->log.clear();
    std::vector<std::string> log;
    // Attaches to the rectangle, the only shape listed.
    new RecordingHandler(static_cast<wxShape*>(diagram.GetShapeList()->GetFirst()->GetData()), &log);
    Mouse(wxEVT_LEFT_DOWN, 100, 100, true);
    // A move of (2, 1) stays inside the shape; the click is reported to it at the release point,
    // and none to the canvas.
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

    // LeftDrag is the fixture's press, move and release from the first point to the second.
    LeftDrag(wxPoint(60, 100), wxPoint(110, 200)); // by (50, 100)
    EXPECT_DOUBLE_EQ(a->GetX(), 110);
    EXPECT_DOUBLE_EQ(a->GetY(), 200);
    EXPECT_EQ(log, (std::vector<std::string>{"EndDragLeft 114,200"}));
    // The line leaves a's outline towards b.
    double x1, y1, x2, y2;
    line->GetEnds(&x1, &y1, &x2, &y2);
    // a now spans x 90..130, so the end toward b at (300, 100) leaves its right side at x 130.
    EXPECT_NEAR(x1, 130, 1e-9);
    // Slope toward b is (100 - 200) / (300 - 110) = -100/190, so 20 pixels right gives y = 200 -
    // 20 * 100/190.
    EXPECT_NEAR(y1, 200 - 20 * 100.0 / 190.0, 1e-9);
    EXPECT_EQ(Rgb(Pixel(110, 200)), "255,255,255"); // the shape was drawn at its new place
    // x 90 is a's left outline: 110 - 20.
    EXPECT_EQ(Rgb(Pixel(90, 200)), "0,0,0");
    EXPECT_EQ(Rgb(Pixel(60, 100)), "255,255,255"); // and erased from the old one
}

TEST_F(OglTest, SmallMovesAfterAPressAreNoDrag)
{
    auto* a = Add(new wxRectangleShape(40, 40), 100, 100);
    std::vector<std::string> log;
    new RecordingHandler(a, &log);
    Mouse(wxEVT_LEFT_DOWN, 100, 100, true);
    // A move of (2, 3) counts as no drag: the shape stays and gets a click at the release point.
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
    // The first motion only begins the drag; the release point 200,140 reaches both the last
    // DragRight and EndDragRight.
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
    // The handles are drawn but stay out of the diagram's count.
    EXPECT_EQ(diagram.GetCount(), 1);
    // Eight handles: four corners and four edge midpoints.
    EXPECT_EQ(a->GetControlPoints().GetCount(), 8u);
    // A handle at the bottom-right corner, drawn in black.
    wxControlPoint* corner = static_cast<wxControlPoint*>(a->GetControlPoints().Item(4)->GetData());
    const int cx = (int)corner->GetX(), cy = (int)corner->GetY();
    // The shape's right edge is x 120; the handle lies past it.
    EXPECT_GT(cx, 120);
    EXPECT_EQ(Rgb(Pixel(cx, cy)), "0,0,0");
    int attachment;
    wxControlPoint* handle = nullptr;
    // The last argument reports which handle was hit, while the shape itself is the result.
    EXPECT_EQ(canvas->FindShape(cx, cy, &attachment, nullptr, nullptr, &handle), a);
    EXPECT_EQ(handle, corner);
    // Clicking a handle is no click on the canvas.
    Click(cx, cy);
    // A handle press is taken by the shape, so the canvas log stays empty.
    EXPECT_TRUE(canvas->log.empty());
    {
        platform::CanvasDC dc(canvas);
        a->Select(false, &dc);
    }
    EXPECT_EQ(a->GetControlPoints().GetCount(), 0u);
    // Deselecting erases the handles back to the white background.
    EXPECT_EQ(Rgb(Pixel(cx, cy)), "255,255,255");
}

TEST_F(OglTest, DraggingAHandleResizesAndCallsOnEndSize)
{
    struct Case {
        bool centreResize;
        double x, y, w, h;
    };
    // Without centre resize the far corner stays at (80, 80): the new corner (140, 140) gives size
    // 60 and centre 110. With it, each side moves 20, so size 80 about 100.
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
        // OnEndSize reports the new size.
        EXPECT_EQ(log[0], "EndSize " + std::to_string((int)c.w) + "," + std::to_string((int)c.h));
        // Clears the diagram so the next case starts with one shape.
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
    // Item(3) is the right-edge handle, at x 120 for a diameter of 40 centred at 100.
    auto* right = static_cast<wxControlPoint*>(circle->GetControlPoints().Item(3)->GetData());
    wxPoint from((int)right->GetX(), (int)right->GetY());
    // The left edge stays at 80, so the right at 180 gives width 100; the circle's height follows
    // to 100.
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
    // Adding a shape already listed is ignored, so the count stays 3.
    diagram.AddShape(a); // already there: nothing
    // The second argument places c right after a, at index 1.
    diagram.AddShape(c, a);
    ASSERT_EQ(diagram.GetCount(), 3);
    EXPECT_EQ(diagram.GetShapeList()->Item(1)->GetData(), c);
    // Adding to the diagram gives the shape the diagram's canvas.
    EXPECT_EQ(a->GetCanvas(), canvas);
    EXPECT_EQ(diagram.FindShape(b->GetId()), b);

    diagram.RemoveAllShapes(); // taken out, not destroyed
    EXPECT_EQ(diagram.GetCount(), 0);
    diagram.AddShape(b);
    EXPECT_EQ(diagram.GetCount(), 1);
    // a and c are out of the diagram and must be deleted by the test.
    delete a;
    delete c;
    // A destroyed shape leaves the diagram.
    delete b;
    EXPECT_EQ(diagram.GetCount(), 0);
}

// The look-ups by id and by position follow every change of the list and of
// a listed shape's id, and answer as a walk of the list in order would.
TEST_F(OglTest, DiagramLookUpsFollowTheList)
{
    wxShape* a = new wxRectangleShape(10, 10);
    wxShape* b = new wxEllipseShape(10, 10);
    wxShape* c = new wxRectangleShape(10, 10);
    wxShape* d = new wxRectangleShape(10, 10);
    for (wxShape* shape : {a, b, c})
        diagram.AddShape(shape);
    diagram.AddShape(d, a); // a, d, b, c
    // Reference search: the first shape in list order with the id, skipping children when topLevel
    // is set.
    auto walkFind = [this](long id, bool topLevel) -> wxShape* {
        for (auto node = diagram.GetShapeList()->GetFirst(); node; node = node->GetNext()) {
            auto* shape = static_cast<wxShape*>(node->GetData());
            if (shape->GetId() == id && (!topLevel || !shape->GetParent()))
                return shape;
        }
        return nullptr;
    };
    auto expectAsAWalk = [&](const char* step) {
        SCOPED_TRACE(step);
        // n runs one past each end, so out-of-range positions must give null.
        for (int n = -1; n <= diagram.GetCount(); ++n) {
            auto node = n >= 0 && n < diagram.GetCount() ? diagram.GetShapeList()->Item(n) : nullptr;
            EXPECT_EQ(diagram.ShapeAt(n), node ? node->GetData() : nullptr) << n;
        }
        // Fixed ids are checked too, whether or not any shape holds them at that step.
        for (long id : {10L, 20L, 30L, 40L, a->GetId(), b->GetId(), c->GetId(), d->GetId()}) {
            EXPECT_EQ(diagram.FindShape(id), walkFind(id, false)) << id;
            EXPECT_EQ(diagram.FindTopLevelShape(id), walkFind(id, true)) << id;
        }
        for (wxShape* shape : {a, b, c, d})
            EXPECT_EQ(diagram.Contains(shape), diagram.GetShapeList()->Find(shape) != nullptr);
    };
    expectAsAWalk("added, one after another");

    // Ids set after the add, as the reader sets them; two shapes share one.
    c->SetId(20);
    b->SetId(20);
    a->SetId(10);
    expectAsAWalk("ids changed");
    // The list order is a, d, b, c, so b comes before c for the shared 20.
    EXPECT_EQ(diagram.FindShape(20), b) << "the first in list order";
    a->SetParent(d);
    d->GetChildren().Append(a);
    a->SetId(20);
    // a is first in the list and now also has id 20.
    EXPECT_EQ(diagram.FindShape(20), a);
    EXPECT_EQ(diagram.FindTopLevelShape(20), b) << "a child is passed over";
    expectAsAWalk("a child with a shared id");
    d->GetChildren().DeleteObject(a);
    a->SetParent(nullptr);

    // With b gone, a is the first holder of 20 again.
    diagram.RemoveShape(b);
    expectAsAWalk("one removed");
    EXPECT_EQ(diagram.FindShape(20), a);
    b->SetId(30); // outside the diagram: no trace of it
    expectAsAWalk("id changed outside");
    // Re-added after its id changed while outside, so look-ups must see 30 at the list's end.
    diagram.AddShape(b);
    expectAsAWalk("added again, at the end");
    diagram.RemoveAllShapes();
    expectAsAWalk("all taken out");
    a->SetId(40);
    diagram.AddShape(a);
    expectAsAWalk("one back");
    // b, c and d are out of the diagram, so only a is left for DeleteAllShapes.
    for (wxShape* shape : {b, c, d})
        delete shape;
    diagram.DeleteAllShapes();
    EXPECT_EQ(diagram.GetCount(), 0);
    EXPECT_EQ(diagram.ShapeAt(0), nullptr);
    EXPECT_EQ(diagram.FindShape(40), nullptr);
}

TEST_F(OglTest, DeletingAShapeLeavesItsLinesSafe)
{
    auto* a = Add(new wxRectangleShape(20, 20), 50, 50);
    auto* b = Add(new wxRectangleShape(20, 20), 200, 50);
    wxLineShape* line = Join(a, b);
    // The line leaves the list first, so DeleteAllShapes destroys only its ends.
    diagram.RemoveShape(line);
    diagram.DeleteAllShapes();
    // Destroying an end clears the line's pointer to it.
    EXPECT_EQ(line->GetFrom(), nullptr);
    EXPECT_EQ(line->GetTo(), nullptr);
    delete line;
}

TEST_F(OglTest, AHandleDragOutlivesTheShapeMovingUnderIt)
{
    std::vector<std::string> log;
    auto* a = Add(new wxRectangleShape(40, 40), 100, 100);
    a->SetCentreResize(false);
    new RecordingHandler(a, &log);
    {
        platform::CanvasDC dc(canvas);
        a->Select(true, &dc);
    }
    auto* corner = static_cast<wxControlPoint*>(a->GetControlPoints().Item(4)->GetData());
    // The handle's offset from the centre, so its place can be checked after the move.
    const double dx = corner->GetX() - a->GetX(), dy = corner->GetY() - a->GetY();
    Mouse(wxEVT_LEFT_DOWN, (int)corner->GetX(), (int)corner->GetY(), true);
    Mouse(wxEVT_MOTION, (int)corner->GetX() + 10, (int)corner->GetY(), true); // the resize begins
    {
        // A timer step moves the shape meanwhile.
        platform::CanvasDC dc(canvas);
        canvas->PrepareDC(dc);
        a->Erase(dc);
        a->Move(dc, 140, 120);
    }
    // The same handles follow the shape.
    ASSERT_EQ(a->GetControlPoints().GetCount(), 8u);
    EXPECT_EQ(a->GetControlPoints().Item(4)->GetData(), corner);
    // Move carries the same handle objects with the shape, keeping their offset.
    EXPECT_DOUBLE_EQ(corner->GetX(), 140 + dx);
    EXPECT_DOUBLE_EQ(corner->GetY(), 120 + dy);
    Mouse(wxEVT_MOTION, 170, 150, true);
    Mouse(wxEVT_LEFT_UP, 170, 150);
    ASSERT_EQ(log.size(), 1u);
    // The resize begun before the move still ends with exactly one EndSize.
    EXPECT_EQ(log[0].rfind("EndSize ", 0), 0u) << log[0];
}

TEST_F(OglTest, AShapeDestroyedWhileAButtonIsDownOnItIsForgotten)
{
    struct Case {
        wxEventType down, up;
        bool left;
    };
    for (const Case& c : {Case{wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, true}, Case{wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP, false}}) {
        Add(new wxRectangleShape(40, 40), 100, 100);
        // The last two arguments say which button is held; the motion to (120, 100) starts a drag
        // on the shape.
        Mouse(c.down, 100, 100, c.left, !c.left);
        Mouse(wxEVT_MOTION, 120, 100, c.left, !c.left);
        // The shape under the pressed button is destroyed in the middle of the drag.
        diagram.DeleteAllShapes();
        Mouse(wxEVT_MOTION, 140, 110, c.left, !c.left);
        Mouse(c.up, 140, 110);
        // Releasing must also free the mouse capture, or the canvas would keep every later event.
        EXPECT_FALSE(canvas->HasCapture());
        // The canvas goes on working.
        canvas->log.clear();
        Click(200, 200);
        EXPECT_EQ(canvas->log, (std::vector<std::string>{"CanvasLeftClick 200,200"}));
    }
}

TEST_F(OglTest, StrayMouseEventsReachNoShape)
{
    struct Case {
        const char* name;
        wxEventType type;
        wxPoint at;
        bool left, right;
    };
    const Case cases[] = {
        {"release left on the shape without a press", wxEVT_LEFT_UP, {100, 100}, false, false},
        {"release right on the shape without a press", wxEVT_RIGHT_UP, {100, 100}, false, false},
        {"left drag over the shape without a press", wxEVT_MOTION, {110, 100}, true, false},
        {"right drag over the shape without a press", wxEVT_MOTION, {110, 100}, false, true},
        {"right drag over nothing", wxEVT_MOTION, {300, 250}, false, true},
        {"plain motion", wxEVT_MOTION, {100, 100}, false, false},
    };
    std::vector<std::string> log;
    new RecordingHandler(Add(new wxRectangleShape(40, 40), 100, 100), &log);
    for (const Case& c : cases) {
        Mouse(c.type, c.at.x, c.at.y, c.left, c.right);
        EXPECT_TRUE(log.empty()) << c.name;
        EXPECT_TRUE(canvas->log.empty()) << c.name;
    }
    // Without a diagram every event is the background's.
    canvas->SetDiagram(nullptr);
    Click(100, 100);
    Mouse(wxEVT_RIGHT_DOWN, 100, 100, false, true);
    Mouse(wxEVT_MOTION, 150, 150, false, true);
    Mouse(wxEVT_RIGHT_UP, 150, 150);
    EXPECT_TRUE(log.empty());
    // The right press with a 50-pixel motion before its release yields no entry; only the left
    // click is logged.
    EXPECT_EQ(canvas->log, (std::vector<std::string>{"CanvasLeftClick 100,100"}));
    canvas->SetDiagram(&diagram);
}

TEST_F(OglTest, ShapesWithoutACanvasIgnoreDragsAndResizes)
{
    // A shape on no canvas: its drag and resize callbacks must change nothing.
    wxRectangleShape free(40, 40);
    free.Show(true);
    // A handle made by hand, since the shape is not selected on any canvas.
    wxControlPoint handle(&free, CONTROL_POINT_SIZE, 23, 23, CONTROL_POINT_DIAGONAL);
    wxShapeEvtHandler* handler = free.GetEventHandler();
    handler->OnBeginDragLeft(10, 10);
    handler->OnDragLeft(true, 20, 20);
    handler->OnEndDragLeft(30, 30);
    handler->OnSizingBeginDragLeft(&handle, 30, 30);
    handler->OnSizingDragLeft(&handle, true, 40, 40);
    handler->OnSizingEndDragLeft(&handle, 50, 50);
    handler->OnBeginDragRight(10, 10);
    handler->OnEndDragRight(10, 10);
    // Position and size stay at 0 and 40 after every callback.
    EXPECT_DOUBLE_EQ(free.GetX(), 0);
    double w, h;
    free.GetBoundingBoxMin(&w, &h);
    EXPECT_DOUBLE_EQ(w, 40);
    // Drawing and selecting on a DC still work.
    platform::CanvasDC dc(canvas);
    free.Move(dc, 60, 60);
    free.Select(true, &dc);
    free.Select(false, &dc);
    // Moving to (60, 60) with a DC draws it; x 40 is its left outline, 60 - 20.
    EXPECT_EQ(Rgb(Pixel(40, 60)), "0,0,0");
}

TEST_F(OglTest, LinesAndTheirEndsDieInAnyOrder)
{
    for (bool lineFirst : {false, true}) {
        auto* a = Add(new wxRectangleShape(20, 20), 50, 50);
        auto* b = Add(new wxRectangleShape(20, 20), 200, 50);
        wxLineShape* line = Join(a, b);
        if (lineFirst) {
            // The line ahead of its ends in the list.
            diagram.RemoveShape(a);
            diagram.RemoveShape(b);
            diagram.AddShape(a);
            diagram.AddShape(b);
            ASSERT_EQ(diagram.GetShapeList()->GetFirst()->GetData(), line);
        }
        ASSERT_EQ(diagram.GetCount(), 3);
        // DeleteAllShapes must work whether a line is deleted before or after its ends.
        diagram.DeleteAllShapes();
        EXPECT_EQ(diagram.GetCount(), 0) << lineFirst;
    }
    // An end destroyed on its own leaves the line and the other end consistent.
    auto* a = Add(new wxRectangleShape(20, 20), 50, 50);
    auto* b = Add(new wxRectangleShape(20, 20), 200, 50);
    wxLineShape* line = Join(a, b);
    // Deleting one end clears only the line's pointer to that end; the other end keeps its link.
    delete a;
    EXPECT_EQ(line->GetFrom(), nullptr);
    EXPECT_EQ(line->GetTo(), b);
    platform::CanvasDC dc(canvas);
    b->Move(dc, 220, 80); // the line no longer follows, nothing breaks
    delete line;
    // Deleting the line also removes it from b's list of lines.
    EXPECT_TRUE(b->GetLines().IsEmpty());
}

TEST_F(OglTest, ClickKeyFlagsAreShiftOneAndCtrlTwo)
{
    std::vector<std::string> log;
    new RecordingHandler(Add(new wxRectangleShape(40, 40), 100, 100), &log);
    struct Case {
        bool shift, ctrl;
        const char* expected;
    };
    // No keys leaves no suffix; shift adds 1, control adds 2, both give 3.
    for (const Case& c : {Case{false, false, "LeftClick 100,100"}, Case{true, false, "LeftClick 100,100 keys 1"},
                          Case{false, true, "LeftClick 100,100 keys 2"}, Case{true, true, "LeftClick 100,100 keys 3"}}) {
        log.clear();
        for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
            // The events are built by hand so the shift and control flags can be set, and sent
            // through the canvas's own handler.
            wxMouseEvent event(type);
            event.SetEventObject(canvas);
            event.SetPosition(wxPoint(100, 100));
            event.SetLeftDown(type == wxEVT_LEFT_DOWN);
            event.SetShiftDown(c.shift);
            event.SetControlDown(c.ctrl);
            canvas->GetEventHandler()->ProcessEvent(event);
        }
        EXPECT_EQ(log, (std::vector<std::string>{c.expected}));
    }
}
