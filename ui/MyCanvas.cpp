/*
 * Implements the canvas window and defines the marker and brush globals. Its event table sends the
 * canvas timer to OnTimer, character keys to Plot and motion to OnMouseMotion first. OnPaint
 * whitens a frame-sized area, writes the prompt and lets the view draw over it. The palette
 * helpers forward to the frame's tool palette, and the sample methods paint onto a DC the caller
 * supplies.
 */
#include "ui/MyCanvas.h"

#include <wx/artprov.h>
#include <wx/brush.h>
#include <wx/dcmemory.h>
#include <wx/pen.h>

#include "app/Bitmaps.h"
#include "app/MyApp.h"
#include "app/MyFrame.h"
#include "platform/CanvasSurface.h"
#include "platform/MessageBox.h"
#include "plot/DrawingLayer.h"
#include "plot/RouteDemoStep.h"
#include "ui/CheckMarkFigure.h"
#include "ui/DiagramView.h"
#include "ui/EditorToolPalette.h"
#include "ui/SmileyPicture.h"
#include "util/Trace.h"

// New shapes are filled white and the marker is white at (0, 0) until a DiagramView is
// constructed.
const wxBrush* currentBrush = wxWHITE_BRUSH;
wxColour markerColour = *wxWHITE;
int markerX = 0;
int markerY = 0;

namespace {

// The picture DrawTestPattern loads from "ogl.xpm".
wxBitmap testPatternBitmap;

} // namespace

wxBEGIN_EVENT_TABLE(MyCanvas, wxShapeCanvas)
    EVT_TIMER(CANVAS_TIMER_ID, MyCanvas::OnTimer)
    EVT_TIMER(PLOT_TIMER_ID, MyCanvas::OnPlotTimer)
    EVT_CHAR(MyCanvas::Plot)
    EVT_MOTION(MyCanvas::OnMouseMotion)
    EVT_LEFT_DOWN(MyCanvas::OnMouseEvent)
    EVT_LEFT_UP(MyCanvas::OnMouseEvent)
    EVT_MIDDLE_DOWN(MyCanvas::OnMouseEvent)
    EVT_MIDDLE_UP(MyCanvas::OnMouseEvent)
    EVT_RIGHT_DOWN(MyCanvas::OnMouseEvent)
    EVT_RIGHT_UP(MyCanvas::OnMouseEvent)
    EVT_MOTION(MyCanvas::OnMouseEvent)
    EVT_LEFT_DCLICK(MyCanvas::OnMouseEvent)
    EVT_MIDDLE_DCLICK(MyCanvas::OnMouseEvent)
    EVT_RIGHT_DCLICK(MyCanvas::OnMouseEvent)
    EVT_LEAVE_WINDOW(MyCanvas::OnMouseEvent)
    EVT_ENTER_WINDOW(MyCanvas::OnMouseEvent)
    EVT_MOUSEWHEEL(MyCanvas::OnMouseEvent)
    EVT_PAINT(MyCanvas::OnPaint)
wxEND_EVENT_TABLE()

MyCanvas::MyCanvas(wxView* view, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                   const wxSize& size, long style)
    : wxShapeCanvas(parent, id, pos, size, style, "shapeCanvas"),
      m_frame(GetMainFrame()),
      m_smile_bmp(smileXpm),
      m_infoIcon(wxArtProvider::GetIcon(wxART_INFORMATION, wxART_OTHER)),
      m_timer(this, CANVAS_TIMER_ID),
      m_dc(nullptr),
      m_plotCount(0),
      m_refRed(0),
      m_refGreen(0),
      m_refBlue(0),
      m_refDominant(0),
      m_refRatio1(0),
      m_refRatio2(0),
      m_pixelRatio1(0),
      m_pixelRatio2(0),
      m_animX(0),
      m_animY(0),
      m_animShapeId(0),
      m_motionCount(0),
      m_view(static_cast<DiagramView*>(view)),
      m_actionPending(false),
      m_drawIntegral(true),
      m_palette(0)
{
}

MyCanvas::~MyCanvas()
{
    // The timer stops first, so no tick reaches OnTimer during destruction; m_dc is owned and
    // freed here.
    m_timer.Stop();
    delete m_dc;
    m_dc = nullptr;
}

