#!/usr/bin/env bash
# Save As from the keyboard, with the desktop's key Ctrl+Shift+S and with the menu's Ctrl+A: both
# open the save dialog proposing the loan's file, and the loan lands in the file named there.
source "$(dirname "$0")/desktop_lib.sh"
"$VARDENHOLT_CLI" new --amount 100000 --rate 6 --term 30 --start 01/15/2004 -o "$WORK/loan.vdh" >/dev/null
start_display
start_main "$WORK/loan.vdh"

# Typed with Shift held, as a user presses it: X sends the shifted S.
keys ctrl+shift+s
dialog=$(window_named "Save As")
focus_window "$dialog"
shot save-as-from-ctrl-shift-s
keys ctrl+a
type_text "$WORK/copy"
keys Return
wait_for_file "$WORK/copy.vdh"
wait_for_same_file "$WORK/copy.vdh" "$WORK/loan.vdh" "Ctrl+Shift+S saved something else than the loan"
window_gone "Save As" 5 || fail "the save dialog stayed open"

focus_window "$main"
keys ctrl+a
dialog=$(window_named "Save As")
focus_window "$dialog"
keys ctrl+a
type_text "$WORK/second"
keys Return
wait_for_file "$WORK/second.vdh"
wait_for_same_file "$WORK/second.vdh" "$WORK/loan.vdh" "Ctrl+A saved something else than the loan"
echo ok
