#pragma once
// What becomes of the toolkit's assertions in the program.

namespace platform {

// From now on an assertion of the toolkit is written to standard error and
// the program goes on: no box, no stop. Called once at start-up.
void ReportAssertionsOnStandardError();

} // namespace platform
