// Drawing done outside paint events reaches the screen even while the event
// loop does not run. The screen is read through a second display connection
// and polled with a deadline.
#include "OglFixture.h"
#include "ScreenReader.h"

#include <wx/utils.h>

#include "AppFixture.h"
#include "ogl/Outline.h"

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
    dc.DrawRectangle(60, 30, 40, 40);
}

} // namespace

class ScreenTest : public OglTest {
protected:
    ScreenLock screenLock; // first: held before the window is placed
    // Other test processes share the display and open their windows at its
    // top left (up to 500 by 400) or from its centre (390, 312) downward and
    // rightward, grown by some tests past the screen's edges. Each screen
    // test keeps to a place outside them: three along the top edge, one in
    // the bottom left corner. Screen tests take turns (the screen lock), so
    // their places may meet.
    void Open(int place)
    {
        wxSize screen = wxGetDisplaySize();
        const wxRect places[] = {{screen.x - 230, 20, 220, 170},
                                 {screen.x - 460, 20, 220, 170},
                                 {0, screen.y - 129, 240, 125},
                                 {screen.x - 690, 20, 220, 170}};
        // Smaller first, then moved: a frame that moved first would, for a
        // moment, cover the places of others.
        frame->SetSize(places[place].GetSize());
        SettleWindows();
        frame->Move(places[place].GetPosition());
        canvas->SetSize(0, 0, places[place].width - 20, places[place].height - 20);
        ASSERT_NE(ReadScreenPixel(0, 0), -1) << "no second display connection";
        {
            platform::CanvasDC dc(canvas);
            FillBox(dc, wxColour(0, 128, 0));
        }
        box = canvas->ClientToScreen(wxPoint(80, 50));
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

// With the window's real scroll bars and the real pointer moving along, the
// dragged outline and the resize outline reach the screen whole at every
// step and leave nothing behind.
TEST_F(ScreenTest, DragOutlinesShowWholeAndLeaveNoTrace)
{
    ASSERT_NO_FATAL_FAILURE(Open(2));
    canvas->SetScrollbars(20, 20, 50, 50, 0, 0);
    SettleWindows();
    wxRectangleShape* shape = Add(new wxRectangleShape(40, 30), 50, 50);
    auto screenShowsBuffer = [this](bool pump) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
        while (ReadScreenOf(canvas) != ReadSurfaceOf(canvas)) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            if (pump)
                wxYield();
            wxMilliSleep(5);
        }
        return true;
    };
    ASSERT_TRUE(screenShowsBuffer(true));
    // A drag of the shape, then one of its handle (it is selected by then).
    for (const wxPoint& from : {wxPoint(50, 50), wxPoint(0, 0)}) {
        wxPoint start = from;
        if (from == wxPoint(0, 0)) {
            shape->Select(true);
            auto* corner = static_cast<wxControlPoint*>(shape->GetControlPoints().Item(4)->GetData());
            start = wxPoint(ogl::Round(corner->GetX()), ogl::Round(corner->GetY()));
        }
        SCOPED_TRACE(start.x);
        double width, height;
        shape->GetBoundingBoxMin(&width, &height);
        const wxRealPoint place(shape->GetX(), shape->GetY());
        {
            platform::CanvasDC dc(canvas);
            dc.GetSurface().Clear(*wxWHITE);
            diagram.Redraw(dc);
        }
        ASSERT_TRUE(screenShowsBuffer(true));
        Mouse(wxEVT_LEFT_DOWN, start.x, start.y, true);
        for (int step = 1; step <= 4; ++step) {
            const wxPoint p(start.x + 12 * step, start.y + 8 * step);
            const wxPoint at = canvas->ClientToScreen(p);
            MoveScreenPointer(at.x, at.y);
            SettleWindows();
            Mouse(wxEVT_MOTION, p.x, p.y, true);
            EXPECT_TRUE(screenShowsBuffer(false)) << step;
        }
        Mouse(wxEVT_LEFT_UP, start.x + 48, start.y + 32);
        SettleWindows();
        double newWidth, newHeight;
        shape->GetBoundingBoxMin(&newWidth, &newHeight);
        EXPECT_TRUE(shape->GetX() != place.x || newWidth != width); // moved, or resized
        EXPECT_TRUE(screenShowsBuffer(true));
        // Nothing but the shapes: the buffer is what a fresh drawing gives.
        const std::vector<long> after = ReadSurfaceOf(canvas);
        {
            platform::CanvasDC dc(canvas);
            dc.GetSurface().Clear(*wxWHITE);
            diagram.Redraw(dc);
        }
        EXPECT_TRUE(ReadSurfaceOf(canvas) == after);
    }
}

TEST_F(ScreenTest, APointShowsWhenTheDCEnds)
{
    ASSERT_NO_FATAL_FAILURE(Open(3));
    {
        platform::CanvasDC dc(canvas);
        dc.SetPen(*wxRED_PEN);
        dc.DrawPoint(30, 40);
    }
    EXPECT_TRUE(ScreenShows(canvas->ClientToScreen(wxPoint(30, 40)), 0xFF0000, false));
}
