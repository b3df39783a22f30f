#pragma once
// Starts the whole program headless, as its start-up does.
#include <wx/debug.h>

class MyFrame;

// The assertion handler in force once the application object was made: the
// program's own. The tests run with one of their own that fails the test.
extern wxAssertHandler_t programAssertHandler;

// Runs the application object's start-up (frame, menus, canvas, palette,
// first document) and returns the main frame.
MyFrame* StartPlotira();

// Lets pending window-system work (sizes, paints) happen.
void SettleWindows();

// Gives the main frame a client area (or an outer size) of width by height
// and lays it out.
void SetFrameClientSize(MyFrame* frame, int width, int height);
void SetFrameOuterSize(MyFrame* frame, int width, int height);
