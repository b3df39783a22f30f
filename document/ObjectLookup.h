#pragma once
// Finding a diagram's shapes by id and by position, and placing a shape the
// way a click of the canvas's tool dispatcher does.
#include "util/Truncate.h"

class MyCanvas;
class wxDiagram;
class wxShape;

// The main frame's canvas; null while there is none.
MyCanvas* MainCanvas();

// Whether the shape is a line (a wxLineShape).
bool IsLine(wxShape* shape);

// Record types that stand for shapes: up to 9 (0 and negatives included) and 41 to 43.
bool isShape(int type);

// The first top-level shape of the diagram with this id, or null.
wxShape* GetObjectID(wxDiagram& diagram, int ID);

// Entry n (counted from 0) of the diagram's shape list when it is a top-level
// shape, else null.
wxShape* NthTopLevelShape(wxDiagram& diagram, int n);

// Has the main frame's canvas dispatcher handle a left click at (x, y) with
// the palette's current tool.
void ClickCurrentTool(double x, double y);

// Makes `type` the palette's current tool and, for a shape type, clicks it at
// (x, y); returns the diagram's first shape when it is top-level.
wxShape* PlaceShapeOfType(double x, double y, int type);
