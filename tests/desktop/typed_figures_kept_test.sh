#!/usr/bin/env bash
# Journey: figures typed are not thrown away by another field's rule. In the purchase dialog of a
# new Buy vs. Rent file the first key in a closing cost stays, and the closing costs outlive the
# years typed again and an amount begun with "$" (the points then count nothing until the amount
# is a number); OK stores them. In the Best Loan Selector, 300 typed under "Months" and switched
# to "Years" empties Loan A at Calculate, and a message box says why (its words are checked
# offscreen; here it shows and Enter closes it).
source "$(dirname "$0")/desktop_lib.sh"
dialog_title="Buying:  Purchasing and Loan Information"

# Record 2 of the buy-vs-rent file: the discount points, the appraisal and title fees and the
# total, as "1.0 5.00 800.00 2305.00".
stored_closing_costs() {
  python3 - "$VARDENHOLT_HOME/Buy_Vs_Rent_File.tmp" <<'PY'
import struct, sys
r = open(sys.argv[1], 'rb').read()[100:200]
money = lambda at: struct.unpack_from('<q', r, at)[0] / 10000
print(struct.unpack_from('<f', r, 0)[0], '%.2f %.2f %.2f' % (money(8), money(16), money(64)))
PY
}

start_display
start_main

open_purchase_dialog
click_in "$dialog" 550 142  # the appraisal fee, on a file with no loan terms yet
type_text "5"
shown=$(copied_text)
[ "$shown" = 5 ] || fail "the first key in the appraisal fee left '$shown'"
keys Return
click_in "$dialog" 280 38  # amount, rate, years
type_text "200000"
keys Return
type_text "6"
keys Return
type_text "30"
keys Return
click_in "$dialog" 550 38  # the discount points
type_text "1"
keys Return
click_in "$dialog" 550 168  # the title insurance
type_text "800"
keys Return
click_in "$dialog" 280 90  # the years typed again
type_text "15"
keys Return
click_in "$dialog" 280 38  # the amount begun again with "$"
type_text "\$"
shot typed-figures-dollar
type_text "150000"
keys Return
shot typed-figures-costs-kept
click_in "$dialog" 550 142
shown=$(copied_text)
[ "$shown" = "\$5.00" ] || fail "the appraisal fee reads '$shown' after the terms were typed again"
click_in "$dialog" 550 38
shown=$(copied_text)
[ "$shown" = "1.000" ] || fail "the discount points read '$shown' after the terms were typed again"
click_in "$dialog" 542 380  # OK
window_gone "$dialog_title" 10 || fail "OK left the purchase dialog open"
stored=$(stored_closing_costs)
[ "$stored" = "1.0 5.00 800.00 2305.00" ] || fail "the stored closing costs are '$stored'"
close_by_title_bar "$window"
window_gone "Buy vs. Rent" 10 || fail "the close button left Buy vs. Rent open"

open_window ctrl+b "Best Loan Selector or Refinancing"
selector=$window
click_in "$selector" 62 122  # the loan amount
type_text "200000"
click_in "$selector" 391 100  # Loan A's "Months"
click_in "$selector" 280 74  # Loan A's rate, then its term
type_text "6"
keys Return
type_text "300"
click_in "$selector" 333 100  # Loan A's "Years"
click_in "$selector" 617 74  # Loan B's rate, then its term
type_text "5.5"
keys Return
type_text "30"
keys Return
keys alt+c
for i in $(seq 1 100); do
  [ "$(visible_titles | grep -cx 'Vardenholt 2004')" -ge 2 ] && break
  sleep 0.1
done
[ "$(visible_titles | grep -cx 'Vardenholt 2004')" -eq 2 ] || fail "Calculate emptied Loan A without a message"
shot typed-figures-term-message
# The message box has the keyboard: Enter is its OK.
focus_window "$(xdotool search --onlyvisible --name '^Vardenholt 2004$' | grep -vx "$main" | head -n 1)"
keys Return
for i in $(seq 1 50); do
  [ "$(visible_titles | grep -cx 'Vardenholt 2004')" -eq 1 ] && break
  sleep 0.1
done
[ "$(visible_titles | grep -cx 'Vardenholt 2004')" -eq 1 ] || fail "Enter did not close the message"
shot typed-figures-loan-a-emptied
close_by_title_bar "$selector"
window_gone "Best Loan Selector or Refinancing" 10 || fail "the close button left the selector open"
echo ok
