#pragma once
// Reads what the X server shows, through a display connection of its own, so
// that only drawing that was really sent to the server is seen.
#include <vector>

// The colour (0xRRGGBB) of the screen pixel at (x, y), or -1 when it cannot
// be read.
long ReadScreenPixel(int x, int y);

// The colours (0xRRGGBB) of the screen rectangle at (x, y) of width by height,
// row by row; empty when it cannot be read. The rectangle must lie on the
// screen.
std::vector<long> ReadScreenArea(int x, int y, int width, int height);
