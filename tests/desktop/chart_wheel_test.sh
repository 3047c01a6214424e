#!/usr/bin/env bash
# The mouse wheel over a chart window, whose hidden print head lies above the main window's
# area: three notches down over the summary chart and its legend, and three back up, leave the
# chart where it was, not scrolled to a blank grey area or cut off at the bottom; the same over
# the loan chart.
source "$(dirname "$0")/desktop_lib.sh"
"$VARDENHOLT_CLI" new --amount 200000 --rate 6 --term 30 --start 01/15/2010 -o "$WORK/home.vdh" >/dev/null
principal='rgb(0,0,255)'
green='rgb(0,128,0)'
start_display
start_main "$WORK/home.vdh"

# Where a colour lies in the chart's part of the main window's area, below the year buttons.
where() { wait_for_colour "$main" 17 157 760 420 "$1" at-least 300 "$2"; }

# Three notches of the wheel ($2: 5 down, 4 up) at ($1) in the main window.
notches() {
  local X Y WIDTH HEIGHT SCREEN x y
  eval "$(xdotool getwindowgeometry --shell "$main")"
  read -r x y <<<"$1"
  xdotool mousemove $((X + x)) $((Y + y)) click --repeat 3 --delay 100 "$2"
  sleep 0.5
}

# The colour $1, whose box was $2 ("count left top right bottom"), stays there after the wheel
# at each of the places that follow $3 (what it shows), down and back up.
stays() {
  local colour=$1 box=${2#* } name=$3 at button now
  shift 3
  for at in "$@"; do
    for button in 5 4; do
      notches "$at" "$button"
      now=$(where "$colour" "$name")
      now=${now#* }
      [ "$now" = "$box" ] || { shot chart-wheel-moved; fail "$name moved from ($box) to ($now) after the wheel at ($at)"; }
    done
  done
}

keys alt+c y
bar=$(where "$principal" "the principal's bar")
shot chart-wheel-before
# Over a bar, over the empty part of the graph, over the legend boxes.
stays "$principal" "$bar" "the principal's bar" "120 350" "400 250" "620 250"
notches "400 250" 5
shot chart-wheel-after
click_chart_x

keys alt+c h
line=$(where "$green" "the loan chart's green line")
stays "$green" "$line" "the green line" "300 300" "650 450"
click_chart_x
echo ok
