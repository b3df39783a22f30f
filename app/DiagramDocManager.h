#pragma once
// The document manager of the program: opening a file that cannot be read
// keeps the open document instead of closing it first.
#include <wx/docview.h>

class DiagramDocManager : public wxDocManager {
public:
    DiagramDocManager();

    wxDocument* CreateDocument(const wxString& path, long flags = 0) override;
};
