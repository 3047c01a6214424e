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
start_main "$WORK/home.vdh"

# The graph of the chart window, over the main window's area below the year buttons.
plot() { wait_for_colour "$main" 17 172 571 322 "$1" "$2" "$3" "$4"; }

keys alt+c h
plot "$green" at-least 300 "the loan chart's green line" >/dev/null
plot "$red" at-most 20 "the red line beside the green one without early payments" >/dev/null
shot loan-chart-plain
click_chart_x
plot "$green" at-most 0 "the chart's green line after its X" >/dev/null

type_extra_payment_today 50000
keys alt+c h
read -r _ red_left _ red_right _ <<<"$(plot "$red" at-least 100 "the red line after an extra payment")"
read -r _ green_left _ green_right _ <<<"$(plot "$green" at-least 300 "the green line after an extra payment")"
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
click_chart_x
plot "$green" at-most 0 "the chart's green line after its X" >/dev/null
echo ok
