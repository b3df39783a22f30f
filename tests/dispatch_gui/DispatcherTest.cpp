/*
 * Drives the canvas's two click dispatchers by setting the palette's current tool and clicking:
 * OnLeftClick through Compute and OnLeftClickRun through Run. Each test then checks what the click
 * left behind: commands in the document's history, shapes in the diagram, the lists vLineShape,
 * vTypes and vColors, the brush and colour code, the recorded message boxes, the trace and the
 * pixels on the canvas surface. The fixture sizes the frame, paints once and resets the
 * process-wide state the dispatchers use, so each test starts like a program just launched. Curve
 * tests write their point files into the working directory before clicking.
 */
#include <string>
#include <vector>

#include <sys/stat.h>

#include <wx/brush.h>
#include <wx/cmdproc.h>

#include "../ui_gui/UiTestSupport.h"
#include "AppFixture.h"
#include "app/MyFrame.h"
#include "document/DiagramCommand.h"
#include "document/DiagramDocument.h"
#include "document/ObjectLookup.h"
#include "document/ParallelLists.h"
#include "document/ShapeClasses.h"
#include "numerics/PlotSeries.h"
#include "numerics/SolverWorkspace.h"
#include "ogl/OGL.h"
#include "platform/CanvasSurface.h"
#include "platform/PaintEvent.h"
#include "plot/DrawingLayer.h"
#include "plot/RouteStorage.h"
#include "plot/TriMap.h"
#include "ui/CanvasDispatchers.h"
#include "ui/DiagramView.h"
#include "ui/EditorToolPalette.h"
#include "ui/MyCanvas.h"
#include "util/Trace.h"

namespace {

// Trace text the curve tools write before any point; the curve expectations put it right after the
// dispatcher's own trace.
const std::string curveSetUp =
    "123456789101112131415161718192021222324252627282930313233343536666\n";

// Fixture over PlotiraTest; doc and processor are taken from the canvas's view once set-up has
// run, so tests can count commands and walk the diagram's shapes.
class DispatcherTest : public PlotiraTest {
protected:
    void SetUp() override
    {
        PlotiraTest::SetUp();
        // The pixel expectations below, such as the sample at (404, 298), depend on this frame
        // size.
        SetFrameOuterSize(frame, 800, 600);
        // The curves are centred on the size the canvas's paint stores; the
        // paint the resize brings may come late on a busy machine.
        canvas->OnPaint(*platform::MakePaintEvent(0));
        // wxDynamicCast yields null when the view's document is not a DiagramDocument, and the
        // assertion then ends set-up before processor is read through it.
        doc = wxDynamicCast(canvas->m_view->GetDocument(), DiagramDocument);
        ASSERT_NE(doc, nullptr);
        processor = doc->GetCommandProcessor();
        // Known starting colour code and brush, so a test can tell which tool changed them; the
        // line tests expect 24 left in code_color after a failed line and in vColors for a made
        // one.
        code_color = 24;
        currentBrush = wxWHITE_BRUSH;
        // s_id and s_endId pick the diagram positions the line tool joins; both at 0 join the
        // first shape to itself.
        DiagramView::s_id = DiagramView::s_endId = 0;
        lineStartX = lineStartY = lineEndX = lineEndY = 0;
        // Fresh process-wide lists and curve, as in a program just started.
        vTypes.clear();
        vColors.clear();
        vLineShape.clear();
        // Deleted and nulled so no curve from an earlier test remains;
        // ZoomBeforeAnyCurveDoesNothing relies on the null.
        delete currentSeries;
        currentSeries = nullptr;
    }
    // Runs a dispatcher with the tool current.
    void Compute(int tool, double x = 0, double y = 0)
    {
        // OnLeftClick is the compute dispatcher and OnLeftClickRun, used by Run, the run
        // dispatcher; they accept different tools, as DefaultMessageForToolsADispatcherHasNot
        // checks.
        palette->m_currentTool = tool;
        canvas->OnLeftClick(x, y, 0);
    }
    void Run(int tool, double x = 0, double y = 0)
    {
        palette->m_currentTool = tool;
        canvas->OnLeftClickRun(x, y, 0);
    }
    // Each shape or line the dispatchers add is one command here, so an unchanged count shows a
    // tool added nothing.
    size_t Commands() const { return processor->GetCommands().GetCount(); }
    // The n-th top-level shape of the diagram, in the order the clicks added them.
    wxShape* Shape(int n) { return NthTopLevelShape(doc->m_diagram, n); }
    wxColour Pixel(int x, int y) { return platform::CanvasSurface::Of(canvas).GetPixel(x, y); }
    // Precondition: currentSeries is non-null. The int casts truncate toward zero, so 9.9 becomes
    // 9 and -0.5 becomes 0.
    std::vector<std::pair<int, int>> SeriesPoints() const
    {
        std::vector<std::pair<int, int>> points;
        for (size_t k = 0; k < currentSeries->m_xs.size(); ++k)
            points.push_back({int(currentSeries->m_xs[k]), int(currentSeries->m_ys[k])});
        return points;
    }

