/*
 * Starts the whole application through StartPlotira and drives DiagramView with menu events sent
 * to the frame. It checks how view, canvas and document bind to each other, the marker drawn over
 * the shapes, the cut, label and colour commands on the first selected shape, New and Close, a
 * refused save offer, the INI open path and the save and load stream formats. Dialog answers come
 * from handlers installed with platform::SetDialogHandlers, and message boxes go to a
 * MessageBoxRecorder. Add mirrors the tools: it submits an add-shape command and pushes type 1,
 * colour 24 and the position onto the parallel lists, so saves find matching entries.
 */
#include <algorithm>
#include <sstream>

#include <wx/cmdproc.h>
#include <wx/docview.h>
#include <wx/menu.h>

#include "AppFixture.h"
#include "TestSupport.h"
#include "app/MyApp.h"
#include "app/MyFrame.h"
#include "document/DiagramCommand.h"
#include "document/DiagramDocument.h"
#include "document/MyEvtHandler.h"
#include "document/ParallelLists.h"
#include "platform/CanvasSurface.h"
#include "platform/Dialogs.h"
#include "platform/FileNames.h"
#include "ui/DiagramView.h"
#include "ui/MyCanvas.h"

namespace {

class ViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        frame = StartPlotira();
        ASSERT_NE(frame, nullptr);
        canvas = frame->m_canvas;
        ASSERT_NE(canvas, nullptr);
    }
    // Handlers are cleared so that lambdas capturing a test's locals are never called after that
    // test ends.
    void TearDown() override { platform::SetDialogHandlers({}); }

    wxDocManager* Manager() { return wxGetApp().m_docManager; }
    DiagramDocument* Doc() { return dynamic_cast<DiagramDocument*>(Manager()->GetCurrentDocument()); }
    DiagramView* View() { return canvas->m_view; }
    wxCommandProcessor* History() { return Doc()->GetCommandProcessor(); }

    void Menu(int id)
    {
        // The event is sent through the frame's handler, as if the item had been chosen from its
        // menu.
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        frame->GetEventHandler()->ProcessEvent(event);
    }

    wxShape* Add(wxClassInfo* info, double x, double y)
    {
        History()->Submit(new DiagramCommand(info->GetClassName(), DRAFTON_ADD_SHAPE, Doc(), info,
                                             x, y, false, nullptr));
        vLineShape.push_back({int(x), int(y)});
        vTypes.push_back(1);
        vColors.push_back(24);
        return static_cast<wxShape*>(Doc()->m_diagram.GetShapeList()->GetLast()->GetData());
    }

    static wxString LabelOf(wxShape* shape)
    {
        return static_cast<MyEvtHandler*>(shape->GetEventHandler())->m_label;
    }

    MyFrame* frame = nullptr;
    MyCanvas* canvas = nullptr;
};

} // namespace

TEST_F(ViewTest, StartUpBindsTheViewToTheCanvas)
{
    ASSERT_NE(Doc(), nullptr);
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->GetDocument(), Doc());
    EXPECT_EQ(View()->m_canvas, canvas);
    EXPECT_EQ(View()->m_frame, frame);
    EXPECT_EQ(canvas->GetDiagram(), &Doc()->m_diagram);
    EXPECT_EQ(Doc()->m_diagram.GetCanvas(), canvas);
    EXPECT_EQ(History()->GetEditMenu(), frame->m_editMenu);
    EXPECT_EQ(Manager()->GetCurrentView(), View());
}

TEST_F(ViewTest, CreatingAViewPutsTheMarkerBack)
{
    markerX = 300;
    markerY = 400;
    // Constructing any view resets the marker to (10, 20). A view built directly starts with no
    // canvas or frame.
    DiagramView view;
    EXPECT_EQ(markerX, 10);
    EXPECT_EQ(markerY, 20);
    EXPECT_EQ(view.m_canvas, nullptr);
    EXPECT_EQ(view.m_frame, nullptr);
}

