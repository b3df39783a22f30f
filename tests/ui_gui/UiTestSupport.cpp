/*
 * Helpers shared by the GUI tests: clicks and mouse events delivered through the toolkit's and the
 * canvas's own handlers, builders for .dia records in the file's CRLF line format, the trace texts
 * that tests expect, and the fixture set-up that starts the program and hands each test its frame,
 * palette and canvas.
 */
#include "UiTestSupport.h"

#include <algorithm>

#include <gtk/gtk.h>

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/statusbr.h>

#include "AppFixture.h"
#include "app/MyFrame.h"
#include "ui/EditorToolPalette.h"
#include "ui/MyCanvas.h"
#include "util/Trace.h"


void ClickTool(EditorToolPalette* palette, int id)
{
    // The toolbar's own button flips, and the toolbar reports the flip to the palette.
    const int position = palette->GetToolPos(id);
    ASSERT_NE(position, wxNOT_FOUND);
    GtkToolItem* item = gtk_toolbar_get_nth_item(palette->GTKGetToolbar(), position);
    ASSERT_NE(item, nullptr);
    GtkToggleToolButton* button = GTK_TOGGLE_TOOL_BUTTON(item);
    // Setting the opposite of the current state makes GTK emit the toggle, so the palette's
    // handler runs as it would for a real click; a second call flips the button back.
    gtk_toggle_tool_button_set_active(button, !gtk_toggle_tool_button_get_active(button));
}

void SendMouse(MyCanvas* canvas, wxEventType type, int x, int y, bool leftHeld, bool rightHeld)
{
    wxMouseEvent event(type);
    event.SetPosition(wxPoint(x, y));
    event.SetEventObject(canvas);
    // A press or double click holds its own button, so wxEVT_LEFT_DOWN reports the left button
    // down even when leftHeld is false.
    event.SetLeftDown(leftHeld || type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK);
    event.SetRightDown(rightHeld || type == wxEVT_RIGHT_DOWN || type == wxEVT_RIGHT_DCLICK);
    canvas->GetEventHandler()->ProcessEvent(event);
}

std::string StatusText(MyFrame* frame)
{
    return frame->GetStatusBar()->GetStatusText(0).ToStdString();
}

namespace {

std::string DiaRecord(int actionNo, int id, int type, const std::string& x, const std::string& y,
                      bool line, const std::string& label)
{
    // The record is the action number, the id, the type, 24, x and y, two zeros, and then seven
    // fixed-point values with the fourth set by `line`.
    std::string record = std::to_string(actionNo) + "\r\n" + std::to_string(id) + "\r\n" +
                         std::to_string(type) + "\r\n24\r\n" + x + "\r\n" + y + "\r\n0\r\n0\r\n";
    for (const char* value : {"0", "1", "0", line ? "1" : "0", "0", "0", "0"})
        record += std::string(value) + ".00000000000000\r\n";
    if (!label.empty())
        record += label + "\r\n";
    // A blank line ends the record, after the label if there is one.
    return record + "\r\n";
}

} // namespace

std::string DiaShapeRecord(int actionNo, int id, int type, const std::string& x, const std::string& y,
                           const std::string& label)
{
    return DiaRecord(actionNo, id, type, x, y, false, label);
}

std::string DiaLineRecord(int actionNo, int id, int fromId, int toId, const std::string& label)
{
    // A line record uses type 10 and puts the ids of its end shapes where a shape's x and y go.
    return DiaRecord(actionNo, id, 10, std::to_string(fromId), std::to_string(toId), true, label);
}

std::string PaletteClickTrace(int id)
{
    return "EditorToolPalette::OnLeftClick()\n" + std::to_string(id) + "\n";
}

std::string DispatcherTrace(int tool)
{
    return "MyCanvas::OnLeftClick()\n" + std::to_string(tool) + "\n";
}

void PlotiraTest::SetUp()
{
    frame = StartPlotira();
    ASSERT_NE(frame, nullptr);
    palette = frame->m_toolPalette;
    canvas = frame->m_canvas;
    ASSERT_NE(palette, nullptr);
    ASSERT_NE(canvas, nullptr);
    // The trace and the message boxes are emptied after start-up, so each test sees only what it
    // caused itself.
    ClearTrace();
    boxes.Clear();
}

bool SameImage(const wxImage& a, const wxImage& b)
{
    // Compares three bytes a pixel, that is RGB without alpha; the sizes are compared first, so
    // b's data is at least as long as the span read.
    return a.GetSize() == b.GetSize() &&
           std::equal(a.GetData(), a.GetData() + 3 * a.GetWidth() * a.GetHeight(), b.GetData());
}
