#include "document/MyEvtHandler.h"

#include <cstdio>

#include <wx/cmdproc.h>
#include <wx/dcmemory.h>
#include <wx/pen.h>

#include "app/MyApp.h"
#include "app/MyFrame.h"
#include "document/DiagramCommand.h"
#include "document/DiagramDocument.h"
#include "document/DocumentText.h"
#include "document/ObjectLookup.h"
#include "document/ParallelLists.h"
#include "platform/CanvasSurface.h"
#include "platform/MessageBox.h"
#include "ui/CanvasDispatchers.h"
#include "ui/DiagramView.h"
#include "ui/MyCanvas.h"
#include "util/RecordFile.h"
#include "util/Trace.h"

namespace {

DiagramDocument* DocumentOf(MyCanvas* canvas)
{
    if (!canvas || !canvas->m_view)
        return nullptr;
    return wxDynamicCast(canvas->m_view->GetDocument(), DiagramDocument);
}

// The object that the reader rebuilt from record No for the clicked one:
// the record's node when it is of the same kind (a line gets a new id), else
// the shape with the same id; null when there is none.
wxShape* RebuiltTwin(wxDiagram& diagram, wxShape* clicked, int No)
{
    const bool line = IsLine(clicked);
    wxShape* node = NthTopLevelShape(diagram, No);
    if (node && IsLine(node) == line &&
        (line || node->GetId() == clicked->GetId()))
        return node;
    return line ? nullptr : GetObjectID(diagram, static_cast<int>(clicked->GetId()));
}

void ReleaseCapture(wxWindow* window)
{
    if (window && window->HasCapture())
        window->ReleaseMouse();
}

} // namespace

MyEvtHandler::MyEvtHandler(wxShapeEvtHandler* prev, wxShape* shape, const wxString& label)
    : wxShapeEvtHandler(prev, shape), m_label(label)
{
}

MyEvtHandler::~MyEvtHandler() = default;

void MyEvtHandler::OnLeftClick(double, double, int keys, int)
{
    AppendTrace("MyEvtHandler::OnLeftClick()");
    wxShape* shape = GetShape();
    MyCanvas* canvas = MainCanvas();
    if (!shape || !canvas)
        return;
    {
        platform::CanvasDC dc(canvas);
        canvas->PrepareDC(dc);
        unsigned char r = 0, g = 0, b = 0;
        platform::ReadPixel(dc, TruncToInt(shape->GetX()), TruncToInt(shape->GetY()), r, g, b);
        char colour[8];
        std::snprintf(colour, sizeof colour, "#%02X%02X%02X", r, g, b);
        AppendTrace(colour);
        AppendTrace("\n");
    }

    DiagramDocument* doc = DocumentOf(canvas);
    if (!doc)
        return;
    const wxString fileName = doc->GetFilename();
    const std::string file(fileName.fn_str());
    const int id = static_cast<int>(shape->GetId());
    const int No = doc->ParseNoFromID(file, id);
    FormatInt(fmtBuffer, sizeof fmtBuffer, code_color);
    const std::string code = fmtBuffer;

    // Only a record that is there is patched, and only a document that holds
    // nothing unsaved is reloaded: the reload replaces the diagram with the file.
    const char* skipped = nullptr;
    if (No < 0)
        skipped = "The shape has no record in the saved file, so its colour code was not "
                  "written.";
    else if (doc->IsModified())
        skipped = "The diagram has unsaved changes, so its colour code was not written to the "
                  "file and the file was not reloaded. Save the diagram first.";
    else if (!PatchRecordCode(file, No, code))
        skipped = "The colour code could not be written to the file.";

    platform::ShowMessageBox(IntToWxStr(No), "Obj_InterFAce::No");
    platform::ShowMessageBox(IntToWxStr(code_color), "Obj_InterFAce::code_color");
    if (skipped)
        platform::ShowMessageBox(skipped, "Color Not Changed");
    else
        platform::ShowMessageBox("Obj_InterFAce::RewriteColor", "Color Changed");

    // After a reload the clicked shape is out of the diagram (it lives until
    // this click is handled); the selection goes to its twin rebuilt from
    // the same record.
    wxShape* target = shape;
    if (!skipped && doc->LoadObject(fileName))
        target = RebuiltTwin(doc->m_diagram, shape, No);

    if (keys == 0) {
        wxDiagram* diagram = canvas->GetDiagram();
        platform::CanvasDC dc(canvas);
        canvas->PrepareDC(dc);
        if (shape->Selected()) {
            shape->Select(false, &dc);
            if (target && target != shape && target->Selected())
                target->Select(false, &dc);
            if (diagram)
                diagram->Redraw(dc);
        } else {
            bool deselected = false;
            if (diagram) {
                for (wxList::compatibility_iterator node = diagram->GetShapeList()->GetFirst(); node;
                     node = node->GetNext()) {
                    auto* each = static_cast<wxShape*>(node->GetData());
                    if (!each->GetParent() && each->Selected()) {
                        each->Select(false, &dc);
                        deselected = true;
                    }
                }
            }
            if (target)
                target->Select(true, &dc);
            if (deselected && diagram)
                diagram->Redraw(dc);
        }
    } else if (!(keys & KEY_CTRL)) {
        if (MyFrame* frame = GetMainFrame())
            frame->SetStatusText(m_label, 0);
    }
}

