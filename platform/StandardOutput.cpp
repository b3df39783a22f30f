#include "platform/StandardOutput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

void WidenStandardOutputPipe()
{
    static bool asked = false;
    if (asked)
        return;
    asked = true;
    struct stat info;
    if (fstat(STDOUT_FILENO, &info) != 0 || !S_ISFIFO(info.st_mode))
        return;
    const int wanted = 1 << 20;
    if (fcntl(STDOUT_FILENO, F_GETPIPE_SZ) < wanted)
        fcntl(STDOUT_FILENO, F_SETPIPE_SZ, wanted);
}

} // namespace platform
