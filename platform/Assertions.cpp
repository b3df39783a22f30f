/*
 * Routes toolkit assertion failures to standard error by installing a handler that prints file,
 * line, condition, function and message.
 */
#include "platform/Assertions.h"

#include <cstdio>

#include <wx/debug.h>
#include <wx/string.h>

namespace platform {

namespace {

// Matches the toolkit's assert handler signature; each string is converted to UTF-8 so that
// printf's %s gets narrow text.
void WriteToStandardError(const wxString& file, int line, const wxString& func,
                          const wxString& cond, const wxString& msg)
{
    std::fprintf(stderr, "%s(%d): assert \"%s\" failed in %s(): %s\n",
                 static_cast<const char*>(file.utf8_str()), line,
                 static_cast<const char*>(cond.utf8_str()),
                 static_cast<const char*>(func.utf8_str()),
                 static_cast<const char*>(msg.utf8_str()));
}

} // namespace

void ReportAssertionsOnStandardError()
{
    wxSetAssertHandler(WriteToStandardError);
}

} // namespace platform
