#!/usr/bin/env bash
# An extra payment typed into the year table, Enter, Ctrl+S: the saved file is what the command
# line computes for the same extra payment.
source "$(dirname "$0")/desktop_lib.sh"
"$VARDENHOLT_CLI" new --amount 120000 --rate 5.5 --term 30 --start 01/15/2015 -o "$WORK/loan.vdh" >/dev/null
cp "$WORK/loan.vdh" "$WORK/original.vdh"
start_display
start_main "$WORK/loan.vdh"

type_extra_payment_today 500
keys ctrl+s
wait_for_changed_file "$WORK/loan.vdh" "$WORK/original.vdh" "Ctrl+S did not write the loan file"
shot extra-saved

# The payment that got it, and the command line's result for the same edit.
payment=$("$VARDENHOLT_CLI" show --csv "$WORK/loan.vdh" | awk -F, 'NR > 1 && $8 == "500.00" { print $1 }')
[ -n "$payment" ] || fail "no payment holds the extra 500.00"
[ "$(echo "$payment" | wc -l)" -eq 1 ] || fail "more than one payment holds 500.00: $payment"
"$VARDENHOLT_CLI" extra "$WORK/original.vdh" --amount 500 --payments "$payment-$payment" >/dev/null
cmp "$WORK/loan.vdh" "$WORK/original.vdh" || fail "the saved loan differs from the command line's (payment $payment)"

keys alt+f
keys x
program_ended_within 10 || fail "Exit asked a question after the loan was saved"
echo ok
