#pragma once

class wxWindow;

// Shows text in an OK/Cancel box captioned with the same text; always true.
bool MessageBoxOkCancel(const char* text, wxWindow* owner);
