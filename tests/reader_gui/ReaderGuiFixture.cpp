/*
 * Starts the whole program once per test, takes its frame, canvas, current document and that
 * document's command processor, and empties the process-wide lists, colour, trace and recorded
 * boxes so each test starts clean. The helpers then drive the program as a user would: Place goes
 * through PlaceShapeOfType and checks the shape count, Menu sends a menu event to the frame, and
 * Mouse feeds events straight into the shape canvas. Menu and OpenThroughManager read the
 * manager's current document again afterwards, because an open or close can replace it; doc and
 * processor may then be null.
 */
#include "ReaderGuiFixture.h"

#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/cmdproc.h>
#include <wx/docview.h>

#include "AppFixture.h"
#include "app/MyApp.h"
#include "app/MyFrame.h"
#include "document/DiagramDocument.h"
#include "document/MyEvtHandler.h"
#include "document/ObjectLookup.h"
#include "document/ParallelLists.h"
#include "ogl/OGL.h"
#include "platform/FileNames.h"
#include "ui/CanvasDispatchers.h"
#include "ui/MyCanvas.h"
#include "ui/PaletteIds.h"
#include "util/Trace.h"

void ReaderGuiTest::SetUp()
{
    frame = StartPlotira();
    ASSERT_NE(frame, nullptr);
    canvas = frame->m_canvas;
    ASSERT_NE(canvas, nullptr);
    doc = wxDynamicCast(wxGetApp().m_docManager->GetCurrentDocument(), DiagramDocument);
    ASSERT_NE(doc, nullptr);
    processor = doc->GetCommandProcessor();
    ASSERT_NE(processor, nullptr);
    canvas->Scroll(0, 0);
    // The fixed paths lead into the test's own folder, whatever the machine holds.
    platform::SetDriveRoot(".");
    // Process-wide state outlives a restart; tests that share a process start clean.
    vTypes.clear();
    vColors.clear();
    vLineShape.clear();
    code_color = 24;
    ClearTrace();
    boxes.Clear();
}

void ReaderGuiTest::TearDown()
{
    // Both reset here so that answers set by AnswerFileDialog or AnswerTextPrompt, and the drive
    // root set in SetUp, do not reach the next test.
    platform::SetDialogHandlers({});
    platform::SetDriveRoot("");
}

std::vector<wxShape*> ReaderGuiTest::Shapes() const
{
    std::vector<wxShape*> shapes;
    // Only shapes without a parent are kept, so shapes held inside another shape are left out of
    // the count.
    for (wxList::compatibility_iterator node = doc->m_diagram.GetShapeList()->GetFirst(); node;
         node = node->GetNext()) {
        auto* shape = static_cast<wxShape*>(node->GetData());
        if (!shape->GetParent())
            shapes.push_back(shape);
    }
    return shapes;
}

std::vector<wxShape*> ReaderGuiTest::Selected() const
{
    std::vector<wxShape*> selected;
    for (wxShape* shape : Shapes())
        if (shape->Selected())
            selected.push_back(shape);
    return selected;
}

wxShape* ReaderGuiTest::Place(int type, double x, double y, long id)
{
    // Counts before and after, so a type that places nothing (a colour tool) or places more than
    // one shape gives nullptr; otherwise the last shape in list order is taken as the new one and
    // gets the id.
    const std::size_t before = Shapes().size();
    PlaceShapeOfType(x, y, type);
    const std::vector<wxShape*> shapes = Shapes();
    if (shapes.size() != before + 1)
        return nullptr;
    shapes.back()->SetId(id);
    return shapes.back();
}

void ReaderGuiTest::SaveAs(const std::string& file)
{
    // The name is set first, without notifying views, so OnSaveDocument writes to that name and
    // the document keeps it.
    doc->SetFilename(file, false);
    doc->OnSaveDocument(file);
}

bool ReaderGuiTest::OpenThroughManager(const std::string& file)
{
    wxDocument* opened = wxGetApp().m_docManager->CreateDocument(file, wxDOC_SILENT);
    // Read again even when CreateDocument failed, because the current document may then be null.
    doc = wxDynamicCast(wxGetApp().m_docManager->GetCurrentDocument(), DiagramDocument);
    processor = doc ? doc->GetCommandProcessor() : nullptr;
    return opened != nullptr;
}

