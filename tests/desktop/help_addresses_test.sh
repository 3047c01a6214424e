#!/usr/bin/env bash
# Journey: a build given no web or e-mail address (the default) opens no address. The Help menu
# keeps its web item, greyed, and pointing at it shows a tooltip that says why; the About
# window's web and e-mail buttons are greyed too and say why; clicking any of them opens nothing
# (a stand-in xdg-open records what the desktop would be asked to open). Skipped for a build
# given an address.
source "$(dirname "$0")/desktop_lib.sh"
cache=${VARDENHOLT_BUILD:-build}/CMakeCache.txt
if grep -q '^VARDENHOLT_WEB_ADDRESS:STRING=.' "$cache" || grep -q '^VARDENHOLT_EMAIL_ADDRESS:STRING=.' "$cache"; then
  skip "this build was given the maker's addresses"
fi
mkdir -p "$WORK/bin"
printf '#!/bin/sh\necho "$@" >>"%s/opened"\n' "$WORK" >"$WORK/bin/xdg-open"
chmod +x "$WORK/bin/xdg-open"
export PATH="$WORK/bin:$PATH"

# The number of windows shown; a tooltip is one of its own.
shown_windows() { xdotool search --onlyvisible --classname '.' 2>/dev/null | wc -l; }

# Points at ($2, $3) of window $1 and waits for a tooltip; $4 names what is pointed at.
tooltip_at() {
  local before i
  before=$(shown_windows)
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove $((X + $2)) $((Y + $3))
  for i in $(seq 1 40); do
    [ "$(shown_windows)" -gt "$before" ] && return 0
    sleep 0.1
  done
  fail "pointing at $4 shows no tooltip"
}

start_display
start_main

keys alt+h
tooltip_at "$main" 250 74 "the Help menu's web item"
shot help-addresses-menu
xdotool click 1
sleep 0.5
keys Escape Escape

click_in "$main" 190 7  # Help, then About at its end
keys Up Return
sleep 0.5
shot help-addresses-about
tooltip_at "$main" 340 294 "the About window's web button"
shot help-addresses-about-tooltip
xdotool click 1
sleep 0.3
tooltip_at "$main" 340 328 "the About window's e-mail button"
xdotool click 1
sleep 2
[ ! -e "$WORK/opened" ] || fail "an address was opened: $(cat "$WORK/opened")"
echo ok
