#!/usr/bin/env bash
# Journey: the year table's keys on a real display. An extra payment typed into today's row and
# Enter run the Update; in the date column Down and Up show the next and the previous payment
# (moving the focus, or scrolling at the grid's edge), Page Down the same row a year later and
# Page Up back; Ctrl+S saves what the command line computes for the same extra payment.
source "$(dirname "$0")/desktop_lib.sh"
"$VARDENHOLT_CLI" new --amount 120000 --rate 5.5 --term 30 --start 01/15/2015 -o "$WORK/loan.vdh" >/dev/null
cp "$WORK/loan.vdh" "$WORK/original.vdh"
start_display
start_main "$WORK/loan.vdh"

# A date "mm/dd/yyyy" moved by $2 months.
months_after() {
  date -d "$(awk -F/ '{ print $3 "-" $1 "-" $2 }' <<<"$1") $2 month" +%m/%d/%Y
}
# The focused cell's text: left backwards and entered again, which selects it (Ctrl+A is Save As
# in the main window), then copied.
focused_cell_text() {
  local text
  keys shift+Tab Tab
  empty_selection clipboard
  keys ctrl+c
  text=$(selection_text clipboard)
  [ -n "$text" ] || fail "Ctrl+C copied nothing"
  printf '%s\n' "$text"
}
focused_date_is() {
  local shown
  shown=$(focused_cell_text)
  [ "$shown" = "$1" ] || fail "$2: the date cell shows '$shown', not $1"
}

today=$(focused_cell_text)  # the focus starts on today's payment date
[[ "$today" =~ ^[0-9]{2}/15/[0-9]{4}$ ]] || fail "the year table did not open with a payment date focused ('$today')"
type_extra_payment_today 250
keys shift+Tab shift+Tab  # from the escrow cell Enter moved to, back to the date
focused_date_is "$today" "Enter"

keys Down
focused_date_is "$(months_after "$today" 1)" "Down"
keys Down
focused_date_is "$(months_after "$today" 2)" "Down twice"
keys Up
focused_date_is "$(months_after "$today" 1)" "Up"
keys Next
focused_date_is "$(months_after "$today" 13)" "Page Down"
shot year-table-keys
keys Prior
focused_date_is "$(months_after "$today" 1)" "Page Up"

keys ctrl+s
wait_for_changed_file "$WORK/loan.vdh" "$WORK/original.vdh" "Ctrl+S did not write the loan file"
payment=$("$VARDENHOLT_CLI" show --csv "$WORK/loan.vdh" | awk -F, 'NR > 1 && $8 == "250.00" { print $1 }')
[ "$(echo "$payment" | wc -l)" -eq 1 ] && [ -n "$payment" ] || fail "not one payment holds the extra 250.00: '$payment'"
[ "$("$VARDENHOLT_CLI" show --csv "$WORK/loan.vdh" | awk -F, -v n="$payment" 'NR > 1 && $1 == n { print $3 }')" = \
  "$(awk -F/ '{ print $3 "-" $1 "-" $2 }' <<<"$today")" ] ||
  fail "the extra payment is not in today's row ($today)"
"$VARDENHOLT_CLI" extra "$WORK/original.vdh" --amount 250 --payments "$payment-$payment" >/dev/null
cmp "$WORK/loan.vdh" "$WORK/original.vdh" || fail "the saved loan differs from the command line's"
echo ok
