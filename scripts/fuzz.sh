#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build-fuzz/) and runs the chosen ones (default: all),
# one after the other, each for SECONDS (default 60), niced. Seeds come from fuzz/corpus/<what>/
# (a target fuzz_<reader>_<mode> without a folder of its own takes its reader's); a dictionary
# fuzz/<what>.dict is used when there is one. What a run finds is kept in build-fuzz/corpus/<what>/
# (so a long run may span several sittings), a crashing or hanging input in build-fuzz/findings/,
# each run's log in build-fuzz/logs/. Every target runs with TMPDIR in a private folder of its
# own (under $TMPDIR, else /dev/shm when there is one, else /tmp), removed afterwards. At the end
# a table gives per target the inputs executed, the rates per second of wall time and of CPU
# time, and the inputs of all its clean runs recorded in build-fuzz/logs/runs.tsv.
# Exit status 1 when any target found something.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]      (rm -rf build-fuzz first for a clean build)
#        scripts/fuzz.sh --list                      the targets
set -euo pipefail
cd "$(dirname "$0")/.."
list=false
if [ "${1:-}" = --list ]; then
  list=true
  shift
fi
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
if $list; then
  printf '%s\n' "${targets[@]}"
  exit 0
fi

# The folder of fuzz/ that serves `what` with files ending in `suffix`: its own, else its reader's.
resource() {
  local what=$1 kind=$2 name=$1
  while :; do
    case $kind in
      corpus) [ -d "fuzz/corpus/$name" ] && { echo "fuzz/corpus/$name"; return; } ;;
      dict) [ -f "fuzz/$name.dict" ] && { echo "fuzz/$name.dict"; return; } ;;
    esac
    [ "${name%_*}" = "$name" ] && return
    name=${name%_*}
  done
}

# CPU seconds used by this shell's children so far (times must run in this shell, not a subshell).
# The file is this run's own, so that two runs side by side do not read each other's.
cpu_seconds() {
  times >build-fuzz/logs/.times.$$
  tail -1 build-fuzz/logs/.times.$$ | awk '{ split($1, u, "m"); split($2, s, "m"); printf "%.2f", u[1] * 60 + u[2] + s[1] * 60 + s[2] }'
}

mkdir -p build-fuzz/findings build-fuzz/logs
tmp=${TMPDIR:-}
[ -z "$tmp" ] && [ -d /dev/shm ] && [ -w /dev/shm ] && tmp=/dev/shm
tmp=${tmp:-/tmp}
runs=build-fuzz/logs/runs.tsv
[ -f "$runs" ] || printf 'date\ttarget\tseconds\texecuted\tcpu_seconds\tstatus\n' >"$runs"
status=0
summary=()
for t in "${targets[@]}"; do
  [ -x "build-fuzz/fuzz/$t" ] || { echo "no such target: $t (see scripts/fuzz.sh --list)"; exit 2; }
  what=${t#fuzz_}
  # Absolute paths: the command line's target works in a folder of its own.
  work=$PWD/build-fuzz/corpus/$what
  log=build-fuzz/logs/$t.log
  mkdir -p "$work"
  seeds=$(resource "$what" corpus)
  [ -n "$seeds" ] && cp -n "$seeds"/* "$work"/ 2>/dev/null || true
  options=()
  dict=$(resource "$what" dict)
  [ -n "$dict" ] && options+=("-dict=$PWD/$dict")
  private=$(mktemp -d "$tmp/vardenholt-$t-XXXXXX")
  echo "== $t for ${seconds}s"
  rc=0
  cpu_seconds >build-fuzz/logs/.before.$$
  start=$(date +%s)
  TMPDIR=$private nice "build-fuzz/fuzz/$t" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$PWD/build-fuzz/findings/$t-" "${options[@]}" "$work" >"$log" 2>&1 || rc=$?
  wall=$(( $(date +%s) - start ))
  cpu_seconds >build-fuzz/logs/.after.$$
  cpu=$(awk 'NR == FNR { a = $1; next } { printf "%.1f", $1 - a }' build-fuzz/logs/.before.$$ build-fuzz/logs/.after.$$)
  rm -rf "$private"
  grep -E 'ERROR|SUMMARY|Test unit written|ALARM|^finding' "$log" || true
  executed=$(awk '/stat::number_of_executed_units/ { print $2 }' "$log")
  executed=${executed:-0}
  if [ "$rc" -ne 0 ]; then
    echo "$t: a finding (exit status $rc), see $log"
    status=1
  fi
  printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$(date -u +%FT%TZ)" "$t" "$wall" "$executed" "$cpu" "$rc" >>"$runs"
  total=$(awk -F'\t' -v t="$t" '$2 == t && $6 == 0 { n += $4 } END { print n + 0 }' "$runs")
  summary+=("$(awk -v t="$t" -v s="$wall" -v n="$executed" -v c="$cpu" -v total="$total" -v rc="$rc" 'BEGIN {
    printf "%-26s %6d %12d %9d %9d %14d  %s", t, s, n, (s > 0 ? n / s : 0), (c > 0 ? n / c : 0), total, (rc == 0 ? "clean" : "FINDING") }')")
done
rm -f build-fuzz/logs/.times.$$ build-fuzz/logs/.before.$$ build-fuzz/logs/.after.$$
echo
printf '%-26s %6s %12s %9s %9s %14s  %s\n' target wall_s executed per_s per_cpu_s all_clean_runs result
printf '%s\n' "${summary[@]}"
exit $status
