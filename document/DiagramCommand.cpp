/*
 * Undoable diagram edits, run by the document's command processor. Do and Undo dispatch on m_cmd
 * to add a shape or line, cut one, or swap a label or brush. An add builds its shape from
 * m_shapeInfo on the first Do and re-adds that same object on redo. Cut and undone add take the
 * shape out and set m_deleteShape, so the destructor frees only a shape the command holds outside
 * the diagram. RemoveFromDiagram and AppendToDiagram carry the shape's entries of the document's
 * parallel lists with it. Redraws go through WithDrawingContext, and each edit then marks the
 * document modified and updates its views.
 */
#include "document/DiagramCommand.h"

#include <functional>

#include <wx/dcmemory.h>

#include "document/DiagramDocument.h"
#include "document/LabelText.h"
#include "document/MyEvtHandler.h"
#include "document/ObjectLookup.h"
#include "ogl/OGL.h"
#include "platform/CanvasSurface.h"
#include "ui/MyCanvas.h"

namespace {

// Runs draw on a client device context of the shape's canvas; false when the
// shape is on no canvas. While the document loads, the drawing goes off screen:
// the canvas is repainted whole when the load is done.
bool WithDrawingContext(DiagramDocument* doc, wxShape* shape, const std::function<void(wxDC&)>& draw)
{
    // A false return lets the caller fall back, as DoAddShape does by setting the coordinates
    // directly.
    wxShapeCanvas* canvas = shape->GetCanvas();
    if (!canvas)
        return false;
    if (doc && doc->IsLoading()) {
        // A single 1x1 bitmap serves every call. What is drawn on it is thrown away, so only the
        // shape's own state changes, such as the position that Move sets.
        static wxBitmap offScreen(1, 1);
        wxMemoryDC dc(offScreen);
        draw(dc);
        return true;
    }
    platform::CanvasDC dc(canvas);
    // PrepareDC applies the canvas's scroll offset, so drawing lands where the shape is shown.
    canvas->PrepareDC(dc);
    draw(dc);
    return true;
}

// Position of the shape among the diagram's top-level shapes, or -1.
int TopLevelIndex(wxDiagram& diagram, wxShape* shape)
{
    // Only top-level shapes are counted, which is the order SaveObject writes records and the
    // parallel lists are indexed. For the list [A, child of A, B], B gets 1 and the child gets -1.
    int index = 0;
    for (wxList::compatibility_iterator node = diagram.GetShapeList()->GetFirst(); node;
         node = node->GetNext()) {
        auto* each = static_cast<wxShape*>(node->GetData());
        if (each == shape)
            return each->GetParent() ? -1 : index;
        if (!each->GetParent())
            ++index;
    }
    return -1;
}

void InstallHandler(wxShape* shape)
{
    // Each created shape gets a MyEvtHandler with an empty label. SwapLabel and the save look for
    // that handler type.
    shape->SetEventHandler(new MyEvtHandler(shape, shape, wxEmptyString));
}

} // namespace

// shapeInfo and x, y are used only when shape is null. fromShape and toShape matter only for a
// line.
DiagramCommand::DiagramCommand(const wxString& name, int cmd, DiagramDocument* doc,
                               wxClassInfo* shapeInfo, double x, double y, bool selected,
                               wxShape* shape, wxShape* fromShape, wxShape* toShape)
    : wxCommand(true, name),
      m_doc(doc),
      m_cmd(cmd),
      m_shape(shape),
      m_fromShape(fromShape),
      m_toShape(toShape),
      m_shapeInfo(shapeInfo),
      m_x(x),
      m_y(y),
      m_selected(selected)
{
}

// Do swaps this brush pointer with the shape's, so afterwards m_shapeBrush holds the old brush and
// Undo swaps it back.
DiagramCommand::DiagramCommand(const wxString& name, int cmd, DiagramDocument* doc,
                               const wxBrush* backgroundColour, wxShape* shape)
    : wxCommand(true, name),
      m_doc(doc),
      m_cmd(cmd),
      m_shape(shape),
      m_shapeBrush(backgroundColour)
{
}

// The label passes through OneLineLabel and is the value SwapLabel puts on the shape.
DiagramCommand::DiagramCommand(const wxString& name, int cmd, DiagramDocument* doc,
                               const wxString& label, wxShape* shape)
    : wxCommand(true, name),
      m_doc(doc),
      m_cmd(cmd),
      m_shape(shape),
      m_shapeLabel(OneLineLabel(label))
{
}

