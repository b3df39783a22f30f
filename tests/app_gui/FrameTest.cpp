/*
 * Tests the main frame and the application object through the running GUI. The tests cover
 * start-up menus, status bar, canvas, palette and document manager; resizing; the Open Background,
 * About, Print Setup and Exit commands; closing with unsaved changes; the restart from the second
 * About; and a new document. ExpectMenu compares a menu's leading items position by position.
 * SendMenu delivers a command through the frame's event handler, as a menu click does.
 * AnswerFileSelector replaces the file dialog with a fixed answer. MessageBoxRecorder captures the
 * boxes so none blocks, and StartPlotira supplies a started frame.
 */
#include <wx/app.h>
#include <wx/docview.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

#include "AppFixture.h"
#include "TestSupport.h"
#include "app/MyApp.h"
#include "app/MyFrame.h"
#include "platform/CanvasSurface.h"
#include "platform/Dialogs.h"
#include "platform/Relaunch.h"
#include "ui/EditorToolPalette.h"
#include "ui/MyCanvas.h"
#include "ui/PaletteIds.h"

namespace {

// One expected item; a null text marks a separator, whose id is then not checked.
struct MenuEntry {
    int id;
    const char* text; // null for a separator
};

void ExpectMenu(wxMenu* menu, const std::vector<MenuEntry>& expected)
{
    ASSERT_NE(menu, nullptr);
    // Only the leading expected.size() items are compared, so an exact count needs its own check;
    // a failed ASSERT here ends only this helper.
    ASSERT_GE(menu->GetMenuItemCount(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        // Positions count separators too, so the expected list mirrors the menu's order including
        // them.
        wxMenuItem* item = menu->FindItemByPosition(i);
        if (expected[i].text == nullptr) {
            EXPECT_TRUE(item->IsSeparator()) << "position " << i;
            continue;
        }
        EXPECT_EQ(item->GetId(), expected[i].id) << expected[i].text;
        // The command processor appends its accelerator to Undo and Redo.
        EXPECT_EQ(item->GetItemLabel().BeforeFirst('\t'), expected[i].text);
        // Each non-separator item must be a plain item, not a check or radio item.
        EXPECT_EQ(item->GetKind(), wxITEM_NORMAL);
    }
}

void SendMenu(MyFrame* frame, int id)
{
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(frame);
    // ProcessEvent handles the event synchronously, so its effects are visible once SendMenu
    // returns.
    frame->GetEventHandler()->ProcessEvent(event);
}

// Answers the file selector with a fixed path.
void AnswerFileSelector(const wxString& answer)
{
    platform::DialogHandlers handlers;
    // The answer is captured by value, so the handler outlives the argument; each call also checks
    // the request's message and wildcard.
    handlers.fileName = [answer](const platform::FileRequest& request) {
        EXPECT_EQ(request.message, "Choose a file to open");
        EXPECT_EQ(request.wildcard, "*.*");
        return answer;
    };
    // The handlers stay installed after this returns; tests that call this reset them with
    // SetDialogHandlers({}).
    platform::SetDialogHandlers(handlers);
}

} // namespace

TEST(Frame, StartUpBuildsFrameMenusAndFirstDocument)
{
    MessageBoxRecorder boxes;
    MyFrame* frame = StartPlotira();
    ASSERT_NE(frame, nullptr);
    // The framework names the frame after its document.
    EXPECT_EQ(frame->GetTitle(), "unnamed1");
    EXPECT_EQ(frame->GetName(), "frame");
    EXPECT_EQ(wxGetApp().GetTopWindow(), frame);
    EXPECT_TRUE(frame->IsShown());
    // The streamed caption is evaluated only on failure, when at least one box exists.
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes()[0].caption;

    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_EQ(bar->GetMenuCount(), 3u);
    EXPECT_EQ(bar->GetMenuLabel(0), "&File");
    EXPECT_EQ(bar->GetMenuLabel(1), "&Edit");
    EXPECT_EQ(bar->GetMenuLabel(2), "&Help");
    // The File menu has twelve entries, including two separators.
    ExpectMenu(bar->GetMenu(0), {{wxID_NEW, "&New..."},
                                 {DRAFTON_OPEN_INI, "Open&Ini..."},
                                 {wxID_OPEN, "&Open..."},
                                 {DRAFTON_OPEN_BACKGROUND, "Open&Backgr"},
                                 {wxID_CLOSE, "&Close"},
                                 {wxID_SAVE, "&Save"},
                                 {wxID_SAVEAS, "Save &As..."},
                                 {0, nullptr},
                                 {wxID_PRINT, "&Print..."},
                                 {wxID_PRINT_SETUP, "Print &Setup..."},
                                 {0, nullptr},
                                 {wxID_EXIT, "E&xit"}});
    ExpectMenu(bar->GetMenu(1), {{wxID_UNDO, "&Undo"},
                                 {wxID_REDO, "&Redo"},
                                 {0, nullptr},
                                 {wxID_CUT, "&Cut"},
                                 {0, nullptr},
                                 {6002, "Change &background colour"},
                                 {6001, "Edit &label"}});
    // Exactly seven items, because ExpectMenu checks only a prefix.
    EXPECT_EQ(bar->GetMenu(1)->GetMenuItemCount(), 7u);
    ExpectMenu(bar->GetMenu(2), {{wxID_ABOUT, "&About"}});
    EXPECT_EQ(frame->m_editMenu, bar->GetMenu(1));

    ASSERT_NE(frame->GetStatusBar(), nullptr);
    EXPECT_EQ(frame->GetStatusBar()->GetFieldsCount(), 1);
    ASSERT_NE(frame->m_canvas, nullptr);
    ASSERT_NE(frame->m_toolPalette, nullptr);
    EXPECT_EQ(frame->m_toolPalette->m_currentTool, PALETTE_POINTER);

    int ppuX = 0, ppuY = 0;
    frame->m_canvas->GetScrollPixelsPerUnit(&ppuX, &ppuY);
    EXPECT_EQ(ppuX, 50);
    EXPECT_EQ(ppuY, 50);
    // At 50 pixels per unit, the 5000 by 1000 virtual size is 100 by 20 scroll units.
    EXPECT_EQ(frame->m_canvas->GetVirtualSize(), wxSize(5000, 1000));

    wxDocManager* manager = wxGetApp().m_docManager;
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetDocuments().GetCount(), 1u);
    EXPECT_EQ(manager->GetMaxDocsOpen(), 1);
    ASSERT_EQ(manager->GetTemplates().GetCount(), 1u);
    // The template list stores its templates as untyped data, hence the cast.
    auto* tmpl = static_cast<wxDocTemplate*>(manager->GetTemplates().GetFirst()->GetData());
    EXPECT_EQ(tmpl->GetDescription(), "Diagram");
    EXPECT_EQ(tmpl->GetFileFilter(), "*.dia");
    EXPECT_EQ(tmpl->GetDefaultExtension(), "dia");
    EXPECT_EQ(tmpl->GetDocumentName(), "Diagram Doc");
    EXPECT_EQ(tmpl->GetViewName(), "Diagram View");
    EXPECT_TRUE(tmpl->IsVisible());
}

