#pragma once
// The document manager of the program: opening a file that cannot be read
// (or is no regular file) keeps the open document instead of closing it
// first; the file is copied before the open document is offered to be saved,
// and copied again when that save wrote it; the file dialog goes through the
// program's dialog seam, and a file of any name opens as a diagram (there is
// one kind of document).
#include <wx/docview.h>

class DiagramDocManager : public wxDocManager {
public:
    DiagramDocManager();

    wxDocument* CreateDocument(const wxString& path, long flags = 0) override;
    wxDocTemplate* SelectDocumentPath(wxDocTemplate** templates, int noTemplates, wxString& path,
                                      long flags, bool save = false) override;
    wxDocTemplate* FindTemplateForPath(const wxString& path) override;
};
