/*
 * Creates a paint event through wxWidgets run-time class information and stamps the caller's id on
 * it.
 */
#include "platform/PaintEvent.h"

namespace platform {

std::unique_ptr<wxPaintEvent> MakePaintEvent(int id)
{
    std::unique_ptr<wxPaintEvent> event(
        static_cast<wxPaintEvent*>(wxCLASSINFO(wxPaintEvent)->CreateObject()));
    event->SetId(id);
    return event;
}

} // namespace platform
