#pragma once
// The vertical tool palette: its current tool is what the canvas dispatchers
// act on; the mode tools arm the canvas and the zoom tools run its dispatcher.
#include <wx/toolbar.h>

#include "ui/PaletteIds.h"

class MyCanvas;

class EditorToolPalette : public wxToolBar {
public:
    EditorToolPalette(wxWindow* parent, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = wxTB_VERTICAL);

    bool OnLeftClick(int id, bool toggled) override;
    void OnMouseEnter(int id) override;

    void SetSize(int x, int y, int width, int height, int sizeFlags = wxSIZE_AUTO);
    using wxToolBar::SetSize;

    int m_currentTool;

private:
    // Runs dispatcher D three times: on the current tool, on the pointer, on the zoom tool.
    void RunZoomSequence(void (MyCanvas::*dispatcher)(double, double, long), int zoomId);
};
