#!/usr/bin/env bash
# Journey: the Best Loan Selector stays where the user types. With both loans calculated, year 10
# is shown and two extra payments of Loan A are typed one after the other, each ended by Enter:
# each Calculate that follows leaves year 10 on the screen and the keyboard in the next cell, so
# both amounts land in year 10 (payments 112 and 113), as the command line computes them. Alt+C
# over a third amount still typed counts it and shows the year the verdict names.
source "$(dirname "$0")/desktop_lib.sh"
"$VARDENHOLT_CLI" new --amount 200000 --rate 6 --term 30 --start 01/15/2010 -o "$WORK/home.vdh" >/dev/null
selector_file=$VARDENHOLT_HOME/Best_Loan_Selector_File.tmp
loans=(--start 01/15/2010 --amount 200000 --rate-a 6 --term-a 30 --rate-b 5.5 --term-b 15)

# The command line's selector file for the loans and edits given; prints the first payment of the
# year its verdict names.
expected_selector() {
  cli_comparison "${loans[@]}" "$@" --json |
    python3 -c 'import json, sys; k = json.load(sys.stdin)["breakEvenYearIndex"]; print(12 * (0 if k == 31 else k) + 1)'
}

# The payment number of the first row shown, copied from its cell.
first_payment_shown() {
  click_in "$selector" 22 183
  copied_text
}

# Loan A's extra payment cell of row $1 (1 to 12).
click_extra_a() {
  click_in "$selector" 285 $((164 + 19 * $1))
}

start_display
start_main "$WORK/home.vdh"

open_window ctrl+b "Best Loan Selector or Refinancing"
selector=$window
click_in "$selector" 617 74  # Loan B's rate
type_text "5.5"
keys Return
type_text "15"
keys Return
keys alt+c
first=$(expected_selector)
[ "$first" != 109 ] || fail "the verdict names year 10 itself: the journey shows nothing"
wait_for_same_file "$selector_file" "$WORK/expected/Best_Loan_Selector_File.tmp" "Calculate differs from the command line"

click_in "$selector" 334 20  # year 10
click_extra_a 4
type_text "5000"
keys Return
# The keyboard is in row 5 of year 10 now, wherever the verdict points.
type_text "100"
keys Return
shot selector-kept-year-10
expected_selector --extra-a 112=5000 --extra-a 113=100 >/dev/null
wait_for_same_file "$selector_file" "$WORK/expected/Best_Loan_Selector_File.tmp" \
  "the two amounts typed in year 10 are not those of payments 112 and 113"
shown=$(first_payment_shown)
[ "$shown" = 109 ] || fail "after the amounts the selector shows the year from payment $shown, not year 10"

# Alt+C over an amount still typed: counted, and the verdict's year shown.
click_extra_a 6
type_text "200"
keys alt+c
sleep 0.5
first=$(expected_selector --extra-a 112=5000 --extra-a 113=100 --extra-a 114=200)
wait_for_same_file "$selector_file" "$WORK/expected/Best_Loan_Selector_File.tmp" \
  "Alt+C did not calculate the amount typed in payment 114"
shot selector-command-year
shown=$(first_payment_shown)
[ "$shown" = "$first" ] || fail "Alt+C shows the year from payment $shown, not the verdict's from payment $first"

close_by_title_bar "$selector"
window_gone "Best Loan Selector or Refinancing" 10 || fail "the close button left the selector open"
echo ok
