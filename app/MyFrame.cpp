/*
 * Runs the main document frame. It lays out the tool palette as a 30-pixel strip on the left and
 * the canvas over the rest, handles About, opening a background picture and closing, and swallows
 * Print Setup. The canvas and palette pointers are set by the application after construction, so
 * OnSize checks for both before laying them out. CreateCanvas also runs a test drawing into an
 * off-screen bitmap and compares two pixel probes.
 */
#include "app/MyFrame.h"

#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/wfstream.h>

#include "ogl/OGL.h"
#include "platform/Dialogs.h"
#include "platform/Exit.h"
#include "platform/MessageBox.h"
#include "platform/PaintEvent.h"
#include "platform/RegularFile.h"
#include "platform/Relaunch.h"
#include "platform/StatusBar.h"
#include "ui/CheckMarkFigure.h"
#include "ui/EditorToolPalette.h"
#include "ui/MyCanvas.h"

// Gives the frame run-time class information, which the macros and casts of the class system need.
wxIMPLEMENT_CLASS(MyFrame, wxDocParentFrame);

// Only these four entries are routed here; other commands fall through to wxDocParentFrame and the
// document manager.
wxBEGIN_EVENT_TABLE(MyFrame, wxDocParentFrame)
    EVT_MENU(wxID_ABOUT, MyFrame::OnAbout)
    EVT_SIZE(MyFrame::OnSize)
    EVT_CLOSE(MyFrame::OnCloseWindow)
    EVT_MENU(DRAFTON_OPEN_BACKGROUND, MyFrame::OpenBacgr)
wxEND_EVENT_TABLE()

namespace {

const char* const aboutText =
    "Plotira Demo\n\nTo draw math functions, arrays and objecs.\n"
    "Directional field we can drew by mouse click onto tool box with star [*].\n"
    "To NEW draw prapare backgroud by menu File / New.\n"
    "Tool button point [.] icon shows Extrapolation curve allowing zoom.\n"
    "This is visible after clicking onto Tool buttons [+] or [-].\n"
    "Here can be used the menu File / New - for clear backgroud.\n"
    "Tool button horizontal [8] icon shows Cassiny\xE2\x80\x99s curve allowing zoom.\n"
    "This is visible after clicking onto Tool buttons [+] or [-].";

const char* const about2Text =
    "OnAbout2 Drafton Demo\nTo draw a shape, select a shape on the toolbar and left-click on the "
    "canvas.\nTo draw a line, right-drag between shapes.\nFor further details, see the OGL "
    "manual.";

// The start-up test drawing: the frame is not on screen yet, so it is drawn
// into a fresh white surface of the frame's size.
void StartupTestDrawing(wxFrame* frame)
{
    wxSize size = frame->GetClientSize();
    // The client size may still be tiny or zero here, so the surface has a floor: a 0 x 0 client
    // gives 300 x 200, which still holds the probe at (266, 144).
    wxBitmap surface(std::max(size.x, 300), std::max(size.y, 200), 24);
    wxMemoryDC dc(surface);
    // With antialiasing off, drawn pixels keep the exact pen and brush colours, so the probe
    // comparison is exact.
    if (wxGraphicsContext* gc = dc.GetGraphicsContext())
        gc->SetAntialiasMode(wxANTIALIAS_NONE);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);

    // The figure returns one probe colour, and the second is read at (266, 144); the box is shown
    // only when the two differ.
    const wxColour firstProbe = DrawCheckMarkFigure(dc);
    wxColour secondProbe;
    dc.GetPixel(266, 144, &secondProbe);
    if (firstProbe != secondProbe)
        platform::ShowMessageBox("OK dc.GetPixel(66, 44, &tmpColour66_44);",
                                 "MyCanvas *MyFrame::CreateCanvas OGLObj");
}

} // namespace

MyFrame::MyFrame(wxDocManager* manager, wxFrame* parent, const wxString& title,
                 const wxPoint& pos, const wxSize& size, long style)
    : wxDocParentFrame(manager, parent, wxID_ANY, title, pos, size, style, "frame"),
      m_editMenu(nullptr),
      m_canvas(nullptr),
      m_toolPalette(nullptr)
{
}

MyCanvas* MyFrame::CreateCanvas(wxView* view, wxFrame* parent)
{
    // The canvas starts at 1500 x 1500; OnSize gives it its real size once the palette exists.
    MyCanvas* canvas = new MyCanvas(view, parent, wxID_ANY, wxPoint(0, 0), wxSize(1500, 1500), 0);
    canvas->SetCursor(wxCursor(wxCURSOR_HAND));
    // The scroll unit is 50 pixels and the extent is 100 x 20 units, so the virtual area is 5000 x
    // 1000 pixels.
    canvas->SetScrollbars(50, 50, 100, 20, 0, 0);
    // The test drawing uses this frame's client size, not the canvas's size.
    StartupTestDrawing(this);
    return canvas;
}

