#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build-fuzz/) and runs each, one after the other, for
# SECONDS (default 60). Seeds come from fuzz/corpus/<what>/; what a run finds is kept in
# build-fuzz/corpus/<what>/, a crashing or hanging input in build-fuzz/findings/, each run's log
# in build-fuzz/logs/. Targets that work on files do so in a private folder under $TMPDIR
# (/dev/shm when there is one). Exit status 1 when any target found something.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]      (rm -rf build-fuzz first for a clean build)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true

command -v clang++ >/dev/null || { echo "clang++ is needed (apt-get install clang libclang-rt-14-dev)"; exit 2; }
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVARDENHOLT_FUZZ=ON -DVARDENHOLT_GUI=OFF -DVARDENHOLT_TESTS=OFF -DVARDENHOLT_BENCHMARKS=OFF >/dev/null
nice cmake --build build-fuzz -j2

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for t in build-fuzz/fuzz/fuzz_*; do [ -x "$t" ] && targets+=("$(basename "$t")"); done
fi

[ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
mkdir -p build-fuzz/findings build-fuzz/logs
status=0
for t in "${targets[@]}"; do
  what=${t#fuzz_}
  work=build-fuzz/corpus/$what
  log=build-fuzz/logs/$t.log
  mkdir -p "$work"
  [ -d "fuzz/corpus/$what" ] && cp -n fuzz/corpus/"$what"/* "$work"/ 2>/dev/null || true
  echo "== $t for ${seconds}s"
  rc=0
  nice build-fuzz/fuzz/"$t" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix=build-fuzz/findings/"$t"- "$work" >"$log" 2>&1 || rc=$?
  grep -E 'stat::number_of_executed_units|ERROR|SUMMARY|Test unit written|ALARM' "$log" || true
  if [ "$rc" -ne 0 ]; then
    echo "$t: a finding (exit status $rc), see $log"
    status=1
  fi
done
exit $status
