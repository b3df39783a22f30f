/*
 * Holds the drawing module's shared state (the three point lists, pens, the obstacle polygon, the
 * waypoint lists, the device context pointer, canvas size and pointer hand-over) and the pen
 * selection and drawing wrappers that act on it. setcolor and every Draw wrapper dereference
 * curDC, so it must point at a live context, as a DrawingTarget arranges, before any of them is
 * called. The canvas getters only read the values other code stores in canvasWidth and
 * canvasHeight.
 */
#include "plot/DrawingLayer.h"

#include "platform/MessageBox.h"
#include "plot/DrawingNumberText.h"
#include "plot/RouteStorage.h"
#include "plot/TriMap.h"

// The module's storage, constructed in this order and destroyed in reverse.
std::vector<TriMapPoint> vTriMap[3];
wxColourDatabase namedColours;
wxPen bluePen(wxColour(0, 0, 255), 1, wxPENSTYLE_SOLID);
wxPoint obstaclePoly[50];
int clearRadius = 20;
// 56 entries, indices 0 through lastWaypoint (55), the range StoreWaypoint and Waypoint check
// before touching these lists.
int waypointX[56];
int waypointY[56];

wxDC* curDC = nullptr;
int canvasWidth = 0;
int canvasHeight = 0;
int mouseX = 666;
int mouseY = 0;
int clickState = 0;

namespace DL5 {

void setcolor(unsigned int code)
{
    wxPen pen;
    switch (code) {
    case DL5_BLACK: pen = *wxBLACK_PEN; break;
    case DL5_BLUE: pen = bluePen; break;
    case DL5_RED: pen = *wxRED_PEN; break;
    case DL5_GREEN: pen = *wxGREEN_PEN; break;
    // Yellow has no stock pen here, so its colour is looked up by name in the module's colour
    // database each time it is selected.
    case DL5_YELLOW: pen = wxPen(namedColours.Find("YELLOW"), 1, wxPENSTYLE_SOLID); break;
    case DL5_CYAN: pen = *wxCYAN_PEN; break;
    case DL5_WHITE: pen = *wxWHITE_PEN; break;
    default:
        platform::ShowMessageBox("default: Pen Colour UNKNOWN", "DL5::setcolor()",
                                 wxOK | wxCANCEL | wxCENTRE);
        return;
    }
    // Setting a pen again costs the drawing back end a new pen of its own.
    if (curDC->GetPen() != pen)
        curDC->SetPen(pen);
}

} // namespace DL5

int GetCanvasWidth()
{
    return canvasWidth;
}

int GetCanvasHeight()
{
    return canvasHeight;
}

int ReturnZero()
{
    return 0;
}

void DrawPointAt(int x, int y)
{
    curDC->DrawPoint(x, y);
}

void DrawLineAt(int x1, int y1, int x2, int y2, const wxPen&)
{
    curDC->DrawLine(x1, y1, x2, y2);
}

void DrawTextAt(int x, int y, const char* text)
{
    curDC->DrawText(text ? wxString(text) : wxString(), x, y);
}

void DrawIntAt(int x, int y, int value)
{
    DL5::setcolor(DL5_BLACK);
    curDC->DrawText(plot::IntToWxStr(value), x, y);
}

int ClampCoord(double value)
{
    // Only NaN compares unequal to itself, so NaN becomes 0 instead of reaching the cast.
    if (value != value)
        return 0;
    if (value > 32767.0)
        return 32767;
    if (value < -32767.0)
        return -32767;
    // The cast truncates toward zero, e.g. -1.9 gives -1 and 40000.5 was already clamped to 32767.
    return static_cast<int>(value);
}

double NonZero(double value)
{
    return value == 0.0 ? 0.0001 : value;
}
