#pragma once
// The handler in front of every shape and line the program adds: carries the
// shape's label, patches the colour code on a left click, joins shapes by a
// right drag.
#include <string>

#include <wx/string.h>

#include "ogl/OGL.h"

class MyEvtHandler : public wxShapeEvtHandler {
public:
    MyEvtHandler(wxShapeEvtHandler* prev = nullptr, wxShape* shape = nullptr,
                 const wxString& label = wxEmptyString);
    ~MyEvtHandler() override;

    void OnLeftClick(double x, double y, int keys = 0, int attachment = 0) override;
    void OnEndDragLeft(double x, double y, int keys = 0, int attachment = 0) override;
    void OnDragRight(bool draw, double x, double y, int keys = 0, int attachment = 0) override;
    void OnBeginDragRight(double x, double y, int keys = 0, int attachment = 0) override;
    void OnEndDragRight(double x, double y, int keys = 0, int attachment = 0) override;
    void OnEndSize(double x, double y) override;

    // Joins this handler's shape to entry n of the diagram's shape list.
    void LinkToNthShape(int n);

    wxString m_label;
    // The label line's bytes as the file held them; empty for a label that
    // was never read from a file.
    std::string m_fileLabel;

private:
    void DrawRubberBand(double x, double y);
    // Records the line in the shape-parallel lists and submits its add command.
    void JoinTo(wxShape* otherShape);
};
