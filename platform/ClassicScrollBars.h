#pragma once
class wxWindow;

namespace platform {

// Gives a scrolled window classic scroll bars: always shown beside and below
// the drawing area, never drawn over it. (GTK's overlay scroll bars fade in
// over the window and repaint it in the middle of a drag.)
void UseClassicScrollBars(wxWindow* window);

} // namespace platform
