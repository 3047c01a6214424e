#!/usr/bin/env bash
# Every list the user may type into is made by editableList (gui/base/editable_list.h), which
# keeps Qt from completing what is typed to an entry of the list: no other file makes a list
# editable itself.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
found=$(grep -rn --include='*.cpp' --include='*.h' 'setEditable *(' "$here/gui" "$here/app" |
  grep -v "^$here/gui/base/editable_list.cpp:" || true)
if [ -n "$found" ]; then
  echo "FAIL: lists made editable without editableList:"
  echo "$found"
  exit 1
fi
echo "ok: every editable list is made by editableList"
