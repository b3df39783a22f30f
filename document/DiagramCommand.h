#pragma once
// The undoable change of a diagram: add a shape or a line, cut, edit a
// label, change a shape's colour.
#include <wx/cmdproc.h>
#include <wx/string.h>

#include "document/ParallelLists.h"

class DiagramDocument;
class wxShape;
class wxBrush;
class wxClassInfo;

enum {
    DRAFTON_ADD_SHAPE = 5999,
    DRAFTON_ADD_LINE = 6000,
    DRAFTON_EDIT_LABEL = 6001,
    DRAFTON_CHANGE_BACKGROUND_COLOUR = 6002
};

class DiagramCommand : public wxCommand {
public:
    // Cut, add shape, add line.
    DiagramCommand(const wxString& name, int cmd, DiagramDocument* doc, wxClassInfo* shapeInfo,
                   double x, double y, bool selected, wxShape* shape,
                   wxShape* fromShape = nullptr, wxShape* toShape = nullptr);
    // Change colour.
    DiagramCommand(const wxString& name, int cmd, DiagramDocument* doc, const wxBrush* backgroundColour,
                   wxShape* shape);
    // Edit label.
    DiagramCommand(const wxString& name, int cmd, DiagramDocument* doc, const wxString& label,
                   wxShape* shape);
    ~DiagramCommand() override;

    bool Do() override;
    bool Undo() override;
    bool UndoChange();

    // Cuts every line attached to the shape, one stored command each.
    void RemoveLines(wxShape* shape);

    DiagramDocument* m_doc;
    int m_cmd;
    wxShape* m_shape;
    wxShape* m_fromShape = nullptr;
    wxShape* m_toShape = nullptr;
    wxClassInfo* m_shapeInfo = nullptr;
    double m_x = 0.0;
    double m_y = 0.0;
    bool m_selected = false;
    bool m_deleteShape = false;
    const wxBrush* m_shapeBrush = nullptr;
    wxString m_shapeLabel;

private:
    void ModifyAndUpdate();
    void CreateShape();
    void CreateLine();
    void DoCut();
    void DoAddShape();
    void DoAddLine();
    void UndoCut();
    void UndoAdd();
    void SwapLabel();
    void SwapBrush();
    // Take the shape out of the diagram with its list entries / put both back.
    void RemoveFromDiagram();
    void AppendToDiagram();

    // The shape's entries of vTypes, vColors and vLineShape while it is out.
    ParallelEntries m_entries;
};