DiagramCommand::~DiagramCommand()
{
    // m_deleteShape is true only after a cut or an undone add, when the shape is out of the
    // diagram.
    if (m_shape && m_deleteShape) {
        m_shape->SetCanvas(nullptr);
        delete m_shape;
    }
}

bool DiagramCommand::Do()
{
    // An unknown m_cmd changes nothing but still reports success.
    switch (m_cmd) {
    case wxID_CUT:
        DoCut();
        break;
    case DRAFTON_ADD_SHAPE:
        DoAddShape();
        break;
    case DRAFTON_ADD_LINE:
        DoAddLine();
        break;
    case DRAFTON_EDIT_LABEL:
        SwapLabel();
        break;
    case DRAFTON_CHANGE_BACKGROUND_COLOUR:
        SwapBrush();
        break;
    default:
        break;
    }
    return true;
}

bool DiagramCommand::Undo()
{
    switch (m_cmd) {
    case wxID_CUT:
        UndoCut();
        break;
    case DRAFTON_ADD_SHAPE:
    case DRAFTON_ADD_LINE:
        UndoAdd();
        break;
    case DRAFTON_EDIT_LABEL:
        SwapLabel();
        break;
    case DRAFTON_CHANGE_BACKGROUND_COLOUR:
        SwapBrush();
        break;
    default:
        break;
    }
    return true;
}

bool DiagramCommand::UndoChange()
{
    return Undo();
}

// Submit runs each cut and stores it before the outer command is stored. Undo therefore restores
// the shape first and then each line, one entry at a time. With no processor the lines stay
// attached.
void DiagramCommand::RemoveLines(wxShape* shape)
{
    wxCommandProcessor* processor = m_doc ? m_doc->GetCommandProcessor() : nullptr;
    while (processor && !shape->GetLines().IsEmpty()) {
        auto* line = static_cast<wxLineShape*>(shape->GetLines().GetFirst()->GetData());
        processor->Submit(new DiagramCommand("Cut", wxID_CUT, m_doc, nullptr, 0.0, 0.0,
                                             line->Selected(), line));
        // A line that stayed attached would make this loop endless.
        if (!shape->GetLines().IsEmpty() && shape->GetLines().GetFirst()->GetData() == line)
            break;
    }
}

void DiagramCommand::ModifyAndUpdate()
{
    if (!m_doc)
        return;
    m_doc->Modify(true);
    m_doc->UpdateAllViews();
}

void DiagramCommand::RemoveFromDiagram()
{
    // The index is read before RemoveShape, while the shape is still in the list.
    const int index = TopLevelIndex(m_doc->m_diagram, m_shape);
    m_doc->m_diagram.RemoveShape(m_shape);
    // A child shape (index -1) takes no entries, so the empty set is kept.
    m_entries = index >= 0 ? TakeParallelEntries(static_cast<std::size_t>(index))
                           : ParallelEntries();
}

void DiagramCommand::AppendToDiagram()
{
    // The entries go back only if the shape was absent. A shape already in the diagram would
    // otherwise get its entries twice.
    const bool present = m_doc->m_diagram.Contains(m_shape);
    m_doc->m_diagram.AddShape(m_shape);
    if (!present)
        PutParallelEntries(m_entries);
    // The entries are cleared so that a later append cannot put them back a second time.
    m_entries = ParallelEntries();
}

void DiagramCommand::DoCut()
{
    if (!m_shape || !m_doc)
        return;
    // From here the command owns the shape until UndoCut gives it back.
    m_deleteShape = true;
    m_shape->Select(false);
    // The attached lines are cut first, each as its own command, before the shape leaves the
    // diagram.
    RemoveLines(m_shape);
    RemoveFromDiagram();
    // A cut line keeps its end shapes, read before Unlink detaches it, so UndoCut can join it to
    // them again with AddLine.
    if (IsLine(m_shape)) {
        auto* line = static_cast<wxLineShape*>(m_shape);
        m_fromShape = line->GetFrom();
        m_toShape = line->GetTo();
    }
    m_shape->Unlink();
    ModifyAndUpdate();
}

void DiagramCommand::CreateShape()
{
    auto* shape = static_cast<wxShape*>(m_shapeInfo->CreateObject());
    shape->AssignNewIds();
    InstallHandler(shape);
    shape->SetCentreResize(false);
    shape->SetPen(wxBLACK_PEN);
    shape->SetBrush(currentBrush);
    // Every new shape starts at 60 by 60 with a black pen. Fixed width and height are left as set.
    shape->SetSize(60.0, 60.0);
    m_shape = shape;
}

