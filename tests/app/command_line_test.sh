#!/usr/bin/env bash
# The desktop program's own command line as a Linux user meets it: --help and --version answer
# without a display, an unknown option is refused with the usage and status 2.
set -uo pipefail
[ -n "${VARDENHOLT_BIN:-}" ] || { echo "SKIPPED: no desktop program in this build"; exit 77; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
check() {  # check NAME EXPECTED-STATUS PATTERN FILE
  grep -q -- "$3" "$out/$4" || { echo "$1: '$3' not in its $4:"; cat "$out/$4"; exit 1; }
}
run() {  # run EXPECTED-STATUS ARGS...
  local want=$1; shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$VARDENHOLT_BIN" "$@" >"$out/stdout" 2>"$out/stderr"
  local got=$?
  [ "$got" -eq "$want" ] || { echo "vardenholt $*: status $got, not $want"; cat "$out/stderr"; exit 1; }
}

run 0 --help
check --help 0 "Usage: vardenholt \[options\] \[file\]" stdout
check --help 0 "VARDENHOLT_HOME" stdout
[ -s "$out/stderr" ] && { echo "--help wrote to stderr:"; cat "$out/stderr"; exit 1; }

run 0 --version
[ "$(cat "$out/stdout")" = "Vardenholt 2004 Version 8.00" ] || { echo "--version: $(cat "$out/stdout")"; exit 1; }

run 2 --no-such-option
check --no-such-option 2 "Unknown option 'no-such-option'" stderr
check --no-such-option 2 "Usage: vardenholt" stderr

[ "$("$VARDENHOLT_CLI" --version)" = "Vardenholt 2004 Version 8.00" ] || { echo "vardenholt-cli --version"; exit 1; }
echo ok