namespace {

// The centred coordinates use the main frame's outer size, not its client size.
void StoreCanvasSize(MyFrame* frame)
{
    const wxSize outer = frame->GetSize();
    canvasWidth = outer.GetWidth();
    canvasHeight = outer.GetHeight();
}

} // namespace

void MyCanvas::OnPaint(wxPaintEvent&)
{
    platform::CanvasPaintDC dc(this);
    PrepareDC(dc);
    dc.SetBrush(wxBrush(*wxWHITE, wxBRUSHSTYLE_SOLID));
    StoreCanvasSize(m_frame);
    // Drawn in order: a white rectangle of the frame's outer size, then the prompt, then the
    // view's diagram and marker on top.
    dc.DrawRectangle(0, 0, canvasWidth, canvasHeight);
    dc.DrawText("Try set 7 points of a function by click on screen", 60, 60);
    dc.SetBackground(wxBrush(*wxBLACK, wxBRUSHSTYLE_SOLID));
    if (m_view != nullptr)
        m_view->OnDraw(&dc);
}

void MyCanvas::OnMouseMotion(wxMouseEvent& event)
{
    const wxPoint position = event.GetPosition();
    // The position is stored only when both coordinates are positive, so a motion on the left or
    // top edge keeps the previous one.
    if (position.x > 0 && position.y > 0) {
        mouseX = position.x;
        mouseY = position.y;
        StoreCanvasSize(m_frame);
    }
    // The position is shown relative to the canvas centre with y upwards: on an 800 by 600 canvas,
    // mouse (500, 200) reads 100,100.
    m_frame->SetStatusText(wxString::Format("Current mouse position: %d,%d",
                                            mouseX - GetCanvasWidth() / 2,
                                            GetCanvasHeight() / 2 - mouseY),
                           0);
    DoMotionAction(event);
    wxShapeCanvas::OnMouseEvent(event);
}

void MyCanvas::OnMouseEvent(wxMouseEvent& event)
{
    wxShapeCanvas::OnMouseEvent(event);
}

void MyCanvas::OnRightClick(double x, double y, int)
{
    clickState = 2;
    platform::CanvasDC dc(this);
    PrepareDC(dc);
    RouteDemoStep(x, y, dc);
}

void MyCanvas::OnDragLeft(bool, double, double, int) {}
void MyCanvas::OnBeginDragLeft(double, double, int) {}
void MyCanvas::OnEndDragLeft(double, double, int) {}
void MyCanvas::OnDragRight(bool, double, double, int) {}
void MyCanvas::OnBeginDragRight(double, double, int) {}
void MyCanvas::OnEndDragRight(double, double, int) {}

void MyCanvas::SetPaletteTool(int id)
{
    // Only the number changes: no button is toggled, and the palette is reached through the app
    // object rather than m_frame.
    wxGetApp().m_frame->m_toolPalette->m_currentTool = id;
}

void MyCanvas::PressPaletteTool(int id)
{
    AppendTrace("MyEvtHandler::OnLeftClick()");
    AppendTrace("\n");
    // Acts as a press, so for a mode tool it sets the canvas mode and arms the canvas.
    m_frame->m_toolPalette->OnLeftClick(id, true);
}

void MyCanvas::SelectComputeTool()
{
    EditorToolPalette* palette = m_frame->m_toolPalette;
    palette->m_currentTool = PALETTE_COMPUTE;
    // Acts as a release: the palette untoggles compute, which is now current, and sets code_color,
    // without arming the canvas or changing m_palette.
    palette->OnLeftClick(PALETTE_COMPUTE, false);
}

void MyCanvas::EmptyHook()
{
}

void MyCanvas::SetDrawColour(int code)
{
    platform::CanvasDC dc(this);
    PrepareDC(dc);
    SetBackgroundColour(*wxWHITE);
    // The DL5 colour is set while curDC points at a prepared DC of this canvas, and the target and
    // the DC end with the function.
    const DrawingTarget target(dc);
    DL5::setcolor(code);
}

