/*
 * Implements the view over the main frame's single canvas. OnCreate links that canvas and the
 * document's diagram to each other and ties the command processor to the frame's Edit menu.
 * OnClose undoes those links once the document agrees to close. Cut, colour and label edits act on
 * the first selected top-level shape and reach the document only as DiagramCommand objects passed
 * to Submit.
 */
#include "ui/DiagramView.h"

#include <wx/app.h>
#include <wx/brush.h>
#include <wx/cmdproc.h>

#include "app/MyApp.h"
#include "app/MyFrame.h"
#include "document/DiagramCommand.h"
#include "document/DiagramDocument.h"
#include "document/MyEvtHandler.h"
#include "ogl/OGL.h"
#include "platform/Dialogs.h"
#include "platform/FileNames.h"
#include "platform/PagePrintout.h"
#include "ui/MyCanvas.h"

wxIMPLEMENT_DYNAMIC_CLASS(DiagramView, wxView);

wxBEGIN_EVENT_TABLE(DiagramView, wxView)
    EVT_MENU(wxID_CUT, DiagramView::OnCut)
    EVT_MENU(wxID_CLEAR, DiagramView::OnCut)
    EVT_MENU(DRAFTON_CHANGE_BACKGROUND_COLOUR, DiagramView::OnChangeColour)
    EVT_MENU(DRAFTON_EDIT_LABEL, DiagramView::OnEditLabel)
    EVT_MENU(DRAFTON_OPEN_INI, DiagramView::OnOpenIni)
    EVT_MENU(wxID_NEW, DiagramView::OnNew)
wxEND_EVENT_TABLE()

int DiagramView::s_id = 0;
int DiagramView::s_endId = 0;

namespace {

DiagramDocument* DiagramOf(wxDocument* doc)
{
    return dynamic_cast<DiagramDocument*>(doc);
}

// Takes ownership of command: the processor keeps it for undo (the true argument), and with no
// processor it is deleted without being run.
void Submit(wxDocument* doc, DiagramCommand* command)
{
    if (wxCommandProcessor* processor = doc->GetCommandProcessor())
        processor->Submit(command, true);
    else
        delete command;
}

} // namespace

DiagramView::DiagramView()
    : m_frame(nullptr),
      m_canvas(nullptr)
{
    // markerX and markerY are the globals from MyCanvas.h, so constructing a view moves the shared
    // marker to (10, 20), replacing the zeros it starts with.
    markerX = 10;
    markerY = 20;
}

DiagramView::~DiagramView() = default;

bool DiagramView::OnCreate(wxDocument* doc, long)
{
    // With no frame or canvas the view still succeeds, but it has nothing to draw on.
    m_frame = GetMainFrame();
    m_canvas = m_frame ? m_frame->m_canvas : nullptr;
    if (m_canvas)
        m_canvas->m_view = this;

    SetFrame(m_frame);
    Activate(true);

    if (wxCommandProcessor* processor = doc->GetCommandProcessor()) {
        if (m_frame)
            processor->SetEditMenu(m_frame->m_editMenu);
        processor->Initialize();
    }

    DiagramDocument* diagramDoc = DiagramOf(doc);
    if (m_canvas && diagramDoc) {
        // Both links are needed: the canvas draws this diagram, and the diagram draws on this
        // canvas.
        m_canvas->SetDiagram(&diagramDoc->m_diagram);
        diagramDoc->m_diagram.SetCanvas(m_canvas);
    }
    return true;
}

void DiagramView::OnDraw(wxDC* dc)
{
    DiagramDocument* doc = DiagramOf(GetDocument());
    // Every top-level shape, from the first to the last.
    if (doc && doc->m_diagram.GetShapeList())
        doc->m_diagram.Redraw(*dc);
    // The marker, over the shapes.
    dc->SetBrush(wxBrush(markerColour, wxBRUSHSTYLE_SOLID));
    // The same corner gets a 15 by 25 rectangle and then a 10 by 20 one, both filled with
    // markerColour; with the marker at (10, 20) the inner outline runs from (10, 20) to (19, 39).
    dc->DrawRectangle(markerX, markerY, 15, 25);
    dc->SetBackground(wxBrush(markerColour, wxBRUSHSTYLE_SOLID));
    dc->DrawRectangle(markerX, markerY, 10, 20);
}

wxPrintout* DiagramView::OnCreatePrintout()
{
    return new platform::PagePrintout(this);
}

void DiagramView::OnUpdate(wxView*, wxObject*)
{
    // Refresh(true) erases the canvas and queues a paint, and MyCanvas::OnPaint then calls this
    // view's OnDraw.
    if (m_canvas)
        m_canvas->Refresh(true);
}

