#!/usr/bin/env bash
# The summary chart from the Calculate menu (Alt+C, Y): without early payments it has no bar for
# them; its X button closes it. After an extra payment typed into the year table, the chart
# opened next shows the early payment's and the interest saved's bars, each as tall against the
# principal's as the command line's summary of the updated loan says.
source "$(dirname "$0")/desktop_lib.sh"
"$VARDENHOLT_CLI" new --amount 200000 --rate 6 --term 30 --start 01/15/2010 -o "$WORK/home.vdh" >/dev/null
principal='rgb(0,0,255)'
early='rgb(0,255,0)'
saved='rgb(255,255,0)'
start_display
start_program "$WORK/home.vdh"
main=$(window_named "Vardenholt 2004")
focus_window "$main"
wait_for_file "$VARDENHOLT_HOME/Vardenholt_Working_File.tmp"

# The bar graph of the chart window, over the main window's area below the year buttons.
bars() { wait_for_colour "$main" 17 157 472 352 "$@"; }
# The height of the bar whose box is given.
height() { local _count _left top _right bottom; read -r _count _left top _right bottom <<<"$1"; echo $((bottom - top + 1)); }

keys alt+c y
bars "$principal" 300 >/dev/null
bars "$early" 0 at-most >/dev/null || fail "a loan without early payments shows an early payment bar"
shot summary-chart-plain
click_in "$main" 767 151  # the chart's X
bars "$principal" 0 at-most >/dev/null || fail "the X button left the summary chart open"

# Today's payment row: the extra payment is the next cell after the date.
keys Tab
type_text "50000"
keys Return
keys alt+c y
principal_height=$(height "$(bars "$principal" 300)")
early_height=$(height "$(bars "$early" 100)")
saved_height=$(height "$(bars "$saved" 100)")
shot summary-chart-extra

summary=$("$VARDENHOLT_CLI" chart "$VARDENHOLT_HOME/Vardenholt_Working_File.tmp" --summary --csv)
amount() { awk -F, -v item="$1" '$1 == item { print $2 }' <<<"$summary"; }
for bar in "Early Principal Payment:$early_height" "Interest Saved:$saved_height"; do
  item=${bar%:*}
  shown=$(awk -v b="${bar##*:}" -v p="$principal_height" 'BEGIN { print b / p }')
  expected=$(awk -v b="$(amount "$item")" -v p="$(amount Principal)" 'BEGIN { print b / p }')
  near "$shown" "$expected" 0.02 || fail "the $item bar stands $shown of the principal's, the loan's is $expected"
done
click_in "$main" 767 151
bars "$principal" 0 at-most >/dev/null || fail "the X button left the summary chart open"
echo ok
