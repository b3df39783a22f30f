// The canvas DC keeps work between drawings (text laid out once, and more);
// whatever it keeps, it draws the pixels the library's own cairo drawing
// gives for the same calls on a plain bitmap.
#include "OglFixture.h"

#include <cairo.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>

#include <functional>
#include <memory>

namespace {

using Drawing = std::function<void(wxDC&)>;

// The library's drawing, as the canvas DC did it before it kept anything: a
// graphics context on a white 24-bit bitmap, aliased, with the pixel offset.
std::vector<unsigned int> LibraryPixels(const wxSize& size, const wxPoint& origin, const Drawing& draw)
{
    wxBitmap bitmap(size.x, size.y, 24);
    {
        cairo_t* cr = bitmap.CairoCreate();
        wxGraphicsContext* gc = wxGraphicsContext::CreateFromNative(cr);
        cairo_destroy(cr);
        gc->EnableOffset(true);
        gc->SetAntialiasMode(wxANTIALIAS_NONE);
        wxGCDC dc(gc);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.SetFont(*wxNORMAL_FONT);
        dc.SetDeviceOrigin(origin.x, origin.y);
        draw(dc);
    }
    const wxImage image = bitmap.ConvertToImage();
    std::vector<unsigned int> pixels;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            pixels.push_back((image.GetRed(x, y) << 16) | (image.GetGreen(x, y) << 8) | image.GetBlue(x, y));
    return pixels;
}

class LibraryDrawingTest : public OglTest {
protected:
    // Draws on the canvas (twice, in two DCs, so that what the first kept
    // serves the second) and on the library's bitmap; the pixels must agree.
    void ExpectAsTheLibrary(const Drawing& draw, const wxPoint& origin = wxPoint(0, 0))
    {
        platform::CanvasDC(canvas).GetSurface().Clear(*wxWHITE);
        for (int pass = 0; pass < 2; ++pass) {
            platform::CanvasDC dc(canvas);
            dc.SetFont(*wxNORMAL_FONT);
            dc.SetDeviceOrigin(origin.x, origin.y);
            draw(dc);
        }
        const std::vector<unsigned int> canvasPixels = Snapshot();
        const wxSize size = platform::CanvasDC(canvas).GetSurface().GetSize();
        const std::vector<unsigned int> library = LibraryPixels(size, origin, draw);
        ASSERT_EQ(canvasPixels.size(), library.size());
        long differ = 0;
        size_t first = 0;
        for (size_t i = 0; i < library.size(); ++i)
            if (canvasPixels[i] != library[i] && differ++ == 0)
                first = i;
        EXPECT_EQ(differ, 0) << "first at " << first % size.x << "," << first / size.x;
        // Something was drawn at all.
        EXPECT_NE(std::count(library.begin(), library.end(), 0xFFFFFFu), (long)library.size());
    }
};

} // namespace

TEST_F(LibraryDrawingTest, Texts)
{
    wxFont bold = *wxNORMAL_FONT;
    bold.SetWeight(wxFONTWEIGHT_BOLD);
    bold.SetPointSize(14);
    wxFont italicUnderlined = *wxNORMAL_FONT;
    italicUnderlined.SetStyle(wxFONTSTYLE_ITALIC);
    italicUnderlined.SetUnderlined(true);
    ExpectAsTheLibrary([&](wxDC& dc) {
        dc.DrawText("Rect", 10, 10);
        dc.DrawText("Rect", 150, 33); // the same text elsewhere
        dc.DrawText("Wide label here", -20, 60);
        dc.SetTextForeground(*wxRED);
        dc.DrawText("g\xC3\x84\xC3\xB6 \xE2\x82\xAC", 30, 90);
        dc.SetFont(bold);
        dc.DrawText("Bold one", 200, 120);
        dc.SetFont(italicUnderlined);
        dc.SetTextForeground(wxColour(0, 0, 255));
        dc.DrawText("Slanted and underlined", 40, 160);
        dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
        dc.SetTextBackground(*wxGREEN);
        dc.DrawText("On green", 60, 200);
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        dc.SetFont(*wxNORMAL_FONT);
        dc.DrawText("Two\nlines", 250, 220);
        wxCoord w = 0, h = 0;
        dc.GetTextExtent("Measured", &w, &h);
        dc.DrawRectangle(300, 20, w, h);
    });
}

