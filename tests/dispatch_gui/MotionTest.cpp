/*
 * Sends mouse motion to the canvas and checks what each motion leaves: trace text, records in
 * vTriMap[0], the REC_Points.dia file, message boxes, and whether a chosen palette mode runs its
 * dispatcher. A second group calls OnTimer directly, or opens a file whose end-point record starts
 * the real timer, then checks how the first shape moves and how often the timer's boxes appear.
 * Before each test the fixture sizes the frame and empties the vTriMap lists.
 */
#include <chrono>
#include <string>
#include <sys/stat.h>

#include <wx/utils.h>

#include <wx/cmdproc.h>

#include "../ui_gui/UiTestSupport.h"
#include "AppFixture.h"
#include "app/MyApp.h"
#include "app/MyFrame.h"
#include "document/DiagramDocument.h"
#include "document/ObjectLookup.h"
#include "ogl/OGL.h"
#include "plot/DrawingLayer.h"
#include "plot/TriMap.h"
#include "platform/CanvasSurface.h"
#include "ui/DiagramView.h"
#include "ui/EditorToolPalette.h"
#include "ui/MyCanvas.h"
#include "util/Trace.h"

namespace {

// Uses the same 800 by 600 frame as the dispatcher tests, and the field and record counts below
// depend on it.
class MotionTest : public PlotiraTest {
protected:
    void SetUp() override
    {
        PlotiraTest::SetUp();
        SetFrameOuterSize(frame, 800, 600);
        // vTriMap is process-wide, so records from earlier tests are dropped.
        for (auto& list : vTriMap)
            list.clear();
    }
    void Move(int x, int y) { SendMouse(canvas, wxEVT_MOTION, x, y); }
    size_t Records() const { return vTriMap[0].size(); }
    // The search restarts one past each hit, so overlaps count: "aa" occurs twice in "aaa".
    static size_t Count(const std::string& text, const std::string& part)
    {
        size_t count = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++count;
        return count;
    }
};

// Trace text marking one drawing of the field; the isoclines test counts it.
const char* const fieldTrace = "\n savefunc3 () \n ";

} // namespace

// Only the first two motions are traced, each with its position and the reference point (450,
// 300); the third adds nothing and m_motionCount stays at 2.
TEST_F(MotionTest, FirstTwoMotionsAreTracedWithTheReferencePoint)
{
    ASSERT_EQ(canvas->m_motionCount, 0);
    Move(490, 210);
    Move(310, 390);
    Move(100, 100);
    EXPECT_EQ(Trace(), "INI CALL savefunc(); param:  490.00000000000000 210.00000000000000 "
                       "450.00000000000000 300.00000000000000 "
                       "INI CALL savefunc(); param:  310.00000000000000 390.00000000000000 "
                       "450.00000000000000 300.00000000000000 ");
    EXPECT_EQ(canvas->m_motionCount, 2);
}

// With no mode chosen, each motion off the centre column x = 400 adds 34 slope-curve records.
TEST_F(MotionTest, EveryMotionTracesASlopeCurveWithNoModeChosen)
{
    Move(490, 210); // the point (1, 1) of the field: 34 steps
    EXPECT_EQ(Records(), 34u);
    EXPECT_EQ(vTriMap[0][0].x, 1);
    EXPECT_EQ(vTriMap[0][0].c, 1);
    Move(400, 200); // on the centre column: no curve
    EXPECT_EQ(Records(), 34u);
    Move(310, 390);
    EXPECT_EQ(Records(), 68u);
}

// The first motion creates the record file and each later one truncates it, dropping what was
// written in between.
TEST_F(MotionTest, RecordFileIsEmptiedOnEveryMotion)
{
    EXPECT_FALSE(FileExists("REC_Points.dia"));
    Move(100, 100);
    EXPECT_TRUE(FileExists("REC_Points.dia"));
    WriteFileBytes("REC_Points.dia", "12 34\n");
    Move(120, 100);
    EXPECT_EQ(ReadFileBytes("REC_Points.dia"), "");
}

TEST_F(MotionTest, UnwritableRecordFileIsReportedOnceAndTheProgramGoesOn)
{
    ASSERT_EQ(mkdir("REC_Points.dia", 0755), 0);
    ExitTrap trap; // ending the process would throw here
    Move(490, 210);
    Move(310, 390);
    // Two failing motions give a single box naming the path and the system's error text.
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    const std::string text = boxes.Boxes()[0].text.ToStdString();
    EXPECT_NE(text.find("/REC_Points.dia"), std::string::npos) << text;
    EXPECT_NE(text.find("Is a directory"), std::string::npos) << text;
    EXPECT_EQ(boxes.Boxes()[0].caption, "MyCanvas::DoMotionAction()");
    EXPECT_EQ(Records(), 68u); // the motions did their work all the same
}

