// Drawing done outside paint events reaches the screen even while the event
// loop does not run. The screen is read through a second display connection
// and polled with a deadline.
#include "OglFixture.h"
#include "ScreenReader.h"

#include <wx/utils.h>

#include <chrono>

namespace {

// Polls the screen pixel at `at` until it is `rgb`; `pump` runs pending
// events meanwhile (only while the window is being mapped).
bool ScreenShows(wxPoint at, long rgb, bool pump)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < deadline) {
        if (ReadScreenPixel(at.x, at.y) == rgb)
            return true;
        if (pump)
            wxYield();
        wxMilliSleep(5);
    }
    return false;
}

void FillBox(wxDC& dc, const wxColour& colour)
{
    dc.SetPen(wxPen(colour));
    dc.SetBrush(wxBrush(colour));
    dc.DrawRectangle(100, 100, 40, 40);
}

} // namespace

class ScreenTest : public OglTest {
protected:
    // Other test processes share the display and open their windows at its
    // top left or centre; each screen test keeps to its own place along the
    // bottom edge, so that two of them running at once do not overlap.
    void Open(int place)
    {
        wxSize screen = wxGetDisplaySize();
        frame->SetSize(screen.x - 230 * (place + 1), screen.y - 180, 220, 170);
        canvas->SetSize(0, 0, 200, 150);
        ASSERT_NE(ReadScreenPixel(0, 0), -1) << "no second display connection";
        {
            platform::CanvasDC dc(canvas);
            FillBox(dc, wxColour(0, 128, 0));
        }
        box = canvas->ClientToScreen(wxPoint(120, 120));
        // Maps the window and lets it paint.
        ASSERT_TRUE(ScreenShows(box, 0x008000, true));
    }
    wxPoint box;
};

TEST_F(ScreenTest, DrawingShowsWhenTheDCEnds)
{
    ASSERT_NO_FATAL_FAILURE(Open(0));
    {
        platform::CanvasDC dc(canvas);
        FillBox(dc, *wxRED);
    }
    EXPECT_TRUE(ScreenShows(box, 0xFF0000, false));
}

TEST_F(ScreenTest, ALoopThatKeepsItsDCShowsItsProgress)
{
    ASSERT_NO_FATAL_FAILURE(Open(1));
    platform::CanvasDC dc(canvas);
    FillBox(dc, *wxBLUE);
    wxMilliSleep(20);
    // The loop's next drawing call shows what came before it.
    dc.SetPen(*wxBLACK_PEN);
    dc.DrawPoint(20, 20);
    EXPECT_TRUE(ScreenShows(box, 0x0000FF, false));
}

TEST_F(ScreenTest, APointShowsWhenTheDCEnds)
{
    ASSERT_NO_FATAL_FAILURE(Open(2));
    {
        platform::CanvasDC dc(canvas);
        dc.SetPen(*wxRED_PEN);
        dc.DrawPoint(30, 40);
    }
    EXPECT_TRUE(ScreenShows(canvas->ClientToScreen(wxPoint(30, 40)), 0xFF0000, false));
}
