// The runner's animation runs inside one call, without the event loop: every
// step must reach the screen as it is drawn. The screen is read through a
// second display connection.
#include <chrono>

#include <wx/utils.h>

#include "AppFixture.h"
#include "PixelFixture.h"
#include "RouteTestSupport.h"
#include "ScreenReader.h"
#include "UiTestSupport.h"
#include "app/MyFrame.h"
#include "platform/CanvasSurface.h"
#include "plot/DrawingLayer.h"
#include "plot/RouteDemoStep.h"
#include "plot/RouteStorage.h"
#include "ui/MyCanvas.h"

namespace {

long Rgb(const wxColour& colour)
{
    return (long(colour.Red()) << 16) | (colour.Green() << 8) | colour.Blue();
}

class RouteScreenTest : public PlotiraTest {
protected:
    ScreenLock screenLock; // first: held before the window is placed
    void SetUp() override
    {
        PlotiraTest::SetUp();
        ResetRouteState();
        // A place of its own at the bottom left, clear of the other tests'
        // windows on the shared display.
        const wxSize screen = wxGetDisplaySize();
        frame->Maximize(false);
        frame->SetSize(0, screen.y - 290, 380, 280);
        SettleWindows();
        ASSERT_NE(ReadScreenPixel(0, 0), -1) << "no second display connection";
        {
            platform::CanvasDC dc(canvas);
            dc.GetSurface().Clear(*wxWHITE);
            dc.SetPen(*wxRED_PEN);
            dc.DrawPoint(5, 5);
        }
        ASSERT_TRUE(ScreenShows(wxPoint(5, 5)));
        canvasWidth = 1400; // the axes lie off this small canvas
        canvasHeight = 1000;
    }

    wxColour Pixel(int x, int y) { return platform::CanvasSurface::Of(canvas).GetPixel(x, y); }
    long Screen(const wxPoint& at)
    {
        const wxPoint onScreen = canvas->ClientToScreen(at);
        return ReadScreenPixel(onScreen.x, onScreen.y);
    }
    // Polls until the screen shows the buffer's pixel at `at`.
    bool ScreenShows(const wxPoint& at)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (std::chrono::steady_clock::now() < deadline) {
            if (Screen(at) == Rgb(Pixel(at.x, at.y)))
                return true;
            wxYield();
            wxMilliSleep(5);
        }
        return false;
    }
    // A green pixel of the runner's newest edge, or (-1, -1).
    wxPoint NewestGreen()
    {
        const wxRect box(wxPoint(std::min(trailEdge[0], trailEdge[2]), std::min(trailEdge[1], trailEdge[3])),
                         wxPoint(std::max(trailEdge[0], trailEdge[2]), std::max(trailEdge[1], trailEdge[3])));
        for (int y = box.GetTop(); y <= box.GetBottom(); ++y)
            for (int x = box.GetLeft(); x <= box.GetRight(); ++x)
                if (Pixel(x, y) == wxColour(0, 255, 0))
                    return wxPoint(x, y);
        return wxPoint(-1, -1);
    }

    void Click(int x, int y) { PointerClick(canvas, clock, x, y); }

    TestClock clock{1000, 1};
};

} // namespace

TEST_F(RouteScreenTest, EveryRunnerStepReachesTheScreenAsItIsDrawn)
{
    for (const wxPoint& p : {wxPoint(30, 40), wxPoint(320, 70), wxPoint(40, 150), wxPoint(40, 180), wxPoint(70, 180)})
        Click(p.x, p.y);
    clock.now += 100;
    SendMouse(canvas, wxEVT_RIGHT_DOWN, 300, 200);
    SendMouse(canvas, wxEVT_RIGHT_UP, 300, 200);
    ASSERT_EQ(Pixel(45, 170), wxColour(0, 0, 255));

    // While the runner waits for its next step, the step it just drew is on
    // the screen: the newest green edge shows green.
    int samples = 0, late = 0;
    clock.onRead = [&] {
        if (clock.reads % 30 != 0 || trailEdge[1] <= 0)
            return;
        const wxPoint green = NewestGreen();
        if (green.x < 0)
            return;
        ++samples;
        late += Screen(green) != 0x00FF00;
    };
    clock.now += 100;
    SendMouse(canvas, wxEVT_RIGHT_DOWN, 300, 200);
    SendMouse(canvas, wxEVT_RIGHT_UP, 300, 200);
    clock.onRead = nullptr;
    EXPECT_EQ(legCount, 1);
    EXPECT_GT(samples, 200);
    EXPECT_EQ(late, 0);

    // After the call the window shows what the canvas holds, also once the
    // event loop has run again.
    const wxPoint points[] = {NewestGreen(), wxPoint(trailEdge[0], trailEdge[1]), wxPoint(45, 170),
                              wxPoint(200, 20)};
    ASSERT_GE(points[0].x, 0);
    SettleWindows();
    for (const wxPoint& p : points)
        EXPECT_TRUE(ScreenShows(p)) << p.x << "," << p.y;
}

// The picture the runner leaves, axes across its way included, on screen: the
// same pixels as when the fixture was made.
TEST_F(RouteScreenTest, TheRunnersPictureIsAsBefore)
{
    const wxSize client = canvas->GetClientSize();
    canvasWidth = client.x; // the axes cross the canvas
    canvasHeight = client.y;
    for (const wxPoint& p : {wxPoint(25, 190), wxPoint(330, 50), wxPoint(150, 90), wxPoint(200, 70), wxPoint(190, 150)})
        Click(p.x, p.y);
    clock.now += 100;
    SendMouse(canvas, wxEVT_RIGHT_DOWN, 300, 200);
    SendMouse(canvas, wxEVT_RIGHT_UP, 300, 200);
    clock.now += 100;
    mouseX = 60; // the pointer moved: the axes are drawn again
    SendMouse(canvas, wxEVT_RIGHT_DOWN, 300, 200);
    SendMouse(canvas, wxEVT_RIGHT_UP, 300, 200);
    EXPECT_EQ(legCount, 2);
    const std::vector<long> shown = ReadScreenOf(canvas);
    EXPECT_TRUE(shown == ReadSurfaceOf(canvas));
    EXPECT_TRUE(PixelsMatchFixture(shown, client.x, "runner_picture.png"));
}
