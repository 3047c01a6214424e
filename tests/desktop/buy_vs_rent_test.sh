#!/usr/bin/env bash
# Buy vs. Rent from Ctrl+R: the purchase dialog from the window's first button, its OK by mouse,
# the annual costs and the rent typed with Enter moving on; the mortgage payment is the command
# line's. The window closes from its title bar, and after a restart it shows the same comparison.
source "$(dirname "$0")/desktop_lib.sh"
dialog_title="Buying:  Purchasing and Loan Information"

# The text of one of the window's fields, selected with the mouse along row $2 from x = $1: a
# key pressed in the mortgage field would open the purchase dialog again.
field_text() {
  dragged_text "$window" "$1" "$2" $(($1 + 114))
}

start_display
start_main
open_window ctrl+r "Buy vs. Rent"
# The focus is on the button that asks for the loan and the purchase.
keys space
dialog=$(window_named "$dialog_title")
focus_window "$dialog"
# Loan amount, rate, years, purchasing price.
type_text "180000"
keys Return
type_text "6"
keys Return
type_text "30"
keys Return
type_text "200000"
keys Return
shot buyrent-purchase
click_in "$dialog" 542 380  # OK
window_gone "$dialog_title" 10 || fail "OK left the purchase dialog open"

focus_window "$window"
# From the first button over the mortgage payment to the property taxes, insurance, other
# payments, then the rent.
keys Tab Tab
type_text "3000"
keys Return
type_text "800"
keys Return Return
type_text "1200"
keys Return
shot buyrent-typed

# The mortgage payment in the owning column, the rent in the renting column.
payment=$(field_text 206 112)
expected=$(cli_field "Monthly mortgage payment" buyrent --loan 180000 --rate 6 --years 30 --price 200000)
[ "$payment" = "$expected" ] || fail "the mortgage payment reads '$payment', the command line computes '$expected'"

close_by_title_bar "$window"
window_gone "Buy vs. Rent" 10 || fail "the close button left Buy vs. Rent open"
[ -e "$VARDENHOLT_HOME/Buy_Vs_Rent_File.tmp" ] || fail "closing dropped the comparison's file"
focus_window "$main"
keys alt+f x
program_ended_within 10 || fail "Exit asked a question after Buy vs. Rent closed"

start_main
open_window ctrl+r "Buy vs. Rent"
shot buyrent-restored
for row in "206 155 \$3,000.00 property taxes" "206 178 \$800.00 insurance" "540 112 \$1,200.00 rent" \
  "206 112 $payment mortgage payment"; do
  read -r x y want what <<<"$row"
  shown=$(field_text "$x" "$y")
  [ "$shown" = "$want" ] || fail "after the restart the $what reads '$shown', not '$want'"
done
echo ok
