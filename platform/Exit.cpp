#include "platform/Exit.h"

#include <cstdio>
#include <cstdlib>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace platform {

namespace {
ExitHandler& InstalledExitHandler()
{
    static ExitHandler handler;
    return handler;
}
} // namespace

void EndProcess(int code)
{
    if (InstalledExitHandler()) {
        InstalledExitHandler()(code);
        return;
    }
    std::fflush(nullptr);
#ifdef __SANITIZE_ADDRESS__
    // Ending at once skips the leak check at exit of a sanitized build: run it
    // now (a leak ends the process with an error instead).
    __lsan_do_leak_check();
#endif
    std::_Exit(code);
}

void SetExitHandler(ExitHandler handler)
{
    InstalledExitHandler() = std::move(handler);
}

} // namespace platform
