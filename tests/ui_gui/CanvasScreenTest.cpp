// What the program's canvas and palette show on screen, read back through a
// second X connection: repaints after scrolling and after the File menu's
// Close, New and Open Ini, inverted outlines and bands while dragging, the
// classic scroll bars and the palette's icons.
#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <wx/docview.h>
#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

#include "../ogl_gui/ScreenReader.h"
#include "../reader/DiaText.h"
#include "AppFixture.h"
#include "PixelFixture.h"
#include "TestSupport.h"
#include "UiTestSupport.h"
#include "app/MyApp.h"
#include "app/MyFrame.h"
#include "document/DiagramDocument.h"
#include "ogl/OGL.h"
#include "platform/CanvasSurface.h"
#include "ui/EditorToolPalette.h"
#include "ui/MyCanvas.h"
#include "ui/PaletteIcons.h"
#include "ui/PaletteIds.h"

namespace {

const long kStale = 0xFF00FF; // a colour the program never paints

class CanvasScreenTest : public PlotiraTest {
protected:
    ScreenLock screenLock; // first: held before the window is placed
    // Other test programs share the display: frames at its top left (up to
    // 500 by 400), frames centred (from 390, 312, grown by some tests to
    // 900 wide or 601 high) and small windows along the right half of its
    // bottom edge. Each test here keeps to a place of its own outside them
    // (on a screen of 1280 by 1024 at least): two along the top right, three
    // in the column below the top left.
    void Place(int place)
    {
        ASSERT_NE(ReadScreenPixel(0, 0), -1) << "no second display connection";
        const wxSize screen = wxGetDisplaySize();
        const wxRect places[] = {{screen.x - 390, 20, 380, 260}, {screen.x - 780, 20, 380, 260},
                                 {130, 410, 260, 200}, {130, 620, 260, 260}, {0, 410, 120, 480}};
        frame->Maximize(false);
        // Smaller first, then moved: a frame that moved first would, for a
        // moment, cover the places of others.
        frame->SetSize(places[place].GetSize());
        SettleWindows();
        frame->Move(places[place].GetPosition());
        SettleWindows();
        wxSizeEvent event(frame->GetSize(), frame->GetId());
        event.SetEventObject(frame);
        frame->GetEventHandler()->ProcessEvent(event);
        ASSERT_TRUE(Repainted());
    }

    platform::CanvasSurface& Surface() { return platform::CanvasSurface::Of(canvas); }

    std::vector<long> Buffer() { return ReadSurfaceOf(canvas); }
    std::vector<long> Screen() { return ReadScreenOf(canvas); }

    // Polls until `done` holds, for up to `limit`; `pump` lets the
    // event loop run meanwhile (paint events), else only the X server works.
    static bool Eventually(const std::function<bool()>& done, bool pump = true,
                           std::chrono::milliseconds limit = std::chrono::seconds(3))
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            if (done())
                return true;
            if (pump)
                wxTheApp->Yield(true);
            wxMilliSleep(5);
        }
        return done();
    }
    bool ScreenShowsBuffer(bool pump = true, std::chrono::milliseconds limit = std::chrono::seconds(3))
    {
        return Eventually([this] { return Screen() == Buffer(); }, pump, limit);
    }
    static bool Contains(const std::vector<long>& pixels, long rgb)
    {
        return std::find(pixels.begin(), pixels.end(), rgb) != pixels.end();
    }

    // Fills the buffer with a colour the program never paints, has the whole
    // canvas repainted by real paint events and waits until no stale pixel is
    // left, on screen as in the buffer.
    bool Repainted()
    {
        Surface().Clear(wxColour(kStale >> 16, (kStale >> 8) & 0xFF, kStale & 0xFF));
        canvas->Refresh(false);
        return Eventually([this] { return !Contains(Buffer(), kStale); }) && ScreenShowsBuffer();
    }
    // What a full repaint at the current scroll position shows.
    std::vector<long> FullRepaint()
    {
        EXPECT_TRUE(Repainted());
        return Buffer();
    }

    // Opens a document of rectangles at the given logical positions, as
    // File > Open does after its dialog.
    void OpenRectangles(const std::vector<wxPoint>& at)
    {
        std::string text;
        for (size_t i = 0; i < at.size(); ++i)
            text += DiaShapeRecord((int)i, (int)i + 1, PALETTE_RECTANGLE, std::to_string(at[i].x),
                                   std::to_string(at[i].y));
        // A new name each time: the manager would show an open file again.
        static int opened = 0;
        const std::string name = "shapes" + std::to_string(++opened) + ".dia";
        WriteFileBytes(name, text);
        ASSERT_NE(wxGetApp().m_docManager->CreateDocument(name, wxDOC_SILENT), nullptr);
        ASSERT_TRUE(Repainted());
    }

    int BlackOnScreen(const wxRect& rect)
    {
        const wxPoint at = canvas->ClientToScreen(rect.GetTopLeft());
        const std::vector<long> pixels = ReadScreenArea(at.x, at.y, rect.width, rect.height);
        return (int)std::count(pixels.begin(), pixels.end(), 0x000000);
    }

    void Menu(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        frame->GetEventHandler()->ProcessEvent(event);
    }
    void ScrollTo(int unitsAcross)
    {
        wxScrollWinEvent event(wxEVT_SCROLLWIN_THUMBTRACK, unitsAcross, wxHORIZONTAL);
        event.SetEventObject(canvas);
        canvas->GetEventHandler()->ProcessEvent(event);
    }
};

} // namespace

