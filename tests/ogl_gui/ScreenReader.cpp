#include "ScreenReader.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

// Reads through a connection of its own, so it sees only what reached the X server.
long ReadScreenPixel(int x, int y)
{
    static Display* display = XOpenDisplay(nullptr);
    if (!display)
        return -1;
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return -1;
    long pixel = (long)(XGetPixel(image, 0, 0) & 0xFFFFFF);
    XDestroyImage(image);
    return pixel;
}
