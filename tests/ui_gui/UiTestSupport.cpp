#include "UiTestSupport.h"

#include <dlfcn.h>

#include <gtest/gtest.h>
#include <wx/statusbr.h>

#include "AppFixture.h"
#include "app/MyFrame.h"
#include "ui/EditorToolPalette.h"
#include "ui/MyCanvas.h"

namespace {

// The toolbar's own button widgets; a click flips the button's state, and the
// toolbar reports the flip to the palette.
using NthItemFn = void* (*)(void* toolbar, int position);
using GetActiveFn = int (*)(void* button);
using SetActiveFn = void (*)(void* button, int active);

template <typename Fn>
Fn Gtk(const char* name)
{
    return reinterpret_cast<Fn>(dlsym(RTLD_DEFAULT, name));
}

} // namespace

void ClickTool(EditorToolPalette* palette, int id)
{
    static const auto nthItem = Gtk<NthItemFn>("gtk_toolbar_get_nth_item");
    static const auto getActive = Gtk<GetActiveFn>("gtk_toggle_tool_button_get_active");
    static const auto setActive = Gtk<SetActiveFn>("gtk_toggle_tool_button_set_active");
    ASSERT_TRUE(nthItem && getActive && setActive);
    const int position = palette->GetToolPos(id);
    ASSERT_NE(position, wxNOT_FOUND);
    void* button = nthItem(palette->GTKGetToolbar(), position);
    ASSERT_NE(button, nullptr);
    setActive(button, !getActive(button));
}

void SendMouse(MyCanvas* canvas, wxEventType type, int x, int y, bool leftHeld, bool rightHeld)
{
    wxMouseEvent event(type);
    event.SetPosition(wxPoint(x, y));
    event.SetEventObject(canvas);
    event.SetLeftDown(leftHeld || type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK);
    event.SetRightDown(rightHeld || type == wxEVT_RIGHT_DOWN || type == wxEVT_RIGHT_DCLICK);
    canvas->GetEventHandler()->ProcessEvent(event);
}

void SetFrameOuterSize(MyFrame* frame, int width, int height)
{
    frame->Maximize(false);
    frame->SetSize(width, height);
    SettleWindows();
    wxSizeEvent event(frame->GetSize(), frame->GetId());
    event.SetEventObject(frame);
    frame->GetEventHandler()->ProcessEvent(event);
}

std::string StatusText(MyFrame* frame)
{
    return frame->GetStatusBar()->GetStatusText(0).ToStdString();
}

std::string PaletteClickTrace(int id)
{
    return "EditorToolPalette::OnLeftClick()\n" + std::to_string(id) + "\n";
}

std::string DispatcherTrace(int tool)
{
    return "MyCanvas::OnLeftClick()\n" + std::to_string(tool) + "\n";
}
