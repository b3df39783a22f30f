#pragma once
// The drawing layer: the device context that curve drawing goes to, the
// canvas size and pointer hand-over, pens by colour code and thin drawing
// wrappers. Everything is in window pixels of curDC; callers centre.
#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/gdicmn.h>
#include <wx/pen.h>

extern wxDC* curDC;

// Points curDC at dc while it lives, then back at what curDC held before.
class DrawingTarget {
public:
    explicit DrawingTarget(wxDC& dc) : m_previous(curDC) { curDC = &dc; }
    ~DrawingTarget() { curDC = m_previous; }
    DrawingTarget(const DrawingTarget&) = delete;
    DrawingTarget& operator=(const DrawingTarget&) = delete;

private:
    wxDC* m_previous;
};

extern int canvasWidth;
extern int canvasHeight;
extern int mouseX;
extern int mouseY;
// 0 nothing pending, 1 a point to record, 2 a right click
extern int clickState;
extern wxPen bluePen;
extern wxColourDatabase namedColours;

enum {
    DL5_BLACK = 0,
    DL5_BLUE = 5,
    DL5_RED = 6,
    DL5_GREEN = 7,
    DL5_YELLOW = 8,
    DL5_CYAN = 9,
    DL5_WHITE = 10
};

namespace DL5 {
// Selects the pen of a colour code on curDC; an unknown code shows a box and
// leaves the pen as it was.
void setcolor(unsigned int code);
} // namespace DL5

int GetCanvasWidth();
int GetCanvasHeight();
int ReturnZero();

void DrawPointAt(int x, int y);
// Draws in curDC's current pen; the pen argument is not applied.
void DrawLineAt(int x1, int y1, int x2, int y2, const wxPen& pen);
// Top-left corner at (x, y); null draws the empty text.
void DrawTextAt(int x, int y, const char* text);
// Selects the black pen and draws the value in base 10.
void DrawIntAt(int x, int y, int value);

// Truncated toward zero after clamping to [-32767, 32767].
int ClampCoord(double value);
// The value, or 0.0001 for either zero.
double NonZero(double value);
