#pragma once
// The program's other modal dialogs, behind one seam that tests answer.
#include <functional>
#include <optional>
#include <wx/colour.h>
#include <wx/string.h>

class wxWindow;

namespace platform {

struct FileRequest {
    wxString message, defaultDir, defaultFile, extension, wildcard;
    int flags;
    wxWindow* parent;
};
// As wxFileSelector: the chosen path, or empty when cancelled. A name chosen
// to save to that has no extension gets the request's extension, as the
// file dialogs of other platforms add it; when a file of that name exists,
// the user is asked whether to replace it (No cancels).
wxString AskFileName(const FileRequest& request);

struct TextRequest {
    wxString message, caption, defaultValue;
    wxWindow* parent;
};
// The typed text; none when the prompt was cancelled.
std::optional<wxString> AskText(const TextRequest& request);

// The full colour dialog (custom-colour part open) starting at initial: the
// chosen colour, or an invalid colour when cancelled.
wxColour AskColour(wxWindow* parent, const wxColour& initial);

struct DialogHandlers {
    std::function<wxString(const FileRequest&)> fileName;
    std::function<std::optional<wxString>(const TextRequest&)> text;
    std::function<wxColour(wxWindow*, const wxColour&)> colour;
};
// Tests replace the real dialogs; empty members use the real ones.
void SetDialogHandlers(DialogHandlers handlers);

} // namespace platform