TEST_F(LibraryDrawingTest, TextsOnAScrolledCanvas)
{
    ExpectAsTheLibrary(
        [](wxDC& dc) {
            dc.DrawText("Rect", 110, 110);
            dc.DrawText("Oval", 117, 140);
        },
        wxPoint(-37, -21));
}

TEST_F(LibraryDrawingTest, ShapesAndLines)
{
    ExpectAsTheLibrary([](wxDC& dc) {
        const wxPen pens[] = {*wxBLACK_PEN, *wxRED_PEN, wxPen(wxColour(10, 120, 30), 3), *wxTRANSPARENT_PEN};
        const wxBrush brushes[] = {*wxWHITE_BRUSH, *wxBLUE_BRUSH, *wxTRANSPARENT_BRUSH,
                                   wxBrush(wxColour(200, 100, 0))};
        for (int i = 0; i < 4; ++i) {
            dc.SetPen(pens[i]);
            dc.SetBrush(brushes[i]);
            const int x = 10 + 95 * i;
            dc.DrawRectangle(x, 10, 60, 40);
            dc.DrawRoundedRectangle(x, 60, 60, 40, 6.0);
            dc.DrawRoundedRectangle(x + 5, 110, 50, 30, -0.25);
            dc.DrawEllipse(x, 150, 61, 37);
            const wxPoint triangle[] = {{x, 250}, {x + 30, 200}, {x + 60, 250}};
            dc.DrawPolygon(3, triangle);
            const wxPoint arrow[] = {{0, 0}, {-10, -4}, {-10, 4}};
            dc.DrawPolygon(3, arrow, x + 70, 270, wxWINDING_RULE);
        }
        // Lines of every slope, the slope curve's short steps among them.
        dc.SetPen(*wxBLACK_PEN);
        for (int k = 0; k < 16; ++k) {
            const int dx = (k % 4) * 3 - 4, dy = (k / 4) * 3 - 5;
            dc.DrawLine(20 + 12 * k, 285, 20 + 12 * k + dx, 285 + dy);
        }
        const wxPoint zigzag[] = {{250, 280}, {280, 295}, {310, 281}, {330, 296}};
        dc.SetPen(*wxRED_PEN);
        dc.DrawLines(4, zigzag);
        dc.DrawLine(395, 5, 0, 299); // across everything
        dc.DrawLine(-40000, 60, 40000, 61); // longer than any buffer the back end makes
        // Over the buffer's edges.
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawEllipse(-30, 190, 60, 40);
        dc.DrawRectangle(370, 270, 60, 60);
        dc.DrawText("Edge", 380, -5);
    });
}

// The same calls again further on (stamped, not rasterized again), and cut
// by a clipping rectangle.
TEST_F(LibraryDrawingTest, RepeatedCallsElsewhereAndClipped)
{
    ExpectAsTheLibrary([](wxDC& dc) {
        dc.SetClippingRegion(30, 20, 250, 200);
        for (int i = 0; i < 6; ++i) {
            dc.SetPen(*wxBLACK_PEN);
            dc.SetBrush(*wxWHITE_BRUSH);
            dc.DrawEllipse(10 + 50 * i, 15 + 31 * i, 60, 60);
            dc.DrawText("Oval", 25 + 50 * i, 38 + 31 * i);
            dc.SetPen(*wxRED_PEN);
            dc.DrawLine(5 + 50 * i, 5, 45 + 50 * i, 30);
        }
    });
}

