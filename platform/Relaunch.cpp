#include "platform/Relaunch.h"

#include <wx/stdpaths.h>
#include <wx/utils.h>

namespace platform {

bool StartOwnExecutable()
{
    wxString path = wxStandardPaths::Get().GetExecutablePath();
    const wxChar* argv[] = {path.wc_str(), nullptr};
    return wxExecute(argv, wxEXEC_ASYNC) != 0;
}

} // namespace platform
