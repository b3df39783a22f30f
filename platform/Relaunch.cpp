/*
 * Relaunches the program by its own executable path through wxExecute, unless a test has installed
 * a handler, whose result is then returned instead.
 */
#include "platform/Relaunch.h"

#include <wx/stdpaths.h>
#include <wx/utils.h>

namespace platform {

namespace {
std::function<bool()>& InstalledRelaunchHandler()
{
    // A function-local static, built on first use and so free of static start-up order.
    static std::function<bool()> handler;
    return handler;
}
} // namespace

bool StartOwnExecutable()
{
    if (InstalledRelaunchHandler())
        return InstalledRelaunchHandler()();
    wxString path = wxStandardPaths::Get().GetExecutablePath();
    const wxChar* argv[] = {path.wc_str(), nullptr};
    return wxExecute(argv, wxEXEC_ASYNC) != 0;
}

void SetStartOwnExecutableHandler(std::function<bool()> handler)
{
    InstalledRelaunchHandler() = std::move(handler);
}

} // namespace platform
