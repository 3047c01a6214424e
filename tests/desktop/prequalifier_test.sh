#!/usr/bin/env bash
# The Loan Prequalifier from Ctrl+Q: income, a debt, a typed front ratio, term, rate and down
# payment entered with Enter moving on; the largest loan and the house price, selected with the
# mouse, are the command line's for the same texts. The window closes from its title bar.
source "$(dirname "$0")/desktop_lib.sh"
start_display
start_main
open_window ctrl+q "Loan Prequalifier"
# Gross salary, other salary, additional income; automobile, credit card, other payment; the
# back ratio, the front ratio; years, rate, down payment.
type_text "8000"
keys Return Return Return
type_text "300"
keys Return Return Return Return
type_text "33"
keys Return
type_text "30"
keys Return
type_text "6.5"
keys Return
type_text "40000"
keys Return
shot prequalifier-computed

# The results stand in the field column, 344 pixels from the window's left edge.
loan=$(dragged_text "$window" 346 506 454)
house=$(dragged_text "$window" 346 614 454)
terms=(prequalify --gross 8000 --auto 300 --years 30 --rate 6.5 --down 40000 --front)
expected=$(cli_field MaxHomeLoan "${terms[@]}" 33)
[ "$loan" = "$expected" ] || fail "the maximum loan reads '$loan', the command line computes '$expected'"
expected=$(cli_field AffordHouseCost "${terms[@]}" 33)
[ "$house" = "$expected" ] || fail "the house price reads '$house', the command line computes '$expected'"
# The typed ratio counted: with the list's 28 percent the loan would be smaller.
listed=$(cli_field MaxHomeLoan "${terms[@]}" 28)
[ "$loan" != "$listed" ] || fail "the typed front ratio was not used"

close_by_title_bar "$window"
window_gone "Loan Prequalifier" 10 || fail "the close button left the Loan Prequalifier open"
focus_window "$main"
keys alt+f x
program_ended_within 10 || fail "Exit asked a question after the Loan Prequalifier closed"
echo ok
