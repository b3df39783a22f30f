/*
 * Sets up the recorder tests on the started program's canvas. SetUp starts the program, sizes the
 * frame, opens a device context on the canvas buffer, paints it white, points the drawing globals
 * at it and empties the curve lists, path points, trace file and message-box record. TearDown
 * detaches curDC before the context is destroyed. Fill stores the background that Drawn compares
 * every pixel against.
 */
#include "RecorderFixture.h"

#include "AppFixture.h"
#include "app/MyFrame.h"
#include "document/ParallelLists.h"
#include "plot/DrawingLayer.h"
#include "plot/TriMap.h"
#include "ui/MyCanvas.h"
#include "util/Trace.h"

void RecorderTest::SetUp()
{
    m_frame = StartPlotira();
    ASSERT_NE(m_frame, nullptr);
    SetFrameClientSize(m_frame, 1240, 760);
    m_canvas = m_frame->m_canvas;
    m_dc = std::make_unique<platform::CanvasDC>(m_canvas);
    m_size = m_dc->GetSurface().GetSize();
    ASSERT_GE(m_size.GetWidth(), 1150);
    ASSERT_GE(m_size.GetHeight(), 620);
    Fill(*wxWHITE);
    curDC = m_dc.get();
    // The centred coordinates use the fixed 800 by 600 size, not the larger buffer checked above.
    canvasWidth = W;
    canvasHeight = H;
    for (auto& list : vTriMap)
        list.clear();
    vPathPoints.clear();
    ClearTrace();
    boxes.Clear();
}

void RecorderTest::TearDown()
{
    // curDC is cleared first so that no global still points at the context once reset destroys it.
    curDC = nullptr;
    m_dc.reset();
}

void RecorderTest::Fill(const wxColour& colour)
{
    m_dc->GetSurface().Clear(colour);
    m_background = colour;
}

void RecorderTest::Put(int x, int y, const wxColour& colour)
{
    m_dc->GetSurface().SetPixel(x, y, colour);
}

wxColour RecorderTest::Pixel(int x, int y) const
{
    return m_dc->GetSurface().GetPixel(x, y);
}

Pixels RecorderTest::Drawn() const
{
    Pixels pixels;
    unsigned char r, g, b;
    const unsigned char br = m_background.Red(), bg = m_background.Green(),
                        bb = m_background.Blue();
    for (int y = 0; y < m_size.GetHeight(); ++y)
        for (int x = 0; x < m_size.GetWidth(); ++x)
            if (m_dc->GetSurface().GetPixel(x, y, r, g, b) && (r != br || g != bg || b != bb))
                pixels.insert({x, y});
    return pixels;
}

void ExpectRecords(const std::vector<TriMapPoint>& list, const std::vector<Record>& expected,
                   bool wholeList)
{
    if (wholeList) {
        ASSERT_EQ(list.size(), expected.size());
    }
    // With wholeList false the list may be longer; this check keeps the indexing below in range.
    ASSERT_GE(list.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list[i].x, expected[i].x);
        EXPECT_EQ(list[i].c, expected[i].c);
        EXPECT_EQ(list[i].r, expected[i].r);
        EXPECT_EQ(list[i].g, expected[i].g);
        EXPECT_EQ(list[i].b, expected[i].b);
    }
}
