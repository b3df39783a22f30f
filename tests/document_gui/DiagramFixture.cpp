/*
 * Builds a test frame holding a plain wxShapeCanvas, plus a DiagramDocument with its own command
 * processor, and binds the document's diagram and the canvas to each other. AddShape and AddLine
 * submit a DiagramCommand and push matching entries onto the global lists vTypes, vColors and
 * vLineShape, the way the program's tools record an object. SavedRecords saves the document to a
 * string and parses it back into one SavedRecord per blank-line-separated block, so tests can
 * compare saved output with the lists.
 */
#include "DiagramFixture.h"

#include <sstream>

#include <gtest/gtest.h>


DiagramFixture::DiagramFixture()
{
    // These lists are globals shared by every test, so each fixture starts them empty.
    vTypes.clear();
    vColors.clear();
    vLineShape.clear();
    frame = new wxFrame(nullptr, wxID_ANY, "diagram", wxPoint(0, 0), wxSize(600, 500));
    canvas = new wxShapeCanvas(frame, wxID_ANY, wxPoint(0, 0), wxSize(600, 500));
    frame->Show();
    doc = new DiagramDocument;
    processor = new wxCommandProcessor;
    doc->SetCommandProcessor(processor);
    doc->m_diagram.SetCanvas(canvas);
    canvas->SetDiagram(&doc->m_diagram);
}

DiagramFixture::~DiagramFixture()
{
    // The canvas is detached first so that it no longer points at the diagram inside the document
    // deleted next.
    canvas->SetDiagram(nullptr);
    doc->OnCloseDocument();
    delete doc;
    frame->Destroy();
}

wxShape* DiagramFixture::AddShape(wxClassInfo* info, double x, double y, int type, int colour)
{
    processor->Submit(new DiagramCommand(info->GetClassName(), DRAFTON_ADD_SHAPE, doc, info, x, y,
                                         false, nullptr));
    // A shape's vLineShape entry holds its position truncated to int. For a line, AddLine stores
    // the ids of the two end shapes instead.
    vLineShape.push_back({int(x), int(y)});
    vTypes.push_back(type);
    vColors.push_back(colour);
    // The shape the command just added is the last one in the diagram's list.
    return static_cast<wxShape*>(doc->m_diagram.GetShapeList()->GetLast()->GetData());
}

wxLineShape* DiagramFixture::AddLine(wxShape* from, wxShape* to, int colour)
{
    vLineShape.push_back({int(from->GetId()), int(to->GetId())});
    vTypes.push_back(10);
    vColors.push_back(colour);
    processor->Submit(new DiagramCommand("wxLineShape", DRAFTON_ADD_LINE, doc,
                                         CLASSINFO(wxLineShape), 0.0, 0.0, false, nullptr, from,
                                         to));
    return static_cast<wxLineShape*>(doc->m_diagram.GetShapeList()->GetLast()->GetData());
}

void DiagramFixture::Cut(wxShape* shape)
{
    processor->Submit(new DiagramCommand("Cut", wxID_CUT, doc, nullptr, 0.0, 0.0, true, shape));
}

std::vector<wxShape*> DiagramFixture::TopLevelShapes() const
{
    std::vector<wxShape*> shapes;
    for (auto node = doc->m_diagram.GetShapeList()->GetFirst(); node; node = node->GetNext()) {
        auto* shape = static_cast<wxShape*>(node->GetData());
        // Shapes that have a parent are children of another shape and are skipped.
        if (!shape->GetParent())
            shapes.push_back(shape);
    }
    return shapes;
}

std::string DiagramFixture::Save()
{
    std::ostringstream out;
    doc->SaveObject(out);
    return out.str();
}

std::vector<SavedRecord> DiagramFixture::SavedRecords()
{
    std::vector<SavedRecord> records;
    std::istringstream in(Save());
    std::string line;
    // Each record is a run of non-empty lines ending at a blank line. A trailing carriage return
    // is stripped because the save ends lines with CRLF. A block shorter than 15 lines ends
    // parsing.
    while (std::getline(in, line)) {
        std::vector<std::string> lines;
        do {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.empty())
                break;
            lines.push_back(line);
        } while (std::getline(in, line));
        if (lines.size() < 15)
            break;
        SavedRecord record;
        // Only the first six fields are parsed, by position. A 16th line, when present, is taken
        // as the label.
        record.actionNo = std::stoi(lines[0]);
        record.id = std::stoi(lines[1]);
        record.type = std::stoi(lines[2]);
        record.colour = std::stoi(lines[3]);
        record.x = std::stod(lines[4]);
        record.y = std::stod(lines[5]);
        if (lines.size() > 15)
            record.label = lines[15];
        records.push_back(record);
    }
    return records;
}
