#include "platform/Exit.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {
ExitHandler& Handler()
{
    static ExitHandler handler;
    return handler;
}
} // namespace

void EndProcess(int code)
{
    if (Handler()) {
        Handler()(code);
        return;
    }
    std::fflush(nullptr);
    std::_Exit(code);
}

void SetExitHandler(ExitHandler handler)
{
    Handler() = std::move(handler);
}

} // namespace platform
