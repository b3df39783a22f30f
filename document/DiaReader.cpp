// Reading .dia files back into the document: the record reader replays every
// record the way the user made it, and the record look-ups by id and number.
#include "document/DiagramDocument.h"

#include <sstream>
#include <string>

#include <wx/cmdproc.h>

#include "app/MyApp.h"
#include "app/MyFrame.h"
#include "document/DiagramCommand.h"
#include "document/DocumentText.h"
#include "document/FileToRead.h"
#include "document/LabelText.h"
#include "document/MyEvtHandler.h"
#include "document/ObjectLookup.h"
#include "document/ParallelLists.h"
#include "platform/FileNames.h"
#include "platform/MessageBox.h"
#include "platform/RegularFile.h"
#include "ui/CanvasDispatchers.h"
#include "ui/MyCanvas.h"
#include "util/BoxReport.h"
#include "util/RecordFile.h"
#include "util/RecordFileScan.h"
#include "util/StreamReaders.h"
#include "util/Trace.h"

namespace {

const char* const lineStepCaption = "DiagramDocument::LoadObject(wxInputStream& stream)";

// The values of a record after its id.
struct RecordValues {
    int type = 0;
    int colour = 0;
    double x = 0.0;
    double y = 0.0;
    int isLine = 0;
    std::string label;
};

// Reads the id of a record text; every record but the first starts with its ActionNo.
int ReadRecordId(std::istream& in, bool first)
{
    if (!first)
        ReadInt(in);
    return ReadInt(in);
}

RecordValues ReadRecordValues(std::istream& in)
{
    RecordValues values;
    values.type = ReadInt(in);
    values.colour = ReadInt(in);
    values.x = ReadDouble(in);
    values.y = ReadDouble(in);
    ReadInt(in); // fixed width
    ReadInt(in); // fixed height
    for (int i = 0; i < 3; ++i)
        ReadDouble(in);
    values.isLine = ReadInt(in); // the digits before the point of the centre-resize flag
    for (int i = 0; i < 4; ++i)
        ReadDouble(in);
    // The label is the whole line after the last value, blanks and all.
    std::string rest;
    if (std::getline(in, rest) && std::getline(in, values.label) && !values.label.empty() &&
        values.label.back() == '\r')
        values.label.pop_back();
    return values;
}

std::string RecordIdTrace(int id)
{
    return "dbg_NoX = " + IntToWxStr(id).ToStdString() + "\n";
}

void TraceRecordId(int id)
{
    AppendTrace(RecordIdTrace(id));
}

void NoteUnknownType(BoxReport& report)
{
    report.Add("unknown type", {{"!isLine && !canvas->isShape(NoType)", "UNKNOWN TYPE"}});
}

BoxReport::Box NodeCountBox(wxDiagram& diagram)
{
    return {IntToWxStr(diagram.GetCount()), "wxShape* GetObjectID( int ID )"};
}

// The top-level object added to the diagram since it held `count` entries, or null.
wxShape* AddedSince(wxDiagram& diagram, int count)
{
    return diagram.GetCount() > count ? NthTopLevelShape(diagram, diagram.GetCount() - 1) : nullptr;
}

} // namespace

// While the record reader replays a file: the commands it submits draw off
// screen, and the Edit menu's Undo and Redo texts are not set for each of
// them, only once when the load ends (the canvas is repainted whole then).
class LoadingScope {
public:
    explicit LoadingScope(DiagramDocument& doc)
        : m_doc(doc), m_processor(doc.GetCommandProcessor()),
          m_editMenu(m_processor ? m_processor->GetEditMenu() : nullptr)
    {
        m_doc.m_loading = true;
        if (m_editMenu)
            m_processor->SetEditMenu(nullptr);
    }
    ~LoadingScope() { End(); }
    void End()
    {
        m_doc.m_loading = false;
        if (m_editMenu)
            m_processor->SetEditMenu(m_editMenu);
        m_editMenu = nullptr;
    }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

private:
    DiagramDocument& m_doc;
    wxCommandProcessor* m_processor;
    wxMenu* m_editMenu;
};

bool DiagramDocument::LoadObject(const wxString& strFile, bool offerToSave)
{
    AppendTrace("DiagramDocument::LoadObject(wxString& strFile) \n");
    // A file that cannot be read (or is no regular file) leaves the diagram
    // as it is; the reader reads the file opened here.
    const std::string path = platform::NativePath(std::string(strFile.fn_str()));
    const char* const caption = "DiagramDocument::LoadObject(wxString& strFile)";
    platform::RegularFile source;
    if (!OpenFileToRead(source, path, strFile, caption))
        return false;
    if (offerToSave) {
        const SaveOffer offer = OfferToSave();
        if (offer == SaveOffer::Cancelled)
            return false;
        // The offer's save may have written the very file to load: what it
        // wrote is read.
        if (offer == SaveOffer::Saved && !source.IsStillAt(path) &&
            !OpenFileToRead(source, path, strFile, caption))
            return false;
    }
    // The history's commands point at the shapes about to be replaced.
    if (wxCommandProcessor* processor = GetCommandProcessor())
        processor->ClearCommands();
    // The shapes leave the diagram alive: the handler that asked for the
    // reload still uses its shape. They are freed once the event is handled.
    FreeReplacedShapes();
    for (wxList::compatibility_iterator node = m_diagram.GetShapeList()->GetFirst(); node;
         node = node->GetNext()) {
        auto* shape = static_cast<wxShape*>(node->GetData());
        if (!shape->GetParent())
            m_replacedShapes.push_back(shape);
    }
    m_diagram.RemoveAllShapes();
    m_diagram.DeleteAllShapes();
    vLineShape.clear();
    vTypes.clear();
    vColors.clear();
    LoadObject(source.Name());
    // Queued only now: a box of the reader runs the event loop.
    if (!m_replacedShapes.empty())
        CallAfter(&DiagramDocument::FreeReplacedShapes);
    return true;
}

