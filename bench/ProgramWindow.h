#pragma once
// The running program for the screen figures: its main frame and canvas, and
// the wait until the X server has drawn what was sent to it.
class MyCanvas;

namespace bench {

// The program's canvas (the program is started on first use), its frame at
// 1280 x 1024, no mode chosen, slope curves on, the events of the resize
// handled.
MyCanvas* ProgramCanvas();

// Returns once the X server has processed every request sent so far (XSync):
// a figure that ends here ends where the user sees it.
void SyncDisplay();

} // namespace bench
