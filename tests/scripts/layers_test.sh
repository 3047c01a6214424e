#!/usr/bin/env bash
# The tree keeps its layers (scripts/layers.py), and the check itself sees each kind of fault: a
# small tree of its own is made for each and must be refused.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
check="$here/scripts/layers.py"
python3 "$check" "$here"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# tree NAME FILE=CONTENT...: a git tree with the given files, each a line of text.
tree() {
  local dir="$work/$1"; shift
  mkdir -p "$dir"; git -C "$dir" init -q
  for entry in "$@"; do
    local file=${entry%%=*}
    mkdir -p "$dir/$(dirname "$file")"
    printf '%b\n' "${entry#*=}" >"$dir/$file"
  done
  git -C "$dir" add -A
  echo "$dir"
}

# refused NAME EXPECTED FILE=CONTENT...: the check fails on the tree and says EXPECTED.
refused() {
  local name=$1 expected=$2; shift 2
  local dir out
  dir=$(tree "$name" "$@")
  if out=$(python3 "$check" "$dir"); then
    echo "FAIL: $name: the check passed"; failures=$((failures + 1))
  elif [[ $out != *"$expected"* ]]; then
    echo "FAIL: $name: expected '$expected' in:"; echo "$out"; failures=$((failures + 1))
  fi
}

base=(core/common/a.h= core/engine/b.h='#include "core/common/a.h"')
dir=$(tree clean "${base[@]}" gui/main/m.cpp='#include <QWidget>\n#include "core/engine/b.h"')
python3 "$check" "$dir" >/dev/null || { echo "FAIL: a clean tree was refused"; failures=$((failures + 1)); }

refused upward 'from a higher layer' "${base[@]}" core/common/c.h='#include "core/engine/b.h"'
refused sideways 'from a folder of the same layer' "${base[@]}" \
  core/tools/x/x.h= core/tools/y/y.h='#include "core/tools/x/x.h"'
refused sideways_windows 'from a folder of the same layer' \
  gui/yeartable/t.h= gui/help/h.cpp='#include "gui/yeartable/t.h"'
refused no_layer 'has no layer' "${base[@]}" extra/e.cpp='#include "core/common/a.h"'
refused into_no_layer "whose folder has no layer" "${base[@]}" extra/e.h= \
  gui/main/m.cpp='#include "extra/e.h"'
refused not_root_relative 'not a root-relative path' "${base[@]}" core/engine/c.cpp='#include "b.h"'
refused qt_in_core 'includes Qt' "${base[@]}" core/engine/q.cpp='#include <QString>'
refused qt_in_core_test 'includes Qt' "${base[@]}" tests/core/engine/t.cpp='#include <QTest>'
refused core_test_on_windows "windows' side" "${base[@]}" gui/base/w.h= \
  tests/core/engine/t.cpp='#include "gui/base/w.h"'
refused fuzz_on_windows "windows' side" gui/base/w.h= fuzz/f.cpp='#include "gui/base/w.h"'

[ "$failures" -eq 0 ] && echo "ok: the tree and $(grep -c '^refused ' "$0") kinds of fault"
exit "$failures"
