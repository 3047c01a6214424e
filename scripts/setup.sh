#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing, then configures build/ and builds the given
# targets (all of them when none is given). Run as root, or as a user who may use sudo.
# Usage: scripts/setup.sh [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/packages.sh

log=$(mktemp)
trap 'rm -f "$log"' EXIT
if [ ! -f build/build.ninja ]; then
  echo "== configuring build/"
  if ! cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$log" 2>&1; then
    cat "$log" >&2
    exit 1
  fi
fi
targets=()
for t in "$@"; do targets+=(--target "$t"); done
echo "== building ${*:-everything} in build/"
cmake --build build "${targets[@]}"