TEST_F(CanvasScreenTest, EveryAreaExposedByScrollingIsRepaintedCleanly)
{
    ASSERT_NO_FATAL_FAILURE(Place(0));
    // Program drawing done outside paint events at the left edge.
    {
        platform::CanvasDC dc(canvas);
        canvas->PrepareDC(dc);
        dc.SetPen(*wxRED_PEN);
        dc.SetBrush(*wxRED_BRUSH);
        dc.DrawRectangle(100, 80, 60, 60);
    }
    ASSERT_TRUE(ScreenShowsBuffer());
    ASSERT_TRUE(Contains(Screen(), 0xFF0000));

    // Far to the right, one unit back, a small step, home again.
    for (int position : {20, 19, 1, 2, 0}) {
        SCOPED_TRACE(position);
        ScrollTo(position);
        ASSERT_EQ(canvas->GetViewStart().x, position);
        SettleWindows();
        const std::vector<long> scrolled = Buffer();
        EXPECT_TRUE(ScreenShowsBuffer());
        if (position >= 19) {
            // Nothing of the program's lies this far right: plain background.
            EXPECT_EQ(std::count(scrolled.begin(), scrolled.end(), 0xFFFFFF), (long)scrolled.size());
        }
        EXPECT_TRUE(scrolled == FullRepaint());
    }
}

TEST_F(CanvasScreenTest, CloseNewAndOpenIniShowWhatTheDocumentHolds)
{
    ASSERT_NO_FATAL_FAILURE(Place(1));
    const wxRect both(76, 106, 200, 70); // the two 60 by 60 rectangles below, outlines included
    for (int id : {int(wxID_CLOSE), int(wxID_NEW), int(DRAFTON_OPEN_INI)}) {
        SCOPED_TRACE(id);
        ASSERT_NO_FATAL_FAILURE(OpenRectangles({{110, 140}, {240, 140}}));
        ASSERT_GT(BlackOnScreen(both), 200);
        Menu(id);
        if (id == DRAFTON_OPEN_INI) {
            // "Open&Ini..." finds no file here and keeps the diagram as it was.
            boxes.Clear();
            EXPECT_GT(BlackOnScreen(both), 200);
        } else {
            // No shape is left in the document, and the canvas shows that
            // without anything else repainting it.
            EXPECT_TRUE(Eventually([&] { return BlackOnScreen(both) == 0; }))
                << "the shapes stay drawn";
        }
        SettleWindows();
        const std::vector<long> after = Buffer();
        EXPECT_TRUE(ScreenShowsBuffer());
        EXPECT_TRUE(after == FullRepaint());
    }
}

// Shapes of every kind with their labels, arrowed lines with theirs, a
// selected shape's handles and the marker, as a full repaint shows them: the
// same pixels as when the fixture was made.
TEST_F(CanvasScreenTest, AFullRepaintShowsALabelledDiagramAsBefore)
{
    ASSERT_NO_FATAL_FAILURE(Place(0));
    Menu(wxID_NEW); // no slope curves
    std::string text = DiaShapeRecord(0, 1, PALETTE_RECTANGLE, "60", "50", "Rect") +
                       DiaShapeRecord(1, 2, PALETTE_ROUNDED_RECTANGLE, "185", "45", "Round one") +
                       DiaLineRecord(2, 3, 1, 2, "a") +
                       DiaShapeRecord(3, 4, PALETTE_ELLIPSE, "70.5", "150", "Oval") +
                       DiaShapeRecord(4, 5, PALETTE_TRIANGLE, "190", "145", "Tri") +
                       DiaLineRecord(5, 6, 2, 5, "b label") + DiaLineRecord(6, 7, 4, 1, "c") +
                       DiaShapeRecord(7, 8, PALETTE_RECTANGLE, "290", "110", "Wide label here") +
                       DiaLineRecord(8, 9, 5, 8, "d") + DiaShapeRecord(9, 10, PALETTE_ELLIPSE, "300", "30");
    WriteFileBytes("labelled.dia", text);
    ASSERT_NE(wxGetApp().m_docManager->CreateDocument("labelled.dia", wxDOC_SILENT), nullptr);
    auto* doc = wxDynamicCast(wxGetApp().m_docManager->GetCurrentDocument(), DiagramDocument);
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->m_diagram.GetCount(), 10);
    static_cast<wxShape*>(doc->m_diagram.GetShapeList()->Item(3)->GetData())->Select(true);
    EXPECT_TRUE(boxes.Boxes().empty());

    ASSERT_TRUE(Repainted());
    EXPECT_TRUE(PixelsMatchFixture(Screen(), canvas->GetClientSize().x, "labelled_diagram.png"));
}

