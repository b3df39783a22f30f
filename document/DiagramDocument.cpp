#include "document/DiagramDocument.h"

#include <algorithm>
#include <fstream>
#include <istream>
#include <ostream>

#include <wx/app.h>
#include <wx/cmdproc.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "document/DocumentText.h"
#include "document/MyEvtHandler.h"
#include "document/ParallelLists.h"
#include "platform/MessageBox.h"
#include "util/Trace.h"

wxIMPLEMENT_DYNAMIC_CLASS(DiagramDocument, wxDocument);

namespace {

void AppendInt(std::string& text, int value, const std::string& lineEnd)
{
    FormatInt(fmtBuffer, sizeof fmtBuffer, value);
    text += fmtBuffer;
    text += lineEnd;
}

void AppendDouble(std::string& text, double value, const std::string& lineEnd)
{
    FormatDouble(fmtBuffer, sizeof fmtBuffer, value);
    text += fmtBuffer;
    text += lineEnd;
}

void AppendFlag(std::string& text, bool flag, const std::string& lineEnd)
{
    text += flag ? "1" : "0";
    text += lineEnd;
}

// The label carried by the shape's handler; none for shapes the program did not make.
wxString LabelOf(wxShape* shape)
{
    auto* handler = dynamic_cast<MyEvtHandler*>(shape->GetEventHandler());
    return handler ? handler->m_label : wxString();
}

} // namespace

DiagramDocument::DiagramDocument() = default;

DiagramDocument::~DiagramDocument()
{
    DeleteTakenOutShapes();
}

void DiagramDocument::ReleaseTakenOutShape(wxShape* shape)
{
    m_takenOut.erase(std::remove(m_takenOut.begin(), m_takenOut.end(), shape), m_takenOut.end());
}

void DiagramDocument::DeleteTakenOutShapes()
{
    for (wxShape* shape : m_takenOut) {
        shape->SetCanvas(nullptr);
        delete shape;
    }
    m_takenOut.clear();
}

std::ostream& DiagramDocument::SaveObject(std::ostream& stream)
{
    std::size_t No = 0;
    for (wxList::compatibility_iterator node = m_diagram.GetShapeList()->GetFirst(); node;
         node = node->GetNext()) {
        auto* shape = static_cast<wxShape*>(node->GetData());
        if (shape->GetParent())
            continue;
        if (No >= vTypes.size() || No >= vColors.size()) {
            platform::ShowMessageBox(No >= vTypes.size() ? "vTypes" : "vColors",
                                     "DiagramDocument::SaveObject()");
            return stream;
        }
        if (shape->IsKindOf(CLASSINFO(wxLineShape)) && No < vLineShape.size()) {
            shape->SetX(vLineShape[No].x);
            shape->SetY(vLineShape[No].y);
        }
        m_lineEnd = "\r\n";
        const std::string lineEnd(m_lineEnd.mb_str());

        std::string record;
        record.reserve(256);
        AppendInt(record, static_cast<int>(No), lineEnd);
        AppendInt(record, static_cast<int>(shape->GetId()), lineEnd);
        AppendInt(record, vTypes[No], lineEnd);
        AppendInt(record, vColors[No], lineEnd);
        AppendDouble(record, shape->GetX(), lineEnd);
        AppendDouble(record, shape->GetY(), lineEnd);
        AppendFlag(record, shape->GetFixedWidth(), lineEnd);
        AppendFlag(record, shape->GetFixedHeight(), lineEnd);
        AppendDouble(record, shape->GetFixedHeight() ? 1.0 : 0.0, lineEnd);
        AppendDouble(record, shape->GetSpaceAttachments() ? 1.0 : 0.0, lineEnd);
        AppendDouble(record, shape->GetShadowMode(), lineEnd);
        AppendDouble(record, shape->GetCentreResize() ? 1.0 : 0.0, lineEnd);
        AppendDouble(record, shape->GetMaintainAspectRatio() ? 1.0 : 0.0, lineEnd);
        AppendDouble(record, shape->GetDisableLabel() ? 1.0 : 0.0, lineEnd);
        AppendDouble(record, shape->GetAttachmentMode(), lineEnd);
        const wxString label = LabelOf(shape);
        if (!label.empty()) {
            record += label.utf8_str().data();
            record += lineEnd;
        }
        record += lineEnd;

        stream.write(record.data(), static_cast<std::streamsize>(record.size()));
        ++No;
    }
    return stream;
}

std::istream& DiagramDocument::LoadObject(std::istream& stream)
{
    AppendTrace("DiagramDocument::LoadObject(wxInputStream& stream) \n");
    const wxString tempName = wxFileName::CreateTempFileName("diag");
    if (tempName.empty())
        return stream;
    const std::string fileName(tempName.fn_str());
    {
        std::ofstream copy(fileName, std::ios::binary | std::ios::trunc);
        if (copy && stream.rdbuf())
            copy << stream.rdbuf();
    }
    LoadObject(fileName);
    wxRemoveFile(tempName);
    return stream;
}

bool DiagramDocument::OnCloseDocument()
{
    // The history's commands point at the shapes deleted here.
    if (wxCommandProcessor* processor = GetCommandProcessor())
        processor->ClearCommands();
    m_diagram.DeleteAllShapes();
    DeleteTakenOutShapes();
    // The shapes' entries go with them, or the next shapes would be saved
    // with the entries of the deleted ones.
    vTypes.clear();
    vColors.clear();
    vLineShape.clear();
    return true;
}

bool DiagramDocument::OnSaveModified()
{
    if (!IsModified())
        return true;
    const int answer = platform::ShowMessageBox(
        wxString::Format("Do you want to save changes to %s?", GetUserReadableName()),
        wxTheApp ? wxTheApp->GetAppDisplayName() : wxString(),
        wxYES_NO | wxCANCEL | wxICON_QUESTION | wxCENTRE, GetDocumentWindow());
    switch (answer) {
    case wxNO:
        Modify(false);
        return true;
    case wxYES:
        return Save();
    default:
        return false;
    }
}