// The application object empties the trace log when it is made, before
// anything else runs.
TEST(Frame, ApplicationObjectEmptiesTheTraceLog)
{
    // Stale content is written first, so an empty file proves that the log was truncated.
    WriteFileBytes("fout.txt", "from an earlier run");
    // The running instance is saved and restored around the local MyApp, so later tests still
    // reach the started application through wxGetApp.
    wxAppConsole* running = wxApp::GetInstance();
    {
        MyApp app;
        // Neither the frame nor the document manager exists right after construction.
        EXPECT_EQ(app.m_frame, nullptr);
        EXPECT_EQ(app.m_docManager, nullptr);
        EXPECT_TRUE(FileExists("fout.txt"));
        EXPECT_EQ(ReadFileBytes("fout.txt"), "");
    }
    wxApp::SetInstance(running);
}

TEST(Frame, ResizeLaysOutPaletteAndCanvas)
{
    MessageBoxRecorder boxes;
    MyFrame* frame = StartPlotira();
    for (wxSize client : {wxSize(640, 480), wxSize(900, 300)}) {
        SetFrameClientSize(frame, client.x, client.y);
        int w = 0, h = 0;
        // The sizes are read back rather than taken from the request, since the frame may not get
        // exactly what was asked.
        frame->GetClientSize(&w, &h);
        EXPECT_EQ(frame->m_toolPalette->GetRect(), wxRect(0, 0, 30, h));
        // The palette is a fixed 30-pixel column and the canvas takes the rest; at a 640 by 480
        // client this gives a canvas of (30, 0, 610, 480).
        EXPECT_EQ(frame->m_canvas->GetRect(), wxRect(30, 0, w - 30, h));
    }
}

TEST(Frame, SizeEventBeforeChildrenExistPlacesNothing)
{
    // A manager on the stack, made without its usual initialisation, so the frame has no document
    // or children.
    wxDocManager manager(0, false);
    MyFrame* frame = new MyFrame(&manager, nullptr, "t", wxPoint(0, 0), wxSize(300, 200),
                                 wxDEFAULT_FRAME_STYLE);
    EXPECT_EQ(frame->m_canvas, nullptr);
    EXPECT_EQ(frame->m_toolPalette, nullptr);
    EXPECT_EQ(frame->m_editMenu, nullptr);
    wxSizeEvent event(wxSize(300, 200), frame->GetId());
    event.SetEventObject(frame);
    // A size event before any child exists must leave the child pointers null.
    frame->GetEventHandler()->ProcessEvent(event);
    EXPECT_EQ(frame->m_canvas, nullptr);
    delete frame; // now, while the manager it refers to still exists
}

