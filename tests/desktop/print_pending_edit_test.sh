#!/usr/bin/env bash
# The print window as it opens, on the statement of the first year's January, which holds no
# payment: Print tells in a message box why nothing was printed (its words are checked
# offscreen) and the window stays. Then an extra payment typed
# into the year table without Enter, and the whole loan printed from the print window to a PDF:
# the edit is applied first, so the printed row's balance and the loan's totals count it, as the
# command line's result for the same edit says.
source "$(dirname "$0")/desktop_lib.sh"
command -v pdftotext >/dev/null || skip "pdftotext is not installed (package poppler-utils)"
"$VARDENHOLT_CLI" new --amount 200000 --rate 6 --term 30 --start 01/15/2010 -o "$WORK/home.vdh" >/dev/null
cp "$WORK/home.vdh" "$WORK/original.vdh"
start_display
start_main "$WORK/home.vdh"

keys ctrl+p
print=$(window_named "Print")
focus_window "$print"
keys Return
box=$(other_window_named "Vardenholt 2004" "$main")
focus_window "$box"
shot print-nothing-message
[ -z "$(xdotool search --onlyvisible --name '^Print$' 2>/dev/null | grep -vx "$print" || true)" ] ||
  fail "the print dialog opened for a statement without payments"
keys Return
sleep 0.5
xdotool search --onlyvisible --name '^Vardenholt 2004$' 2>/dev/null | grep -qx "$box" && fail "the message stayed"
xdotool search --onlyvisible --name '^Print$' >/dev/null 2>&1 || fail "the print window closed after printing nothing"

# Back in the year table (the focus is on today's payment date): an extra payment, no Enter.
focus_window "$main"
keys Tab
type_text 5000
# "Print Entire Loan Based on Financial Year", the second option, clicked; Enter is Print.
click_in "$print" 40 78
keys Return
dialog=$(other_window_named "Print" "$print")
focus_window "$dialog"
keys alt+f ctrl+a
type_text "$WORK/schedule.pdf"
keys Return
wait_for_file "$WORK/schedule.pdf"
sleep 1
shot print-pending-edit-printed

# The payment that got the edit, and the command line's schedule for the same edit.
payment=$("$VARDENHOLT_CLI" show --csv "$VARDENHOLT_HOME/Vardenholt_Working_File.tmp" |
  awk -F, 'NR > 1 && $8 == "5000.00" { print $1 }')
[ -n "$payment" ] || fail "no payment holds the extra 5000.00"
"$VARDENHOLT_CLI" extra "$WORK/original.vdh" --amount 5000 --payments "$payment-$payment" >/dev/null
balance=$("$VARDENHOLT_CLI" show --csv "$WORK/original.vdh" | awk -F, -v n="$payment" '$1 == n { print $9 }')
interest=$(cli_field "Total interest" show "$WORK/original.vdh")

text=$(pdftotext -layout "$WORK/schedule.pdf" - | tr -s ' ')
row=$(grep -F '$5,000.00' <<<"$text" | grep -v "Total:" | head -n 1)
[ -n "$row" ] || fail "the PDF has no row with the extra payment"
printed=$(awk '{ print $NF }' <<<"$row" | tr -d '$,')
[ "$printed" = "$balance" ] || fail "the printed row '$row' ends in $printed, the schedule's balance is $balance"
for expected in "Entire Loan Total Interest Payment: $interest" "Early Principal Payment: \$5,000.00"; do
  grep -qF "$expected" <<<"$text" || fail "the PDF lacks '$expected'"
done
window_gone "Print" 5 || fail "the print window stayed open after printing"
echo ok