// With isoclines chosen, the first motion adds the field, 38 × 46 = 1748 records, plus the curve's
// 34; the second adds only the curve, and the field's trace appears once.
TEST_F(MotionTest, IsoclinesDrawTheFieldAtTheFirstMotionOnly)
{
    ClickTool(palette, PALETTE_ISOCLINES);
    ClearTrace();
    Move(490, 210);
    // The field's grid rows on a 600-pixel canvas: 38 rows of 46 marks, then the curve.
    EXPECT_EQ(Records(), 38u * 46u + 34u);
    Move(490, 210);
    EXPECT_EQ(Records(), 38u * 46u + 68u);
    EXPECT_EQ(Count(Trace(), fieldTrace), 1u);
    EXPECT_FALSE(canvas->m_actionPending);
}

// After compute or run is chosen, two motions call the dispatcher and trace the curve set-up once
// each, add no slope records and leave m_actionPending cleared.
TEST_F(MotionTest, ModeToolsRunTheirDispatcherOnceAndNoSlopeCurve)
{
    for (int mode : {PALETTE_COMPUTE, PALETTE_RUN}) {
        SCOPED_TRACE(mode);
        ClickTool(palette, mode);
        ClearTrace();
        vTriMap[0].clear();
        Move(490, 210);
        Move(310, 390);
        const std::string trace = Trace();
        EXPECT_EQ(Count(trace, "MyCanvas::OnLeftClick()\n" + std::to_string(mode) + "\n"), 1u);
        EXPECT_EQ(Count(trace, "36666\n"), 1u); // the curve tool's set-up line
        EXPECT_EQ(Records(), 0u);
        EXPECT_FALSE(canvas->m_actionPending);
    }
}

// After the New command m_drawIntegral is false, and motions add no slope records for mode 0,
// isoclines, compute or run.
TEST_F(MotionTest, NoSlopeCurvesAfterNew)
{
    wxCommandEvent event(wxEVT_MENU, wxID_NEW);
    event.SetEventObject(frame);
    frame->GetEventHandler()->ProcessEvent(event);
    ASSERT_FALSE(canvas->m_drawIntegral);
    for (int mode : {0, int(PALETTE_ISOCLINES), int(PALETTE_COMPUTE), int(PALETTE_RUN)}) {
        canvas->m_palette = mode;
        Move(490, 210);
    }
    EXPECT_EQ(Records(), 0u);
}

// The shape timer.
TEST_F(MotionTest, TimerTickMovesTheFirstShapeWithoutModifyingTheDocument)
{
    auto* doc = wxDynamicCast(canvas->m_view->GetDocument(), DiagramDocument);
    ASSERT_NE(doc, nullptr);
    auto* shape = new wxRectangleShape(60, 60);
    doc->m_diagram.AddShape(shape);
    shape->SetX(10.7);
    shape->SetY(20.2);
    // Without a canvas DC the tick would show the "m_dc == NULL" box.
    canvas->m_dc = new platform::CanvasDC(canvas);
    wxTimerEvent tick(canvas->m_timer);
    canvas->OnTimer(tick);
    EXPECT_EQ(shape->GetX(), 50);
    EXPECT_EQ(shape->GetY(), 40);
    EXPECT_EQ(canvas->m_animX, 50);
    EXPECT_EQ(canvas->m_animY, 40);
    EXPECT_EQ(canvas->m_animShapeId, shape->GetId());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(doc->GetCommandProcessor()->CanUndo());
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(Trace(), "OnTimer CALL savefunc(); param:  ");
}

// The moved position saturates at the int limits: x 2147483640 + 40 clamps to 2147483647, and y
// −3e12 clamps to the lowest int before 20 is added.
TEST_F(MotionTest, TimerMovesNearTheIntLimitsSaturate)
{
    auto* doc = wxDynamicCast(canvas->m_view->GetDocument(), DiagramDocument);
    auto* shape = new wxRectangleShape(60, 60);
    doc->m_diagram.AddShape(shape);
    shape->SetX(2147483640.5);
    shape->SetY(-3e12);
    canvas->m_dc = new platform::CanvasDC(canvas);
    wxTimerEvent tick(canvas->m_timer);
    canvas->OnTimer(tick);
    EXPECT_EQ(canvas->m_animX, 2147483647);
    EXPECT_EQ(canvas->m_animY, -2147483647 - 1 + 20);
}

