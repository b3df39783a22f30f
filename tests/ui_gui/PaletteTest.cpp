/*
 * Checks the editor's tool palette: its fourteen check tools, their icons, its place beside the
 * canvas, and what a click on each tool does to the canvas mode, the colour code, the pressed
 * buttons and the trace log. Each test starts from PlotiraTest's freshly started program with an
 * empty trace. Clicks go through ClickTool, which flips the toolbar's own button, so the palette
 * sees the button's new state as it would after a real click. Expected traces are put together
 * from PaletteClickTrace and DispatcherTrace, so the order of every text in the log is checked
 * exactly.
 */
#include <string>
#include <vector>

#include <wx/bitmap.h>

#include "AppFixture.h"
#include "TestSupport.h"
#include "UiTestSupport.h"
#include "app/MyFrame.h"
#include "plot/DrawingLayer.h"
#include "ui/CanvasDispatchers.h"
#include "ui/EditorToolPalette.h"
#include "ui/MyCanvas.h"
#include "util/Trace.h"

namespace {

using PaletteTest = PlotiraTest;

// One tool as the tests expect it: its id and the short help text that the toolbar holds for it.
struct ToolRow {
    int id;
    const char* shortHelp;
};

// The palette's tools in toolbar order. The first test compares them position by position, so
// adding a tool to the palette or moving one needs the same change here. The icon test also walks
// this table.
const ToolRow toolTable[] = {
    {PALETTE_POINTER, "Pointer"},
    {PALETTE_ROUNDED_RECTANGLE, "Tool 2"},
    {PALETTE_ELLIPSE, "Tool 3"},
    {PALETTE_TRIANGLE, "Tool 4"},
    {PALETTE_RED, "Tool 5 Set Red"},
    {PALETTE_GREEN, "Tool 6 Set Green"},
    {PALETTE_BLUE, "Tool 7 Set Blue"},
    {PALETTE_BLACK, "Tool 12 Set Black"},
    {PALETTE_WHITE, "Tool 13 Set White"},
    {PALETTE_ISOCLINES, "Isoclines"},
    {PALETTE_RUN, "Extrapolation"},
    {PALETTE_COMPUTE, "Cassiny"},
    {PALETTE_ZOOM_IN, "ZOOM_IN"},
    {PALETTE_ZOOM_OUT, "ZOOM_OUT"},
};

} // namespace

TEST_F(PaletteTest, HoldsTheFourteenCheckToolsInOrderWithThePointerPressed)
{
    // The count is checked first, so a missing or extra tool fails the test before any position is
    // read.
    ASSERT_EQ(palette->GetToolsCount(), std::size(toolTable));
    for (size_t pos = 0; pos < std::size(toolTable); ++pos) {
        SCOPED_TRACE(toolTable[pos].shortHelp);
        const wxToolBarToolBase* tool = palette->GetToolByPos(int(pos));
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->GetId(), toolTable[pos].id);
        EXPECT_EQ(tool->GetKind(), wxITEM_CHECK);
        EXPECT_EQ(tool->GetShortHelp(), toolTable[pos].shortHelp);
        EXPECT_EQ(tool->GetLabel(), "");
        EXPECT_EQ(tool->GetLongHelp(), "");
        const wxBitmap icon = tool->GetNormalBitmap();
        EXPECT_EQ(icon.GetSize(), wxSize(22, 22));
        // Only the pointer starts pressed: its state must be true and every other tool's must be
        // false.
        EXPECT_EQ(palette->GetToolState(tool->GetId()), tool->GetId() == PALETTE_POINTER);
    }
    EXPECT_EQ(palette->m_currentTool, PALETTE_POINTER);
    EXPECT_EQ(palette->GetName(), "toolbar");
    EXPECT_TRUE(palette->HasFlag(wxTB_VERTICAL));
    EXPECT_EQ(palette->GetToolMargins(), wxSize(2, 2));
}

