/*
 * Handles palette clicks and reaches the canvas through the main frame. Pressing a mode tool sets
 * the canvas mode and the shared code_color and arms the canvas, so its next mouse motion acts in
 * that mode. Zoom tools run the current mode's dispatcher three times and do nothing in the other
 * modes.
 */
#include "ui/EditorToolPalette.h"

#include "app/MyApp.h"
#include "app/MyFrame.h"
#include "document/DocumentText.h"
#include "plot/DrawingLayer.h"
#include "ui/CanvasDispatchers.h"
#include "ui/MyCanvas.h"
#include "util/Trace.h"

EditorToolPalette::EditorToolPalette(wxWindow* parent, const wxPoint& pos, const wxSize& size,
                                     long style)
    : wxToolBar(parent, wxID_ANY, pos, size, style, "toolbar"),
      m_currentTool(-1)
{
}

namespace {

void TraceClick(int id)
{
    AppendTrace("EditorToolPalette::OnLeftClick()\n" + IntToWxStr(id).ToStdString() + "\n");
}

bool IsModeTool(int id)
{
    return id == PALETTE_COMPUTE || id == PALETTE_RUN || id == PALETTE_ISOCLINES;
}

} // namespace

bool EditorToolPalette::OnLeftClick(int id, bool toggled)
{
    TraceClick(id);
    MyFrame* frame = GetMainFrame();
    MyCanvas* canvas = frame->m_canvas;

    if (toggled && IsModeTool(id))
        canvas->m_palette = id;
    // The previously current tool is shown released, but m_currentTool keeps its value; only
    // RunZoomSequence and the canvas helpers change it.
    ToggleTool(m_currentTool, false);
    // Compute and isoclines set code_color on press and release alike; run sets it only on a
    // press.
    if (id == PALETTE_COMPUTE || id == PALETTE_ISOCLINES)
        code_color = id;
    else if (toggled && id == PALETTE_RUN)
        code_color = id;
    if (!toggled)
        return true;

    switch (id) {
    case PALETTE_COMPUTE:
    case PALETTE_RUN:
    case PALETTE_ISOCLINES: {
        // The frame's outer size becomes the canvas size, and clickState restarts at 0.
        const wxSize outer = frame->GetSize();
        canvasWidth = outer.GetWidth();
        canvasHeight = outer.GetHeight();
        clickState = 0;
        if (id == PALETTE_RUN) {
            AppendTrace(" \n PALETTE_RUN ");
            AppendTrace("  \n");
        } else {
            AppendTrace("OGL CALL savefunc(); param: ");
            AppendTrace(" ");
        }
        canvas->m_actionPending = true;
        ToggleTool(m_currentTool, false);
        // This is a release of the canvas's mode tool: with toggled false, the nested call only
        // untoggles and sets code_color, then returns before this switch, so it cannot recurse
        // further.
        OnLeftClick(canvas->m_palette, false);
        frame->SyncPaletteTool();
        return true;
    }
    case PALETTE_ZOOM_IN:
    case PALETTE_ZOOM_OUT:
        if (id == PALETTE_ZOOM_IN) {
            AppendTrace("PALETTE_ZOOM_IN");
            AppendTrace("\n");
            AppendTrace(IntToWxStr(canvas->m_palette).ToStdString());
            AppendTrace("\n");
        }
        if (canvas->m_palette == PALETTE_COMPUTE) {
            if (id == PALETTE_ZOOM_IN) {
                AppendTrace(" m_palette PALETTE_COMPUTE");
                AppendTrace("\n");
            }
            RunZoomSequence(&MyCanvas::OnLeftClick, id);
        }
        if (canvas->m_palette == PALETTE_RUN)
            RunZoomSequence(&MyCanvas::OnLeftClickRun, id);
        return true;
    default:
        return true;
    }
}

void EditorToolPalette::RunZoomSequence(void (MyCanvas::*dispatcher)(double, double, long),
                                        int zoomId)
{
    MyCanvas* canvas = GetMainFrame()->m_canvas;
    (canvas->*dispatcher)(0.0, 0.0, zoomId);
    m_currentTool = PALETTE_POINTER;
    ToggleTool(PALETTE_POINTER, true);
    (canvas->*dispatcher)(0.0, 0.0, zoomId);
    // Afterwards the zoom tool is current but shown released; each dispatcher call passes (0, 0)
    // and the zoom id.
    m_currentTool = zoomId;
    ToggleTool(zoomId, false);
    (canvas->*dispatcher)(0.0, 0.0, zoomId);
}

void EditorToolPalette::OnMouseEnter(int)
{
}

void EditorToolPalette::SetSize(int x, int y, int width, int height, int sizeFlags)
{
    wxToolBar::SetSize(x, y, width, height, sizeFlags);
}