    DiagramDocument* doc = nullptr;
    wxCommandProcessor* processor = nullptr;
};

// Formats a point as the curve tools trace it, fourteen decimals, a tab and a newline: Point(10,
// 10) gives "10.00000000000000\t10.00000000000000\n".
std::string Point(double x, double y)
{
    char text[100];
    std::snprintf(text, sizeof text, "%.14f\t%.14f\n", x, y);
    return text;
}

} // namespace

TEST_F(DispatcherTest, ShapeToolAddsThroughACommand)
{
    // A value other than set-up's 24, so vColors below shows the rectangle records code_color as
    // it is at the click.
    code_color = 22;
    Compute(PALETTE_RECTANGLE);
    EXPECT_EQ(Trace(), DispatcherTrace(PALETTE_RECTANGLE));
    ASSERT_EQ(Commands(), 1u);
    EXPECT_EQ(processor->GetCurrentCommand()->GetName(), "wxRectangleShape");
    ASSERT_EQ(vLineShape.size(), 1u);
    EXPECT_EQ(vLineShape[0].x, 0);
    EXPECT_EQ(vLineShape[0].y, 0);
    EXPECT_EQ(vTypes, std::vector<int>{1});
    EXPECT_EQ(vColors, std::vector<int>{22});
    // The rectangle click switches the tool away, so the next plain click reaches a different
    // branch.
    EXPECT_EQ(palette->m_currentTool, PALETTE_ISOCLINES);
    ASSERT_NE(Shape(0), nullptr);
    EXPECT_TRUE(Shape(0)->IsKindOf(CLASSINFO(wxRectangleShape)));

    // The tool is 32 now: the compute dispatcher has no such tool.
    canvas->OnLeftClick(0, 0, 0);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "default: PALETTE_LINE|UNKNOWN");
    EXPECT_EQ(boxes.Boxes()[0].caption, "MyCanvas::OnLeftClick()");
}

// The shape keeps the exact double position, while vLineShape stores it truncated toward zero
// (100.9 to 100, -50.9 to -50 rather than -51) and vTypes stores the tool number.
TEST_F(DispatcherTest, EachShapeToolAddsItsClassAtTheTruncatedPosition)
{
    struct Row {
        int tool;
        wxClassInfo* info;
    } rows[] = {
        {PALETTE_ROUNDED_RECTANGLE, CLASSINFO(wxRoundedRectangleShape)},
        {PALETTE_ELLIPSE, CLASSINFO(wxEllipseShape)},
        {PALETTE_TRIANGLE, CLASSINFO(wxTriangleShape)},
    };
    // Shape index: each row's click adds one shape to a diagram that starts empty.
    int n = 0;
    for (const Row& row : rows) {
        Run(row.tool, 100.9, -50.9);
        ASSERT_NE(Shape(n), nullptr);
        EXPECT_EQ(Shape(n)->GetClassInfo(), row.info);
        EXPECT_EQ(Shape(n)->GetX(), 100.9);
        EXPECT_EQ(vLineShape[n].x, 100);
        EXPECT_EQ(vLineShape[n].y, -50);
        EXPECT_EQ(vTypes[n], row.tool);
        ++n;
    }
}

