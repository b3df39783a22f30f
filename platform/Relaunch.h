#pragma once
#include <functional>

namespace platform {

// Starts the program's own executable again as a new process, without a shell.
bool StartOwnExecutable();

// Tests observe the start instead; empty restores the real one.
void SetStartOwnExecutableHandler(std::function<bool()> handler);

} // namespace platform