// Pointer motions show their position in the status bar without repainting
// it on each motion: it is repainted when the event loop runs, and then shows
// the last motion's position.
TEST_F(CanvasScreenTest, TheStatusBarShowsTheLastMotionOnceTheLoopHasRun)
{
    ASSERT_NO_FATAL_FAILURE(Place(1));
    Menu(wxID_NEW); // no slope curves
    wxStatusBar* bar = frame->GetStatusBar();
    ASSERT_NE(bar, nullptr);
    const wxSize size = bar->GetClientSize();
    auto shown = [bar, size] {
        const wxPoint at = bar->ClientToScreen(wxPoint(0, 0));
        return ReadScreenArea(at.x, at.y, size.x, size.y);
    };
    // What the bar shows once the event loop has painted it: the same for
    // a tenth of a second (the toolkit paints at its frame rate).
    auto settled = [&] {
        std::vector<long> before = shown();
        auto since = std::chrono::steady_clock::now();
        EXPECT_TRUE(Eventually([&] {
            const std::vector<long> now = shown();
            if (now != before) {
                before = now;
                since = std::chrono::steady_clock::now();
            }
            return std::chrono::steady_clock::now() - since > std::chrono::milliseconds(100);
        }));
        return before;
    };
    auto showing = [&](const wxString& text) {
        frame->SetStatusText(text, 0);
        return settled();
    };
    const std::vector<long> blank = showing("");

    int paints = 0;
    bar->Bind(wxEVT_PAINT, [&paints](wxPaintEvent& event) {
        ++paints;
        event.Skip();
    });
    for (int i = 0; i < 20; ++i)
        SendMouse(canvas, wxEVT_MOTION, 40 + 7 * i, 30 + 5 * i);
    EXPECT_EQ(paints, 0);
    const std::string last = StatusText(frame);
    ASSERT_EQ(last.rfind("Current mouse position: ", 0), 0u) << last;
    EXPECT_TRUE(shown() == blank); // nothing painted yet

    const std::vector<long> afterLoop = settled();
    EXPECT_GE(paints, 1);
    EXPECT_FALSE(afterLoop == blank);
    // The same pixels as the last text alone gives.
    showing("");
    EXPECT_TRUE(afterLoop == showing(last));
}

// File > Open of shapes, a line and a label: once its repaint is done the
// screen shows the picture recorded from the program before its open got
// faster.
TEST_F(CanvasScreenTest, OpenShowsTheRecordedPicture)
{
    ASSERT_NO_FATAL_FAILURE(Place(0));
    WriteFileBytes("picture.dia", RecordBytes(RecordLines(0, 3, PALETTE_ROUNDED_RECTANGLE, 24, 70, 60, 0, "first")) +
                                      RecordBytes(RecordLines(1, 7, PALETTE_ELLIPSE, 20, 200, 90)) +
                                      RecordBytes(RecordLines(2, 9, 10, 24, 3, 7, 1)));
    Surface().Clear(wxColour(kStale >> 16, (kStale >> 8) & 0xFF, kStale & 0xFF));
    ASSERT_NE(wxGetApp().m_docManager->CreateDocument("picture.dia", wxDOC_SILENT), nullptr);
    SettleWindows();
    const int width = canvas->GetClientSize().x;
    EXPECT_TRUE(Eventually([&] { return bool(PixelsMatchFixture(Screen(), width, "open_two_shapes.png")); }))
        << PixelsMatchFixture(Screen(), width, "open_two_shapes.png").message();
    EXPECT_TRUE(ScreenShowsBuffer());
}

