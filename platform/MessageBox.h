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

// A box after which the process ends with `code` (a fatal failure). Early in
// start-up, before the toolkit can show boxes, the box is held instead and
// the caller goes on: start-up shows it with ShowHeldFatalBox once the
// toolkit is up, or prints it with PrintHeldFatalBox when no display can be
// reached; either then ends the process. Nothing happens when none is held.
void ShowFatalMessageBox(const wxString& text, const wxString& caption, long style, int code);
void ShowHeldFatalBox();
void PrintHeldFatalBox();

// Replaces the real box (tests record and answer boxes); an empty function restores it.
using MessageBoxHandler = std::function<int(const MessageBoxRequest&)>;
void SetMessageBoxHandler(MessageBoxHandler handler);

} // namespace platform
