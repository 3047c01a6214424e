#!/usr/bin/env bash
# A build configured in continuous integration (CI=true) treats warnings as errors; elsewhere
# it does not.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
configure() {
  env "$@" cmake -S "$here" -B "$work/$1" -G Ninja -DVARDENHOLT_GUI=OFF -DVARDENHOLT_TESTS=OFF \
    -DVARDENHOLT_BENCHMARKS=OFF >/dev/null
}
configure CI=true
configure CI=false
grep -q -- '-Werror' "$work/CI=true/compile_commands.json" || { echo "CI=true builds without -Werror"; exit 1; }
if grep -q -- '-Werror' "$work/CI=false/compile_commands.json"; then echo "-Werror outside CI"; exit 1; fi
echo ok