void ReaderGuiTest::AnswerFileDialog(const std::string& answer)
{
    // Every request is kept in `requests`, so a test can check what the dialog was asked;
    // `dialogs` keeps the text handler too, so both answers stay installed together.
    dialogs.fileName = [this, answer](const platform::FileRequest& request) {
        requests.push_back(request);
        return wxString(answer);
    };
    platform::SetDialogHandlers(dialogs);
}

void ReaderGuiTest::AnswerTextPrompt(const wxString& answer)
{
    dialogs.text = [answer](const platform::TextRequest&) { return std::optional<wxString>(answer); };
    platform::SetDialogHandlers(dialogs);
}

void ReaderGuiTest::PlaceFixedFile(const std::string& bytes)
{
    // mkdir fails if the folder exists, so this can run only once per test; the path is relative
    // to the drive root "." set in SetUp.
    ASSERT_EQ(mkdir("SYSTEM", 0755), 0);
    ASSERT_EQ(mkdir("SYSTEM/ogl", 0755), 0);
    WriteFileBytes("SYSTEM/ogl/Path_3.dia", bytes);
}

void ReaderGuiTest::Draw()
{
    wxShape* a = Place(PALETTE_RECTANGLE, 100, 100, 1);
    Place(PALETTE_ELLIPSE, 300, 100, 2);
    ASSERT_NE(a, nullptr);
    // The argument picks the target by its place in the shape list, as the round-trip test shows;
    // 1 is the ellipse, so the line runs from the rectangle to it.
    HandlerOf(a)->LinkToNthShape(1);
}

void ReaderGuiTest::Menu(int id)
{
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(frame);
    frame->GetEventHandler()->ProcessEvent(event);
    doc = wxDynamicCast(wxGetApp().m_docManager->GetCurrentDocument(), DiagramDocument);
    processor = doc ? doc->GetCommandProcessor() : nullptr;
}

void ReaderGuiTest::Mouse(wxEventType type, double x, double y, bool leftHeld, bool rightHeld,
                          bool shift, bool control)
{
    wxMouseEvent event(type);
    // The canvas handler expects window positions, so logical coordinates are shifted by the
    // current scroll.
    event.SetPosition(canvas->CalcScrolledPosition(wxPoint(static_cast<int>(x), static_cast<int>(y))));
    event.SetEventObject(canvas);
    // A down event counts its own button as held, as a real press does.
    event.SetLeftDown(leftHeld || type == wxEVT_LEFT_DOWN);
    event.SetRightDown(rightHeld || type == wxEVT_RIGHT_DOWN);
    event.SetShiftDown(shift);
    event.SetControlDown(control);
    // Called with the base-class name, so it runs wxShapeCanvas's own handling and not any
    // override in MyCanvas.
    canvas->wxShapeCanvas::OnMouseEvent(event);
}

void ReaderGuiTest::LeftClick(double x, double y, bool shift, bool control)
{
    Mouse(wxEVT_LEFT_DOWN, x, y, false, false, shift, control);
    Mouse(wxEVT_LEFT_UP, x, y, false, false, shift, control);
}

void ReaderGuiTest::RightDrag(double fromX, double fromY, double toX, double toY)
{
    Mouse(wxEVT_RIGHT_DOWN, fromX, fromY);
    // Four motions with the right button held: from (0, 0) to (100, 40) they fall at (25, 10),
    // (50, 20), (75, 30) and (100, 40).
    const int steps = 4;
    for (int i = 1; i <= steps; ++i)
        Mouse(wxEVT_MOTION, fromX + (toX - fromX) * i / steps, fromY + (toY - fromY) * i / steps,
              false, true);
    Mouse(wxEVT_RIGHT_UP, toX, toY);
}

MyEvtHandler* HandlerOf(wxShape* shape)
{
    return static_cast<MyEvtHandler*>(shape->GetEventHandler());
}

std::vector<std::string> BoxTexts(const MessageBoxRecorder& boxes)
{
    std::vector<std::string> texts;
    for (const auto& box : boxes.Boxes())
        texts.push_back(box.text.ToStdString());
    return texts;
}

std::string DiaFixture(const std::string& name)
{
    return std::string(PLOTIRA_FIXTURES) + "/dia/" + name;
}

bool MakesUnnamedFiles(const std::string& folder)
{
    // O_TMPFILE opened on the folder fails where the file system cannot make unnamed files; the
    // probe has no name, so closing it leaves nothing in the folder.
    const int probe = open(folder.c_str(), O_TMPFILE | O_RDWR | O_EXCL, 0600);
    if (probe < 0)
        return false;
    close(probe);
    return true;
}
