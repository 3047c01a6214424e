#!/usr/bin/env bash
# Journey: a refinance offer in the Best Loan Selector, all by keys and clicks. Loan A is the main
# window's loan; Loan B, the offer, is typed beside it and its closing costs go in through the
# closing cost dialog (points and a fee; the title bar closes it as OK does). Alt+C calculates.
# Then, in year 5, a new rate of Loan A and a new payment of Loan B are typed and left: each
# re-amortizes or changes its rows and calculates by itself, and the selector file holds what the
# command line computes for the same offer and edits (its closing-cost record aside: the command
# line takes the total alone). Clear B drops the offer's payments from the file.
source "$(dirname "$0")/desktop_lib.sh"
"$VARDENHOLT_CLI" new --amount 200000 --rate 6 --term 30 --start 01/15/2010 -o "$WORK/home.vdh" >/dev/null
selector_file=$VARDENHOLT_HOME/Best_Loan_Selector_File.tmp
offer=(--start 01/15/2010 --amount 200000 --rate-a 6 --term-a 30 --rate-b 4.5 --term-b 30 --fees-b 3400)

# The selector file but for Loan B's closing-cost record (record 3: bytes 200 to 299).
without_record_3() {
  { head -c 200 "$1"; tail -c +301 "$1"; } | od -An -tx1
}

# Waits up to 10 seconds for the selector file to hold the command line's, record 3 aside.
wait_for_command_lines_file() {
  local i
  for i in $(seq 1 50); do
    [ "$(without_record_3 "$selector_file")" = "$(without_record_3 "$WORK/expected/Best_Loan_Selector_File.tmp")" ] &&
      return 0
    sleep 0.2
  done
  fail "$1"
}

start_display
start_main "$WORK/home.vdh"

open_window ctrl+b "Best Loan Selector or Refinancing"
selector=$window
click_in "$selector" 617 74  # Loan B's rate
type_text "4.5"
keys Return
type_text "30"
keys Return
click_in "$selector" 612 101  # Loan B's fixed fees
dialog=$(window_named "Fixed Fees_LoanB")
focus_window "$dialog"
# 1 discount point, half an origination point and a $400 appraisal: $3,400.00 on $200,000.
type_text "1"
keys Return
type_text "0.5"
keys Return
type_text "400"
keys Return
close_by_title_bar "$dialog"
window_gone "Fixed Fees_LoanB" 10 || fail "the closing cost dialog stayed open"
focus_window "$selector"
keys alt+c
cli_comparison "${offer[@]}" >/dev/null
wait_for_command_lines_file "Calculate with the offer's closing costs differs from the command line"

click_in "$selector" 223 20  # year 5
click_in "$selector" 281 74  # Loan A's rate
type_text "7"
keys Tab
cli_comparison "${offer[@]}" --rate-from-year-a 5=7 >/dev/null
wait_for_command_lines_file "a rate typed in year 5 and left is not the command line's --rate-from-year-a 5=7"
click_in "$selector" 617 127  # Loan B's monthly payment
type_text "1200"
keys Tab
shot selector-refinance-year-5
# The verdict: what the command line prints after its blank line.
verdict=$(cli_comparison "${offer[@]}" --rate-from-year-a 5=7 --year-payment-b 5=1200 | sed "1,/^$/d")
wait_for_command_lines_file "a payment typed in year 5 and left is not the command line's --year-payment-b 5=1200"
click_in "$selector" 300 420  # the verdict box
shown=$(copied_text)
[ "$shown" = "$verdict" ] || fail "the selector says '$shown', the command line '$verdict'"

click_in "$selector" 738 127  # Clear B
# The header's count of Loan B's payments (bytes 26 and 27).
wait_until 10 "Clear B left the offer's payments in the selector file" \
  test "$(od -An -tu2 -j26 -N2 "$selector_file" | tr -d ' ')" = 0
shot selector-refinance-cleared

close_by_title_bar "$selector"
window_gone "Best Loan Selector or Refinancing" 10 || fail "the close button left the selector open"
echo ok