TEST_F(ViewTest, MarkerIsDrawnOverTheShapes)
{
    Add(CLASSINFO(wxRectangleShape), 20, 30);
    // A green marker stands out from the black shape outline. Probes are shifted by the scrolled
    // origin so they hit the intended logical points.
    markerColour = wxColour(0, 200, 0);
    {
        platform::CanvasDC dc(canvas);
        canvas->PrepareDC(dc);
        dc.SetPen(*wxBLACK_PEN);
        View()->OnDraw(&dc);
    }
    platform::CanvasSurface& surface = platform::CanvasSurface::Of(canvas);
    const wxPoint origin = canvas->CalcScrolledPosition(wxPoint(0, 0));
    struct Probe {
        int x, y;
        wxColour colour;
    };
    const Probe probes[] = {{15, 25, markerColour},  // inside both rectangles
                            {22, 40, markerColour},  // only in the larger one
                            {10, 20, *wxBLACK},      // outline corner
                            {24, 44, *wxBLACK}};     // far corner of the larger one
    for (const Probe& p : probes)
        EXPECT_EQ(surface.GetPixel(origin.x + p.x, origin.y + p.y), p.colour)
            << p.x << "," << p.y;
}

TEST_F(ViewTest, CutThroughEitherMenuIdActsOnTheSelectedShape)
{
    // Both menu ids act as Cut. With nothing selected no command is submitted; with a selected
    // shape exactly one command named "Cut" is added.
    for (int id : {wxID_CUT, wxID_CLEAR}) {
        wxShape* shape = Add(CLASSINFO(wxRectangleShape), 100, 100);
        const std::size_t before = History()->GetCommands().GetCount();
        Menu(id); // nothing selected
        EXPECT_EQ(History()->GetCommands().GetCount(), before);
        shape->Select(true);
        Menu(id);
        EXPECT_EQ(History()->GetCommands().GetCount(), before + 1);
        EXPECT_EQ(History()->GetCurrentCommand()->GetName(), "Cut");
        EXPECT_EQ(Doc()->m_diagram.GetShapeList()->Find(shape), nullptr);
    }
}

TEST_F(ViewTest, TwoSelectedShapesActOnTheFirst)
{
    wxShape* first = Add(CLASSINFO(wxRectangleShape), 100, 100);
    wxShape* second = Add(CLASSINFO(wxEllipseShape), 300, 100);
    first->Select(true);
    second->Select(true);
    // The first selected shape in list order is the one the view acts on, so only it gets the
    // label, the colour and the cut.
    EXPECT_EQ(View()->FindSelectedShape(), first);

    platform::DialogHandlers answers;
    answers.text = [](const platform::TextRequest&) { return wxString("typed"); };
    answers.colour = [](wxWindow*, const wxColour&) { return wxColour(1, 2, 3); };
    platform::SetDialogHandlers(answers);
    Menu(DRAFTON_EDIT_LABEL);
    EXPECT_EQ(LabelOf(first), "typed");
    EXPECT_EQ(LabelOf(second), "");
    Menu(DRAFTON_CHANGE_BACKGROUND_COLOUR);
    EXPECT_EQ(first->GetBrush()->GetColour(), wxColour(1, 2, 3));
    EXPECT_NE(second->GetBrush()->GetColour(), wxColour(1, 2, 3));
    Menu(wxID_CUT);
    EXPECT_EQ(Doc()->m_diagram.GetShapeList()->Find(first), nullptr);
    EXPECT_NE(Doc()->m_diagram.GetShapeList()->Find(second), nullptr);
}

TEST_F(ViewTest, LabelPromptOffersTheLabelAndCancelKeepsIt)
{
    wxShape* shape = Add(CLASSINFO(wxRectangleShape), 100, 100);
    shape->Select(true);
    std::vector<platform::TextRequest> asked;
    platform::DialogHandlers answers;
    // The first prompt returns "old label" and the second returns nullopt, which stands for
    // Cancel.
    answers.text = [&asked](const platform::TextRequest& request) -> std::optional<wxString> {
        asked.push_back(request);
        if (asked.size() == 1)
            return wxString("old label");
        return std::nullopt; // Cancel
    };
    platform::SetDialogHandlers(answers);
    Menu(DRAFTON_EDIT_LABEL);
    const std::size_t commands = History()->GetCommands().GetCount();
    Menu(DRAFTON_EDIT_LABEL);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].message, "Enter new label");
    EXPECT_EQ(asked[0].caption, "Shape Label");
    // The first prompt offers an empty default because the shape had no label yet. The second
    // offers the label set by the first.
    EXPECT_EQ(asked[0].defaultValue, "");
    EXPECT_EQ(asked[0].parent, nullptr);
    EXPECT_EQ(asked[1].defaultValue, "old label");
    // Cancel left the label and the history as they were.
    EXPECT_EQ(LabelOf(shape), "old label");
    // Cancel submitted nothing, so a single undo goes back past the first edit to the empty label.
    EXPECT_EQ(History()->GetCommands().GetCount(), commands);
    History()->Undo();
    EXPECT_EQ(LabelOf(shape), "");
}