void MyFrame::SyncPaletteTool()
{
    // Copies the canvas's mode into the palette and replays a click on it, so the palette shows
    // the mode the canvas chose.
    m_toolPalette->m_currentTool = m_canvas->m_palette;
    m_toolPalette->OnLeftClick(m_canvas->m_palette, false);
}

bool MyFrame::TryBefore(wxEvent& event)
{
    // "Print Setup..." has no effect; the document manager would open a dialog.
    if (event.GetEventType() == wxEVT_MENU && event.GetId() == wxID_PRINT_SETUP)
        return true;
    return wxDocParentFrame::TryBefore(event);
}

// The pointer position is shown on every motion: the bar paints it when the
// event loop runs.
wxStatusBar* MyFrame::OnCreateStatusBar(int number, long style, wxWindowID id, const wxString& name)
{
    auto* bar = new platform::StatusBar(this, id, style, name);
    bar->SetFieldsCount(number);
    return bar;
}

void MyFrame::OnSize(wxSizeEvent& event)
{
    if (m_canvas != nullptr && m_toolPalette != nullptr) {
        int width = 0, height = 0;
        GetClientSize(&width, &height);
        // For an 800 x 600 client, the palette gets 30 x 600 at x 0 and the canvas 770 x 600 at x
        // 30.
        m_toolPalette->SetSize(0, 0, 30, height, wxSIZE_AUTO);
        m_canvas->SetSize(30, 0, width - 30, height, wxSIZE_AUTO);
    }
    // Skipping keeps the base class's size handling running.
    event.Skip();
}

void MyFrame::OnCloseWindow(wxCloseEvent& event)
{
    // The document parent frame's own close handling: close every document,
    // asking about unsaved changes, or veto.
    wxDocManager* manager = GetDocumentManager();
    // Clear forces the documents closed when the close cannot be vetoed; a cancelled save offer
    // makes it return false, which becomes a veto. With no manager, the frame is destroyed at
    // once.
    if (manager != nullptr && !manager->Clear(!event.CanVeto()))
        event.Veto();
    else
        Destroy();
    // OGL is cleaned up unless the close was actually vetoed.
    if (!(event.CanVeto() && event.GetVeto()))
        wxOGLCleanUp();
}

void MyFrame::OnAbout(wxCommandEvent&)
{
    // The text holds multi-byte escapes, so it is converted from UTF-8 rather than taken as plain
    // characters.
    platform::ShowMessageBox(wxString::FromUTF8(aboutText), "About Plotira");
    // A made-up paint event repaints the canvas right after the box is closed.
    m_canvas->OnPaint(*platform::MakePaintEvent(0));
}

void MyFrame::OnAbout2(wxCommandEvent&)
{
    platform::ShowMessageBox(about2Text, "About Drafton");
    m_canvas->OnPaint(*platform::MakePaintEvent(0));
    // Starts a new copy of the program's executable, then ends this process.
    platform::StartOwnExecutable();
    platform::EndProcess(0);
}

void MyFrame::OpenBacgr(wxCommandEvent&)
{
    wxString path = platform::AskFileName(
        platform::FileRequest{"Choose a file to open", "", "", "", "*.*", 0, nullptr});
    // A cancelled dialog gives an empty path, which this branch handles.
    if (path.empty()) {
        platform::ShowMessageBox(path, "ERROR MyFrame::OpenBacgr()");
        return;
    }
    wxString extension;
    wxFileName::SplitPath(path, nullptr, nullptr, &extension);
    // The handlers are registered here, so JPEG and GIF loading works even when LoadImages never
    // ran.
    wxInitAllImageHandlers();

    wxBitmapType type = wxBITMAP_TYPE_INVALID;
    // Only all-lower-case or all-upper-case extensions match: "Jpg" or "jpeg" lead to the error
    // box, and nothing is loaded.
    if (extension == "bmp" || extension == "BMP")
        type = wxBITMAP_TYPE_BMP;
    else if (extension == "jpg" || extension == "JPG")
        type = wxBITMAP_TYPE_JPEG;
    else if (extension == "gif" || extension == "GIF")
        type = wxBITMAP_TYPE_GIF;
    else
        platform::ShowMessageBox(path, "ERROR File Extension MyFrame::OpenBacgr()");
    if (type != wxBITMAP_TYPE_INVALID) {
        // Opened without waiting and read only when it is a regular file; a
        // picture that fails to load is told by the library's error log,
        // with the reason and the file.
        platform::RegularFile picture;
        std::string error;
        // On failure, Open puts the reason into `error`, which the message below shows.
        if (picture.Open(std::string(path.fn_str()), error)) {
            // Release hands the descriptor to the stream, which closes it when the stream goes out
            // of scope.
            wxFileInputStream stream(picture.Release());
            wxImage image;
            if (!image.LoadFile(stream, type))
                wxLogError("Failed to load image from file \"%s\".", path);
        } else {
            platform::ShowMessageBox(
                wxString::Format("The picture \"%s\" cannot be read: %s.", path, wxString(error)),
                "ERROR MyFrame::OpenBacgr()");
        }
    }
    // Repaints the whole frame and erases the background.
    Refresh(true);
}
