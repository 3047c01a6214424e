#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build-fuzz/) and runs each for SECONDS (default 60).
# Seeds come from fuzz/corpus/<what>/; what a run finds is kept in build-fuzz/corpus/<what>/,
# a crashing input in build-fuzz/findings/.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true

command -v clang++ >/dev/null || { echo "clang++ is needed (apt-get install clang libclang-rt-14-dev)"; exit 2; }
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVARDENHOLT_FUZZ=ON -DVARDENHOLT_GUI=OFF -DVARDENHOLT_TESTS=OFF -DVARDENHOLT_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for t in build-fuzz/fuzz/fuzz_*; do targets+=("$(basename "$t")"); done
fi

mkdir -p build-fuzz/findings
status=0
for t in "${targets[@]}"; do
  what=${t#fuzz_}
  work=build-fuzz/corpus/$what
  mkdir -p "$work"
  [ -d "fuzz/corpus/$what" ] && cp -n fuzz/corpus/"$what"/* "$work"/ 2>/dev/null || true
  echo "== $t for ${seconds}s"
  if ! build-fuzz/fuzz/"$t" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix=build-fuzz/findings/"$t"- "$work" 2>&1 | grep -E 'stat::number_of_executed_units|ERROR|SUMMARY|Test unit written'; then
    :
  fi
  [ "${PIPESTATUS[0]}" -eq 0 ] || status=1
done
exit $status
