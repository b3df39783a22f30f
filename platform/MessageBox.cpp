/*
 * Sends message boxes to a test handler or to wxMessageBox, and shows a fatal box before ending
 * the process with its code. With no handler and no default GDK display, the fatal box is held
 * instead. ShowHeldFatalBox later shows it, or PrintHeldFatalBox writes it to stderr and ends the
 * process.
 */
#include "platform/MessageBox.h"

#include <gdk/gdk.h>
#include <wx/msgdlg.h>

#include <cstdio>
#include <optional>

#include "platform/Exit.h"

namespace platform {

namespace {
MessageBoxHandler& InstalledBoxHandler()
{
    static MessageBoxHandler handler;
    return handler;
}
struct FatalBox {
    MessageBoxRequest request;
    int code;
};

std::optional<FatalBox>& HeldBox()
{
    static std::optional<FatalBox> held;
    return held;
}

} // namespace

int ShowMessageBox(const wxString& text, const wxString& caption, long style, wxWindow* parent)
{
    if (InstalledBoxHandler())
        return InstalledBoxHandler()(MessageBoxRequest{text, caption, style, parent});
    return wxMessageBox(text, caption, style, parent);
}

void ShowFatalMessageBox(const wxString& text, const wxString& caption, long style, int code)
{
    // Without a display connection the toolkit would abort on the box.
    if (!InstalledBoxHandler() && !gdk_display_get_default()) {
        // Only the first fatal box is held; later ones are dropped while it waits.
        if (!HeldBox())
            HeldBox() = FatalBox{MessageBoxRequest{text, caption, style, nullptr}, code};
        return;
    }
    ShowMessageBox(text, caption, style);
    // When a test exit handler returns, the caller carries on past the fatal box.
    EndProcess(code);
}

void ShowHeldFatalBox()
{
    if (!HeldBox())
        return;
    // The box is copied and cleared before it is shown, so if there is still no display it is held
    // again rather than lost.
    const FatalBox box = *HeldBox();
    HeldBox().reset();
    ShowFatalMessageBox(box.request.text, box.request.caption, box.request.style, box.code);
}

void PrintHeldFatalBox()
{
    if (!HeldBox())
        return;
    const FatalBox box = *HeldBox();
    HeldBox().reset();
    std::fprintf(stderr, "%s: %s\n", box.request.caption.utf8_str().data(),
                 box.request.text.utf8_str().data());
    // Like ShowFatalMessageBox, this returns when a test exit handler returns.
    EndProcess(box.code);
}

void SetMessageBoxHandler(MessageBoxHandler handler)
{
    InstalledBoxHandler() = std::move(handler);
}

} // namespace platform
