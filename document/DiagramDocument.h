#pragma once
// The document: one diagram, saved as and loaded from .dia text.
#include <iosfwd>
#include <string>
#include <vector>

#include <wx/docview.h>

#include "document/MyDiagram.h"

namespace platform {
class RegularFile;
}

class DiagramDocument : public wxDocument {
    wxDECLARE_DYNAMIC_CLASS(DiagramDocument);

public:
    DiagramDocument();
    ~DiagramDocument() override;

    // The .dia writer; a save cut short leaves the stream failed.
    std::ostream& SaveObject(std::ostream& stream) override;
    // Copies the stream to a temporary copy and reads that; leaves the
    // stream failed when the copy cannot be made.
    std::istream& LoadObject(std::istream& stream) override;
    // Deletes every shape of the diagram and empties the shape-parallel lists.
    bool OnCloseDocument() override;
    // Asks whether to save a modified document, through the program's message box.
    bool OnSaveModified() override;
    // What the save offer made before the diagram is replaced came to.
    enum class SaveOffer {
        Saved,        // Yes: the document was saved
        NothingSaved, // No, or nothing unsaved: the caller goes on
        Cancelled     // Cancel, or a save that failed: the caller stops
    };
    // The save offer; No leaves the document modified until it is replaced.
    SaveOffer OfferToSave();
    // After New: the document holds a new diagram and no file, so Save asks
    // for a name, as for a new document.
    void ForgetFile();
    // Asks for the file through the program's file dialog; a name without an
    // extension is saved with ".dia".
    bool SaveAs() override;

    // Copies the opened file into a temporary copy that the next open of
    // `file` reads; says why not in the loader's box, keeping nothing.
    static bool TakeIn(const wxString& file, const platform::RegularFile& source);

    // Reload from a file: takes the shapes out of the diagram, then reads it.
    // A file that cannot be read is reported and changes nothing (false).
    // With `offerToSave`, unsaved work is offered to be saved once the file
    // is found readable; Cancel changes nothing either (false).
    virtual bool LoadObject(const wxString& strFile, bool offerToSave = false);
    // The record reader; always true. Starts a fresh, saved history.
    virtual bool LoadObject(const std::string& strFile);

    // Record number (0 to 999) of the shape with this id in the file, or -1.
    int ParseNoFromID(const std::string& strFile, int id);
    // 1 when record No exists, else 0; changes no file.
    int RewriteColor(const std::string& strFile, int No);

    // Deletes the shapes that a reload took out of the diagram.
    void FreeReplacedShapes();
    // While the record reader runs: the canvas is repainted whole after it.
    bool IsLoading() const { return m_loading; }

    MyDiagram m_diagram;
    wxString m_lineEnd;

protected:
    // Whole or not at all: the old file stays when any step fails.
    bool DoSaveDocument(const wxString& file) override;
    bool DoOpenDocument(const wxString& file) override;

private:
    // After a load: no history, nothing unsaved.
    void MarkLoaded();

    // The shapes a reload replaced, kept until the event that asked for it is handled.
    std::vector<wxShape*> m_replacedShapes;
    bool m_loading = false;
    friend class LoadingScope;
};
