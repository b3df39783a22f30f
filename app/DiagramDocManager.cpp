#include "app/DiagramDocManager.h"

#include <fstream>
#include <vector>

#include "platform/MessageBox.h"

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
        std::vector<wxDocTemplate*> templates;
        for (wxList::compatibility_iterator node = m_templates.GetFirst(); node;
             node = node->GetNext()) {
            auto* docTemplate = static_cast<wxDocTemplate*>(node->GetData());
            if (docTemplate->IsVisible())
                templates.push_back(docTemplate);
        }
        if (templates.empty())
            return nullptr;
        if (!SelectDocumentPath(&templates[0], static_cast<int>(templates.size()), file, flags))
            return nullptr;
    }
    if (!std::ifstream(file.fn_str(), std::ios::binary)) {
        platform::ShowMessageBox(
            wxString::Format("The file \"%s\" cannot be read; the diagram is left as it was.", file),
            "wxDocManager::CreateDocument()");
        return nullptr;
    }
    return wxDocManager::CreateDocument(file, flags);
}
