#include "app/DiagramDocManager.h"

#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>

#include "document/DiagramDocument.h"
#include "document/FileToRead.h"
#include "document/PreparedCopy.h"
#include "platform/Dialogs.h"
#include "platform/RegularFile.h"

namespace {

// The visible templates, in the order they were made.
std::vector<wxDocTemplate*> VisibleTemplates(const wxList& all)
{
    std::vector<wxDocTemplate*> templates;
    for (wxList::compatibility_iterator node = all.GetFirst(); node; node = node->GetNext()) {
        auto* docTemplate = static_cast<wxDocTemplate*>(node->GetData());
        if (docTemplate->IsVisible())
            templates.push_back(docTemplate);
    }
    return templates;
}

} // namespace

DiagramDocManager::DiagramDocManager()
    : wxDocManager(0, true)
{
}

wxDocument* DiagramDocManager::CreateDocument(const wxString& path, long flags)
{
    if (flags & wxDOC_NEW)
        return wxDocManager::CreateDocument(path, flags);

    // The framework closes the open document before it reads the new one, so
    // the file is chosen and checked here first.
    wxString file = path;
    if (file.empty()) {
        std::vector<wxDocTemplate*> templates = VisibleTemplates(m_templates);
        if (templates.empty())
            return nullptr;
        if (!SelectDocumentPath(&templates[0], static_cast<int>(templates.size()), file, flags))
            return nullptr;
    }
    // Opened without waiting and refused unless it is a regular file, and
    // copied once for the document that reads it, before anything is asked.
    const std::string native(file.fn_str());
    const char* const caption = "wxDocManager::CreateDocument()";
    platform::RegularFile source;
    // However the open ends, no copy stays behind.
    struct DropAtEnd {
        ~DropAtEnd() { DropPreparedCopy(); }
    } dropAtEnd;
    if (!OpenFileToRead(source, native, file, caption) || !DiagramDocument::TakeIn(file, source))
        return nullptr;
    // The open document (there is one at most) is offered to be saved and
    // closed here, also when it came from this file: the framework would
    // only show it again, though New may have emptied it or it has changed.
    if (!GetDocuments().IsEmpty()) {
        // The one template makes only diagrams.
        auto* open = wxStaticCast(GetDocuments().GetFirst()->GetData(), DiagramDocument);
        const DiagramDocument::SaveOffer offer = open->OfferToSave();
        if (offer == DiagramDocument::SaveOffer::Cancelled)
            return nullptr;
        // The offer's save may have written the very file to open (its own
        // file, a link to it): what it wrote is what opens.
        if (offer == DiagramDocument::SaveOffer::Saved && !source.IsStillAt(native) &&
            (!OpenFileToRead(source, native, file, caption) ||
             !DiagramDocument::TakeIn(file, source)))
            return nullptr;
        // Answered: closing asks no more.
        open->Modify(false);
        if (!CloseDocument(open))
            return nullptr;
    }
    source.Close();
    return wxDocManager::CreateDocument(file, flags);
}

wxDocTemplate* DiagramDocManager::SelectDocumentPath(wxDocTemplate** templates, int noTemplates,
                                                     wxString& path, long, bool)
{
    platform::FileRequest request;
    request.message = "Open File";
    request.defaultDir = GetLastDirectory();
    for (int i = 0; i < noTemplates; ++i) {
        if (!request.wildcard.empty())
            request.wildcard += "|";
        request.wildcard += templates[i]->GetDescription() + " (" + templates[i]->GetFileFilter() +
                            ")|" + templates[i]->GetFileFilter();
    }
    request.flags = wxFD_OPEN | wxFD_FILE_MUST_EXIST;
    request.parent = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    const wxString chosen = platform::AskFileName(request);
    if (chosen.empty())
        return nullptr;
    SetLastDirectory(wxPathOnly(chosen));
    path = chosen;
    return FindTemplateForPath(chosen);
}

wxDocTemplate* DiagramDocManager::FindTemplateForPath(const wxString& path)
{
    if (wxDocTemplate* matching = wxDocManager::FindTemplateForPath(path))
        return matching;
    // Whatever its name, a file is opened as a diagram.
    const std::vector<wxDocTemplate*> templates = VisibleTemplates(m_templates);
    return templates.empty() ? nullptr : templates.front();
}
