/*
 * Builds the vertical tool palette from a fixed table in which each entry gives a command id, a
 * tooltip and an XPM icon, and adds every tool as a check item. After Realize, the pointer tool is
 * toggled on and stored as the palette's current tool, so the palette starts in pointer mode.
 */
#include "app/MyApp.h"
#include "platform/CompactToolBar.h"

#include <wx/bitmap.h>
#include <wx/frame.h>

#include "ui/EditorToolPalette.h"
#include "ui/PaletteIcons.h"

namespace {

// One palette button: its command id, the short help shown as its tooltip, and the XPM data its
// bitmap is built from.
struct PaletteTool {
    int id;
    const char* shortHelp;
    const char* const* icon;
};

// The tools are added in this order, so it is also the order of the buttons from top to bottom.
const PaletteTool paletteTools[] = {
    {PALETTE_POINTER, "Pointer", pointerIcon},
    {PALETTE_ROUNDED_RECTANGLE, "Tool 2", roundedRectangleIcon},
    {PALETTE_ELLIPSE, "Tool 3", ellipseIcon},
    {PALETTE_TRIANGLE, "Tool 4", diamondIcon},
    {PALETTE_RED, "Tool 5 Set Red", redIcon},
    {PALETTE_GREEN, "Tool 6 Set Green", greenIcon},
    {PALETTE_BLUE, "Tool 7 Set Blue", blueIcon},
    {PALETTE_BLACK, "Tool 12 Set Black", blackIcon},
    {PALETTE_WHITE, "Tool 13 Set White", whiteIcon},
    {PALETTE_ISOCLINES, "Isoclines", isoclinesIcon},
    {PALETTE_RUN, "Extrapolation", extrapolationIcon},
    {PALETTE_COMPUTE, "Cassiny", cassiniIcon},
    {PALETTE_ZOOM_IN, "ZOOM_IN", zoomInIcon},
    {PALETTE_ZOOM_OUT, "ZOOM_OUT", zoomOutIcon},
};

} // namespace

EditorToolPalette* MyApp::CreatePalette(wxFrame* parent)
{
    auto* palette = new EditorToolPalette(parent, wxPoint(0, 0), wxDefaultSize, wxTB_VERTICAL);
    platform::CompactToolBar(palette);
    palette->SetMargins(2, 2);
    palette->SetToolBitmapSize(wxSize(22, 22));
    for (const PaletteTool& tool : paletteTools)
        palette->AddTool(tool.id, wxEmptyString, wxBitmap(tool.icon), wxNullBitmap, wxITEM_CHECK,
                         tool.shortHelp);
    // Realize lays out the tools that were added; the pointer is toggled only after that, so it
    // opens checked.
    palette->Realize();
    palette->ToggleTool(PALETTE_POINTER, true);
    palette->m_currentTool = PALETTE_POINTER;
    return palette;
}
