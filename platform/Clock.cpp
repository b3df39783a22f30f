/*
 * Reports the milliseconds elapsed on the steady clock since this file's statics were initialized,
 * unless a test has installed a source, which then answers each call.
 */
#include "platform/Clock.h"

#include <chrono>

namespace platform {

namespace {
const auto processStart = std::chrono::steady_clock::now();

ClockSource& Source()
{
    static ClockSource source;
    return source;
}
} // namespace

long ClockMilliseconds()
{
    // An empty std::function tests false, so installing an empty source falls back to the steady
    // clock.
    if (Source())
        return Source()();
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::steady_clock::now() - processStart)
                                 .count());
}

void SetClockSource(ClockSource source)
{
    Source() = std::move(source);
}

} // namespace platform
