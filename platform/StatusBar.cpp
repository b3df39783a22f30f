#include "platform/StatusBar.h"

namespace platform {

StatusBar::StatusBar(wxWindow* parent, wxWindowID id, long style, const wxString& name)
    : wxStatusBar(parent, id, style, name)
{
}

// The library's own update also paints the field at once (Update()).
void StatusBar::DoUpdateStatusText(int number)
{
    wxRect field;
    if (GetFieldRect(number, field))
        RefreshRect(field, true);
}

} // namespace platform