bool DiagramDocument::LoadObject(const std::string& strFile)
{
    if (wxCommandProcessor* processor = GetCommandProcessor())
        processor->ClearCommands();
    m_diagram.DeleteAllShapes();
    vLineShape.clear();
    vTypes.clear();
    vColors.clear();

    MyFrame* frame = GetMainFrame();
    MyCanvas* canvas = frame ? frame->m_canvas : nullptr;
    AppendTrace("LoadObject(wxString& strFile) \n");

    BoxReport report("records");
    RecordFileScan scan;
    LoadingScope loading(*this);
    for (int i = 0;; ++i) {
        const std::string instruction = GetInstruction(strFile, i);
        if (instruction.empty())
            break;
        std::istringstream in(instruction);
        const int id = ReadRecordId(in, i == 0);
        AppendTrace("\nInstruction == " + instruction + "\n" + RecordIdTrace(id));
        const RecordValues record = ReadRecordValues(in);
        // Shapes and lines made later take other ids than the file's.
        wxRegisterShapeId(id);

        code_color = record.colour;
        if (canvas) {
            canvas->PressPaletteTool(record.colour);
            canvas->SetPaletteTool(record.type);
        }

        // Shape step. The record's id and label go to the object the record
        // made, wherever it stands in the list: a record before it that made
        // nothing (a line to a shape not yet read) does not shift them.
        int count = m_diagram.GetCount();
        if (isShape(record.type))
            ClickCurrentTool(record.x, record.y);
        wxShape* made = AddedSince(m_diagram, count);
        if (made)
            made->SetId(id);

        if (record.isLine == 0 && !isShape(record.type))
            NoteUnknownType(report);

        // Line step.
        if (record.isLine > 0) {
            AppendTrace("isLine \n");
            const int fromId = TruncToInt(record.x);
            const int toId = TruncToInt(record.y);
            wxShape* from = GetObjectID(m_diagram, fromId);
            wxShape* to = nullptr;
            if (!from) {
                report.Add("no from-shape",
                           {NodeCountBox(m_diagram),
                            {"isLine reCreate & FrTo object is == NULL", lineStepCaption},
                            {DoubleToWxStr(record.x), IntToWxStr(id)}},
                           1);
            } else if (IsLine(from)) {
                report.Add("from a line", {{"isLine reCreate & FrTo is wxLineShape ERROR", lineStepCaption}});
            } else if (!(to = GetObjectID(m_diagram, toId))) {
                report.Add("no to-shape",
                           {NodeCountBox(m_diagram),
                            {"isLine reCreate & FrTo otherShape is == NULL", lineStepCaption}},
                           1);
            } else if (wxCommandProcessor* processor = GetCommandProcessor()) {
                count = m_diagram.GetCount();
                processor->Submit(new DiagramCommand("wxLineShape", DRAFTON_ADD_LINE, this,
                                                     CLASSINFO(wxLineShape), 0.0, 0.0, false,
                                                     nullptr, from, to),
                                  true);
                vLineShape.push_back(IntPoint{fromId, toId});
                vTypes.push_back(10);
                vColors.push_back(code_color);
                if (!made)
                    made = AddedSince(m_diagram, count);
            }
        }

        // Label step: the whole label goes to the handler of the object the
        // record made, which the next save writes, and is shown on it.
        if (!record.label.empty() && made) {
            const wxString label = LabelText(record.label);
            if (auto* handler = dynamic_cast<MyEvtHandler*>(made->GetEventHandler())) {
                handler->m_label = label;
                handler->m_fileLabel = record.label;
            }
            made->AddText(label);
        }
    }
    loading.End();
    report.Show();
    MarkLoaded();
    return true;
}

int DiagramDocument::ParseNoFromID(const std::string& strFile, int id)
{
    AppendTrace("ParseNoFromID(wxString == ");
    AppendTrace(strFile);
    AppendTrace("\n");
    BoxReport report("records");
    RecordFileScan scan;
    int found = -1;
    for (int i = 0;; ++i) {
        const std::string instruction = GetInstruction(strFile, i);
        if (instruction.empty())
            break;
        std::istringstream in(instruction);
        const int recordId = ReadRecordId(in, i == 0);
        TraceRecordId(recordId);
        if (recordId == id) {
            found = i;
            break;
        }
        const RecordValues record = ReadRecordValues(in);
        if (record.isLine == 0 && !isShape(record.type))
            NoteUnknownType(report);
    }
    report.Show();
    return found;
}

int DiagramDocument::RewriteColor(const std::string& strFile, int No)
{
    platform::ShowMessageBox("RewriteColor", "DiagramDocument::RewriteColor");
    AppendTrace("RewriteColor(wxString == ");
    AppendTrace(strFile);
    AppendTrace("\n");
    const std::string instruction = GetInstruction(strFile, No);
    if (instruction.empty())
        return 0;
    std::istringstream in(instruction);
    TraceRecordId(ReadInt(in));
    ReadInt(in);
    platform::ShowMessageBox(IntToWxStr(No), "RewriteColor {No}");
    return 1;
}
