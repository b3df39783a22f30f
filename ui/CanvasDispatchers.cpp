/*
 * Turns left clicks on the canvas into actions of the current palette tool. Each click handler
 * reloads its click points from files, prepares a DC, traces the tool and tries the shared
 * dispatcher before its own. Shape and line tools submit commands to the document and append to
 * vLineShape, vTypes and vColors, which must stay in step with the diagram's top-level shapes;
 * curve tools build a PlotSeries that becomes currentSeries for the zoom tools. A line joins the
 * shapes whose indices the start- and end-point tools recorded, so those tools must run first.
 */
#include "ui/CanvasDispatchers.h"

#include <algorithm>

#include <wx/brush.h>
#include <wx/cmdproc.h>

#include "app/MyFrame.h"
#include "document/DiagramCommand.h"
#include "document/DiagramDocument.h"
#include "document/DocumentText.h"
#include "document/ObjectLookup.h"
#include "document/ShapeClasses.h"
#include "numerics/PolynomialFit.h"
#include "numerics/SeriesDrawing.h"
#include "ogl/OGL.h"
#include "platform/CanvasSurface.h"
#include "platform/MessageBox.h"
#include "plot/DrawingLayer.h"
#include "plot/RouteDemoStep.h"
#include "plot/TriMap.h"
#include "ui/CurveDrawing.h"
#include "ui/DiagramView.h"
#include "ui/EditorToolPalette.h"
#include "ui/MyCanvas.h"
#include "util/NumberText.h"
#include "util/PointFiles.h"
#include "util/Truncate.h"
#include "util/Trace.h"

// Starts at 24, the same black code AddLine resets to; the point and colour tools change it, and
// AddShape and AddLine record it with each new object.
int code_color = 24;
int lineStartX = 0;
int lineStartY = 0;
int lineEndX = 0;
int lineEndY = 0;
// currentSeries is deleted and replaced only through ReplaceCurrentSeries; fitSolver is made by
// the first extrapolation and kept for later ones.
PlotSeries* currentSeries = nullptr;
SolverWorkspace* fitSolver = nullptr;

// Each comparator orders by one coordinate only; std::sort leaves points with equal keys in
// unspecified order.
bool ByXAscending(const IntPoint& a, const IntPoint& b)
{
    return a.x < b.x;
}

bool ByYAscending(const IntPoint& a, const IntPoint& b)
{
    return a.y < b.y;
}

bool ByXDescending(const IntPoint& a, const IntPoint& b)
{
    return a.x > b.x;
}