void MyEvtHandler::OnEndDragLeft(double x, double y, int, int)
{
    wxShape* shape = GetShape();
    const double oldX = shape ? shape->GetX() : 0.0;
    const double oldY = shape ? shape->GetY() : 0.0;
    wxShapeEvtHandler::OnEndDragLeft(x, y, 0, 0);

    MyCanvas* canvas = MainCanvas();
    if (!canvas)
        return;
    ReleaseCapture(canvas);
    // A move changes what Save writes.
    if (shape && (shape->GetX() != oldX || shape->GetY() != oldY)) {
        if (DiagramDocument* doc = DocumentOf(canvas))
            doc->Modify(true);
    }
    {
        // A paint context outside a paint event shows nothing: the samples
        // and the ellipse go to a bitmap that is never shown.
        wxBitmap hidden(220, 260);
        wxMemoryDC dc(hidden);
        canvas->DrawBrushSamples(dc);
        dc.DrawEllipse(0, 0, 20, 20);
    }
    if (MyFrame* frame = GetMainFrame())
        frame->Refresh(false);
}

void MyEvtHandler::DrawRubberBand(double x, double y)
{
    wxShape* shape = GetShape();
    wxShapeCanvas* canvas = shape ? shape->GetCanvas() : nullptr;
    // No line starts on a line: no band shows one.
    if (!canvas || IsLine(shape))
        return;
    platform::CanvasDC dc(canvas);
    canvas->PrepareDC(dc);
    wxPen dottedPen(*wxBLACK, 1, wxPENSTYLE_DOT);
    dc.SetLogicalFunction(wxINVERT);
    dc.SetPen(dottedPen);
    double xp = shape->GetX();
    double yp = shape->GetY();
    shape->GetAttachmentPosition(0, &xp, &yp, 0, 1, nullptr);
    dc.DrawLine(TruncToInt(xp), TruncToInt(yp), TruncToInt(x), TruncToInt(y));
}

void MyEvtHandler::OnBeginDragRight(double x, double y, int, int)
{
    DrawRubberBand(x, y);
    wxShape* shape = GetShape();
    wxShapeCanvas* canvas = shape ? shape->GetCanvas() : nullptr;
    if (canvas && !IsLine(shape) && !canvas->HasCapture())
        canvas->CaptureMouse();
}

void MyEvtHandler::OnDragRight(bool, double x, double y, int, int)
{
    DrawRubberBand(x, y);
}

void MyEvtHandler::OnEndDragRight(double x, double y, int, int)
{
    wxShape* shape = GetShape();
    wxShapeCanvas* canvas = shape ? shape->GetCanvas() : nullptr;
    if (!canvas)
        return;
    ReleaseCapture(canvas);
    int attachment = 0;
    JoinTo(canvas->FindFirstSensitiveShape(x, y, &attachment, OP_DRAG_RIGHT));
}

void MyEvtHandler::LinkToNthShape(int n)
{
    wxShape* shape = GetShape();
    wxShapeCanvas* canvas = shape ? shape->GetCanvas() : nullptr;
    if (!canvas)
        return;
    ReleaseCapture(canvas);
    wxDiagram* diagram = canvas->GetDiagram();
    JoinTo(diagram ? NthTopLevelShape(*diagram, n) : nullptr);
}

void MyEvtHandler::JoinTo(wxShape* otherShape)
{
    // A line joins two shapes: a .dia line record cannot name a line as its end.
    if (!otherShape || IsLine(otherShape) || IsLine(GetShape()))
        return;
    DiagramDocument* doc = DocumentOf(MainCanvas());
    wxCommandProcessor* processor = doc ? doc->GetCommandProcessor() : nullptr;
    if (!processor)
        return;
    wxShape* shape = GetShape();
    vLineShape.push_back(IntPoint{static_cast<int>(shape->GetId()), static_cast<int>(otherShape->GetId())});
    vTypes.push_back(10);
    vColors.push_back(code_color);
    processor->Submit(new DiagramCommand("wxLineShape", DRAFTON_ADD_LINE, doc, CLASSINFO(wxLineShape),
                                         0.0, 0.0, false, nullptr, shape, otherShape),
                      true);
}

void MyEvtHandler::OnEndSize(double, double)
{
    wxShape* shape = GetShape();
    wxShapeCanvas* canvas = shape ? shape->GetCanvas() : nullptr;
    // A resize moves the shape's centre, which Save writes.
    if (DiagramDocument* doc = DocumentOf(MainCanvas()))
        doc->Modify(true);
    if (canvas) {
        platform::CanvasDC dc(canvas);
        canvas->PrepareDC(dc);
        shape->FormatText(dc, m_label, 0);
    }
    if (MyCanvas* mainCanvas = MainCanvas())
        mainCanvas->Refresh(true);
}
