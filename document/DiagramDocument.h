#pragma once
// The document: one diagram, saved as and loaded from .dia text.
#include <iosfwd>
#include <string>
#include <vector>

#include <wx/docview.h>

#include "document/MyDiagram.h"

class DiagramDocument : public wxDocument {
    wxDECLARE_DYNAMIC_CLASS(DiagramDocument);

public:
    DiagramDocument();
    ~DiagramDocument() override;

    // The .dia writer.
    std::ostream& SaveObject(std::ostream& stream) override;
    // Copies the stream to a temporary file and reads that file.
    std::istream& LoadObject(std::istream& stream) override;
    // Deletes every shape of the diagram and empties the shape-parallel lists.
    bool OnCloseDocument() override;
    // Asks whether to save a modified document, through the program's message box.
    bool OnSaveModified() override;

    // Reload from a file: takes the shapes out of the diagram, then reads it.
    virtual void LoadObject(const wxString& strFile);
    // The record reader; always true.
    virtual bool LoadObject(const std::string& strFile);

    // Record number (0 to 999) of the shape with this id in the file, or -1.
    int ParseNoFromID(const std::string& strFile, int id);
    // 1 when record No exists, else 0; changes no file.
    int RewriteColor(const std::string& strFile, int No);

    // A shape the file-name loader took out of the diagram has an owner again
    // (the diagram or a command): the document no longer deletes it.
    void ReleaseTakenOutShape(wxShape* shape);

    MyDiagram m_diagram;
    wxString m_lineEnd;

private:
    void DeleteTakenOutShapes();

    // What the file-name loader took out of the diagram: still used by the
    // handler that asked for the reload and by the commands of the history,
    // so the document keeps them until it closes.
    std::vector<wxShape*> m_takenOut;
};
