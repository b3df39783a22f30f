#pragma once
// A document whose diagram shows on a plain shape canvas in a test frame,
// with a command processor, and helpers that add objects the way the
// program's tools do (command plus the three list entries).
#include <string>
#include <vector>

#include <wx/cmdproc.h>
#include <wx/frame.h>

#include "document/DiagramCommand.h"
#include "document/DiagramDocument.h"
#include "document/ParallelLists.h"
#include "ogl/OGL.h"

struct SavedRecord {
    int actionNo = 0;
    int id = 0;
    int type = 0;
    int colour = 0;
    double x = 0.0;
    double y = 0.0;
    std::string label;
};

class DiagramFixture {
public:
    DiagramFixture();
    ~DiagramFixture();

    // Adds a shape of the class at (x, y) and records type and colour code.
    wxShape* AddShape(wxClassInfo* info, double x, double y, int type, int colour);
    // Joins two shapes by a line and records it (type 10).
    wxLineShape* AddLine(wxShape* from, wxShape* to, int colour);
    void Cut(wxShape* shape);

    std::vector<wxShape*> TopLevelShapes() const;
    std::string Save();
    // The records of a save, parsed back.
    std::vector<SavedRecord> SavedRecords();

    wxFrame* frame;
    wxShapeCanvas* canvas;
    DiagramDocument* doc;
    wxCommandProcessor* processor;
};
