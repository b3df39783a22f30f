/*
 * Writes the diagram as text records and loads it through temporary copies of the source.
 * SaveObject writes one record per top-level shape, pairing the n-th such shape with the n-th
 * entries of vTypes, vColors and vLineShape. DoSaveDocument builds the text in memory and replaces
 * the file only when the whole text was written. Stream and file loads both copy their input to a
 * temporary file and read that copy by name. Closing clears the command history before the shapes
 * it points at are deleted, and clears the parallel lists with them.
 */
#include "document/DiagramDocument.h"

#include <istream>
#include <memory>
#include <ostream>
#include <sstream>

#include <wx/app.h>
#include <wx/cmdproc.h>

#include "document/DocumentText.h"
#include "document/LabelText.h"
#include "document/MyEvtHandler.h"
#include "document/ParallelLists.h"
#include "document/PreparedCopy.h"
#include "platform/MessageBox.h"
#include "platform/RegularFile.h"
#include "platform/SafeSave.h"
#include "platform/TemporaryCopy.h"
#include "util/Trace.h"

wxIMPLEMENT_DYNAMIC_CLASS(DiagramDocument, wxDocument);

namespace {

void AppendInt(std::string& text, int value, const std::string& lineEnd)
{
    // Each value takes one line, ended by lineEnd.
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
    // Flags are written as the digit 1 or 0.
    text += flag ? "1" : "0";
    text += lineEnd;
}

// The label line of the shape's handler; none for shapes the program did not make.
std::string LabelLineOf(wxShape* shape)
{
    // A shape without a MyEvtHandler yields an empty string, so its record has no label line.
    auto* handler = dynamic_cast<MyEvtHandler*>(shape->GetEventHandler());
    return handler ? LabelBytes(*handler) : std::string();
}

const char* const saveCaption = "DiagramDocument::SaveObject()";

// A stream buffer that appends to a string sized beforehand: the writer's
// text is made in place, without the regrowth and final copy of a string stream.
class TextSink : public std::streambuf {
public:
    explicit TextSink(std::size_t expected) { m_text.reserve(expected); }
    std::string& Text() { return m_text; }

protected:
    int_type overflow(int_type c) override
    {
        // An eof argument is a flush request. Nothing is appended, and not_eof reports success.
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            m_text += traits_type::to_char_type(c);
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* data, std::streamsize size) override
    {
        // The whole block is appended at once and never fails, so the stream stays good.
        m_text.append(data, static_cast<std::size_t>(size));
        return size;
    }

private:
    std::string m_text;
};

void ShowLoadFailure(const wxString& reason)
{
    platform::ShowMessageBox("The document was not loaded: " + reason + ".",
                             "DiagramDocument::LoadObject(wxInputStream& stream)",
                             wxOK | wxICON_ERROR | wxCENTRE);
}

// A temporary copy of the opened file; null, after the loader's box, when
// none can be made.
std::unique_ptr<platform::TemporaryCopy> CopyOf(const platform::RegularFile& source)
{
    // On failure the load-failure box shows the copier's error, and the caller gets null.
    auto copy = std::make_unique<platform::TemporaryCopy>();
    std::string error;
    if (copy->CopyOf(source, error))
        return copy;
    ShowLoadFailure(error);
    return nullptr;
}

} // namespace

DiagramDocument::DiagramDocument() = default;

DiagramDocument::~DiagramDocument()
{
    FreeReplacedShapes();
}

