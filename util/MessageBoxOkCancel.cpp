/*
 * Shows the text as both message and caption; returns true whatever button is pressed.
 */
#include "util/MessageBoxOkCancel.h"

#include "platform/MessageBox.h"

bool MessageBoxOkCancel(const char* text, wxWindow* owner)
{
    platform::ShowMessageBox(text, text, wxOK | wxCANCEL | wxCENTRE, owner);
    return true;
}