TEST_F(PaletteTest, BlackAndWhiteIdsDifferFromEveryDispatcherId)
{
    // The ids this test treats as taken by dispatchers; a new one must be added here for the check
    // to cover it.
    const std::vector<int> taken = {1, 2, 3, 4, 10, 20, 21, 22, 30, 31, 32, 35, 36, 41, 42, 43};
    EXPECT_NE(PALETTE_BLACK, PALETTE_WHITE);
    for (int id : taken) {
        EXPECT_NE(PALETTE_BLACK, id);
        EXPECT_NE(PALETTE_WHITE, id);
    }
}

TEST_F(PaletteTest, ColourSquaresAreCentredOnLightGrey)
{
    struct Row {
        int id;
        wxColour colour;
    } rows[] = {{PALETTE_RED, wxColour(255, 0, 0)},     {PALETTE_GREEN, wxColour(0, 255, 0)},
                {PALETTE_BLUE, wxColour(0, 0, 255)},    {PALETTE_BLACK, wxColour(0, 0, 0)},
                {PALETTE_WHITE, wxColour(255, 255, 255)}};
    const wxColour grey(192, 192, 192);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        wxImage image = palette->FindById(row.id)->GetNormalBitmap().ConvertToImage();
        ASSERT_TRUE(image.IsOk());
        auto at = [&](int x, int y) {
            return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
        };
        // 14 wide and 12 high, centred in 22 by 22.
        EXPECT_EQ(at(4, 5), row.colour);
        // The square spans x 4 to 17 and y 5 to 16: 17-4+1 = 14 wide and 16-5+1 = 12 high, which
        // leaves margins of 4 and 4 across and 5 and 5 down in 22 pixels.
        EXPECT_EQ(at(17, 16), row.colour);
        // Each of these four pixels lies one step outside an edge of the square, so a square that
        // is one pixel too big on any side fails.
        EXPECT_EQ(at(3, 5), grey);
        EXPECT_EQ(at(18, 16), grey);
        EXPECT_EQ(at(4, 4), grey);
        EXPECT_EQ(at(17, 17), grey);
    }
}

TEST_F(PaletteTest, PaletteIsAStripThirtyPixelsWideBesideTheCanvas)
{
    SetFrameClientSize(frame, 700, 500);
    const wxSize client = frame->GetClientSize();
    // The palette takes x 0 to 29 at full height and the canvas takes the rest; with a 700-wide
    // client the canvas is 670 wide.
    EXPECT_EQ(palette->GetRect(), wxRect(0, 0, 30, client.GetHeight()));
    EXPECT_EQ(canvas->GetRect(), wxRect(30, 0, client.GetWidth() - 30, client.GetHeight()));
}

TEST_F(PaletteTest, ClickingExtrapolationArmsTheRunMode)
{
    SetFrameOuterSize(frame, 801, 601);
    ClickTool(palette, PALETTE_RUN);

    // The palette's click text appears three times: once before the mode's own line and twice
    // after it.
    EXPECT_EQ(Trace(), PaletteClickTrace(31) + " \n PALETTE_RUN " + "  \n" +
                           PaletteClickTrace(31) + PaletteClickTrace(31));
    EXPECT_EQ(canvas->m_palette, PALETTE_RUN);
    EXPECT_EQ(code_color, 31);
    EXPECT_TRUE(canvas->m_actionPending);
    EXPECT_EQ(clickState, 0);
    EXPECT_EQ(palette->m_currentTool, PALETTE_RUN);
    // After the click the run tool reads as released, and the pointer is released as well.
    EXPECT_FALSE(palette->GetToolState(PALETTE_RUN));
    EXPECT_FALSE(palette->GetToolState(PALETTE_POINTER));
    // canvasWidth and canvasHeight must end equal to the frame's outer size, not to its client
    // size.
    EXPECT_EQ(canvasWidth, frame->GetSize().GetWidth());
    EXPECT_EQ(canvasHeight, frame->GetSize().GetHeight());
}