TEST(Frame, OpenBackgroundReportsCancelAndRefusedExtensions)
{
    MessageBoxRecorder boxes;
    MyFrame* frame = StartPlotira();
    // Boxes from start-up are discarded, so only the command's boxes are counted.
    boxes.Clear();

    // An empty answer stands for a cancelled selector; it is reported with an empty text.
    AnswerFileSelector("");
    SendMenu(frame, DRAFTON_OPEN_BACKGROUND);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "ERROR MyFrame::OpenBacgr()");
    EXPECT_EQ(boxes.Boxes()[0].text, "");

    // Mixed case (.Bmp), .jpeg and a missing extension are refused, while .bmp and .BMP are
    // accepted, so only all-lower or all-upper known extensions pass.
    for (const char* path : {"/tmp/picture.Bmp", "/tmp/photo.jpeg", "/tmp/noextension"}) {
        boxes.Clear();
        AnswerFileSelector(path);
        SendMenu(frame, DRAFTON_OPEN_BACKGROUND);
        ASSERT_EQ(boxes.Boxes().size(), 1u) << path;
        EXPECT_EQ(boxes.Boxes()[0].caption, "ERROR File Extension MyFrame::OpenBacgr()");
        EXPECT_EQ(boxes.Boxes()[0].text, path);
    }
    // The handlers are reset, so later tests do not receive this fixed answer.
    platform::SetDialogHandlers({});
}

TEST(Frame, OpenBackgroundLoadsKnownExtensionsWithoutBoxes)
{
    MessageBoxRecorder boxes;
    MyFrame* frame = StartPlotira();
    boxes.Clear();
    // Only the extension decides; a file that does not load as its type is
    // reported by the library's log, not by a box.
    for (const char* name : {"back.bmp", "back.BMP", "back.jpg", "back.JPG", "back.gif",
                             "back.GIF"}) {
        // A 4 by 4 image is saved as BMP whatever its name says.
        wxImage image(4, 4);
        ASSERT_TRUE(image.SaveFile(name, wxBITMAP_TYPE_BMP));
        AnswerFileSelector(wxGetCwd() + "/" + name);
        SendMenu(frame, DRAFTON_OPEN_BACKGROUND);
        EXPECT_TRUE(boxes.Boxes().empty()) << name;
    }
    platform::SetDialogHandlers({});
}

TEST(Frame, AboutShowsItsBoxThenRepaintsTheCanvas)
{
    MessageBoxRecorder boxes;
    MyFrame* frame = StartPlotira();
    SetFrameClientSize(frame, 640, 480);
    platform::CanvasSurface& surface = platform::CanvasSurface::Of(frame->m_canvas);
    surface.FitToWindow();
    // A red pixel at (5, 5) shows whether the canvas has been repainted.
    surface.SetPixel(5, 5, *wxRED);

    std::vector<platform::MessageBoxRequest> shown;
    wxColour pixelWhileShown;
    platform::SetMessageBoxHandler([&](const platform::MessageBoxRequest& request) {
        shown.push_back(request);
        // The pixel is sampled while the box is up; returning wxOK closes it.
        pixelWhileShown = surface.GetPixel(5, 5);
        return int(wxOK);
    });
    SendMenu(frame, wxID_ABOUT);
    platform::SetMessageBoxHandler(nullptr);

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "About Plotira");
    EXPECT_EQ(shown[0].text.utf8_string(),
              "Plotira Demo\n\nTo draw math functions, arrays and objecs.\n"
              "Directional field we can drew by mouse click onto tool box with star [*].\n"
              "To NEW draw prapare backgroud by menu File / New.\n"
              "Tool button point [.] icon shows Extrapolation curve allowing zoom.\n"
              "This is visible after clicking onto Tool buttons [+] or [-].\n"
              "Here can be used the menu File / New - for clear backgroud.\n"
              "Tool button horizontal [8] icon shows Cassiny\u2019s curve allowing zoom.\n"
              "This is visible after clicking onto Tool buttons [+] or [-].");
    // Only the button bits are compared: OK alone, with no Cancel or Yes/No.
    EXPECT_EQ(shown[0].style & (wxOK | wxCANCEL | wxYES_NO), wxOK);
    EXPECT_EQ(shown[0].parent, nullptr);
    // The canvas is repainted only after the box is closed.
    EXPECT_EQ(pixelWhileShown, *wxRED);
    // Once the box is closed, the repaint has turned the marked pixel white.
    EXPECT_EQ(surface.GetPixel(5, 5), *wxWHITE);
}

