#pragma once
class wxToolBar;

namespace platform {

// Shrinks the padding of a toolbar's buttons so that 22-pixel icons fit a
// strip 30 pixels wide (GTK's theme makes buttons at least 44 pixels wide).
void CompactToolBar(wxToolBar* toolbar);

} // namespace platform
