/*
 * Uses sigaction with an empty signal mask to set SIGXFSZ to be ignored, discarding whatever
 * handler was there before.
 */
#include "platform/FileSizeLimit.h"

#include <csignal>

namespace platform {

void FailWritesPastFileSizeLimit()
{
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, nullptr);
}

} // namespace platform