namespace {

const char* const lineCaption = "DiagramDocument::LoadObject(wxInputStream& stream)";

EditorToolPalette* PaletteOf(MyCanvas* canvas)
{
    return canvas->m_frame ? canvas->m_frame->m_toolPalette : nullptr;
}

DiagramDocument* DocumentOf(MyCanvas* canvas)
{
    // wxDynamicCast gives null when the view's document is not a DiagramDocument, just as a
    // missing view does.
    return canvas->m_view ? wxDynamicCast(canvas->m_view->GetDocument(), DiagramDocument) : nullptr;
}

// The shape class a shape tool adds, or null.
wxClassInfo* ShapeClassOfTool(int tool)
{
    // The start-point tool adds a rectangle and the end-point tool a point shape; every other tool
    // gives null, which AddShape takes as nothing to add.
    switch (tool) {
    case PALETTE_RECTANGLE:
    case PALETTE_START_POINT:
        return CLASSINFO(wxRectangleShape);
    case PALETTE_ROUNDED_RECTANGLE:
        return CLASSINFO(wxRoundedRectangleShape);
    case PALETTE_ELLIPSE:
        return CLASSINFO(wxEllipseShape);
    case PALETTE_TRIANGLE:
        return CLASSINFO(wxTriangleShape);
    case PALETTE_END_POINT:
        return CLASSINFO(wxPointShape);
    default:
        return nullptr;
    }
}

void ReplaceCurrentSeries(PlotSeries* series)
{
    // The old series is deleted only when a different one comes in, so passing the current series
    // again keeps it alive.
    if (series != currentSeries)
        delete currentSeries;
    currentSeries = series;
}

// Adds the tool's shape at (x, y) through the add-shape command and records
// it in the three shape-parallel lists. Without a document nothing happens.
void AddShape(MyCanvas* canvas, int tool, double x, double y)
{
    DiagramDocument* doc = DocumentOf(canvas);
    wxCommandProcessor* processor = doc ? doc->GetCommandProcessor() : nullptr;
    wxClassInfo* info = ShapeClassOfTool(tool);
    if (!processor || !info)
        return;
    // After each shape the palette switches to PALETTE_ISOCLINES, which the run dispatcher handles
    // as the line tool.
    if (EditorToolPalette* palette = PaletteOf(canvas))
        palette->m_currentTool = PALETTE_ISOCLINES;
    processor->Submit(new DiagramCommand(info->GetClassName(), DRAFTON_ADD_SHAPE, doc, info, x, y,
                                         false, nullptr),
                      true);
    // A shape's entry holds its truncated position; a line's entry holds the ids of its end shapes
    // instead.
    vLineShape.push_back(IntPoint{TruncToInt(x), TruncToInt(y)});
    vTypes.push_back(tool);
    vColors.push_back(code_color);
    // The new shape is fetched with the index of the entry just recorded, e.g. after three shapes
    // the fourth is index 3, so the diagram and the lists must stay in step.
    wxShape* shape = NthTopLevelShape(doc->m_diagram, static_cast<int>(vTypes.size()) - 1);
    if (!shape) {
        platform::ShowMessageBox("!wxPointShape()", "GetObject new == NULL");
        return;
    }
    if (shape->IsKindOf(CLASSINFO(wxPointShape)))
        shape->SetSize(2, 2);
}

// Joins the start shape to the end shape with a line through the add-line
// command. A line is never taken as either end.
void AddLine(MyCanvas* canvas)
{
    // The brush and colour code return to black before any check, so they change even when no line
    // is added.
    currentBrush = wxBLACK_BRUSH;
    code_color = 24;
    AppendTrace("PALETTE_RUN -> isLine ");
    AppendTrace("\n");
    DiagramDocument* doc = DocumentOf(canvas);
    wxCommandProcessor* processor = doc ? doc->GetCommandProcessor() : nullptr;
    if (!processor)
        return;
    // s_id and s_endId are the list sizes StartPoint and EndPoint saw just before their shapes
    // were recorded, i.e. the indices those shapes received.
    wxShape* start = NthTopLevelShape(doc->m_diagram, DiagramView::s_id);
    if (!start) {
        platform::ShowMessageBox(IntToWxStr(DiagramView::s_id) +
                                     " ==  DiagramView::s_id, DRAFTON_ADD_LINE: objectStart == NULL",
                                 "ERROR Go() Create Edge ");
        return;
    }
    wxShape* end = NthTopLevelShape(doc->m_diagram, DiagramView::s_endId);
    if (!end) {
        platform::ShowMessageBox("isLine reCreate & FrTo otherShape is == NULL", lineCaption);
        return;
    }
    // A line as either end is refused with a message and nothing is submitted.
    if (start->IsKindOf(CLASSINFO(wxLineShape)) || end->IsKindOf(CLASSINFO(wxLineShape))) {
        platform::ShowMessageBox("isLine reCreate & FrTo is wxLineShape ERROR", lineCaption);
        return;
    }
    processor->Submit(new DiagramCommand("wxLineShape", DRAFTON_ADD_LINE, doc, CLASSINFO(wxLineShape),
                                         0.0, 0.0, false, nullptr, start, end),
                      true);
    vLineShape.push_back(IntPoint{static_cast<int>(start->GetId()), static_cast<int>(end->GetId())});
    // Lines are recorded with type 10 rather than a tool code.
    vTypes.push_back(10);
    vColors.push_back(code_color);
    platform::ShowMessageBox(IntToWxStr(static_cast<int>(vLineShape.size())), "vLineShape.size()");
}

void ColourTool(const char* text, const wxBrush* brush, int code)
{
    platform::ShowMessageBox(text, "switch: ");
    currentBrush = brush;
    code_color = code;
}

// Marker, plot state and the set-up trace shared by both curve tools.
void BeginCurve(MyCanvas* canvas, double x, double y)
{
    markerX = TruncToInt(x);
    markerY = TruncToInt(y);
    markerColour = *wxRED;
    vPathPoints.clear();
    canvas->m_plotCount = 0;
    clickState = 0;
}

void TraceCurveSetUp()
{
    // Draws in red and traces 1 through 36 run together with no separator, then their sum, 666.
    DL5::setcolor(DL5_RED);
    int sum = 0;
    for (int k = 1; k <= 36; ++k) {
        AppendTrace(IntToStr(k));
        sum += k;
    }
    AppendTrace(IntToStr(sum));
    AppendTrace("\n");
}

void DrawCurrentSeries()
{
    DrawSeriesLine(*currentSeries);
    DrawSeriesProjections(*currentSeries);
}

// The closed outline through the lower half of the points from left to
// right and the upper half from right to left. Fewer than two points have
// no outline.
void DrawOutline(std::vector<IntPoint>& points)
{
    // The caller's vector is sorted in place, so vClickPoints and vClickPoints2 stay sorted by y
    // after drawing.
    std::sort(points.begin(), points.end(), ByYAscending);
    const std::size_t n = points.size();
    if (n < 2)
        return;
    // h is half the count rounded down; upper starts one point before that half, so it shares
    // lower's last point by y, and only its first h points, the rightmost, join the outline.
    const std::size_t h = n / 2;
    std::vector<IntPoint> lower(points.begin(), points.begin() + h);
    std::sort(lower.begin(), lower.end(), ByXAscending);
    std::vector<IntPoint> upper(points.begin() + (h - 1), points.end());
    std::sort(upper.begin(), upper.end(), ByXDescending);

    // For n = 4, h = 2: the two lowest points by x, then the two rightmost of points 1 to 3, then
    // the first lower point again to close it, five points in all.
    std::vector<IntPoint> outline(lower.begin(), lower.end());
    outline.insert(outline.end(), upper.begin(), upper.begin() + h);
    outline.push_back(lower[0]);

    auto* series = new PlotSeries;
    LoadSeriesPoints(*series, outline);
    series->m_sx = 1.0f;
    series->m_sy = 1.0f;
    ReplaceCurrentSeries(series);
    DrawCurrentSeries();
}

void DrawCassini(MyCanvas* canvas, double x, double y)
{
    TraceBatch batch; // the point traces reach the log in one write
    BeginCurve(canvas, x, y);
    CurveDrawing drawing(canvas);
    TraceCurveSetUp();
    // Each outline replaces currentSeries, so after both calls only the second one is left for the
    // zoom tools.
    DrawOutline(vClickPoints);
    DrawOutline(vClickPoints2);
}

void DrawExtrapolation(MyCanvas* canvas, double x, double y)
{
    TraceBatch batch; // the point and coefficient traces reach the log in one write
    BeginCurve(canvas, x, y);
    CurveDrawing drawing(canvas);
    TraceCurveSetUp();
    std::sort(vClickPoints.begin(), vClickPoints.end(), ByXAscending);
    // The workspace is made once with m_n set to 50; later clicks reuse it with whatever
    // FitPolynomial left in it.
    if (!fitSolver) {
        fitSolver = new SolverWorkspace;
        fitSolver->m_n = 50;
    }
    FitPolynomial(*fitSolver, vClickPoints);
    AppendTrace(IntToStr(fitSolver->m_n));
    AppendTrace("\n");
    for (int k = 1; k <= SolverUnknowns(*fitSolver); ++k)
        AppendTrace(DoubleToStr(fitSolver->m_c[k]) + " \t");

    auto* series = new PlotSeries;
    SamplePolynomial(*series, *fitSolver);
    ReplaceCurrentSeries(series);
    series->m_sx = 1.0f;
    series->m_sy = 0.5f;
    DrawCurrentSeries();
}

// Erases the current curve in white, changes both scales by d and draws it
// again in red, `steps` times. Nothing to do before any curve.
void Zoom(MyCanvas* canvas, double d, int steps)
{
    if (!currentSeries)
        return;
    CurveDrawing drawing(canvas);
    // Each step adds d to both scales: the compute dispatcher's zoom-out runs two steps of -0.1,
    // taking 1.0 to 0.8, and zoom-in one step of +0.1, taking it to 1.1.
    for (int i = 0; i < steps; ++i) {
        DL5::setcolor(DL5_WHITE);
        DrawSeriesLine(*currentSeries);
        DL5::setcolor(DL5_RED);
        currentSeries->m_sx = static_cast<float>(currentSeries->m_sx + d);
        currentSeries->m_sy = static_cast<float>(currentSeries->m_sy + d);
        DrawSeriesLine(*currentSeries);
    }
}

void StartPoint(double x, double y)
{
    currentBrush = wxRED_BRUSH;
    code_color = 20;
    lineStartX = TruncToInt(x);
    lineStartY = TruncToInt(y);
    // The list size before AddShape records the start shape is the index that shape gets, which
    // AddLine later looks up.
    DiagramView::s_id = static_cast<int>(vLineShape.size());
}

// Also arms the plot step and starts the shape timer.
void EndPoint(MyCanvas* canvas, double x, double y)
{
    currentBrush = wxRED_BRUSH;
    code_color = 20;
    lineEndX = TruncToInt(x);
    lineEndY = TruncToInt(y);
    DiagramView::s_endId = static_cast<int>(vLineShape.size());
    // The canvas's kept DC is replaced by a newly prepared one and the old one deleted; the timer
    // then fires every 100 ms continuously.
    auto* dc = new platform::CanvasDC(canvas);
    canvas->PrepareDC(*dc);
    delete canvas->m_dc;
    canvas->m_dc = dc;
    canvas->m_timer.Start(100, wxTIMER_CONTINUOUS);
}

void SetCoordinates(double x, double y)
{
    platform::ShowMessageBox("PALETTE_SET_COORDS ", "switch: ");
    // A click that truncates to (0, 0) leaves all four at zero, so the next click sets the start
    // again rather than the end.
    if (lineStartX == 0 && lineStartY == 0 && lineEndX == 0 && lineEndY == 0) {
        lineStartX = TruncToInt(x);
        lineStartY = TruncToInt(y);
    } else {
        lineEndX = TruncToInt(x);
        lineEndY = TruncToInt(y);
    }
}

int TraceDispatch(MyCanvas* canvas)
{
    EditorToolPalette* palette = PaletteOf(canvas);
    const int tool = palette ? palette->m_currentTool : 0;
    AppendTrace("MyCanvas::OnLeftClick()\n" + IntToWxStr(tool).ToStdString() + "\n");
    return tool;
}

// The tools both dispatchers handle alike; false for the others.
bool DispatchCommon(MyCanvas* canvas, int tool, double x, double y, wxDC& dc)
{
    switch (tool) {
    case PALETTE_RECTANGLE:
    case PALETTE_ROUNDED_RECTANGLE:
    case PALETTE_ELLIPSE:
    case PALETTE_TRIANGLE:
        AddShape(canvas, tool, x, y);
        return true;
    case PALETTE_POINTER:
        clickState = 1;
        RouteDemoStep(x, y, dc);
        return true;
    case PALETTE_RED:
        ColourTool("PALETTE_RED ", wxRED_BRUSH, 20);
        return true;
    case PALETTE_GREEN:
        ColourTool("PALETTE_GREEN ", wxGREEN_BRUSH, 21);
        return true;
    case PALETTE_BLUE:
        ColourTool("PALETTE_BLUE ", wxBLUE_BRUSH, 22);
        return true;
    case PALETTE_ZOOM_IN:
        Zoom(canvas, 0.1, 1);
        return true;
    case PALETTE_START_POINT:
        StartPoint(x, y);
        AddShape(canvas, tool, x, y);
        return true;
    case PALETTE_END_POINT:
        EndPoint(canvas, x, y);
        AddShape(canvas, tool, x, y);
        return true;
    case PALETTE_SET_COORDS:
        SetCoordinates(x, y);
        return true;
    default:
        return false;
    }
}

// The tools of the compute dispatcher that the run dispatcher has not.
bool DispatchCompute(MyCanvas* canvas, int tool, double x, double y)
{
    // PALETTE_RUN adds a line here but draws the extrapolation in DispatchRun; zoom-out takes two
    // steps here and one there.
    switch (tool) {
    case PALETTE_COMPUTE:
        DrawCassini(canvas, x, y);
        return true;
    case PALETTE_RUN:
        AddLine(canvas);
        return true;
    case PALETTE_ZOOM_OUT:
        Zoom(canvas, -0.1, 2);
        return true;
    default:
        return false;
    }
}

bool DispatchRun(MyCanvas* canvas, int tool, double x, double y)
{
    switch (tool) {
    case PALETTE_RUN:
        DrawExtrapolation(canvas, x, y);
        return true;
    case PALETTE_ISOCLINES:
        AddLine(canvas);
        return true;
    case PALETTE_ZOOM_OUT:
        Zoom(canvas, -0.1, 1);
        return true;
    default:
        return false;
    }
}

// The prologue after the point files, then the current tool.
void Dispatch(MyCanvas* canvas, double x, double y,
              bool (*dispatchOwn)(MyCanvas*, int, double, double))
{
    platform::CanvasDC dc(canvas);
    canvas->PrepareDC(dc);
    const int tool = TraceDispatch(canvas);
    // The common tools are tried first; the own dispatcher is asked only when they return false,
    // and a tool that neither handles gets a message box.
    if (!DispatchCommon(canvas, tool, x, y, dc) && !dispatchOwn(canvas, tool, x, y))
        platform::ShowMessageBox("default: PALETTE_LINE|UNKNOWN", "MyCanvas::OnLeftClick()");
}

} // namespace

void MyCanvas::OnLeftClick(double x, double y, long)
{
    // Each click reloads the point files, clearing first so the lists hold only what the files
    // give now.
    vClickPoints.clear();
    ReadTruncatedPoints("Cassiny_Points.dia", vClickPoints);
    vClickPoints2.clear();
    ReadTruncatedPoints("Cassiny_Points2.dia", vClickPoints2);
    Dispatch(this, x, y, DispatchCompute);
}

void MyCanvas::OnLeftClickRun(double x, double y, long)
{
    vClickPoints.clear();
    // The run handler reloads only vClickPoints, through ReadScaledIntPoints, leaving
    // vClickPoints2 as it was.
    ReadScaledIntPoints("UI_Points.dia", vClickPoints);
    Dispatch(this, x, y, DispatchRun);
}
