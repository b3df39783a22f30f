#pragma once
// Tool ids of the palette; the canvas dispatchers switch on them and the
// .dia records store them.
enum {
    PALETTE_RECTANGLE = 1,
    PALETTE_ROUNDED_RECTANGLE = 2,
    PALETTE_ELLIPSE = 3,
    PALETTE_TRIANGLE = 4,
    PALETTE_POINTER = 10,
    PALETTE_RED = 20,
    PALETTE_GREEN = 21,
    PALETTE_BLUE = 22,
    PALETTE_BLACK = 23,
    PALETTE_WHITE = 25,
    PALETTE_COMPUTE = 30,
    PALETTE_RUN = 31,
    PALETTE_ISOCLINES = 32,
    PALETTE_ZOOM_IN = 35,
    PALETTE_ZOOM_OUT = 36,
    PALETTE_START_POINT = 41,
    PALETTE_END_POINT = 42,
    PALETTE_SET_COORDS = 43
};
