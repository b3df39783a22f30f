#pragma once
// Reads what the X server shows, through a display connection of its own, so
// that only drawing that was really sent to the server is seen.

// The colour (0xRRGGBB) of the screen pixel at (x, y), or -1 when it cannot
// be read.
long ReadScreenPixel(int x, int y);
