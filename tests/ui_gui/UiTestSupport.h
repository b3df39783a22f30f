#pragma once
// Driving the palette and the canvas as a user's input arrives.
#include <string>

#include <gtest/gtest.h>
#include <wx/event.h>

#include "TestSupport.h"

class EditorToolPalette;
class wxImage;
class MyCanvas;
class MyFrame;

// A click on a check tool as the toolbar delivers it: the button flips,
// then the palette is told the tool id and the button's new state.
void ClickTool(EditorToolPalette* palette, int id);

// Sends a mouse event of the given type at client pixel (x, y) to the canvas,
// with the buttons held as given (a press holds its own button).
void SendMouse(MyCanvas* canvas, wxEventType type, int x, int y, bool leftHeld = false,
               bool rightHeld = false);

std::string StatusText(MyFrame* frame);

// Same size and the same pixels.
bool SameImage(const wxImage& a, const wxImage& b);

// One shape record of a .dia file: tool `type`, black, at (x, y) written as
// given, with an optional label line.
std::string DiaShapeRecord(int actionNo, int id, int type, const std::string& x, const std::string& y,
                           const std::string& label = "");
// One line record: the line `id` from shape `fromId` to shape `toId`, black,
// with an optional label line.
std::string DiaLineRecord(int actionNo, int id, int fromId, int toId, const std::string& label = "");

// The four texts the palette traces for every click on tool id.
std::string PaletteClickTrace(int id);
// The texts a dispatcher traces on entry while tool is current.
std::string DispatcherTrace(int tool);

// The whole program started, with its palette and canvas, the trace log
// emptied and every message box recorded.
class PlotiraTest : public testing::Test {
protected:
    void SetUp() override;
    std::string Trace() const { return ReadFileBytes("fout.txt"); }

    MessageBoxRecorder boxes;
    MyFrame* frame = nullptr;
    EditorToolPalette* palette = nullptr;
    MyCanvas* canvas = nullptr;
};
