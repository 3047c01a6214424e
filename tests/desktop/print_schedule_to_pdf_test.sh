#!/usr/bin/env bash
# A loan's schedule printed by financial year from File > Print (Ctrl+P) to a PDF file through
# the system print dialog, as a user does it with the keyboard and the mouse; the file reads as
# the report, and the print window closes after it.
source "$(dirname "$0")/desktop_lib.sh"
command -v pdftotext >/dev/null || skip "pdftotext is not installed (package poppler-utils)"
"$VARDENHOLT_CLI" new --amount 200000 --rate 6 --term 30 --start 03/01/2010 --description "Maple Street" \
  -o "$WORK/home.vdh" >/dev/null
start_display
start_program "$WORK/home.vdh"
main=$(window_named "Vardenholt 2004")
focus_window "$main"
wait_for_file "$VARDENHOLT_HOME/Vardenholt_Working_File.tmp"

keys ctrl+p
print=$(window_named "Print")
focus_window "$print"
# "Print Entire Loan Based on Financial Year", the second option, then Enter for Print.
click_in "$print" 40 78
keys Return

# The system print dialog, titled "Print" as well: the output file typed into it.
dialog=
for i in $(seq 1 100); do
  dialog=$(xdotool search --onlyvisible --name '^Print$' 2>/dev/null | grep -vx "$print" | head -n 1 || true)
  [ -n "$dialog" ] && break
  sleep 0.1
done
[ -n "$dialog" ] || { shot print-no-dialog; fail "the print dialog did not open"; }
focus_window "$dialog"
shot print-dialog
keys alt+f ctrl+a
type_text "$WORK/schedule.pdf"
keys Return
# The printer writes the file as it goes; it is whole once its end is written.
pdf_finished() { tail -c 16 "$1" 2>/dev/null | grep -qa '%%EOF'; }
wait_until 20 "the PDF was not finished" pdf_finished "$WORK/schedule.pdf"

text=$(pdftotext -layout "$WORK/schedule.pdf" - | tr -s ' ')
for expected in "Vardenholt 2004, Loan Amortization Based on Financial Year" "Loan Description: Maple Street" \
  "Year 1 Total: \$14,389.20" "Year 30 Total:" "page 8" "Entire Loan Total Payment: \$431,677.04"; do
  grep -qF "$expected" <<<"$text" || fail "the PDF lacks '$expected'"
done
window_gone "Print" 10 || fail "the print window stayed open"

focus_window "$main"
keys alt+f
keys x
program_ended_within 10 || fail "Exit asked a question after printing"
echo ok