std::ostream& DiagramDocument::SaveObject(std::ostream& stream)
{
    // No counts top-level shapes only, since skipped child shapes do not advance it. It indexes
    // the parallel lists and is written as the record number.
    std::size_t No = 0;
    const std::string lineEnd("\r\n");
    std::string record;
    for (wxList::compatibility_iterator node = m_diagram.GetShapeList()->GetFirst(); node;
         node = node->GetNext()) {
        auto* shape = static_cast<wxShape*>(node->GetData());
        if (shape->GetParent())
            continue;
        // Records already written stay in the stream. The failbit makes DoSaveDocument leave the
        // file untouched.
        if (No >= vTypes.size() || No >= vColors.size()) {
            platform::ShowMessageBox(No >= vTypes.size() ? "vTypes" : "vColors", saveCaption);
            // Not the whole diagram: the save fails.
            stream.setstate(std::ios::failbit);
            return stream;
        }
        // A line's X and Y are replaced by its stored pair of end ids, which the reader truncates
        // back to the ids of its from and to shapes.
        if (shape->IsKindOf(CLASSINFO(wxLineShape)) && No < vLineShape.size()) {
            shape->SetX(vLineShape[No].x);
            shape->SetY(vLineShape[No].y);
        }
        // The line end is recorded on the first record only, so an empty diagram leaves m_lineEnd
        // as it was.
        if (No == 0)
            m_lineEnd = lineEnd;
        record.clear();
        // A record without a label is these 15 value lines plus the blank line that ends every
        // record.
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
        const std::string label = LabelLineOf(shape);
        // The label line is written only when non-empty, so the blank line still ends the record.
        if (!label.empty()) {
            record += label;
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
    platform::TemporaryCopy copy;
    std::string error;
    // The reader works on a named file, so the stream's content is first copied to one.
    const bool copied = copy.CopyOf(stream, error);
    // Copying to the end sets eofbit and possibly failbit. Only these two are cleared, so the
    // caller sees a good stream unless the copy failed.
    stream.clear(stream.rdstate() & ~std::ios::eofbit & ~std::ios::failbit);
    if (!copied) {
        ShowLoadFailure(error);
        stream.setstate(std::ios::failbit);
        return stream;
    }
    LoadObject(copy.Name());
    return stream;
}

bool DiagramDocument::TakeIn(const wxString& file, const platform::RegularFile& source)
{
    std::unique_ptr<platform::TemporaryCopy> copy = CopyOf(source);
    if (!copy)
        return false;
    // The copy waits under the file's name until DoOpenDocument takes it.
    KeepPreparedCopy(file, std::move(copy));
    return true;
}

bool DiagramDocument::DoOpenDocument(const wxString& file)
{
    // File > Open made the copy before it closed the open document.
    std::unique_ptr<platform::TemporaryCopy> copy = TakePreparedCopy(file);
    // With no prepared copy, the file is opened and copied here.
    if (!copy) {
        platform::RegularFile source;
        std::string error;
        if (!source.Open(std::string(file.fn_str()), error)) {
            ShowLoadFailure(wxString::Format("\"%s\" cannot be opened: %s", file, wxString(error)));
            return false;
        }
        copy = CopyOf(source);
        if (!copy)
            return false;
    }
    AppendTrace("DiagramDocument::LoadObject(wxInputStream& stream) \n");
    LoadObject(copy->Name());
    return true;
}

bool DiagramDocument::DoSaveDocument(const wxString& file)
{
    // About 200 bytes a record.
    TextSink sink(static_cast<std::size_t>(m_diagram.GetCount()) * 256);
    std::ostream text(&sink);
    SaveObject(text);
    // This text is shown when SaveObject failed the stream. ReplaceFileContents may replace it
    // with its own error.
    std::string error = "the diagram could not be written whole";
    // When text has failed, the short-circuit skips ReplaceFileContents, so the file keeps its old
    // content.
    if (text && platform::ReplaceFileContents(std::string(file.fn_str()), sink.Text(), error))
        return true;
    platform::ShowMessageBox(wxString::Format("The diagram was not saved to \"%s\": %s.\n"
                                              "The file keeps what it held before.",
                                              file, wxString(error)),
                             saveCaption, wxOK | wxICON_ERROR | wxCENTRE);
    return false;
}

void DiagramDocument::MarkLoaded()
{
    // The Undo and Redo texts, which LoadingScope kept unset during the load, are refreshed here
    // from the now empty history.
    if (wxCommandProcessor* processor = GetCommandProcessor()) {
        processor->ClearCommands();
        processor->MarkAsSaved();
        processor->SetMenuStrings();
    }
    Modify(false);
}

void DiagramDocument::FreeReplacedShapes()
{
    std::vector<wxShape*> shapes;
    // Swapping first empties the member before any delete, so a second call, such as the
    // destructor after a queued call, deletes nothing twice.
    shapes.swap(m_replacedShapes);
    for (wxShape* shape : shapes)
        delete shape;
}

bool DiagramDocument::OnCloseDocument()
{
    // The history's commands point at the shapes deleted here.
    if (wxCommandProcessor* processor = GetCommandProcessor())
        processor->ClearCommands();
    m_diagram.DeleteAllShapes();
    FreeReplacedShapes();
    // The shapes' entries go with them, or the next shapes would be saved
    // with the entries of the deleted ones.
    vTypes.clear();
    vColors.clear();
    vLineShape.clear();
    return true;
}

bool DiagramDocument::OnSaveModified()
{
    if (OfferToSave() == SaveOffer::Cancelled)
        return false;
    // Both a declined and a completed save leave the document unmodified, so the close goes ahead
    // without asking again.
    Modify(false);
    return true;
}

DiagramDocument::SaveOffer DiagramDocument::OfferToSave()
{
    // An unmodified document is never asked about.
    if (!IsModified())
        return SaveOffer::NothingSaved;
    const int answer = platform::ShowMessageBox(
        wxString::Format("Do you want to save changes to %s?", GetUserReadableName()),
        wxTheApp ? wxTheApp->GetAppDisplayName() : wxString(),
        wxYES_NO | wxCANCEL | wxICON_QUESTION | wxCENTRE, GetDocumentWindow());
    switch (answer) {
    case wxNO:
        return SaveOffer::NothingSaved;
    case wxYES:
        // A save that fails or whose file dialog is cancelled counts as Cancelled, so the caller
        // stops.
        return Save() ? SaveOffer::Saved : SaveOffer::Cancelled;
    // Cancel, or a box closed without an answer, cancels.
    default:
        return SaveOffer::Cancelled;
    }
}

void DiagramDocument::ForgetFile()
{
    wxDocManager* manager = GetDocumentManager();
    // Without a document manager the name is "unnamed".
    const wxString name = manager ? manager->MakeNewDocumentName() : wxString("unnamed");
    // With the saved flag cleared, wxDocument::Save asks for a file name again instead of writing
    // to this one.
    SetDocumentSaved(false);
    SetTitle(name);
    // The views are not told: the title keeps the program's name until an edit.
    SetFilename(name, false);
}
