#pragma once
// Reading and drawing many single pixels of a device context, as a scan
// along a ray does. On a canvas DC whose pen is a plain one-pixel solid pen
// (no clipping region inside the buffer, no scaling, copy mode) the pixels
// are read and written in the canvas buffer directly; otherwise every pixel
// goes through the DC's own GetPixel and DrawPoint. Both give the same colours; a pixel outside the
// drawable area reads as -1 and is not drawn.
//
// Keep one object for one scan: the DC's pen and transform are taken when it
// is made. When it goes away, what it drew is marked changed and, when the
// last presentation is long enough ago, shown on screen.
#include <climits>

#include "platform/CanvasSurface.h"

class wxDC;

namespace platform {

class PixelAccess {
public:
    explicit PixelAccess(wxDC& dc);
    ~PixelAccess();
    PixelAccess(const PixelAccess&) = delete;
    PixelAccess& operator=(const PixelAccess&) = delete;

    // 0xRRGGBB of the pixel at a logical position, or -1 outside.
    long Read(int x, int y) const
    {
        if (!m_surface)
            return ReadThroughDC(x, y);
        x += m_offsetX;
        y += m_offsetY;
        if (!Inside(x, y))
            return -1;
        return Row(y)[x] & 0x00FFFFFFu;
    }

    // Draws the pixel at a logical position in the DC's pen.
    void DrawPoint(int x, int y)
    {
        if (!m_surface) {
            DrawThroughDC(x, y);
            return;
        }
        x += m_offsetX;
        y += m_offsetY;
        if (!Inside(x, y))
            return;
        Row(y)[x] = m_penPixel;
        if (x < m_minX) m_minX = x;
        if (x > m_maxX) m_maxX = x;
        if (y < m_minY) m_minY = y;
        if (y > m_maxY) m_maxY = y;
    }

private:
    bool Inside(int x, int y) const
    {
        return static_cast<unsigned>(x) < static_cast<unsigned>(m_width) &&
               static_cast<unsigned>(y) < static_cast<unsigned>(m_height);
    }
    unsigned int* Row(int y) const { return m_surface->PixelRow(y); }
    long ReadThroughDC(int x, int y) const;
    void DrawThroughDC(int x, int y);
    void TakeBuffer();

    wxDC& m_dc;
    CanvasDC* m_canvasDC = nullptr;
    // The canvas surface written directly, or null (through the DC).
    CanvasSurface* m_surface = nullptr;
    int m_width = 0, m_height = 0;
    int m_offsetX = 0, m_offsetY = 0;
    unsigned int m_penPixel = 0;
    int m_minX = INT_MAX, m_minY = INT_MAX, m_maxX = INT_MIN, m_maxY = INT_MIN;
};

// Shows at once what dc drew so far, when it draws on a canvas surface (a
// loop that runs without the event loop calls this after each step).
void PresentDrawing(wxDC& dc);

} // namespace platform
