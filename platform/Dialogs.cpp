/*
 * Sends file-name, text and colour prompts to the test handlers when they are set, and to the wx
 * dialogs otherwise. A name chosen for saving that has no extension gets the request's extension.
 * If overwrite prompting was asked for and the extended path already exists, a confirmation box
 * decides between that path and an empty result.
 */
#include "platform/Dialogs.h"

#include <wx/colordlg.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/textdlg.h>

#include "platform/MessageBox.h"

namespace platform {

namespace {
DialogHandlers& Handlers()
{
    static DialogHandlers handlers;
    return handlers;
}
// The name to save to: the chosen one, with the default extension when it
// has none; empty when the user keeps an existing file of that name.
wxString WithExtension(const wxString& chosen, const FileRequest& r)
{
    wxFileName name(chosen);
    if (!name.GetExt().empty())
        return chosen;
    name.SetExt(r.extension);
    const wxString path = name.GetFullPath();
    // The dialog's own overwrite prompt only saw the name without the extension, so the extended
    // path is checked here; any answer other than Yes returns an empty name, which means
    // cancelled.
    if ((r.flags & wxFD_OVERWRITE_PROMPT) && wxFileExists(path) &&
        ShowMessageBox(wxString::Format("A file named \"%s\" already exists. Do you want to "
                                        "replace it?",
                                        name.GetFullName()),
                       r.message, wxYES_NO | wxICON_QUESTION | wxCENTRE, r.parent) != wxYES)
        return wxString();
    return path;
}

} // namespace

wxString AskFileName(const FileRequest& r)
{
    const wxString chosen = Handlers().fileName
                                ? Handlers().fileName(r)
                                : wxFileSelector(r.message, r.defaultDir, r.defaultFile,
                                                 r.extension, r.wildcard, r.flags, r.parent);
    // Cancelled choices, open dialogs and requests with no extension pass through unchanged. For
    // example, saving "notes" with extension "txt" gives "notes.txt", while "notes.md" is kept as
    // it is.
    if (chosen.empty() || !(r.flags & wxFD_SAVE) || r.extension.empty())
        return chosen;
    return WithExtension(chosen, r);
}

std::optional<wxString> AskText(const TextRequest& r)
{
    if (Handlers().text)
        return Handlers().text(r);
    wxTextEntryDialog dialog(r.parent, r.message, r.caption, r.defaultValue,
                             wxTextEntryDialogStyle);
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    return dialog.GetValue();
}

wxColour AskColour(wxWindow* parent, const wxColour& initial)
{
    if (Handlers().colour)
        return Handlers().colour(parent, initial);
    wxColourData data;
    data.SetChooseFull(true);
    data.SetColour(initial);
    wxColourDialog dialog(parent, &data);
    if (dialog.ShowModal() != wxID_OK)
        return wxColour();
    return dialog.GetColourData().GetColour();
}

void SetDialogHandlers(DialogHandlers handlers)
{
    Handlers() = std::move(handlers);
}

} // namespace platform