TEST_F(ViewTest, ColourDialogCancelSubmitsNothingButTheSameColourDoes)
{
    wxShape* shape = Add(CLASSINFO(wxRectangleShape), 100, 100);
    shape->Select(true);
    wxColour offered;
    wxWindow* owner = nullptr;
    bool cancel = true;
    platform::DialogHandlers answers;
    answers.colour = [&](wxWindow* parent, const wxColour& initial) {
        owner = parent;
        offered = initial;
        // An invalid wxColour() represents a cancelled dialog. Returning the unchanged initial
        // colour still submits a "Change colour" command.
        return cancel ? wxColour() : initial;
    };
    platform::SetDialogHandlers(answers);
    const std::size_t before = History()->GetCommands().GetCount();
    Menu(DRAFTON_CHANGE_BACKGROUND_COLOUR);
    EXPECT_EQ(History()->GetCommands().GetCount(), before);
    EXPECT_EQ(offered, shape->GetBrush()->GetColour());
    EXPECT_EQ(owner, frame);
    cancel = false;
    Menu(DRAFTON_CHANGE_BACKGROUND_COLOUR);
    EXPECT_EQ(History()->GetCommands().GetCount(), before + 1);
    EXPECT_EQ(History()->GetCurrentCommand()->GetName(), "Change colour");
}

TEST_F(ViewTest, NewEmptiesTheDocumentInPlaceAndStopsSlopeTracing)
{
    MessageBoxRecorder boxes;
    DiagramDocument* doc = Doc();
    DiagramView* view = View();
    Add(CLASSINFO(wxRectangleShape), 100, 100);
    Add(CLASSINFO(wxRectangleShape), 200, 100);
    // A pending action is set so the test can check that New clears it and the m_drawIntegral
    // flag.
    canvas->m_actionPending = true;
    boxes.Answer(wxNO); // the offer to save the modified document
    // New empties the same document and view in place; it does not replace them. Answering No to
    // the save offer lets it proceed.
    Menu(wxID_NEW);

    EXPECT_EQ(Doc(), doc);
    EXPECT_EQ(View(), view);
    EXPECT_TRUE(doc->m_diagram.GetShapeList()->IsEmpty());
    EXPECT_EQ(canvas->GetDiagram(), &doc->m_diagram);
    EXPECT_EQ(doc->m_diagram.GetCanvas(), canvas);
    EXPECT_FALSE(canvas->m_actionPending);
    EXPECT_FALSE(canvas->m_drawIntegral);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_NE(boxes.Boxes()[0].style & wxCANCEL, 0);
    // The deleted shapes left the history with them.
    EXPECT_FALSE(History()->CanUndo());
    History()->Undo();
    EXPECT_TRUE(doc->m_diagram.GetShapeList()->IsEmpty());
}

TEST_F(ViewTest, RefusedSaveOfferKeepsEverything)
{
    MessageBoxRecorder boxes;
    wxShape* shape = Add(CLASSINFO(wxRectangleShape), 100, 100);
    boxes.Answer(wxCANCEL);
    // Cancelling the save offer makes OnClose return false and leaves the view, the canvas binding
    // and the shape in place.
    EXPECT_FALSE(View()->OnClose(true));
    EXPECT_EQ(View()->m_canvas, canvas);
    EXPECT_EQ(canvas->GetDiagram(), &Doc()->m_diagram);
    EXPECT_NE(Doc()->m_diagram.GetShapeList()->Find(shape), nullptr);
}

TEST_F(ViewTest, NewWithNoDocumentOpenCreatesOne)
{
    MessageBoxRecorder boxes;
    Doc()->Modify(false);
    // Closing an unmodified document shows no box and unbinds the view and the diagram from the
    // canvas.
    Menu(wxID_CLOSE);
    EXPECT_EQ(Manager()->GetCurrentDocument(), nullptr);
    EXPECT_EQ(canvas->m_view, nullptr);
    EXPECT_EQ(canvas->GetDiagram(), nullptr);

    // markerX is set to 77 so that the reset to 10 shows that New constructed a fresh view.
    markerX = 77;
    Menu(wxID_NEW);
    ASSERT_NE(Doc(), nullptr);
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(canvas->GetDiagram(), &Doc()->m_diagram);
    EXPECT_EQ(markerX, 10);
    EXPECT_EQ(markerY, 20);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ViewTest, UpdateAfterCloseDoesNothing)
{
    DiagramView* view = View();
    Doc()->Modify(false);
    // After a close, the view keeps its frame but loses its canvas. OnUpdate is then called to
    // show it returns without needing one.
    ASSERT_TRUE(view->OnClose(true));
    EXPECT_EQ(view->m_canvas, nullptr);
    EXPECT_EQ(view->m_frame, frame);
    EXPECT_EQ(canvas->m_view, nullptr);
    view->OnUpdate(nullptr, nullptr);
}

