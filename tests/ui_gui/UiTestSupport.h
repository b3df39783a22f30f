#pragma once
// Driving the palette and the canvas as a user's input arrives.
#include <string>

#include <wx/event.h>

class EditorToolPalette;
class MyCanvas;
class MyFrame;

// A click on a check tool as the toolbar delivers it: the button flips,
// then the palette is told the tool id and the button's new state.
void ClickTool(EditorToolPalette* palette, int id);

// Sends a mouse event of the given type at client pixel (x, y) to the canvas,
// with the buttons held as given (a press holds its own button).
void SendMouse(MyCanvas* canvas, wxEventType type, int x, int y, bool leftHeld = false,
               bool rightHeld = false);

// Gives the main frame an outer window size of width by height and lays it out.
void SetFrameOuterSize(MyFrame* frame, int width, int height);

std::string StatusText(MyFrame* frame);

// The four texts the palette traces for every click on tool id.
std::string PaletteClickTrace(int id);
// The texts a dispatcher traces on entry while tool is current.
std::string DispatcherTrace(int tool);