// The end-point tool adds a 2 by 2 point shape and starts a repeating 100 ms timer with a canvas
// DC for it. It stores the truncated click as the line end (30.5 to 30) and its own position 0 as
// s_endId, then sets the red brush with code 20.
TEST_F(DispatcherTest, EndPointToolArmsPlottingAndTheTimer)
{
    Run(PALETTE_END_POINT, 30.5, 40.5);
    ASSERT_NE(Shape(0), nullptr);
    EXPECT_TRUE(Shape(0)->IsKindOf(CLASSINFO(wxPointShape)));
    double w = 0, h = 0;
    Shape(0)->GetBoundingBoxMin(&w, &h);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);
    EXPECT_TRUE(canvas->m_timer.IsRunning());
    EXPECT_FALSE(canvas->m_timer.IsOneShot());
    EXPECT_EQ(canvas->m_timer.GetInterval(), 100);
    EXPECT_NE(canvas->m_dc, nullptr);
    EXPECT_EQ(lineEndX, 30);
    EXPECT_EQ(lineEndY, 40);
    EXPECT_EQ(DiagramView::s_endId, 0);
    EXPECT_EQ(currentBrush, wxRED_BRUSH);
    EXPECT_EQ(vColors, std::vector<int>{20});
    EXPECT_EQ(vTypes, std::vector<int>{42});
    // Stopped so no tick reaches later tests.
    canvas->m_timer.Stop();
}

// Rectangle, start and end take positions 0, 1 and 2, so the start and end tools set s_id and
// s_endId to their own positions; the line click then adds shape 3 between them.
TEST_F(DispatcherTest, StartEndAndLineMakeOneJoinedPair)
{
    Run(PALETTE_RECTANGLE, 10, 10); // something before them
    Run(PALETTE_START_POINT, -100, 50);
    palette->m_currentTool = PALETTE_END_POINT;
    canvas->OnLeftClickRun(100, -50, 0);
    canvas->m_timer.Stop();
    EXPECT_EQ(DiagramView::s_id, 1);
    EXPECT_EQ(DiagramView::s_endId, 2);
    ASSERT_EQ(palette->m_currentTool, PALETTE_ISOCLINES); // the run dispatcher's line tool
    ClearTrace();
    boxes.Clear();

    // The box sees all three lists already holding the line's entry: 4 entries each gives 12 at
    // the moment it shows vLineShape.size().
    size_t listSizesAtTheBox = 0;
    platform::SetMessageBoxHandler([&](const platform::MessageBoxRequest& request) {
        boxes.Clear();
        EXPECT_EQ(request.text, "4");
        EXPECT_EQ(request.caption, "vLineShape.size()");
        listSizesAtTheBox = vLineShape.size() + vTypes.size() + vColors.size();
        return int(wxOK);
    });
    canvas->OnLeftClickRun(0, 0, 0);
    EXPECT_EQ(listSizesAtTheBox, 12u);
    EXPECT_EQ(Trace(), DispatcherTrace(PALETTE_ISOCLINES) + "PALETTE_RUN -> isLine \n");
    ASSERT_NE(Shape(3), nullptr);
    auto* line = wxDynamicCast(Shape(3), wxLineShape);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetFrom(), Shape(1));
    EXPECT_EQ(line->GetTo(), Shape(2));
    // For a line, vLineShape holds the ids of its two ends rather than a position.
    EXPECT_EQ(vLineShape[3].x, Shape(1)->GetId());
    EXPECT_EQ(vLineShape[3].y, Shape(2)->GetId());
    EXPECT_EQ(vTypes[3], 10);
    EXPECT_EQ(vColors[3], 24);
    EXPECT_EQ(currentBrush, wxBLACK_BRUSH);
    EXPECT_EQ(palette->m_currentTool, PALETTE_ISOCLINES);
}