TEST_F(PaletteTest, CassiniAndIsoclinesTraceTheSaveCall)
{
    for (int id : {PALETTE_COMPUTE, PALETTE_ISOCLINES}) {
        SCOPED_TRACE(id);
        ClearTrace();
        // clickState is set to 2 so that the click's reset to 0 can be seen.
        clickState = 2;
        ClickTool(palette, id);
        EXPECT_EQ(Trace(), PaletteClickTrace(id) + "OGL CALL savefunc(); param: " + " " +
                               PaletteClickTrace(id) + PaletteClickTrace(id));
        EXPECT_EQ(canvas->m_palette, id);
        EXPECT_EQ(code_color, id);
        EXPECT_TRUE(canvas->m_actionPending);
        EXPECT_EQ(clickState, 0);
        EXPECT_EQ(palette->m_currentTool, id);
        EXPECT_FALSE(palette->GetToolState(id));
        // Only this flag is put back; the click overwrites the other checked values for the next
        // id.
        canvas->m_actionPending = false;
    }
}

TEST_F(PaletteTest, ReleasingAModeToolKeepsTheModeAndOnlySomeSetTheColourCode)
{
    struct Row {
        int id;
        int expectedColour;
    } rows[] = {{PALETTE_COMPUTE, PALETTE_COMPUTE}, {PALETTE_ISOCLINES, PALETTE_ISOCLINES},
                {PALETTE_RUN, 24}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        // 24 is set beforehand so that a release that writes no colour code can be seen: run
        // leaves it, while compute and isoclines overwrite it with their own id.
        code_color = 24;
        canvas->m_palette = 0;
        canvas->m_actionPending = false;
        palette->ToggleTool(row.id, true);
        ClearTrace();
        // ToggleTool pressed the tool, so this click releases it; the mode and the pending flag
        // stay as they were and the current tool falls back to the pointer.
        ClickTool(palette, row.id); // pressed -> released
        EXPECT_EQ(Trace(), PaletteClickTrace(row.id));
        EXPECT_EQ(canvas->m_palette, 0);
        EXPECT_FALSE(canvas->m_actionPending);
        EXPECT_EQ(code_color, row.expectedColour);
        EXPECT_EQ(palette->m_currentTool, PALETTE_POINTER);
    }
}

TEST_F(PaletteTest, PlainToolOnlyReleasesTheCurrentToolsButton)
{
    for (int id : {PALETTE_ELLIPSE, PALETTE_RED, PALETTE_WHITE}) {
        SCOPED_TRACE(id);
        palette->ToggleTool(PALETTE_POINTER, true);
        // The pointer is pressed and the tool released, so the click presses the tool; code_color
        // must keep the 24 the program started with.
        palette->ToggleTool(id, false);
        ClearTrace();
        ClickTool(palette, id);
        EXPECT_EQ(Trace(), PaletteClickTrace(id));
        EXPECT_EQ(palette->m_currentTool, PALETTE_POINTER);
        EXPECT_EQ(canvas->m_palette, 0);
        EXPECT_EQ(code_color, 24);
        EXPECT_FALSE(palette->GetToolState(PALETTE_POINTER));
        EXPECT_TRUE(palette->GetToolState(id));
    }
}

TEST_F(PaletteTest, ZoomInIsoclinesModeCallsNoDispatcher)
{
    // The click enters isoclines mode, and ToggleTool presses its button again before the zoom
    // click.
    ClickTool(palette, PALETTE_ISOCLINES);
    palette->ToggleTool(PALETTE_ISOCLINES, true);
    ClearTrace();
    ClickTool(palette, PALETTE_ZOOM_IN);
    // In isoclines mode, zoom in adds only its name and the number 32 to the click text, and no
    // dispatcher runs.
    EXPECT_EQ(Trace(), PaletteClickTrace(35) + "PALETTE_ZOOM_IN\n32\n");
    EXPECT_EQ(palette->m_currentTool, PALETTE_ISOCLINES);
    EXPECT_FALSE(palette->GetToolState(PALETTE_ISOCLINES));

    ClearTrace();
    ClickTool(palette, PALETTE_ZOOM_OUT);
    EXPECT_EQ(Trace(), PaletteClickTrace(36));
}

