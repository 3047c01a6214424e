#!/usr/bin/env bash
# Set-up and build, then the whole test suite: once as built (the journeys on a real X display
# included), and once more with AddressSanitizer and UndefinedBehaviorSanitizer for the core, the
# command line and the windows (offscreen); any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
echo "== testing build/"
ctest --test-dir build --output-on-failure -j "$(nproc)"

echo "== configuring and building build-sanitize/"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVARDENHOLT_SANITIZE=ON \
  -DVARDENHOLT_BENCHMARKS=OFF >"$log" 2>&1 || { cat "$log" >&2; exit 1; }
cmake --build build-sanitize
echo "== testing build-sanitize/"
# The journeys on a real display, the installed tree and the scripts' own tests do not change
# under the sanitizers.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0 \
  ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)" -E '^test_(desktop|scripts|packaging)_'
