/*
 * Turns off GTK overlay scrolling when the window's native handle is a scrolled window; any other
 * handle is left unchanged.
 */
#include "platform/ClassicScrollBars.h"

#include <gtk/gtk.h>
#include <wx/window.h>

namespace platform {

void UseClassicScrollBars(wxWindow* window)
{
    GtkWidget* widget = window->GetHandle();
    if (widget && GTK_IS_SCROLLED_WINDOW(widget))
        gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(widget), FALSE);
}

} // namespace platform
