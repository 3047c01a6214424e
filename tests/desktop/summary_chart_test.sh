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
start_main "$WORK/home.vdh"

# The bar graph of the chart window, over the main window's area below the year buttons.
bars() { wait_for_colour "$main" 17 157 472 352 "$1" "$2" "$3" "$4"; }
# The height of the bar whose box is given.
height() { local _count _left top _right bottom; read -r _count _left top _right bottom <<<"$1"; echo $((bottom - top + 1)); }

keys alt+c y
bars "$principal" at-least 300 "the principal's bar" >/dev/null
bars "$early" at-most 0 "an early payment bar without early payments" >/dev/null
shot summary-chart-plain
click_chart_x
bars "$principal" at-most 0 "the principal's bar after the X" >/dev/null

type_extra_payment_today 50000
keys alt+c y
principal_height=$(height "$(bars "$principal" at-least 300 "the principal's bar")")
early_height=$(height "$(bars "$early" at-least 100 "the early payment's bar")")
saved_height=$(height "$(bars "$saved" at-least 100 "the interest saved's bar")")
shot summary-chart-extra

summary=$("$VARDENHOLT_CLI" chart "$VARDENHOLT_HOME/Vardenholt_Working_File.tmp" --summary --csv)
amount() { awk -F, -v item="$1" '$1 == item { print $2 }' <<<"$summary"; }
for bar in "Early Principal Payment:$early_height" "Interest Saved:$saved_height"; do
  item=${bar%:*}
  shown=$(awk -v b="${bar##*:}" -v p="$principal_height" 'BEGIN { print b / p }')
  expected=$(awk -v b="$(amount "$item")" -v p="$(amount Principal)" 'BEGIN { print b / p }')
  near "$shown" "$expected" 0.02 || fail "the $item bar stands $shown of the principal's, the loan's is $expected"
done
click_chart_x
bars "$principal" at-most 0 "the principal's bar after the X" >/dev/null
echo ok
