#include "platform/Dialogs.h"

#include <wx/colordlg.h>
#include <wx/filedlg.h>
#include <wx/textdlg.h>

namespace platform {

namespace {
DialogHandlers& Handlers()
{
    static DialogHandlers handlers;
    return handlers;
}
} // namespace

wxString AskFileName(const FileRequest& r)
{
    if (Handlers().fileName)
        return Handlers().fileName(r);
    return wxFileSelector(r.message, r.defaultDir, r.defaultFile, r.extension, r.wildcard,
                          r.flags, r.parent);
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
