#pragma once
// A label's text and the bytes of its .dia label line. The format is 8-bit
// text: a label read from a file is written back with the bytes it had.
#include <string>

#include <wx/string.h>

class MyEvtHandler;

// The text shown for a label line: its bytes as UTF-8 when they are valid
// UTF-8, else one character for each byte (8-bit text of other programs).
wxString LabelText(const std::string& bytes);

// The bytes to write for the handler's label: those it was read from while
// it still shows them, else the label as UTF-8. A .dia label is one line:
// no line feed is ever written inside it.
std::string LabelBytes(const MyEvtHandler& handler);

// A label as the user set it, on one line: each line break ("\r\n", "\n"
// or "\r") becomes a space.
wxString OneLineLabel(const wxString& label);