void DiagramCommand::DoAddShape()
{
    if (!m_doc)
        return;
    // On redo m_shape already exists, so the same object goes back and pointers to it held by
    // later commands stay valid.
    if (!m_shape) {
        if (!m_shapeInfo)
            return;
        CreateShape();
    }
    AppendToDiagram();
    m_shape->Show(true);
    // Move with a context redraws the shape at (m_x, m_y). Without a canvas the coordinates are
    // only stored.
    if (!WithDrawingContext(m_doc, m_shape, [this](wxDC& dc) { m_shape->Move(dc, m_x, m_y); })) {
        m_shape->SetX(m_x);
        m_shape->SetY(m_y);
    }
    // The diagram owns the shape again.
    m_deleteShape = false;
    ModifyAndUpdate();
}

void DiagramCommand::CreateLine()
{
    auto* line = static_cast<wxLineShape*>(m_shapeInfo->CreateObject());
    line->AssignNewIds();
    InstallHandler(line);
    line->SetPen(wxRED_PEN);
    line->SetBrush(wxBLUE_BRUSH);
    // Two control points join the ends, and the arrowhead is at the end, the toShape side.
    line->MakeLineControlPoints(2);
    line->AddArrow(ARROW_ARROW, ARROW_POSITION_END, 10.0, 0.0, "Normal arrowhead", nullptr, -1);
    m_shape = line;
}

void DiagramCommand::DoAddLine()
{
    if (!m_doc)
        return;
    if (!m_shape) {
        if (!m_shapeInfo)
            return;
        CreateLine();
    }
    AppendToDiagram();
    // The IsLine check guards a shape passed in that is not a line. AddLine joins it to both end
    // shapes.
    if (m_fromShape && m_toShape && IsLine(m_shape))
        m_fromShape->AddLine(static_cast<wxLineShape*>(m_shape), m_toShape, 0, 0, -1, -1);
    m_shape->Show(true);
    if (m_fromShape && m_toShape) {
        // Each end shape is moved to where it already stands, which redraws it after the new line
        // is attached.
        WithDrawingContext(m_doc, m_shape, [this](wxDC& dc) {
            m_fromShape->Move(dc, m_fromShape->GetX(), m_fromShape->GetY());
            m_toShape->Move(dc, m_toShape->GetX(), m_toShape->GetY());
        });
    }
    m_deleteShape = false;
    ModifyAndUpdate();
}

void DiagramCommand::UndoCut()
{
    // Without a shape or document nothing is restored, but the document is still marked modified.
    if (m_shape && m_doc) {
        AppendToDiagram();
        m_shape->Show(true);
        if (IsLine(m_shape) && m_fromShape && m_toShape)
            m_fromShape->AddLine(static_cast<wxLineShape*>(m_shape), m_toShape, 0, 0, -1, -1);
        // m_selected is the selection captured when the command was built; RemoveLines passes each
        // line's.
        if (m_selected)
            m_shape->Select(true);
        m_deleteShape = false;
    }
    ModifyAndUpdate();
}

void DiagramCommand::UndoAdd()
{
    if (m_shape && m_doc) {
        // Deselecting through a context erases the handles on screen. A shape on no canvas is only
        // deselected.
        if (!WithDrawingContext(m_doc, m_shape, [this](wxDC& dc) { m_shape->Select(false, &dc); }))
            m_shape->Select(false);
        RemoveFromDiagram();
        m_shape->Unlink();
        m_deleteShape = true;
    }
    ModifyAndUpdate();
}

void DiagramCommand::SwapLabel()
{
    if (!m_shape)
        return;
    auto* handler = dynamic_cast<MyEvtHandler*>(m_shape->GetEventHandler());
    if (!handler)
        return;
    // After each swap m_shapeLabel holds the label just replaced, so the same method serves Do,
    // Undo and redo.
    wxString label = handler->m_label;
    handler->m_label = m_shapeLabel;
    m_shapeLabel = label;
    WithDrawingContext(m_doc, m_shape, [this, handler](wxDC& dc) {
        m_shape->FormatText(dc, handler->m_label, 0);
        m_shape->Draw(dc);
    });
    ModifyAndUpdate();
}

void DiagramCommand::SwapBrush()
{
    if (!m_shape)
        return;
    // The old brush pointer is kept, not copied, for the swap back.
    const wxBrush* old = m_shape->GetBrush();
    m_shape->SetBrush(m_shapeBrush);
    m_shapeBrush = old;
    WithDrawingContext(m_doc, m_shape, [this](wxDC& dc) { m_shape->Draw(dc); });
    ModifyAndUpdate();
}
