#pragma once
// The drawing canvas: a shape canvas that carries the plotting state shared by
// the palette, the tool dispatchers, the motion worker and the colour tracer.
#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/icon.h>
#include <wx/timer.h>

#include "ogl/ShapeCanvas.h"
#include "ui/ShapeTimerBoxes.h"

class MyFrame;
class DiagramView;
class wxView;
class wxBrush;

enum { CANVAS_TIMER_ID = 6001, PLOT_TIMER_ID = 6002 };

class MyCanvas : public wxShapeCanvas {
public:
    MyCanvas(wxView* view, wxWindow* parent, wxWindowID id = wxID_ANY,
             const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
             long style = 0);
    ~MyCanvas() override;

    void OnRightClick(double x, double y, int keys = 0) override;
    void OnDragLeft(bool draw, double x, double y, int keys = 0) override;
    void OnBeginDragLeft(double x, double y, int keys = 0) override;
    void OnEndDragLeft(double x, double y, int keys = 0) override;
    void OnDragRight(bool draw, double x, double y, int keys = 0) override;
    void OnBeginDragRight(double x, double y, int keys = 0) override;
    void OnEndDragRight(double x, double y, int keys = 0) override;

    // The two tool dispatchers. Their third parameter is of another type than
    // the shape canvas's click callback, so they never override it: a left
    // click on the empty canvas does not reach them.
    virtual void OnLeftClick(double x, double y, long keys);
    virtual void SetPaletteTool(int id);
    virtual void PressPaletteTool(int id);
    virtual void OnLeftClickRun(double x, double y, long keys);
    virtual void EmptyHook();

    void OnPaint(wxPaintEvent& event);
    void OnMouseMotion(wxMouseEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
    void SelectComputeTool();
    void SetDrawColour(int code);
    void DrawBrushSamples(wxDC& dc);
    void DrawTestPattern(wxDC& dc);

    // Motion worker, plot step and shape timer.
    void DoMotionAction(wxMouseEvent& event);
    void Plot(wxKeyEvent& event);
    void OnPlotTimer(wxTimerEvent& event);
    void OnTimer(wxTimerEvent& event);

    // Colour-following tracer: walks from (x, y) along the colour found there,
    // reading and drawing on dc only (dc stays the caller's; m_dc is not touched).
    void Analyze(double x, double y, wxDC& dc);
    void PrepareIntensity();
    // Dominant channel of colour (1 red, 2 green, 3 blue); sets the pixel ratios.
    int PixelDominance(const wxColour& colour);

    MyFrame* m_frame;
    wxBitmap m_smile_bmp;
    wxIcon m_infoIcon;
    wxTimer m_timer;
    ShapeTimerBoxes m_timerBoxes;
    // Null, or a client device context of this canvas that the canvas owns.
    wxDC* m_dc;
    int m_plotCount;
    wxColour m_refColour;
    int m_refRed;
    int m_refGreen;
    int m_refBlue;
    int m_refDominant;
    int m_refRatio1;
    int m_refRatio2;
    int m_pixelRatio1;
    int m_pixelRatio2;
    int m_animX;
    int m_animY;
    int m_animShapeId;
    int m_motionCount;
    DiagramView* m_view;
    bool m_actionPending;
    bool m_drawIntegral;
    // Current mode: 0 none, PALETTE_COMPUTE, PALETTE_RUN or PALETTE_ISOCLINES.
    int m_palette;

private:
    wxDECLARE_EVENT_TABLE();
};

// Fill of new shapes (a stock brush, not owned).
extern const wxBrush* currentBrush;
// Colour and top-left corner of the marker the view draws after the shapes.
extern wxColour markerColour;
extern int markerX;
extern int markerY;