// An empty diagram has no start, and with one shape s_endId 5 is past it; each shows its own box
// and adds no command or list entry. The cases share one diagram, so the second's vTypes count of
// 1 is its single ellipse.
TEST_F(DispatcherTest, LineToolBoxesWhenAnEndIsMissing)
{
    struct Case {
        const char* what;
        int shapes, startId, endId;
        std::string text, caption;
    } cases[] = {
        {"empty diagram", 0, 0, 0, "0 ==  DiagramView::s_id, DRAFTON_ADD_LINE: objectStart == NULL",
         "ERROR Go() Create Edge "},
        {"no end shape", 1, 0, 5, "isLine reCreate & FrTo otherShape is == NULL",
         "DiagramDocument::LoadObject(wxInputStream& stream)"},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < c.shapes; ++i)
            Run(PALETTE_ELLIPSE, 50, 50);
        const size_t commands = Commands();
        DiagramView::s_id = c.startId;
        DiagramView::s_endId = c.endId;
        boxes.Clear();
        // Through the compute dispatcher PALETTE_RUN reaches the line code that the run dispatcher
        // reaches with PALETTE_ISOCLINES.
        Compute(PALETTE_RUN);
        ASSERT_EQ(boxes.Boxes().size(), 1u) << c.what;
        EXPECT_EQ(boxes.Boxes()[0].text, c.text) << c.what;
        EXPECT_EQ(boxes.Boxes()[0].caption, c.caption) << c.what;
        EXPECT_EQ(Commands(), commands) << c.what;
        EXPECT_EQ(vTypes.size(), size_t(c.shapes)) << c.what;
        EXPECT_EQ(code_color, 24);
    }
}

// Makes a valid line at position 2, then uses it as start and as end in turn; both give the same
// box, no command, and the three lists stay at 3 entries.
TEST_F(DispatcherTest, LineToolNeverTakesALineAsAnEnd)
{
    Run(PALETTE_ELLIPSE, 50, 50);
    Run(PALETTE_ELLIPSE, 200, 50);
    DiagramView::s_id = 0;
    DiagramView::s_endId = 1;
    Run(PALETTE_ISOCLINES); // the line is shape 2
    ASSERT_NE(wxDynamicCast(Shape(2), wxLineShape), nullptr);
    for (auto ends : {std::make_pair(2, 0), std::make_pair(0, 2)}) {
        DiagramView::s_id = ends.first;
        DiagramView::s_endId = ends.second;
        boxes.Clear();
        const size_t commands = Commands();
        Run(PALETTE_ISOCLINES);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, "isLine reCreate & FrTo is wxLineShape ERROR");
        EXPECT_EQ(Commands(), commands);
        EXPECT_EQ(vTypes.size(), 3u);
        EXPECT_EQ(vLineShape.size(), 3u);
        EXPECT_EQ(vColors.size(), 3u);
    }
}

// Both positions are still 0 from set-up, so the line's ends are the same ellipse.
TEST_F(DispatcherTest, LineToolWithBothPositionsZeroJoinsTheFirstShapeToItself)
{
    Run(PALETTE_ELLIPSE, 50, 50);
    Run(PALETTE_ISOCLINES);
    auto* line = wxDynamicCast(Shape(1), wxLineShape);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetFrom(), Shape(0));
    EXPECT_EQ(line->GetTo(), Shape(0));
}

// With m_view null, the shape, end-point and line tools of both dispatchers add nothing and show
// no box, not even the line tool's missing-end box.
TEST_F(DispatcherTest, ShapeAndLineToolsWithoutAViewDoNothing)
{
    DiagramView* view = canvas->m_view;
    canvas->m_view = nullptr;
    Compute(PALETTE_RECTANGLE);
    Compute(PALETTE_END_POINT);
    canvas->m_timer.Stop();
    Compute(PALETTE_RUN);
    Run(PALETTE_ISOCLINES);
    // Restored so the checks and teardown see the real view.
    canvas->m_view = view;
    EXPECT_EQ(Commands(), 0u);
    EXPECT_TRUE(vTypes.empty());
    EXPECT_TRUE(vLineShape.empty());
    EXPECT_TRUE(boxes.Boxes().empty());
}