TEST_F(PaletteTest, ZoomOutInRunModeRunsTheRunDispatcherThreeTimes)
{
    ClickTool(palette, PALETTE_RUN);
    ClearTrace();
    // Run mode dispatches: run's dispatcher, because run is the current tool, then the pointer's,
    // then zoom out's.
    ClickTool(palette, PALETTE_ZOOM_OUT);
    // The extrapolation runs on no points (no "UI_Points.dia"): its set-up
    // line, then the fit's count 0 and no coefficients.
    EXPECT_EQ(Trace(), PaletteClickTrace(36) + DispatcherTrace(PALETTE_RUN) +
                           "123456789101112131415161718192021222324252627282930313233343536666\n" +
                           "0\n" + DispatcherTrace(PALETTE_POINTER) +
                           DispatcherTrace(PALETTE_ZOOM_OUT));
    EXPECT_EQ(palette->m_currentTool, PALETTE_ZOOM_OUT);
    EXPECT_FALSE(palette->GetToolState(PALETTE_ZOOM_OUT));
    EXPECT_TRUE(palette->GetToolState(PALETTE_POINTER));
}

// The middle call of the zoom sequence runs a route step on the dispatcher's
// own context; once the click is handled, curDC no longer points at it.
TEST_F(PaletteTest, ZoomSequenceLeavesCurDCAsItWas)
{
    for (int mode : {PALETTE_RUN, PALETTE_COMPUTE}) {
        SCOPED_TRACE(mode);
        ClickTool(palette, mode);
        // curDC is cleared after the mode click, so a value left after a zoom click can only come
        // from the zoom sequence.
        curDC = nullptr;
        for (int zoom : {PALETTE_ZOOM_IN, PALETTE_ZOOM_OUT}) {
            ClickTool(palette, zoom);
            EXPECT_EQ(curDC, nullptr);
        }
    }
}

TEST_F(PaletteTest, ZoomInComputeModeTracesTheModeAndRunsTheSequence)
{
    ClickTool(palette, PALETTE_COMPUTE);
    ClearTrace();
    ClickTool(palette, PALETTE_ZOOM_IN);
    // In compute mode zoom in also names the mode before the sequence, which starts with compute's
    // dispatcher because compute is the current tool.
    EXPECT_EQ(Trace(), PaletteClickTrace(35) + "PALETTE_ZOOM_IN\n30\n" +
                           " m_palette PALETTE_COMPUTE\n" + DispatcherTrace(PALETTE_COMPUTE) +
                           // Cassini with no point files: the set-up line, no outline.
                           "123456789101112131415161718192021222324252627282930313233343536666\n" +
                           DispatcherTrace(PALETTE_POINTER) + DispatcherTrace(PALETTE_ZOOM_IN));
    EXPECT_EQ(palette->m_currentTool, PALETTE_ZOOM_IN);
    EXPECT_FALSE(palette->GetToolState(PALETTE_ZOOM_IN));
    EXPECT_TRUE(palette->GetToolState(PALETTE_POINTER));
}

