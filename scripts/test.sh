#!/usr/bin/env bash
# Installs what is missing, builds Plotira with its tests and runs them all,
# twice: the normal build in build/, then a second build in build-san/ with
# AddressSanitizer (its leak check included) and UndefinedBehaviorSanitizer,
# where the first report fails the test that made it. The toolkit's and system
# libraries' own leaks are listed in tests/lsan.supp.
# The tests that need a display run under a private Xvfb server; -noreset
# keeps the server from resetting whenever its last client leaves, which would
# drop the connections of tests starting at that moment.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
# -O0 -g1: reports still name file and line, and the tree compiles in about
# two thirds of the time of -O1 (the tests themselves take as long: they wait
# mostly on GTK and the X server).
cmake -S . -B build-san -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" \
  -DPLOTIRA_SANITIZE=ON >/dev/null
cmake --build build-san -j"$(nproc)"

# Runs the suite of one build folder; its output also goes to ctest.log there.
run_suite() {
  (cd "$1" && xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
    ctest --output-on-failure --timeout 60 -j"$(nproc)") 2>&1 | tee "$1/ctest.log"
  return "${PIPESTATUS[0]}"
}

status=0
run_suite build || status=1
# The sanitizers' settings (set the same ones to run a test of build-san by
# hand). The accessibility bridge and the dconf settings backend stay off:
# they leak on their own, and what they load depends on the machine. A
# sanitizer report ends its process with code 23.
(
  export NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory
  export ASAN_OPTIONS=detect_leaks=1:exitcode=23
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS=print_stacktrace=1:exitcode=23
  run_suite build-san
) || status=1

# The two summaries together at the end, as ctest wrote them.
echo
echo "Normal build (build/):"
grep -E '^[0-9]+% tests passed' build/ctest.log || echo "no summary (ctest did not finish)"
echo "Sanitized build (build-san/, AddressSanitizer and UndefinedBehaviorSanitizer):"
grep -E '^[0-9]+% tests passed' build-san/ctest.log || echo "no summary (ctest did not finish)"
exit "$status"