// Each colour tool in the run dispatcher shows a box naming itself, then sets the matching brush
// and colour code 20, 21 or 22.
TEST_F(DispatcherTest, ColourToolsSetBrushAndCode)
{
    struct Row {
        int tool;
        const char* text;
        const wxBrush* brush;
        int code;
    } rows[] = {
        {PALETTE_RED, "PALETTE_RED ", wxRED_BRUSH, 20},
        {PALETTE_GREEN, "PALETTE_GREEN ", wxGREEN_BRUSH, 21},
        {PALETTE_BLUE, "PALETTE_BLUE ", wxBLUE_BRUSH, 22},
    };
    for (const Row& row : rows) {
        boxes.Clear();
        Run(row.tool);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, row.text);
        EXPECT_EQ(boxes.Boxes()[0].caption, "switch: ");
        EXPECT_EQ(currentBrush, row.brush);
        EXPECT_EQ(code_color, row.code);
    }
}

// Order matters: while start and end are all zero a click fills the start. So (0, 0) leaves
// everything zero, and the next click, (5.9, -6.9), becomes the start (5, -6); after that each
// click replaces only the end.
TEST_F(DispatcherTest, SetCoordinatesFillsTheStartWhileAllAreZero)
{
    struct Step {
        double x, y;
        int startX, startY, endX, endY;
    } steps[] = {
        {0, 0, 0, 0, 0, 0},      // all still 0: the start again
        {5.9, -6.9, 5, -6, 0, 0},
        {7, 8, 5, -6, 7, 8},
        {9, 10, 5, -6, 9, 10},
    };
    for (const Step& s : steps) {
        boxes.Clear();
        Compute(PALETTE_SET_COORDS, s.x, s.y);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, "PALETTE_SET_COORDS ");
        EXPECT_EQ(boxes.Boxes()[0].caption, "switch: ");
        EXPECT_EQ(lineStartX, s.startX);
        EXPECT_EQ(lineStartY, s.startY);
        EXPECT_EQ(lineEndX, s.endX);
        EXPECT_EQ(lineEndY, s.endY);
    }
}

// Each pair is (use Run, tool): PALETTE_COMPUTE and 0 are unknown to the run dispatcher,
// PALETTE_ISOCLINES and PALETTE_BLACK to the compute dispatcher.
TEST_F(DispatcherTest, DefaultMessageForToolsADispatcherHasNot)
{
    for (auto call : {std::make_pair(true, int(PALETTE_COMPUTE)), std::make_pair(false, int(PALETTE_ISOCLINES)),
                      std::make_pair(true, 0), std::make_pair(false, int(PALETTE_BLACK))}) {
        boxes.Clear();
        if (call.first)
            Run(call.second);
        else
            Compute(call.second);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, "default: PALETTE_LINE|UNKNOWN");
        EXPECT_EQ(boxes.Boxes()[0].caption, "MyCanvas::OnLeftClick()");
    }
    EXPECT_EQ(Commands(), 0u);
}

// Leaves of an earlier plot (a path point, a plot count, a click state) are set so the assertions
// show the tool clears them. The fit traces the point count 2, then the coefficients 0 and 1 of y
// = x.
TEST_F(DispatcherTest, ExtrapolationFitsTheScaledPointsAndTracesTheCoefficients)
{
    WriteFileBytes("UI_Points.dia", "43 46 42 44 7");
    vPathPoints.push_back(TriMapPoint{1, 2, 3, 4, 5});
    canvas->m_plotCount = 7;
    clickState = 1;
    // The click, truncated to (12, 30), becomes the red marker.
    Run(PALETTE_RUN, 12.5, 30.5);
    // Sorted by x: (0, 0), (10, 10); the line y = x.
    EXPECT_EQ(Trace(), DispatcherTrace(PALETTE_RUN) + curveSetUp + Point(0, 0) + Point(10, 10) +
                           "2\n0.00000000000000 \t1.00000000000000 \t");
    EXPECT_EQ(markerX, 12);
    EXPECT_EQ(markerY, 30);
    EXPECT_EQ(markerColour, *wxRED);
    EXPECT_TRUE(vPathPoints.empty());
    EXPECT_EQ(canvas->m_plotCount, 0);
    EXPECT_EQ(clickState, 0);
    ASSERT_NE(fitSolver, nullptr);
    ASSERT_NE(currentSeries, nullptr);
    EXPECT_EQ(currentSeries->m_sx, 1.0f);
    EXPECT_EQ(currentSeries->m_sy, 0.5f);
    // Samples from x = -5 to 12: the sample x = 4 lands on (400 + 4, 300 - 2).
    EXPECT_EQ(Pixel(404, 298), *wxRED);
    EXPECT_EQ(canvas->GetBackgroundColour(), *wxWHITE);
}

