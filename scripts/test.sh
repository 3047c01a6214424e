#!/usr/bin/env bash
# Set-up and build, then the whole test suite: once as built (the journeys on a real X display
# included), and once more with AddressSanitizer and UndefinedBehaviorSanitizer for the core, the
# command line and the windows (offscreen); any report fails the run. The sanitized build is
# made while build/'s tests run, which leave the cores half idle.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen

log=$(mktemp)
sanitize=
trap '[ -n "$sanitize" ] && kill -- "-$sanitize" 2>/dev/null; rm -f "$log"' EXIT
echo "== configuring and building build-sanitize/ (beside the tests of build/)"
# Line tables are all a sanitizer's report needs of the debug information.
setsid bash -c 'cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DVARDENHOLT_SANITIZE=ON -DVARDENHOLT_BENCHMARKS=OFF && cmake --build build-sanitize' >"$log" 2>&1 &
sanitize=$!

echo "== testing build/"
ctest --test-dir build --output-on-failure -j "$(nproc)"

if ! wait "$sanitize"; then
  sanitize=
  tail -n 60 "$log" >&2
  echo "Building build-sanitize/ failed (the lines above say why)." >&2
  exit 1
fi
sanitize=
echo "== testing build-sanitize/"
# The journeys on a real display, the installed tree and the scripts' own tests do not change
# under the sanitizers.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0 \
  ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)" -E '^test_(desktop|scripts|packaging)_'
