#pragma once

namespace platform {

// From now on a write past the process's file-size limit fails with an error
// (EFBIG) like any failed write, instead of ending the process. Called once
// at start-up, before anything is written.
void FailWritesPastFileSizeLimit();

} // namespace platform