void MyCanvas::DrawBrushSamples(wxDC& dc)
{
    // A stipple bitmap that was never loaded is not used: its sample is
    // filled plain light grey instead.
    const wxBrush plainFill(*wxLIGHT_GREY, wxBRUSHSTYLE_SOLID);

    // Four 200 by 80 samples are stacked at y 10, 90, 170 and 250, each labelled 10 pixels in from
    // its corner.
    dc.SetBrush(wxBrush(*wxGREEN, wxBRUSHSTYLE_SOLID));
    dc.DrawRectangle(10, 10, 200, 80);
    dc.DrawText("Solid green", 20, 20);

    dc.SetBrush(wxBrush(*wxRED, wxBRUSHSTYLE_CROSSDIAG_HATCH));
    dc.DrawRectangle(10, 90, 200, 80);
    dc.DrawText("Hatched red", 20, 100);

    if (gs_bmpStippleMono != nullptr && gs_bmpStippleMono->IsOk())
        dc.SetBrush(wxBrush(*gs_bmpStippleMono));
    else
        dc.SetBrush(plainFill);
    dc.DrawRectangle(10, 170, 200, 80);
    dc.DrawText("Stipple mono", 20, 180);

    wxBrush colourStipple = plainFill;
    // Unlike the mono stipple, a missing or unusable colour bitmap is reported, with the same
    // message in both cases, before the grey fill is used.
    if (gs_bmpNoMask == nullptr) {
        platform::ShowMessageBox("gs_bmpNoMask == NULL", "bitmap2 OGLObj", wxOK | wxCENTRE);
    } else {
        wxBrush stipple = gs_bmpNoMask->IsOk() ? wxBrush(*gs_bmpNoMask) : wxBrush();
        if (stipple.IsOk())
            colourStipple = stipple;
        else
            platform::ShowMessageBox("gs_bmpNoMask == NULL", "bitmap2 OGLObj", wxOK | wxCENTRE);
    }
    dc.SetBrush(colourStipple);
    dc.DrawRectangle(10, 250, 200, 80);
    dc.DrawText("Stipple colour", 20, 260);
}

void MyCanvas::DrawTestPattern(wxDC& dc)
{
    DrawCheckMarkFigure(dc);

    // Three green squares of side s sit 20 pixels apart. With a 32-pixel icon, s is 42, the
    // squares start at x 100, 152 and 204, and the picture goes to (226, 32). Without an icon, w
    // is 0 and the icon draws are skipped.
    const int w = m_infoIcon.IsOk() ? m_infoIcon.GetWidth() : 0;
    const int s = w + 10;
    dc.SetBrush(*wxGREEN_BRUSH);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(100, 10, s, s);
    dc.DrawRectangle(w + 120, 10, s, s);
    dc.DrawRectangle(2 * w + 140, 10, s, s);
    if (m_infoIcon.IsOk()) {
        wxBitmap iconBitmap;
        iconBitmap.CopyFromIcon(m_infoIcon);
        dc.DrawBitmap(iconBitmap, 105, 15, true);
        dc.DrawIcon(m_infoIcon, w + 125, 15);
    }
    dc.SetBrush(*wxTRANSPARENT_BRUSH);

    const int pictureX = 2 * w + 140 + s - 20;
    const int pictureY = s - 10;
    testPatternBitmap = wxBitmap();
    testPatternBitmap.LoadFile("ogl.xpm", wxBITMAP_TYPE_XPM);
    // Each call reloads the file and replaces m_smile_bmp, so the picture built from smileXpm is
    // gone after the first call, and a failed load leaves m_smile_bmp invalid.
    m_smile_bmp = testPatternBitmap;
    if (m_smile_bmp.IsOk())
        dc.DrawBitmap(m_smile_bmp, pictureX, pictureY, true);
    else
        platform::ShowMessageBox("!m_smile_bmp.Ok()", "bitmap !FND OGLObj", wxOK | wxCENTRE);

    wxBitmap square(70, 70);
    if (square.IsOk()) {
        wxMemoryDC memDC(square);
        memDC.SetBackground(wxBrush(wxColour(255, 255, 0), wxBRUSHSTYLE_SOLID));
        memDC.Clear();
        memDC.SetPen(*wxRED_PEN);
        memDC.SetBrush(*wxWHITE_BRUSH);
        memDC.DrawRectangle(0, 0, 70, 70);
        // The bitmap is deselected from the memory DC before it is drawn elsewhere, and the square
        // lands on the same spot as the picture.
        memDC.SelectObject(wxNullBitmap);
        dc.DrawBitmap(square, pictureX, pictureY, true);
    } else {
        platform::ShowMessageBox("memdc2 ! FND", "bitmap2 OGLObj", wxOK | wxCENTRE);
    }
}