TEST(Frame, PrintSetupDoesNothing)
{
    MessageBoxRecorder boxes;
    MyFrame* frame = StartPlotira();
    boxes.Clear();
    SendMenu(frame, wxID_PRINT_SETUP); // a stray dialog would fail the test
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST(Frame, ExitHandlerDeletesManagerAndEndsWithCodeZero)
{
    MessageBoxRecorder boxes;
    MyFrame* frame = StartPlotira();
    // As in a run: the frame is closed and gone before the exit handler.
    ASSERT_TRUE(frame->Close(false));
    SettleWindows();
    // ExitTrap turns the process exit into a ProcessExitCalled exception carrying the code, so a
    // handler that returns normally fails the test.
    ExitTrap trap;
    try {
        wxGetApp().OnExit();
        ADD_FAILURE() << "the process was not ended";
    } catch (const ProcessExitCalled& exit) {
        EXPECT_EQ(exit.code, 0);
    }
    // The exit handler leaves the application's manager pointer null.
    EXPECT_EQ(wxGetApp().m_docManager, nullptr);
}

// The second About starts the program again directly (no shell) and ends
// this process with code 0.
TEST(Frame, SecondAboutRestartsTheProgramAndEnds)
{
    MessageBoxRecorder boxes;
    MyFrame* frame = StartPlotira();
    boxes.Clear();
    int starts = 0;
    // The handler counts starts and reports success, so no real process is launched.
    platform::SetStartOwnExecutableHandler([&starts] {
        ++starts;
        return true;
    });
    ExitTrap trap;
    wxCommandEvent event(wxEVT_MENU, 0);
    try {
        // OnAbout2 is called directly rather than through SendMenu.
        frame->OnAbout2(event);
        ADD_FAILURE() << "the process was not ended";
    } catch (const ProcessExitCalled& exit) {
        EXPECT_EQ(exit.code, 0);
    }
    EXPECT_EQ(starts, 1);
    // Exactly one box, with its own caption, appears before the process ends.
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "About Drafton");
    EXPECT_TRUE(boxes.Boxes()[0].text.StartsWith("OnAbout2 Drafton Demo\nTo draw a shape"));
    platform::SetStartOwnExecutableHandler(nullptr);
}

TEST(Frame, ClosingWithUnsavedChangesAnsweredCancelKeepsTheFrame)
{
    MessageBoxRecorder boxes;
    MyFrame* frame = StartPlotira();
    wxDocument* document = wxGetApp().m_docManager->GetCurrentDocument();
    ASSERT_NE(document, nullptr);
    // Marking the document modified makes closing ask about the unsaved changes.
    document->Modify(true);
    boxes.Clear();

    // Cancel vetoes the close: the frame is not queued for deletion, and the document is kept and
    // still modified.
    boxes.Answer(wxCANCEL);
    EXPECT_FALSE(frame->Close(false));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_TRUE(boxes.Boxes()[0].style & wxCANCEL);
    EXPECT_FALSE(wxPendingDelete.Member(frame));
    EXPECT_EQ(wxGetApp().m_docManager->GetDocuments().GetCount(), 1u);
    EXPECT_TRUE(document->IsModified());

    // No discards the changes: the frame is queued for deletion and no document is left.
    boxes.Answer(wxNO);
    EXPECT_TRUE(frame->Close(false));
    EXPECT_TRUE(wxPendingDelete.Member(frame));
    EXPECT_EQ(wxGetApp().m_docManager->GetDocuments().GetCount(), 0u);
}

TEST(Frame, NewDocumentClosesTheDocumentAndStartsAgain)
{
    MessageBoxRecorder boxes;
    MyFrame* first = StartPlotira();
    boxes.Clear();
    // A new document shows a box first, then a different main frame with exactly one document.
    EXPECT_TRUE(wxGetApp().NewDocument());
    ASSERT_GE(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "NewDocument");
    EXPECT_EQ(boxes.Boxes()[0].caption, ":: NewDocument");
    EXPECT_NE(GetMainFrame(), first);
    EXPECT_EQ(wxGetApp().m_docManager->GetDocuments().GetCount(), 1u);
}

TEST(Frame, ExitMenuClosesTheFrame)
{
    MessageBoxRecorder boxes;
    MyFrame* frame = StartPlotira();
    // Exit behaves as a close: the frame is queued for deletion and no document remains.
    SendMenu(frame, wxID_EXIT);
    EXPECT_TRUE(wxPendingDelete.Member(frame));
    EXPECT_EQ(wxGetApp().m_docManager->GetDocuments().GetCount(), 0u);
}