bool DiagramView::OnClose(bool)
{
    if (GetDocument() && !GetDocument()->Close())
        return false;

    // The diagram drops the canvas before the canvas drops the diagram and this view; whatever
    // deleteWindow says, the canvas and frame survive for the next OnCreate.
    if (DiagramDocument* doc = DiagramOf(GetDocument()))
        doc->m_diagram.SetCanvas(nullptr);
    if (m_canvas) {
        m_canvas->ClearBackground();
        m_canvas->SetDiagram(nullptr);
        m_canvas->m_view = nullptr;
    }
    m_canvas = nullptr;

    if (m_frame && wxTheApp)
        m_frame->SetTitle(wxTheApp->GetAppName());

    SetFrame(nullptr);
    Activate(false);
    return true;
}

wxShape* DiagramView::FindSelectedShape()
{
    DiagramDocument* doc = DiagramOf(GetDocument());
    if (!doc)
        return nullptr;
    // Returns the first selected shape without a parent, in list order, so a selected child of a
    // composite is passed over.
    for (wxList::compatibility_iterator node = doc->m_diagram.GetShapeList()->GetFirst(); node;
         node = node->GetNext()) {
        auto* shape = static_cast<wxShape*>(node->GetData());
        if (!shape->GetParent() && shape->Selected())
            return shape;
    }
    return nullptr;
}

void DiagramView::OnCut(wxCommandEvent&)
{
    wxShape* shape = FindSelectedShape();
    if (!shape)
        return;
    DiagramDocument* doc = DiagramOf(GetDocument());
    Submit(doc, new DiagramCommand("Cut", wxID_CUT, doc, nullptr, 0.0, 0.0, true, shape));
}

void DiagramView::OnOpenIni(wxCommandEvent&)
{
    // When loading fails, the modified flag stays as it was, yet the view is refreshed either way.
    DiagramDocument* doc = DiagramOf(GetDocument());
    if (!doc)
        return;
    // Unsaved work is offered to be saved before it is replaced. The diagram
    // shown is then another file's, not what the document's own file holds:
    // it is unsaved work.
    if (doc->LoadObject(wxString(platform::NativePath("C:\\SYSTEM\\ogl\\Path_3.dia")), true))
        doc->Modify(true);
    // The loader replaced the diagram's shapes: show what it holds now.
    OnUpdate(this, nullptr);
}

void DiagramView::OnChangeColour(wxCommandEvent&)
{
    wxShape* shape = FindSelectedShape();
    if (!shape)
        return;
    const wxColour initial = shape->GetBrush() ? shape->GetBrush()->GetColour() : wxColour();
    const wxColour chosen = platform::AskColour(m_frame, initial);
    if (!chosen.IsOk())
        return;
    // The brush belongs to the global brush list, so the command holds a pointer it does not own.
    const wxBrush* brush = wxTheBrushList->FindOrCreateBrush(chosen, wxBRUSHSTYLE_SOLID);
    DiagramDocument* doc = DiagramOf(GetDocument());
    Submit(doc, new DiagramCommand("Change colour", DRAFTON_CHANGE_BACKGROUND_COLOUR, doc, brush,
                                   shape));
}

void DiagramView::OnEditLabel(wxCommandEvent&)
{
    wxShape* shape = FindSelectedShape();
    if (!shape)
        return;
    auto* handler = dynamic_cast<MyEvtHandler*>(shape->GetEventHandler());
    platform::TextRequest request;
    request.message = "Enter new label";
    request.caption = "Shape Label";
    request.defaultValue = handler ? handler->m_label : wxString();
    request.parent = nullptr;
    // Cancel keeps the label as it is.
    const std::optional<wxString> answer = platform::AskText(request);
    // Only a cancelled dialog stops here: an empty answer is still submitted as the new label.
    if (!answer)
        return;
    DiagramDocument* doc = DiagramOf(GetDocument());
    Submit(doc, new DiagramCommand("Edit label", DRAFTON_EDIT_LABEL, doc, *answer, shape));
}

void DiagramView::OnNew(wxCommandEvent&)
{
    // Acts on the view the canvas currently shows, which may not be this one, and falls back to
    // this view when the canvas has none.
    DiagramView* view = (m_canvas && m_canvas->m_view) ? m_canvas->m_view : this;
    wxDocument* doc = GetDocument();
    const bool emptied = view->OnClose(true);
    view->OnCreate(doc, 0);
    // The emptied document is a new one: Save must not write the old file.
    if (DiagramDocument* diagramDoc = DiagramOf(doc); emptied && diagramDoc)
        diagramDoc->ForgetFile();
    // If view is this view, OnClose cleared m_canvas and OnCreate set it again from the main
    // frame, so it is read fresh here.
    if (m_canvas) {
        m_canvas->m_actionPending = false;
        m_canvas->m_drawIntegral = false;
    }
}