// A FIFO in place of the point file: the tool reads no points instead of
// waiting for a writer.
TEST_F(DispatcherTest, ExtrapolationReadsNoPointsFromAFifo)
{
    // Opening a FIFO for reading with no writer blocks, so the guard wraps the one call that opens
    // it.
    ASSERT_EQ(mkfifo("UI_Points.dia", 0644), 0);
    {
        HangGuard guard;
        Run(PALETTE_RUN);
    }
    // The trailing "0\n" is the count of points read; no point follows the set-up line.
    EXPECT_EQ(Trace(), DispatcherTrace(PALETTE_RUN) + curveSetUp + "0\n");
}

// Zoom in raises both scales by 0.1 (1 to 1.1, 0.5 to 0.6) and zoom out lowers them by the same;
// float sums are inexact, hence EXPECT_FLOAT_EQ.
TEST_F(DispatcherTest, ZoomInThenOutRestoresTheScales)
{
    WriteFileBytes("UI_Points.dia", "43 46 42 44");
    Run(PALETTE_RUN);
    Run(PALETTE_ZOOM_IN);
    EXPECT_FLOAT_EQ(currentSeries->m_sx, 1.1f);
    EXPECT_FLOAT_EQ(currentSeries->m_sy, 0.6f);
    Run(PALETTE_ZOOM_OUT);
    EXPECT_FLOAT_EQ(currentSeries->m_sx, 1.0f);
    EXPECT_FLOAT_EQ(currentSeries->m_sy, 0.5f);
}

// The expected pixels follow (400 + s·x, 300 − s·y) with truncation, so (100, 100) at scale 1
// lands on (500, 200).
TEST_F(DispatcherTest, ComputeZoomOutLowersByTwoStepsAndLeavesOnlyTheFinalCurve)
{
    // Two points per file: each outline is P0, B[0], P0.
    WriteFileBytes("Cassiny_Points.dia", "-4 1 3 7");
    WriteFileBytes("Cassiny_Points2.dia", "200 101 100 100");
    Compute(PALETTE_COMPUTE);
    // (100, 100) comes first although the file lists (200, 101) first.
    ASSERT_EQ(SeriesPoints(), (std::vector<std::pair<int, int>>{{100, 100}, {200, 101}, {100, 100}}));
    // The line from (500, 200) to (600, 199) and the axis feet.
    EXPECT_EQ(Pixel(510, 200), *wxRED);
    EXPECT_EQ(Pixel(500, 300), *wxRED); // the foot of (100, 100) on the x axis

    Compute(PALETTE_ZOOM_OUT);
    EXPECT_FLOAT_EQ(currentSeries->m_sx, 0.8f);
    EXPECT_FLOAT_EQ(currentSeries->m_sy, 0.8f);
    // Only the curve at 0.8 (0.79999995 as a float) is left: (479, 221) to
    // (559, 220); the one at 0.9, (489, 211) to (579, 210), is erased.
    EXPECT_EQ(Pixel(485, 221), *wxRED);
    EXPECT_EQ(Pixel(510, 200), *wxWHITE);
    EXPECT_EQ(Pixel(495, 211), *wxWHITE);
    EXPECT_EQ(Pixel(500, 300), *wxRED);   // the projections stay
}

