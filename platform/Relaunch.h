#pragma once

namespace platform {

// Starts the program's own executable again as a new process, without a shell.
bool StartOwnExecutable();

} // namespace platform
