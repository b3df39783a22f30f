#pragma once
#include <memory>
#include <wx/event.h>

namespace platform {

// A paint event made by the program, for running a paint handler directly
// (the library keeps the event's constructor to itself).
std::unique_ptr<wxPaintEvent> MakePaintEvent(int id);

} // namespace platform
