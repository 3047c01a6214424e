#!/usr/bin/env bash
# Journey: a figure typed into a list that also offers entries stays what was typed. The
# purchase dialog's "Your Federal Tax Rate%" box takes 2 (not 28 from its list) and keeps it
# after OK; the print window's statement year takes 2 as typed (not 2004).
source "$(dirname "$0")/desktop_lib.sh"
dialog_title="Buying:  Purchasing and Loan Information"
"$VARDENHOLT_CLI" new --amount 200000 --rate 6 --term 30 --start 01/15/2004 -o "$WORK/home.vdh" >/dev/null

start_display
start_main "$WORK/home.vdh"

open_purchase_dialog
# Enter moves from the loan amount over the rate, years, price, appreciation and selling cost
# to the federal tax rate, whose text is selected.
keys Return Return Return Return Return Return
type_text "2"
keys Tab
keys shift+Tab
shot typed-lists-federal-tax
shown=$(copied_text)
[ "$shown" = "2" ] || fail "the federal tax rate typed as 2 reads '$shown'"
click_in "$dialog" 542 380  # OK
window_gone "$dialog_title" 10 || fail "OK left the purchase dialog open"

# The dialog again, from the button that keeps the focus.
focus_window "$window"
keys space
dialog=$(window_named "$dialog_title")
focus_window "$dialog"
keys Return Return Return Return Return Return
shown=$(copied_text)
[ "$shown" = "2" ] || fail "after OK the federal tax rate reads '$shown', not the 2 typed"
click_in "$dialog" 542 380
window_gone "$dialog_title" 10 || fail "OK left the purchase dialog open"
close_by_title_bar "$window"
window_gone "Buy vs. Rent" 10 || fail "the close button left Buy vs. Rent open"

# The statement's year list beside "Print Monthly Statement".
open_window ctrl+p "Print"
click_in "$window" 420 52
keys ctrl+a
type_text "2"
shot typed-lists-print-year
shown=$(copied_text)
[ "$shown" = "2" ] || fail "the statement year typed as 2 reads '$shown'"
keys Escape
echo ok
