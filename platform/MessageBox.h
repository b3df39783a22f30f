#pragma once
// Every message box of the program goes through ShowMessageBox.
#include <functional>
#include <wx/string.h>
#include <wx/defs.h>

class wxWindow;

namespace platform {

struct MessageBoxRequest {
    wxString text;
    wxString caption;
    long style;        // wxOK, wxCANCEL, wxYES_NO, wxICON_* ... as for wxMessageBox
    wxWindow* parent;
};

// Shows a modal, centred message box and returns the button pressed
// (wxOK, wxCANCEL, wxYES or wxNO), as wxMessageBox does.
int ShowMessageBox(const wxString& text, const wxString& caption,
                   long style = wxOK | wxCENTRE, wxWindow* parent = nullptr);

// Replaces the real box (tests record and answer boxes); an empty function restores it.
using MessageBoxHandler = std::function<int(const MessageBoxRequest&)>;
void SetMessageBoxHandler(MessageBoxHandler handler);

} // namespace platform
