#include "ScreenReader.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// A connection of its own, so it sees only what reached the X server.
Display* ReaderDisplay()
{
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
