#!/usr/bin/env bash
# The Calculators window from Ctrl+L: a payment and then a rate solved from the keyboard, each
# copied out of its field with Ctrl+C and equal to the command line's answer for the same texts;
# the window closes from its title bar's close button and the program goes on.
source "$(dirname "$0")/desktop_lib.sh"
start_display
start_main
open_window ctrl+l "Calculators"
# The amount field has the focus; Enter moves on through rate, term and payment.
type_text "200000"
keys Return
type_text "6"
keys Return
type_text "30"
keys Return
keys alt+c
shot calculators-payment
# Calculate leaves the focus in the payment it found.
payment=$(copied_text)
expected=$(cli_field M calc --mode traditional --amount 200000 --rate 6 --term 30)
[ "$payment" = "$expected" ] || fail "the payment reads '$payment', the command line computes '$expected'"

# Clear, then the rate from amount, term and payment.
keys alt+l
type_text "200000"
keys Tab Tab
type_text "30"
keys Tab
type_text "1300"
keys alt+c
shot calculators-rate
keys shift+Tab shift+Tab shift+Tab
rate=$(copied_text)
expected=$(cli_field R calc --mode traditional --amount 200000 --term 30 --payment 1300)
[ "$rate" = "$expected" ] || fail "the rate reads '$rate', the command line computes '$expected'"

close_by_title_bar "$window"
window_gone "Calculators" 10 || fail "the close button left the Calculators window open"
focus_window "$main"
keys alt+f x
program_ended_within 10 || fail "Exit asked a question after the Calculators window closed"
echo ok
