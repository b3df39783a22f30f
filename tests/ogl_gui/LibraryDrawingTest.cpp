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
