#pragma once
// A status bar whose new text is painted when the event loop next runs, not
// at once: a text set on every pointer motion costs no repaint of its own.
#include <wx/statusbr.h>

namespace platform {

class StatusBar : public wxStatusBar {
public:
    StatusBar(wxWindow* parent, wxWindowID id, long style, const wxString& name);

protected:
    void DoUpdateStatusText(int number) override;
};

} // namespace platform