TEST_F(PaletteTest, ZoomTracesAndDispatchesByMode)
{
    struct Row {
        int mode;
        int zoom;
        const char* modeTrace; // what the palette traces after its first four texts
        bool dispatches;
    } rows[] = {
        {0, PALETTE_ZOOM_IN, "PALETTE_ZOOM_IN\n0\n", false},
        {0, PALETTE_ZOOM_OUT, "", false},
        {PALETTE_COMPUTE, PALETTE_ZOOM_IN, "PALETTE_ZOOM_IN\n30\n m_palette PALETTE_COMPUTE\n", true},
        {PALETTE_COMPUTE, PALETTE_ZOOM_OUT, "", true},
        {PALETTE_RUN, PALETTE_ZOOM_IN, "PALETTE_ZOOM_IN\n31\n", true},
        {PALETTE_RUN, PALETTE_ZOOM_OUT, "", true},
        {PALETTE_ISOCLINES, PALETTE_ZOOM_IN, "PALETTE_ZOOM_IN\n32\n", false},
        {PALETTE_ISOCLINES, PALETTE_ZOOM_OUT, "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "mode " << row.mode << ", tool " << row.zoom);
        canvas->m_palette = row.mode;
        // Green is made the current tool and pressed, while the pointer and the zoom tool are
        // released, so each click presses the zoom tool from the same start.
        palette->m_currentTool = PALETTE_GREEN;
        palette->ToggleTool(PALETTE_GREEN, true);
        palette->ToggleTool(PALETTE_POINTER, false);
        palette->ToggleTool(row.zoom, false);
        ClearTrace();
        ClickTool(palette, row.zoom);

        // The first dispatcher traced is for green, the current tool, not for the mode; for
        // example, in run mode the sequence begins with green's text.
        std::string expected = PaletteClickTrace(row.zoom) + row.modeTrace;
        if (row.dispatches)
            expected += DispatcherTrace(PALETTE_GREEN) + DispatcherTrace(PALETTE_POINTER) +
                        DispatcherTrace(row.zoom);
        EXPECT_EQ(Trace(), expected);
        EXPECT_EQ(canvas->m_palette, row.mode);
        EXPECT_FALSE(palette->GetToolState(PALETTE_GREEN));
        // In modes that dispatch, the zoom tool becomes current, its button is released and the
        // pointer is pressed; in other modes green stays current and the zoom button stays
        // pressed.
        EXPECT_EQ(palette->m_currentTool, row.dispatches ? row.zoom : PALETTE_GREEN);
        EXPECT_EQ(palette->GetToolState(PALETTE_POINTER), row.dispatches);
        EXPECT_EQ(palette->GetToolState(row.zoom), !row.dispatches);
    }
}

TEST_F(PaletteTest, IconsStandOnLightGreyWithTheirColours)
{
    const wxColour grey(192, 192, 192), black(0, 0, 0);
    auto image = [&](int id) { return palette->FindById(id)->GetNormalBitmap().ConvertToImage(); };
    auto at = [](const wxImage& im, int x, int y) {
        return wxColour(im.GetRed(x, y), im.GetGreen(x, y), im.GetBlue(x, y));
    };
    for (const ToolRow& row : toolTable) {
        SCOPED_TRACE(row.shortHelp);
        const wxImage im = image(row.id);
        ASSERT_TRUE(im.IsOk());
        // Every icon, whatever it shows, has light grey in all four corners.
        for (const wxPoint& corner : {wxPoint(0, 0), wxPoint(21, 0), wxPoint(0, 21), wxPoint(21, 21)})
            EXPECT_EQ(at(im, corner.x, corner.y), grey);
    }
    // The Extrapolation dot: dark red inside a black outline, in the middle.
    const wxImage dot = image(PALETTE_RUN);
    // Both middle pixels, (10, 10) and (11, 11), must be this dark red.
    EXPECT_EQ(at(dot, 10, 10), wxColour(191, 0, 0));
    EXPECT_EQ(at(dot, 11, 11), wxColour(191, 0, 0));
    int outline = 0;
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < 22; ++x)
            outline += at(dot, x, y) == black;
    // More than 8 black pixels in the whole 22 by 22 icon count as an outline around the dot.
    EXPECT_GT(outline, 8);
    // The shape tools are white inside a black outline.
    for (int id : {PALETTE_ROUNDED_RECTANGLE, PALETTE_ELLIPSE, PALETTE_TRIANGLE}) {
        SCOPED_TRACE(id);
        const wxImage im = image(id);
        EXPECT_EQ(at(im, 10, 10), wxColour(255, 255, 255));
        int dark = 0;
        // Row 10 from x 0 to 10 runs from the grey ground to the white middle, so it crosses the
        // outline once; an outline two pixels thick would count 2.
        for (int x = 0; x < 11; ++x)
            dark += at(im, x, 10) == black;
        EXPECT_EQ(dark, 1); // one outline pixel between the ground and the fill
    }
}
