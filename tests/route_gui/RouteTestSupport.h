#pragma once
// Blue obstacle shapes painted straight into a canvas buffer, a clock that
// tests drive, and a fresh start of the route demonstration's state.
#include <functional>

#include "platform/CanvasSurface.h"

class wxWindow;

// Blue pixels, each shape with its border: the rectangle [x0, x1] x [y0, y1],
// the disc of radius r and the ring r0 <= distance <= r1 around (cx, cy).
void PaintRect(platform::CanvasSurface& surface, int x0, int y0, int x1, int y1);
void PaintDisc(platform::CanvasSurface& surface, int cx, int cy, int r);
void PaintRing(platform::CanvasSurface& surface, int cx, int cy, int r0, int r1);

// While alive, the program's millisecond clock reads `now`, which each read
// advances by `step` milliseconds; `onRead` (if set) runs at every read.
class TestClock {
public:
    explicit TestClock(long start, long step = 0);
    ~TestClock();
    TestClock(const TestClock&) = delete;
    TestClock& operator=(const TestClock&) = delete;

    long now;
    long step;
    long reads = 0;
    std::function<void()> onRead;
};

// A Pointer-tool click at (x, y) handed to the route step as the tool's
// dispatcher does, 100 ms after the last call.
void PointerClick(wxWindow* canvas, TestClock& clock, int x, int y);

// Empties the clicks, phases, pacing, legs and waypoints of the route
// demonstration, as at program start.
void ResetRouteState();