TEST_F(CanvasScreenTest, ScrollBarsAreClassicAndNothingOverlaysTheDrawing)
{
    ASSERT_NO_FATAL_FAILURE(Place(2));
    // The bars take room of their own beside and below the drawing area.
    const wxSize outer = canvas->GetSize(), client = canvas->GetClientSize();
    EXPECT_LT(client.x, outer.x);
    EXPECT_LT(client.y, outer.y);
    // The horizontal bar shows on screen below the drawing area.
    const wxPoint bar = canvas->ClientToScreen(wxPoint(0, client.y));
    const std::vector<long> strip = ReadScreenArea(bar.x, bar.y, client.x, outer.y - client.y);
    EXPECT_NE(std::count(strip.begin(), strip.end(), 0xFFFFFF), (long)strip.size());
    // After a scroll the screen shows exactly the buffer at once: no bar is
    // drawn over the canvas's pixels.
    for (int position : {3, 0}) {
        ScrollTo(position);
        EXPECT_TRUE(ScreenShowsBuffer(true, std::chrono::milliseconds(500))) << position;
    }
}

TEST_F(CanvasScreenTest, RightDragBandReachesTheScreenWholeAndLeavesNoTrace)
{
    ASSERT_NO_FATAL_FAILURE(Place(3));
    Menu(wxID_NEW); // no slope curves along the pointer's way
    ASSERT_NO_FATAL_FAILURE(OpenRectangles({{60, 120}}));
    const std::vector<long> before = Buffer();
    SendMouse(canvas, wxEVT_RIGHT_DOWN, 60, 120);
    for (const wxPoint& p : {wxPoint(90, 118), wxPoint(120, 100), wxPoint(160, 60), wxPoint(190, 140),
                             wxPoint(200, 150)}) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        // The real pointer goes along, and whatever the toolkit does about
        // it (scroll bars that show up, repaints) happens.
        const wxPoint at = canvas->ClientToScreen(p);
        MoveScreenPointer(at.x, at.y);
        SettleWindows();
        SendMouse(canvas, wxEVT_MOTION, p.x, p.y, false, true);
        EXPECT_FALSE(Buffer() == before); // the band is drawn
        // Whole on screen, without the event loop's help.
        EXPECT_TRUE(ScreenShowsBuffer(false, std::chrono::milliseconds(500)));
    }
    // Released over the empty canvas: no line, no trace.
    SendMouse(canvas, wxEVT_RIGHT_UP, 200, 150);
    SettleWindows();
    EXPECT_TRUE(Buffer() == before);
    EXPECT_TRUE(ScreenShowsBuffer(true, std::chrono::milliseconds(500)));
}

TEST_F(CanvasScreenTest, EveryPaletteIconShowsWhole)
{
    ASSERT_NO_FATAL_FAILURE(Place(4));
    const wxPoint origin = palette->ClientToScreen(wxPoint(0, 0));
    const wxSize strip = palette->GetClientSize();
    ASSERT_EQ(strip.x, 30);
    const std::vector<long> shown = ReadScreenArea(origin.x, origin.y, strip.x, strip.y);
    ASSERT_EQ(shown.size(), size_t(strip.x * strip.y));
    // Finds the icon's 22 by 22 pixels anywhere in the strip.
    auto showsWhole = [&](const char* const* icon) {
        const wxImage image = wxBitmap(icon).ConvertToImage();
        for (int top = 0; top + 22 <= strip.y; ++top)
            for (int left = 0; left + 22 <= strip.x; ++left) {
                bool same = true;
                for (int y = 0; y < 22 && same; ++y)
                    for (int x = 0; x < 22 && same; ++x) {
                        const long rgb = (image.GetRed(x, y) << 16) | (image.GetGreen(x, y) << 8) |
                                         image.GetBlue(x, y);
                        same = shown[(top + y) * strip.x + left + x] == rgb;
                    }
                if (same)
                    return true;
            }
        return false;
    };
    const struct {
        const char* name;
        const char* const* icon;
    } icons[] = {{"pointer", pointerIcon}, {"rounded rectangle", roundedRectangleIcon},
                 {"ellipse", ellipseIcon}, {"diamond", diamondIcon}, {"red", redIcon},
                 {"green", greenIcon}, {"blue", blueIcon}, {"black", blackIcon},
                 {"white", whiteIcon}, {"isoclines", isoclinesIcon},
                 {"extrapolation", extrapolationIcon}, {"cassini", cassiniIcon},
                 {"zoom in", zoomInIcon}, {"zoom out", zoomOutIcon}};
    for (const auto& icon : icons)
        EXPECT_TRUE(showsWhole(icon.icon)) << icon.name;
}
