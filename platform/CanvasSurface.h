#pragma once
// The canvas drawing surface: every window that the program draws on outside
// paint events (the shape canvas) keeps a back buffer of its client area.
//
// - CanvasDC stands for a client device context of the window: it draws into
//   the buffer, aliased and pixel-exact, and is prepared like a wxClientDC
//   (call window->PrepareDC(dc) for the scroll position). What it drew is
//   shown on screen when it is destroyed, whenever PresentCanvases(),
//   dc.Present() or CanvasSurface::Present() runs, and by its drawing calls
//   themselves at most every 15 ms (so a long loop without the event loop
//   shows its progress).
// - CanvasPaintDC is the same inside a paint handler: it erases the update
//   region of the buffer with the window's background colour, draws into the
//   buffer (clipped to that region) and shows the buffer when it is destroyed.
//   A paint handler called directly, outside a paint event, gets a CanvasDC's
//   behaviour (whole buffer, shown at once).
// - Pixel reads (dc.GetPixel, or the faster ReadPixel below) and flood fills
//   work on the buffer. wxINVERT is not supported by the drawing back end, so
//   inversion is done on the buffer's pixels: lines, polylines, points and
//   rectangle outlines drawn while the logical function is wxINVERT invert
//   the pixels they cover (other shapes draw nothing then).
// - Coordinates far outside the buffer (beyond what the back end's fixed
//   point can hold) are clipped, so far off-screen drawing stays off-screen;
//   any int coordinate is safe (device positions are worked out in double
//   precision, and a canvas DC's LogicalToDevice saturates).
//
// Use, in program code:
//   platform::CanvasDC dc(canvas); canvas->PrepareDC(dc);      // client DC
//   platform::CanvasPaintDC dc(this); PrepareDC(dc);           // in OnPaint
//   wxColour c = platform::ReadPixel(dc, x, y);                // logical x, y
//   dc.SetLogicalFunction(wxINVERT); dc.DrawLine(x1, y1, x2, y2);  // inverts
// Scanning many pixels: take platform::SurfaceOf(dc) once and call its
// GetPixel with device coordinates (dc.LogicalToDeviceX/Y).
// A loop that draws and then waits without returning to the event loop calls
// platform::PresentCanvases() (or dc.Present()) to show its last drawing at
// once.
#include <wx/colour.h>
#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/dcclient.h>
#include <wx/gdicmn.h>
#include <chrono>

#include "platform/DirtyArea.h"
#include <memory>

class wxWindow;

namespace platform {

class CanvasSurface {
public:
    // The surface of a window, made on first use; it lives until the window
    // is destroyed (or Release is called), or, when a canvas DC on it is
    // still alive then, until the last such DC ends.
    static CanvasSurface& Of(wxWindow* window);
    static CanvasSurface* Find(const wxWindow* window);
    static void Release(wxWindow* window);

    // Null once the window is destroyed.
    wxWindow* GetWindow() const { return m_window; }
    // The buffer follows the window's client size (checked on every DC made).
    wxSize GetSize() const;
    void FitToWindow();

    // Pixels in device (client) coordinates of the buffer. Outside the buffer:
    // false / an invalid colour.
    bool GetPixel(int x, int y, unsigned char& r, unsigned char& g, unsigned char& b) const;
    wxColour GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const wxColour& colour);
    void InvertPixel(int x, int y);
    // Loops over many pixels: row y of the buffer (0 <= y < height), one
    // 0xFFRRGGBB word a pixel; after writing, WrittenDirectly(box of the
    // written pixels).
    unsigned int* PixelRow(int y) const { return Row(y); }
    void WrittenDirectly(const wxRect& rect)
    {
        Changed();
        MarkDirty(rect);
    }
    // Inverts every pixel of the aliased line from (x1, y1) up to, not
    // including, (x2, y2), each pixel once; dotted: two pixels on, two off.
    void InvertLine(int x1, int y1, int x2, int y2, bool dotted = false);
    // Fills the 4-connected area around (x, y): of colour `colour`
    // (surface fill), or up to colour `colour` (border fill).
    bool FloodFill(int x, int y, const wxColour& colour, bool borderFill, const wxColour& fill);
    // Fills the whole buffer with one colour.
    void Clear(const wxColour& colour);
    // Moves the buffer's pixels by (dx, dy), as scrolling the window moves
    // what it shows; the uncovered strips keep their old pixels until
    // repainted.
    void Scroll(int dx, int dy);

    // Screen: marks a device rectangle as changed / shows the changed part
    // now (each changed rectangle on its own, not one box around them all).
    void MarkDirty(const wxRect& rect);
    void MarkAllDirty();
    void Present();
    // Whether the last Present is long enough ago for drawing calls to show
    // their work without waiting for the DC's end.
    bool PresentDue() const;

    // The buffer bitmap (shared data: do not select it into a wxMemoryDC
    // with SelectObject, which would unshare it).
    const wxBitmap& GetBitmap() const { return m_bitmap; }

    ~CanvasSurface();
    // Takes the pixel memory of the bitmap again (done by every canvas DC
    // made; needed only if the bitmap was used by other means).
    void Access();

private:
    explicit CanvasSurface(wxWindow* window);
    unsigned int* Row(int y) const { return reinterpret_cast<unsigned int*>(m_data + y * m_stride); }
    void Changed();
    wxWindow* m_window;
    // Canvas device contexts alive on this surface.
    int m_users = 0;
    wxBitmap m_bitmap;
    DirtyArea m_dirty;
    std::chrono::steady_clock::time_point m_lastPresent;
    // The last present was sent to the display server but not yet known done.
    bool m_presentInFlight = false;
    static constexpr std::chrono::milliseconds kPresentInterval{15};
    void* m_cairoSurface = nullptr;
    unsigned char* m_data = nullptr;
    int m_stride = 0, m_width = 0, m_height = 0;
    friend class CanvasDC;
    friend class CanvasDCImpl;
};

// Shows what any canvas surface drew since it was last shown.
void PresentCanvases();

class CanvasDC : public wxDC {
public:
    explicit CanvasDC(wxWindow* window);
    ~CanvasDC() override;

    CanvasSurface& GetSurface() const { return *m_surface; }

    // Shows what this DC drew so far (a loop that keeps the DC calls this).
    void Present();
    // Present, except inside a paint event (which shows the buffer at its end).
    void PresentIfDrawing();
    bool IsPainting() const { return m_painting; }

protected:
    CanvasDC(wxWindow* window, bool paint);
    CanvasSurface* m_surface;
    bool m_painting = false;
};

// Only inside a paint event handler of the window.
class CanvasPaintDC : public CanvasDC {
public:
    explicit CanvasPaintDC(wxWindow* window);
    ~CanvasPaintDC() override;
private:
    std::unique_ptr<wxPaintDC> m_paintDC;
};

// The surface that dc draws on, or null when dc is no canvas DC.
CanvasSurface* SurfaceOf(const wxDC& dc);

// Fast pixel read at a logical position of dc: from the buffer when dc is a
// canvas DC, else through dc.GetPixel. Invalid colour outside the buffer.
wxColour ReadPixel(const wxDC& dc, wxCoord x, wxCoord y);
bool ReadPixel(const wxDC& dc, wxCoord x, wxCoord y,
               unsigned char& r, unsigned char& g, unsigned char& b);

// Inverts the pixels of a line between two logical positions of dc, dotted
// when dc's pen is dotted (wxDOT): the line drawn with wxINVERT through dc.
void InvertLine(wxDC& dc, wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2);

} // namespace platform
