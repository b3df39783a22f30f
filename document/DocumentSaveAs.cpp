// Save As: the document's file chosen through the program's file dialog.
#include "document/DiagramDocument.h"

#include <wx/filedlg.h>
#include <wx/filefn.h>

#include "platform/Dialogs.h"

// Returns false with no template, a cancelled dialog or a failed save; the title, file name and
// history change only after the save has succeeded.
bool DiagramDocument::SaveAs()
{
    wxDocTemplate* docTemplate = GetDocumentTemplate();
    if (!docTemplate)
        return false;

    platform::FileRequest request;
    request.message = "Save As";
    request.defaultDir = docTemplate->GetDirectory();
    // The starting folder falls back from the template's directory to the current file's folder,
    // then to the manager's last directory.
    if (request.defaultDir.empty())
        request.defaultDir = wxPathOnly(GetFilename());
    if (request.defaultDir.empty() && GetDocumentManager())
        request.defaultDir = GetDocumentManager()->GetLastDirectory();
    request.defaultFile = wxFileNameFromPath(GetFilename());
    request.extension = docTemplate->GetDefaultExtension();
    // The dialog offers the template's single filter, labelled with its description followed by
    // the pattern in brackets.
    request.wildcard = docTemplate->GetDescription() + " (" + docTemplate->GetFileFilter() + ")|" +
                       docTemplate->GetFileFilter();
    request.flags = wxFD_SAVE | wxFD_OVERWRITE_PROMPT;
    request.parent = GetDocumentWindow();
    const wxString fileName = platform::AskFileName(request);
    if (fileName.empty() || !OnSaveDocument(fileName))
        return false;

    SetTitle(wxFileNameFromPath(fileName));
    // Passing true has the views told of the new name.
    SetFilename(fileName, true);
    // Only names the template matches can be opened again from the history.
    if (docTemplate->FileMatchesTemplate(fileName) && GetDocumentManager())
        GetDocumentManager()->AddFileToHistory(fileName);
    return true;
}
