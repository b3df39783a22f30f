#pragma once
// A key press as the window system delivers it: to the frame's top-level
// GTK window, which hands it to the focused window first and to the menus'
// accelerators and mnemonics after.
#include <gdk/gdk.h>

class wxWindow;

// Focuses `focus`, then presses and releases the key with the modifiers.
void PressKey(wxWindow* focus, guint keyval, GdkModifierType modifiers = GdkModifierType(0));
