#!/usr/bin/env bash
# A loan with an edit not yet saved, then Ctrl+O of a text file that is no loan, No at the save
# prompt: the message says the file is no loan file, and the loan stays open with its edit and
# its name, so that Ctrl+S then saves it to its own file.
source "$(dirname "$0")/desktop_lib.sh"
"$VARDENHOLT_CLI" new --amount 120000 --rate 5.5 --term 30 --start 01/15/2015 -o "$WORK/loan.vdh" >/dev/null
cp "$WORK/loan.vdh" "$WORK/original.vdh"
printf 'Shopping list\r\nmilk, bread\r\n' >"$WORK/notes.txt"
start_display
start_main "$WORK/loan.vdh"

type_extra_payment_today 500

# The save prompt, then the refusal: each a message box over the main window.
keys ctrl+o
focus_window "$(message_box)"
keys alt+n
dialog=$(window_named "Open")
focus_window "$dialog"
keys ctrl+a
type_text "$WORK/notes.txt"
keys Return
window_gone "Open" 5 || fail "the open dialog stayed open"
focus_window "$(message_box)"
shot failed-open-message
keys Return
sleep 0.5
[ -z "$(message_boxes)" ] || fail "a message box is still open"
shot failed-open-loan-kept

focus_window "$main"
keys ctrl+s
sleep 1
cmp -s "$WORK/loan.vdh" "$WORK/original.vdh" && fail "Ctrl+S after the failed open did not save the loan to its file"
payment=$("$VARDENHOLT_CLI" show --csv "$WORK/loan.vdh" | awk -F, 'NR > 1 && $8 == "500.00" { print $1 }')
[ -n "$payment" ] || fail "the saved loan lost its extra payment"
cmp -s "$WORK/notes.txt" <(printf 'Shopping list\r\nmilk, bread\r\n') || fail "the text file was changed"
echo ok
