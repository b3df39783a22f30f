/*
 * Runs the application object. The constructor sets up process-wide reporting before the toolkit
 * exists. OnInit builds a document manager with a single diagram template limited to one open
 * document, then the main frame with its menus, canvas and palette, and then an empty new
 * document. NewDocument closes the current document and runs OnInit again, so the managers of
 * earlier runs are kept and freed only in OnExit.
 */
#include "app/MyApp.h"

#include <wx/docview.h>
#include <wx/menu.h>

#include "app/DiagramDocManager.h"
#include "app/MyFrame.h"
#include "app/OglIcon.h"
#include "document/DiagramCommand.h"
#include "document/DiagramDocument.h"
#include "ogl/OGL.h"
#include "platform/Assertions.h"
#include "platform/Exit.h"
#include "platform/FileSizeLimit.h"
#include "platform/MessageBox.h"
#include "ui/DiagramView.h"
#include "ui/MyCanvas.h"
#include "util/Trace.h"

MyApp::MyApp()
    : m_frame(nullptr),
      m_docManager(nullptr)
{
    // This is done in the constructor, before wxApp::Initialize, so it also covers the toolkit's
    // own start-up.
    platform::ReportAssertionsOnStandardError();
    platform::FailWritesPastFileSizeLimit();
    ClearTrace();
}

// A trace log that could not be emptied in the constructor is reported here,
// once the toolkit is up (or printed when it cannot come up).
bool MyApp::Initialize(int& argc, wxChar** argv)
{
    if (wxApp::Initialize(argc, argv))
        return true;
    platform::PrintHeldFatalBox();
    return false;
}

bool MyApp::OnInit()
{
    platform::ShowHeldFatalBox();
    wxOGLInitialize();

    // On a repeated call, the previous manager goes to the earlier list instead of being
    // overwritten.
    if (m_docManager != nullptr)
        m_earlierDocManagers.push_back(m_docManager);
    m_docManager = new DiagramDocManager;
    // The template registers itself with the manager. It is the only template, so
    // DiagramDocManager's fallback opens a file of any name with it.
    new wxDocTemplate(m_docManager, "Diagram", "*.dia", "", "dia", "Diagram Doc", "Diagram View",
                      wxCLASSINFO(DiagramDocument), wxCLASSINFO(DiagramView));
    // With one open document at most, DiagramDocManager closes the open one itself before it reads
    // another.
    m_docManager->SetMaxDocsOpen(1);

    m_frame = new MyFrame(m_docManager, nullptr, "Drafton Demo", wxPoint(0, 0), wxSize(500, 400),
                          wxDEFAULT_FRAME_STYLE);
    m_frame->SetIcon(OglIcon());

    wxMenu* fileMenu = new wxMenu;
    fileMenu->Append(wxID_NEW, "&New...");
    fileMenu->Append(DRAFTON_OPEN_INI, "Open&Ini...");
    fileMenu->Append(wxID_OPEN, "&Open...");
    fileMenu->Append(DRAFTON_OPEN_BACKGROUND, "Open&Backgr");
    fileMenu->Append(wxID_CLOSE, "&Close");
    fileMenu->Append(wxID_SAVE, "&Save");
    fileMenu->Append(wxID_SAVEAS, "Save &As...");
    fileMenu->AppendSeparator();
    fileMenu->Append(wxID_PRINT, "&Print...");
    fileMenu->Append(wxID_PRINT_SETUP, "Print &Setup...");

    wxMenu* editMenu = new wxMenu;
    editMenu->Append(wxID_UNDO, "&Undo");
    editMenu->Append(wxID_REDO, "&Redo");
    editMenu->AppendSeparator();
    editMenu->Append(wxID_CUT, "&Cut");
    editMenu->AppendSeparator();
    editMenu->Append(DRAFTON_CHANGE_BACKGROUND_COLOUR, "Change &background colour");
    editMenu->Append(DRAFTON_EDIT_LABEL, "Edit &label");
    m_frame->m_editMenu = editMenu;

    fileMenu->AppendSeparator();
    fileMenu->Append(wxID_EXIT, "E&xit");
    // The file history entries are appended to the end of the File menu, below Exit.
    m_docManager->FileHistoryUseMenu(fileMenu);

    wxMenu* helpMenu = new wxMenu;
    helpMenu->Append(wxID_ABOUT, "&About");
    wxMenuBar* menuBar = new wxMenuBar;
    menuBar->Append(fileMenu, "&File");
    menuBar->Append(editMenu, "&Edit");
    menuBar->Append(helpMenu, "&Help");

    m_frame->CreateStatusBar(1);
    // The canvas and the palette must both exist before OnSize lays them out side by side.
    m_frame->m_canvas = m_frame->CreateCanvas(nullptr, m_frame);
    m_frame->m_toolPalette = CreatePalette(m_frame);

    // New and silent: the one template needs no choice. (The library refuses
    // the silent flag together with an empty path.)
    m_docManager->CreateDocument(wxEmptyString, wxDOC_NEW);

    m_frame->SetMenuBar(menuBar);
    m_frame->Centre(wxBOTH);
    m_frame->Show(true);
    SetTopWindow(m_frame);
    m_frame->Maximize(true);
    return true;
}

int MyApp::OnExit()
{
    wxOGLCleanUp();
    for (wxDocManager* manager : m_earlierDocManagers)
        delete manager;
    m_earlierDocManagers.clear();
    delete m_docManager;
    m_docManager = nullptr;
    platform::EndProcess(0);
    return 0;
}

bool MyApp::NewDocument()
{
    platform::ShowMessageBox("NewDocument", ":: NewDocument");
    // The current document is reached through the canvas's view; with no frame or no view, nothing
    // is closed before OnInit builds a new frame.
    wxView* view = m_frame ? m_frame->m_canvas->m_view : nullptr;
    if (view != nullptr && view->GetDocument() != nullptr)
        view->GetDocument()->OnCloseDocument();
    OnInit();
    return true;
}

MyApp& wxGetApp()
{
    // The cast holds because wxCreateApp is the factory that makes the running instance, and it
    // makes a MyApp.
    return *static_cast<MyApp*>(wxApp::GetInstance());
}

MyFrame* GetMainFrame()
{
    // This is null until OnInit has built the frame; bench::ProgramCanvas uses that to start the
    // program on first use.
    return wxGetApp().m_frame;
}

wxAppConsole* wxCreateApp()
{
    // Checks that the library was built with the same options as this program before the app
    // object is created.
    wxAppConsole::CheckBuildOptions(WX_BUILD_OPTIONS_SIGNATURE, "your program");
    return new MyApp;
}
