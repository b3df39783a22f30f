#pragma once
// Milliseconds of wall-clock time since the process started.
#include <functional>

namespace platform {

long ClockMilliseconds();

// Tests replace the clock so that pacing loops need not wait; empty restores it.
using ClockSource = std::function<long()>;
void SetClockSource(ClockSource source);

} // namespace platform
