/*
 * Makes a toolbar's buttons tight by giving its GTK widget the name compact-toolbar and matching
 * that name with CSS rules. The rules are installed once, at application priority, for the default
 * screen.
 */
#include "platform/CompactToolBar.h"

#include <gtk/gtk.h>
#include <wx/toolbar.h>

namespace platform {

void CompactToolBar(wxToolBar* toolbar)
{
    // The provider is created on the first call only and stays registered for the rest of the
    // process, so later calls only rename their toolbar.
    static GtkCssProvider* provider = nullptr;
    if (provider == nullptr) {
        provider = gtk_css_provider_new();
        gtk_css_provider_load_from_data(provider,
                                        "#compact-toolbar, #compact-toolbar toolbar {"
                                        " padding: 0; margin: 0; }"
                                        "#compact-toolbar button {"
                                        " padding: 1px; margin: 0; min-width: 0; min-height: 0; }",
                                        -1, nullptr);
        gtk_style_context_add_provider_for_screen(gdk_screen_get_default(),
                                                  GTK_STYLE_PROVIDER(provider),
                                                  GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    }
    // The CSS matches widgets by this name, so every toolbar must be named, including the first.
    gtk_widget_set_name(GTK_WIDGET(toolbar->GetHandle()), "compact-toolbar");
}

} // namespace platform