TEST_F(ViewTest, OpenIniReadsTheFixedPath)
{
    DiagramDocument* doc = Doc();
    Add(CLASSINFO(wxRectangleShape), 100, 100);
    MessageBoxRecorder boxes;
    // The drive root "." resolves the fixed path inside the test folder, where the file does not
    // exist. The root is reset afterwards.
    platform::SetDriveRoot("."); // the test's folder, where there is no such file
    Menu(DRAFTON_OPEN_INI);
    platform::SetDriveRoot("");
    // No such file: the user is told (and asked nothing) and the diagram
    // stays as it was, unsaved.
    EXPECT_EQ(doc->m_diagram.GetCount(), 1);
    EXPECT_TRUE(doc->IsModified());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_NE(boxes.Boxes()[0].text.Find("SYSTEM/ogl/Path_3.dia"), wxNOT_FOUND);
    EXPECT_NE(ReadFileBytes("fout.txt").find("DiagramDocument::LoadObject(wxString& strFile) \n"),
              std::string::npos);
}

TEST_F(ViewTest, StreamLoaderHandsTheCopyToTheReader)
{
    MessageBoxRecorder boxes;
    // The record has 15 CRLF-terminated lines and a blank line. After loading, the stream must
    // still be good, and the reader's log must show the 3 read from its second line.
    const std::string record =
        "0\r\n3\r\n1\r\n24\r\n120.00000000000000\r\n80.00000000000000\r\n0\r\n0\r\n"
        "0.00000000000000\r\n1.00000000000000\r\n0.00000000000000\r\n0.00000000000000\r\n"
        "0.00000000000000\r\n0.00000000000000\r\n0.00000000000000\r\n\r\n";
    std::istringstream in(record);
    Doc()->LoadObject(static_cast<std::istream&>(in));
    EXPECT_TRUE(static_cast<bool>(in));
    EXPECT_NE(ReadFileBytes("fout.txt").find("dbg_NoX = 3\n"), std::string::npos);
}

TEST_F(ViewTest, ShapesAddedAfterNewAreSavedWithTheirOwnEntries)
{
    // "&New..." in place, and "&Close" followed by "&New..." through the manager.
    const std::vector<int> closeIds[] = {{wxID_NEW}, {wxID_CLOSE, wxID_NEW}};
    for (const std::vector<int>& ids : closeIds) {
        MessageBoxRecorder boxes;
        Add(CLASSINFO(wxRectangleShape), 100, 100);
        Add(CLASSINFO(wxEllipseShape), 200, 100);
        // The earlier entries get distinct codes so that any of them surviving New would show up
        // in the saved bytes.
        vTypes.back() = 10;
        vColors.back() = 20;
        Doc()->Modify(false);
        for (int id : ids)
            Menu(id);
        ASSERT_NE(Doc(), nullptr);
        EXPECT_TRUE(vTypes.empty() && vColors.empty() && vLineShape.empty());

        wxShape* shape = Add(CLASSINFO(wxRectangleShape), 50, 60);
        vTypes.back() = 3;
        vColors.back() = 22;
        std::ostringstream out;
        Doc()->SaveObject(out);
        const std::string bytes = out.str();
        // The record starts with 0, then the new shape's id, type 3 and colour 22, then x and y
        // with 14 decimals, each line ending in CRLF. Sixteen newlines in total mean one 15-line
        // record plus its blank line, so nothing of the shapes added before New was saved.
        const std::string expected = "0\r\n" + std::to_string(shape->GetId()) +
                                     "\r\n3\r\n22\r\n50.00000000000000\r\n60.00000000000000\r\n";
        EXPECT_EQ(bytes.substr(0, expected.size()), expected) << ids.size();
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 16) << ids.size();
        EXPECT_TRUE(boxes.Boxes().empty());
    }
}