// A file whose end-point record starts the shape timer, as a user opens it.
class ShapeTimerTest : public MotionTest {
protected:
    // Writes an end-point record with the chosen id at position 0 and an ellipse with id 7, then
    // opens the file silently through the document manager; the loaded end point starts the timer.
    void Open(const std::string& file, int firstId)
    {
        WriteFileBytes(file, DiaShapeRecord(0, firstId, PALETTE_END_POINT, "200", "100") +
                                 DiaShapeRecord(1, 7, PALETTE_ELLIPSE, "300", "100"));
        ASSERT_NE(wxGetApp().m_docManager->CreateDocument(file, wxDOC_SILENT), nullptr);
        ASSERT_TRUE(canvas->m_timer.IsRunning());
    }
    // Delivers a menu command to the frame's handler as a menu selection would.
    void Menu(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        frame->GetEventHandler()->ProcessEvent(event);
    }
    // Lets the running timer tick `ticks` more times.
    void Ticks(size_t ticks)
    {
        // Ticks come from the event loop, so this yields and polls the trace until the wanted
        // number of new tick lines appears, failing the assertion after 10 seconds.
        const size_t target = Count(Trace(), tickTrace) + ticks;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Count(Trace(), tickTrace) < target && std::chrono::steady_clock::now() < deadline) {
            wxTheApp->Yield(true);
            wxMilliSleep(5);
        }
        ASSERT_GE(Count(Trace(), tickTrace), target);
    }
    size_t BoxesCaptioned(const std::string& caption) const
    {
        size_t count = 0;
        for (const std::string& each : boxes.Captions())
            count += each == caption;
        return count;
    }
    static constexpr const char* tickTrace = "OnTimer CALL savefunc(); param:  ";
};

// "&New..." leaves the timer running on an empty diagram: its box is shown
// once while the diagram stays empty, and again once it was not in between.
TEST_F(ShapeTimerTest, EmptyDiagramIsReportedOnceWhileItStaysEmpty)
{
    Open("timer.dia", 1);
    Menu(wxID_NEW);
    Ticks(3);
    EXPECT_EQ(BoxesCaptioned("GetObject(0) == NULL"), 1u);

    Open("timer2.dia", 1);
    // A tick on a non-empty diagram lets the next empty stretch report again.
    Ticks(1);
    Menu(wxID_NEW);
    Ticks(3);
    EXPECT_EQ(BoxesCaptioned("GetObject(0) == NULL"), 2u);
    EXPECT_EQ(boxes.Boxes().size(), 2u);
    // Stopped so no tick outlives the test.
    canvas->m_timer.Stop();
}

// A first shape with a negative id: one box; the shape moves on every tick.
TEST_F(ShapeTimerTest, NegativeIdIsReportedOnceWhileItStays)
{
    Open("timer.dia", -3);
    wxShape* first = NthTopLevelShape(*canvas->GetDiagram(), 0);
    ASSERT_NE(first, nullptr);
    const double x = first->GetX();
    Ticks(3);
    canvas->m_timer.Stop();
    EXPECT_EQ(BoxesCaptioned("sid < 0"), 1u);
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    // At least three ticks of 40 ran before Stop, and more may have, hence the lower bound.
    EXPECT_GE(first->GetX(), x + 3 * 40);
}

// Ticks that arrive while a box of the timer is open go on tracing and open
// no second box; once it is closed, the next tick shows none while the cause stays.
TEST_F(MotionTest, TimerTicksUnderAnOpenBoxTraceAndShowNoBox)
{
    // During the first box the handler runs three ticks itself; with the two outer ticks that
    // makes 5 traced ticks and a single box shown.
    int shown = 0;
    platform::SetMessageBoxHandler([&](const platform::MessageBoxRequest& request) {
        EXPECT_EQ(request.caption, "GetObject(0) == NULL");
        if (shown++ == 0) {
            wxTimerEvent tick(canvas->m_timer);
            for (int i = 0; i < 3; ++i)
                canvas->OnTimer(tick);
        }
        return int(wxOK);
    });
    wxTimerEvent tick(canvas->m_timer);
    canvas->OnTimer(tick);
    canvas->OnTimer(tick);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Count(Trace(), "OnTimer CALL savefunc(); param:  "), 5u);
}

// Without m_dc a tick shows one box yet still moves the shape, 100 to 140.
TEST_F(MotionTest, TimerWithoutPlotContextSaysSoAndMoves)
{
    auto* doc = wxDynamicCast(canvas->m_view->GetDocument(), DiagramDocument);
    auto* shape = new wxRectangleShape(60, 60);
    doc->m_diagram.AddShape(shape);
    shape->SetX(100);
    shape->SetY(100);
    wxTimerEvent tick(canvas->m_timer);
    canvas->OnTimer(tick);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "m_dc == NULL");
    EXPECT_EQ(shape->GetX(), 140);
}

// With no diagram a tick only traces; setting the diagram back leaves the view unchanged.
TEST_F(MotionTest, TimerWithoutADiagramOnlyTraces)
{
    DiagramView* view = canvas->m_view;
    wxDiagram* diagram = canvas->GetDiagram();
    canvas->SetDiagram(nullptr);
    wxTimerEvent tick(canvas->m_timer);
    canvas->OnTimer(tick);
    EXPECT_EQ(Trace(), "OnTimer CALL savefunc(); param:  ");
    EXPECT_TRUE(boxes.Boxes().empty());
    canvas->SetDiagram(diagram);
    EXPECT_EQ(canvas->m_view, view);
}
