#!/usr/bin/env bash
# The loan chart from the Calculate menu (Alt+C, H): for a loan without early payments the two
# lines are one; its X button closes it. An extra payment typed into the year table and not yet
# updated is in the chart opened next: the green line now parts from the red one and reaches
# zero where the command line's series of the updated loan does.
source "$(dirname "$0")/desktop_lib.sh"
"$VARDENHOLT_CLI" new --amount 200000 --rate 6 --term 30 --start 01/15/2010 -o "$WORK/home.vdh" >/dev/null
green='rgb(0,128,0)'
red='rgb(255,0,0)'
start_display
start_program "$WORK/home.vdh"
main=$(window_named "Vardenholt 2004")
focus_window "$main"
wait_for_file "$VARDENHOLT_HOME/Vardenholt_Working_File.tmp"

# The graph of the chart window, over the main window's area below the year buttons.
plot() { wait_for_colour "$main" 17 172 571 322 "$@"; }

keys alt+c h
plot "$green" 300 >/dev/null
plot "$red" 20 at-most >/dev/null || fail "the red line shows beside the green one without early payments"
shot loan-chart-plain
click_in "$main" 767 151  # the chart's X
plot "$green" 0 at-most >/dev/null || fail "the X button left the chart open"

# Today's payment row: the extra payment is the next cell after the date.
keys Tab
type_text "50000"
keys Return
keys alt+c h
read -r _ red_left _ red_right _ <<<"$(plot "$red" 100)"
read -r _ green_left _ green_right _ <<<"$(plot "$green" 300)"
shot loan-chart-extra
[ "$red_left" -gt "$green_left" ] || fail "the red line does not part from the green one"

# Both lines start at payment 0: the green line's length against the red one's is the paid-off
# payment against the last payment without early payments.
series=$("$VARDENHOLT_CLI" chart "$VARDENHOLT_HOME/Vardenholt_Working_File.tmp" --csv)
read -r paid_off last <<<"$(awk -F, 'NR > 1 && $2 != "" { g = $1 } NR > 1 && $3 != "" { r = $1 } END { print g, r }' <<<"$series")"
[ "$paid_off" -lt "$last" ] || fail "the updated loan is not paid off earlier ($paid_off of $last)"
shown=$(awk -v g="$((green_right - green_left))" -v r="$((red_right - green_left))" 'BEGIN { print g / r }')
expected=$(awk -v g="$paid_off" -v r="$last" 'BEGIN { print g / r }')
near "$shown" "$expected" 0.02 || fail "the green line ends at $shown of the red one's length, the loan at $expected"
click_in "$main" 767 151
plot "$green" 0 at-most >/dev/null || fail "the X button left the chart open"
echo ok