// Cases run in order on shared state: the last expects the third case's series to remain, since no
// file gives a new one.
TEST_F(DispatcherTest, CassiniOutlines)
{
    // The first file's outline shows in the trace; the second's is the current series.
    struct Case {
        const char* what;
        const char* first;
        std::string firstTrace;
        const char* second;
        std::string secondTrace;
        std::vector<std::pair<int, int>> current;
    } cases[] = {
        {"2 points", "3 7 -4 1", Point(-4, 1) + Point(3, 7) + Point(-4, 1), "0 0 1 1",
         Point(0, 0) + Point(1, 1) + Point(0, 0), {{0, 0}, {1, 1}, {0, 0}}},
        {"4 points, a second file of 1", "0 0 10 5 -10 10 5 20",
         Point(0, 0) + Point(10, 5) + Point(10, 5) + Point(5, 20) + Point(0, 0), "9.5 9.9", "",
         {{0, 0}, {10, 5}, {10, 5}, {5, 20}, {0, 0}}},
        {"5 points, no second file", "4 4 3 3 2 2 1 1 0 0",
         Point(0, 0) + Point(1, 1) + Point(4, 4) + Point(3, 3) + Point(0, 0), nullptr, "",
         {{0, 0}, {1, 1}, {4, 4}, {3, 3}, {0, 0}}},
        {"no files: the last curve stays", nullptr, "", nullptr, "",
         {{0, 0}, {1, 1}, {4, 4}, {3, 3}, {0, 0}}},
    };
    for (const Case& c : cases) {
        // Both files are removed so a case with a null name has no file at all rather than the
        // previous case's.
        std::remove("Cassiny_Points.dia");
        std::remove("Cassiny_Points2.dia");
        if (c.first)
            WriteFileBytes("Cassiny_Points.dia", c.first);
        if (c.second)
            WriteFileBytes("Cassiny_Points2.dia", c.second);
        // Cleared per case so each expectation holds only that call's output.
        ClearTrace();
        Compute(PALETTE_COMPUTE);
        EXPECT_EQ(Trace(), DispatcherTrace(PALETTE_COMPUTE) + curveSetUp + c.firstTrace + c.secondTrace)
            << c.what;
        ASSERT_NE(currentSeries, nullptr) << c.what;
        EXPECT_EQ(SeriesPoints(), c.current) << c.what;
        EXPECT_EQ(currentSeries->m_sx, 1.0f);
        EXPECT_EQ(currentSeries->m_sy, 1.0f);
    }
}

// Two compute clicks on the same files leave 3 and 2 click points, not 6 and 4: the lists are
// loaded afresh, not appended to.
TEST_F(DispatcherTest, SecondComputeCallStartsFromTheFilesAlone)
{
    WriteFileBytes("Cassiny_Points.dia", "1 1 2 2 3 3");
    WriteFileBytes("Cassiny_Points2.dia", "5 5 6 6");
    Compute(PALETTE_COMPUTE);
    Compute(PALETTE_COMPUTE);
    EXPECT_EQ(vClickPoints.size(), 3u);
    EXPECT_EQ(vClickPoints2.size(), 2u);
}

// No curve yet: neither zoom tool creates a series or shows a box.
TEST_F(DispatcherTest, ZoomBeforeAnyCurveDoesNothing)
{
    ASSERT_EQ(currentSeries, nullptr);
    Run(PALETTE_ZOOM_IN);
    Compute(PALETTE_ZOOM_OUT);
    EXPECT_EQ(currentSeries, nullptr);
    EXPECT_TRUE(boxes.Boxes().empty());
}

// The pointer tool records the current mouse position, not the click arguments, at index
// clickCount and raises the count by one.
TEST_F(DispatcherTest, PointerToolRecordsARoutePointAtThePointer)
{
    const int before = clickCount;
    mouseX = 123;
    mouseY = 77;
    Run(PALETTE_POINTER);
    ASSERT_EQ(clickCount, before + 1);
    EXPECT_EQ(clickX[before], 123);
    EXPECT_EQ(clickY[before], 77);
    EXPECT_EQ(clickState, 0); // consumed by the route step
}

// PlaceShapeOfType gives the same trace as a compute click with that tool, one command and the
// tool number in vTypes.
TEST_F(DispatcherTest, ReaderPlacesShapesThroughTheComputeDispatcher)
{
    PlaceShapeOfType(20.5, 30.5, PALETTE_TRIANGLE);
    EXPECT_EQ(Trace(), DispatcherTrace(PALETTE_TRIANGLE));
    ASSERT_NE(Shape(0), nullptr);
    EXPECT_TRUE(Shape(0)->IsKindOf(CLASSINFO(wxTriangleShape)));
    EXPECT_EQ(vTypes, std::vector<int>{PALETTE_TRIANGLE});
    EXPECT_EQ(Commands(), 1u);
}
