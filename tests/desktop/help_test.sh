#!/usr/bin/env bash
# Journey: the help a user reaches from the keyboard on a real display. F1 opens the instruction
# window and Enter (its OK) closes it; the Help menu's "More Info" opens the read-me window
# beside the main window, and F1 there still finds the one instruction window.
source "$(dirname "$0")/desktop_lib.sh"

start_display
start_main

keys F1
instruction=$(window_named "Vardenholt Instruction")
shot help-instruction
focus_window "$instruction"
keys Return
window_gone "Vardenholt Instruction" 10 || fail "Enter did not close the instruction window"

focus_window "$main"
keys alt+h m
for i in $(seq 1 100); do
  [ "$(visible_titles | grep -cx 'Vardenholt 2004')" -ge 2 ] && break
  sleep 0.1
done
[ "$(visible_titles | grep -cx 'Vardenholt 2004')" -eq 2 ] || fail "More Info did not open the read-me window"
shot help-readme

focus_window "$main"
keys F1
window_named "Vardenholt Instruction" >/dev/null
keys F1
[ "$(xdotool search --onlyvisible --name '^Vardenholt Instruction$' | wc -l)" -eq 1 ] ||
  fail "F1 again opened a second instruction window"
echo "ok"
