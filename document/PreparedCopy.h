#pragma once
// The copy of a file that File > Open makes before it closes the open
// document, kept for the document that then opens the file: a file is
// copied once per open.
#include <memory>

#include <wx/string.h>

namespace platform {
class TemporaryCopy;
}

// Keeps the copy for `file`, in place of any kept before.
void KeepPreparedCopy(const wxString& file, std::unique_ptr<platform::TemporaryCopy> copy);
// The copy kept for `file`, handed over; null when none is kept for it.
std::unique_ptr<platform::TemporaryCopy> TakePreparedCopy(const wxString& file);
// Drops the copy kept, if any.
void DropPreparedCopy();
