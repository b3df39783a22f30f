/*
 * Reads screen pixels from the X root window through a second display connection, which is opened
 * on first use and kept for the life of the process. Every read keeps only the low 24 bits of each
 * pixel, so values compare as 0xRRGGBB. ReadScreenPixel and ReadScreenOf are thin wrappers over
 * ReadScreenArea, and ReadSurfaceOf yields the canvas back buffer in the same layout, so a test
 * can compare the two vectors directly. ScreenLock holds an exclusive flock on a file named after
 * DISPLAY, so test processes sharing the display run one at a time.
 */
#include "ScreenReader.h"

#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <wx/window.h>

#include "platform/CanvasSurface.h"

namespace {

// A connection of its own, so it sees only what reached the X server.
Display* ReaderDisplay()
{
    // The connection is opened once. If XOpenDisplay fails, it stays null and every read returns
    // empty or -1.
    static Display* display = XOpenDisplay(nullptr);
    return display;
}

} // namespace

long ReadScreenPixel(int x, int y)
{
    std::vector<long> pixels = ReadScreenArea(x, y, 1, 1);
    return pixels.empty() ? -1 : pixels[0];
}

std::vector<long> ReadScreenArea(int x, int y, int width, int height)
{
    Display* display = ReaderDisplay();
    if (!display || width <= 0 || height <= 0)
        return {};
    // This returns null when the rectangle does not lie on the root window.
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, width, height, AllPlanes, ZPixmap);
    if (!image)
        return {};
    std::vector<long> pixels;
    pixels.reserve((size_t)width * height);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            pixels.push_back((long)(XGetPixel(image, column, row) & 0xFFFFFF));
    XDestroyImage(image);
    return pixels;
}

void MoveScreenPointer(int x, int y)
{
    Display* display = ReaderDisplay();
    if (!display)
        return;
    XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, x, y);
    // The flush sends the warp at once, because this connection has no event loop to flush it.
    XFlush(display);
}

std::vector<long> ReadScreenOf(wxWindow* window)
{
    const wxPoint origin = window->ClientToScreen(wxPoint(0, 0));
    const wxSize size = window->GetClientSize();
    return ReadScreenArea(origin.x, origin.y, size.x, size.y);
}

std::vector<long> ReadSurfaceOf(wxWindow* window)
{
    const platform::CanvasSurface& surface = platform::CanvasSurface::Of(window);
    const wxSize size = window->GetClientSize();
    std::vector<long> pixels;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            unsigned char r = 0, g = 0, b = 0;
            surface.GetPixel(x, y, r, g, b);
            pixels.push_back((r << 16) | (g << 8) | b);
        }
    return pixels;
}

ScreenLock::ScreenLock()
{
    // For example, DISPLAY ":0" becomes "_0" and gives /tmp/plotira-screen_0.lock; with DISPLAY
    // unset the name is /tmp/plotira-screen.lock.
    std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    for (char& c : display)
        if (c == '/' || c == ':')
            c = '_';
    const std::string name = "/tmp/plotira-screen" + display + ".lock";
    m_fd = open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    // This blocks until no other process holds the lock, and retries only when a signal interrupts
    // the wait.
    while (m_fd >= 0 && flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
    }
}

ScreenLock::~ScreenLock()
{
    // Closing the descriptor releases the flock.
    if (m_fd >= 0)
        close(m_fd);
}
