#pragma once
#include <functional>

namespace platform {

// Ends the process at once with the given exit code (no clean-up of windows
// or documents; a sanitized build checks for leaks first). Tests install a
// handler that observes the call instead; a handler that returns lets the
// caller go on.
void EndProcess(int code);

using ExitHandler = std::function<void(int)>;
void SetExitHandler(ExitHandler handler);

} // namespace platform
