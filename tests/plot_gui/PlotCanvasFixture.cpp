/*
 * Builds the PlotCanvasTest fixture: a shown frame holding a child window sized to the surface,
 * and a CanvasDC on it that becomes the drawing layer's curDC for each test. Fill records the
 * background colour that Drawn compares against.
 */
#include "PlotCanvasFixture.h"

#include <wx/window.h>

#include "plot/DrawingLayer.h"

void PlotCanvasTest::SetUp()
{
    m_frame = new wxFrame(nullptr, wxID_ANY, "plot", wxPoint(0, 0), wxSize(400, 300));
    m_window = new wxWindow(m_frame, wxID_ANY, wxPoint(0, 0), wxSize(surfaceWidth, surfaceHeight));
    // Both the frame's client area and the window are sized, so the surface comes out exactly 300
    // by 200, which the assert checks.
    m_frame->SetClientSize(surfaceWidth, surfaceHeight);
    m_window->SetSize(0, 0, surfaceWidth, surfaceHeight);
    m_frame->Show();
    m_dc = std::make_unique<platform::CanvasDC>(m_window);
    ASSERT_EQ(m_dc->GetSurface().GetSize(), wxSize(surfaceWidth, surfaceHeight));
    Fill(*wxWHITE);
    // curDC is set last; TearDown nulls it before resetting the DC so drawing calls never reach a
    // freed DC.
    curDC = m_dc.get();
}

void PlotCanvasTest::TearDown()
{
    curDC = nullptr;
    m_dc.reset();
    // Destroy rather than delete; the frame takes the child window with it.
    m_frame->Destroy();
}

void PlotCanvasTest::Fill(const wxColour& colour)
{
    m_dc->GetSurface().Clear(colour);
    m_background = colour;
}

wxColour PlotCanvasTest::Pixel(int x, int y) const
{
    return m_dc->GetSurface().GetPixel(x, y);
}

// Reads all 60000 pixels on each call.
std::set<std::pair<int, int>> PlotCanvasTest::Drawn() const
{
    std::set<std::pair<int, int>> pixels;
    for (int y = 0; y < surfaceHeight; ++y)
        for (int x = 0; x < surfaceWidth; ++x)
            if (Pixel(x, y) != m_background)
                pixels.insert({x, y});
    return pixels;
}
