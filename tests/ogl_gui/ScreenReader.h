#pragma once
// Reads what the X server shows, through a display connection of its own, so
// that only drawing that was really sent to the server is seen.
#include <vector>

class wxWindow;

// The colour (0xRRGGBB) of the screen pixel at (x, y), or -1 when it cannot
// be read.
long ReadScreenPixel(int x, int y);

// The colours (0xRRGGBB) of the screen rectangle at (x, y) of width by height,
// row by row; empty when it cannot be read. The rectangle must lie on the
// screen.
std::vector<long> ReadScreenArea(int x, int y, int width, int height);

// Moves the real pointer to (x, y) of the screen, as the user's mouse does.
void MoveScreenPointer(int x, int y);

// The client area of a window as the screen shows it, and as its canvas
// surface (back buffer) holds it, row by row in the same layout.
std::vector<long> ReadScreenOf(wxWindow* window);
std::vector<long> ReadSurfaceOf(wxWindow* window);

// Held by every test that reads the screen or moves the real pointer, for the
// whole test: such tests of different processes take turns on the shared
// display, so their windows and pointer moves never meet.
class ScreenLock {
public:
    ScreenLock();
    ~ScreenLock();
    ScreenLock(const ScreenLock&) = delete;
    ScreenLock& operator=(const ScreenLock&) = delete;

private:
    int m_fd;
};
