/*
 * Starts the program's application object, lets pending window work run, and resizes the main
 * frame. Each resize goes through LayOut, which settles the windows and then sends the frame a
 * size event by hand, so the frame's layout runs even if the window system sent no such event.
 */
#include "AppFixture.h"

#include <wx/app.h>
#include <wx/utils.h>

#include "app/MyApp.h"
#include "app/MyFrame.h"

wxAssertHandler_t programAssertHandler = nullptr;

MyFrame* StartPlotira()
{
    wxGetApp().OnInit();
    SettleWindows();
    return GetMainFrame();
}

void SettleWindows()
{
    // Five rounds of processing, yielding and a 5 ms sleep give the window system time to deliver
    // its work.
    for (int i = 0; i < 5; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
}

namespace {

void LayOut(MyFrame* frame)
{
    SettleWindows();
    wxSizeEvent event(frame->GetSize(), frame->GetId());
    event.SetEventObject(frame);
    frame->GetEventHandler()->ProcessEvent(event);
}

} // namespace

void SetFrameClientSize(MyFrame* frame, int width, int height)
{
    frame->Maximize(false);
    frame->SetClientSize(width, height);
    LayOut(frame);
}

void SetFrameOuterSize(MyFrame* frame, int width, int height)
{
    frame->Maximize(false);
    frame->SetSize(width, height);
    LayOut(frame);
}
