#!/usr/bin/env bash
# A loan typed from the keyboard alone, computed with Ctrl+N and saved with Ctrl+S through the
# save dialog: the file is the one the command line computes for the same terms, byte for byte.
source "$(dirname "$0")/desktop_lib.sh"
start_display
start_main
shot keyboard-start

type_new_loan "Our house" 30 150000 6.5 01/15/2004
shot keyboard-computed
[ -e "$VARDENHOLT_HOME/Vardenholt_Working_File.tmp" ] || fail "New Loan Calculation wrote no working file"

keys ctrl+s
dialog=$(window_named "Save As")
focus_window "$dialog"
type_text "$WORK/house"
keys Return
# Saved beside and renamed into place: once there, it is whole.
wait_for_file "$WORK/house.vdh"

"$VARDENHOLT_CLI" new --amount 150000 --rate 6.5 --term 30 --start 01/15/2004 --description "Our house" \
  -o "$WORK/expected.vdh" >/dev/null
cmp "$WORK/house.vdh" "$WORK/expected.vdh" || fail "the saved loan differs from the command line's"
echo ok