// A paint is clipped to what it exposes, here the whole buffer: calls
// reaching past the buffer's edges are cut there as the library cuts them.
TEST_F(LibraryDrawingTest, RepeatedCallsOverTheEdgesOfAWholeBufferClip)
{
    const wxSize size = platform::CanvasDC(canvas).GetSurface().GetSize();
    ExpectAsTheLibrary([&](wxDC& dc) {
        dc.SetClippingRegion(wxRect(wxPoint(0, 0), size));
        for (int i = 0; i < 3; ++i) {
            dc.SetPen(*wxBLACK_PEN);
            dc.SetBrush(*wxWHITE_BRUSH);
            dc.DrawRectangle(size.x - 25 + i, 20 + 40 * i, 60, 30);
            dc.DrawEllipse(40 + 50 * i, size.y - 15 - i, 44, 30);
            dc.DrawRoundedRectangle(-20 - i, 150 + 30 * i, 50, 25, 5.0);
            dc.DrawText("Edge label", size.x - 30 - i, 200 + 20 * i);
            dc.DrawText("Top", 120 + 40 * i, -6 - i);
            const wxPoint arrow[] = {{0, 0}, {-10, -4}, {-10, 4}};
            dc.DrawPolygon(3, arrow, size.x + 3 - i, 100 + 10 * i);
            dc.SetPen(*wxRED_PEN);
            dc.DrawLine(size.x - 10, 250 + 5 * i, size.x + 20, 260 + 5 * i);
        }
    });
}

// Pens made and dropped between calls: a pen made later may take the place
// in memory of one dropped before, and must still draw in its own colour.
TEST_F(LibraryDrawingTest, PensMadeAndDroppedBetweenCalls)
{
    std::vector<wxPen> others;
    for (int k = 0; k < 8; ++k)
        others.emplace_back(wxColour(10 * k, 10 * k, 200));
    ExpectAsTheLibrary([&](wxDC& dc) {
        dc.SetBrush(*wxWHITE_BRUSH);
        for (int i = 0; i < 6; ++i) {
            dc.SetPen(wxPen(i % 2 ? wxColour(200, 30, 30) : wxColour(30, 30, 200)));
            dc.DrawRectangle(10 + 60 * i, 40, 30, 30);
            // Enough other pens that the one above is no longer held.
            for (const wxPen& other : others)
                dc.SetPen(other);
        }
    });
}

namespace {

// Paints the canvas as a paint handler would: the buffer cleared to white,
// then the calls.
void Paint(wxWindow* canvas, const Drawing& draw)
{
    platform::CanvasPaintDC dc(canvas);
    dc.SetFont(*wxNORMAL_FONT);
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    draw(dc);
}

} // namespace

// A paint meets its calls where the last paint had others: other texts,
// colours, sizes and kinds in the same places and order.
TEST_F(LibraryDrawingTest, APaintOfOtherCallsAfterTwoPaints)
{
    const auto calls = [](const char* first, const char* second, const wxColour& text, int width, bool oval) {
        return [=](wxDC& dc) {
            for (int i = 0; i < 4; ++i) {
                dc.SetTextForeground(text);
                dc.DrawText(i % 2 ? first : second, 20 + 80 * i, 20);
                dc.DrawText(i % 2 ? second : first, 20 + 80 * i, 45);
                if (oval)
                    dc.DrawEllipse(20 + 80 * i, 80, width, 30);
                else
                    dc.DrawRectangle(20 + 80 * i, 80, width, 30);
                const wxPoint line[] = {{20 + 80 * i, 130}, {20 + 80 * i + width, 150 + (oval ? 20 : 0)}};
                dc.DrawLines(2, line);
            }
        };
    };
    const Drawing before = calls("Alpha", "Beta", *wxBLACK, 50, false);
    const Drawing after = calls("Beta", "Alpha", *wxRED, 40, true);
    Paint(canvas, before);
    Paint(canvas, before);
    Paint(canvas, after);
    const std::vector<unsigned int> painted = Snapshot();
    const std::vector<unsigned int> library =
        LibraryPixels(platform::CanvasDC(canvas).GetSurface().GetSize(), wxPoint(0, 0), after);
    ASSERT_EQ(painted.size(), library.size());
    EXPECT_TRUE(painted == library);
}
