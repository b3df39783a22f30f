/*
 * Synthesises a GTK key press and release aimed at a wxWidgets window's top-level GTK widget and
 * runs each through gtk_main_do_event, so the toolkit routes them as real input. PressKey focuses
 * the target first, then sends both events through SendKeyEvent. That fills in the window, a
 * rising time stamp, the modifiers, the key value and, when the keymap has one, a hardware keycode
 * and group.
 */
#include "KeyPress.h"

#include <gtk/gtk.h>
#include <wx/toplevel.h>

namespace {

void SendKeyEvent(GtkWidget* topLevel, GdkEventType type, guint keyval, GdkModifierType modifiers)
{
    GdkDisplay* display = gtk_widget_get_display(topLevel);
    GdkEvent* event = gdk_event_new(type);
    // The reference taken here is the one gdk_event_free releases along with the event.
    event->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(topLevel)));
    event->key.send_event = TRUE;
    // Every event its own time stamp: the toolkit takes two key events with
    // the same one for a single event seen twice.
    static guint32 time = 1000;
    event->key.time = ++time;
    event->key.state = modifiers;
    event->key.keyval = keyval;
    GdkKeymapKey* keys = nullptr;
    gint count = 0;
    if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display), keyval, &keys,
                                          &count) &&
        count > 0) {
        event->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
        event->key.group = static_cast<guint8>(keys[0].group);
    }
    g_free(keys);
    gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(display)));
    gtk_main_do_event(event);
    gdk_event_free(event);
}

} // namespace

void PressKey(wxWindow* focus, guint keyval, GdkModifierType modifiers)
{
    focus->SetFocus();
    GtkWidget* topLevel = wxGetTopLevelParent(focus)->m_widget;
    SendKeyEvent(topLevel, GDK_KEY_PRESS, keyval, modifiers);
    SendKeyEvent(topLevel, GDK_KEY_RELEASE, keyval, modifiers);
}
