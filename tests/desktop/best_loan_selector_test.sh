#!/usr/bin/env bash
# The Best Loan Selector from Ctrl+B over an open loan: Loan A is the main window's loan, Loan B
# typed beside it, Alt+C calculates, and the selector file is the command line's for the same two
# loans. An extra payment typed and left uncalculated is calculated when the title bar closes the
# window; Ctrl+B again shows the kept comparison with its verdict.
source "$(dirname "$0")/desktop_lib.sh"
"$VARDENHOLT_CLI" new --amount 200000 --rate 6 --term 30 --start 01/15/2010 -o "$WORK/home.vdh" >/dev/null
selector_file=$VARDENHOLT_HOME/Best_Loan_Selector_File.tmp
loans=(--start 01/15/2010 --amount 200000 --rate-a 6 --term-a 30 --rate-b 5.5 --term-b 15)

# The command line's selector file for the loans and edits given; prints its verdict.
expected_selector() {
  cli_comparison "${loans[@]}" "$@" | tail -n 1
}

start_display
start_main "$WORK/home.vdh"

open_window ctrl+b "Best Loan Selector or Refinancing"
selector=$window
# Loan B's rate field, in the second loan's frame; Enter moves on to its term.
click_in "$selector" 617 74
type_text "5.5"
keys Return
type_text "15"
keys Return
keys alt+c
shot selector-calculated
verdict=$(expected_selector)
wait_for_same_file "$selector_file" "$WORK/expected/Best_Loan_Selector_File.tmp" \
  "Calculate's selector file differs from the command line's"

# Loan B's extra payment of the third row, left in its cell when the window closes.
click_in "$selector" 621 221
type_text "5000"
close_by_title_bar "$selector"
window_gone "Best Loan Selector or Refinancing" 10 || fail "the close button left the selector open"
verdict=$(expected_selector --extra-b 3=5000)
wait_for_same_file "$selector_file" "$WORK/expected/Best_Loan_Selector_File.tmp" \
  "closing the window did not calculate the typed extra payment as the command line does"

open_window ctrl+b "Best Loan Selector or Refinancing"
selector=$window
shot selector-reopened
# The verdict box under the two loans.
click_in "$selector" 300 420
shown=$(copied_text)
[ "$shown" = "$verdict" ] || fail "the reopened selector says '$shown', the command line '$verdict'"

close_by_title_bar "$selector"
window_gone "Best Loan Selector or Refinancing" 10 || fail "the close button left the reopened selector open"
cmp "$selector_file" "$WORK/expected/Best_Loan_Selector_File.tmp" || fail "looking at the comparison changed it"
focus_window "$main"
keys alt+f x
program_ended_within 10 || fail "Exit asked a question after the selector closed"
echo ok
