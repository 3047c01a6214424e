#!/usr/bin/env bash
# The layers include only downwards: no file includes a folder of a higher layer, no two folders
# include each other, and the core (below ui/) includes no Qt header.
set -euo pipefail
cd "$(dirname "$0")/../.."

rank() {
  case $1 in
    common) echo 0 ;;
    formats) echo 1 ;;
    engine) echo 2 ;;
    session) echo 3 ;;
    tools/*/model) echo 4 ;;
    ui/platform) echo 5 ;;
    ui/base) echo 6 ;;
    ui/yeartable | tools/* | charts | printing | help) echo 7 ;;
    ui/main) echo 8 ;;
    app | cli | desktop) echo 9 ;;
    *) echo "" ;;
  esac
}

faults=0
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
for file in $(git ls-files '*.cpp' '*.h' | grep -Ev '^(tests|fuzz|benchmarks)/'); do
  from=$(dirname "$file")
  r_from=$(rank "$from")
  [ -n "$r_from" ] || { echo "$file: its folder has no layer"; faults=1; continue; }
  if [ "$r_from" -le 4 ] && grep -qE '^#include <Q' "$file"; then
    echo "$file: the core includes Qt"; faults=1
  fi
  for inc in $(grep -oE '^#include "[^"]+"' "$file" | sed -E 's/#include "(.*)"/\1/'); do
    to=$(dirname "$inc")
    [ "$to" = "$from" ] && continue
    r_to=$(rank "$to")
    [ -n "$r_to" ] || continue
    if [ "$r_to" -gt "$r_from" ]; then echo "$file includes $inc from a higher layer"; faults=1; fi
    echo "$from $to" >>"$edges"
  done
done
sort -u "$edges" | while read -r a b; do
  if grep -qx "$b $a" "$edges"; then echo "$a and $b include each other"; exit 1; fi
done || faults=1
[ "$faults" -eq 0 ] && echo ok
exit "$faults"
