#!/usr/bin/env bash
# The program read the way a screen reader reads it, through the accessibility bus (AT-SPI) of a
# D-Bus session of the journey's own: every window opened from the keyboard has a name for each
# control a user acts on or reads, no name twice in one window, and a description of what the
# window is for; figures read by their names are the command line's, and Calculate pressed
# through the bus computes the payment.
if [ -z "${VARDENHOLT_OWN_BUS_SESSION:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "SKIPPED: no D-Bus session can start (package dbus)"; exit 77; }
  VARDENHOLT_OWN_BUS_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/desktop_lib.sh"

# Whether a window's names are checked (on) or only listed (off).
declare -A checked=(
  ["Vardenholt 2004"]=on
  [" Monthly Display"]=on
  ["Input Extra Principal Payment"]=on
  ["Best Loan Selector or Refinancing"]=on
  ["Fixed Fees_LoanA"]=on
  ["Calculators"]=on
  ["Loan Prequalifier"]=on
  ["Buy vs. Rent"]=on
  ["Buying:  Purchasing and Loan Information"]=on
  ["Print"]=on
  ["Mortgage Chart"]=on
  ["Mortgage Summary"]=on
  ["Vardenholt Instruction"]=on
  ["Vardenholt 2004 - More Info (Readme.txt)"]=on
  ["About"]=on
  ["Vardenholt 2004 [2]"]=on
)
# The loan amount, the monthly payment and a year-table cell of the main window's loan, read by
# their names.
main_figures=on
# A message box says what it is for in its text, not in a description.
messages=("Vardenholt 2004 [2]")

# The window's controls as the bus lists them; a checked window fails on a control without a name,
# a name given twice or no description.
walk_window() {
  local title=$1 description
  [ -n "${checked[$title]:-}" ] || fail "the journey does not know the window '$title'"
  if on_bus walk "$title" >"$WORK/walk.txt" 2>&1; then
    grep '^==' "$WORK/walk.txt"
  elif [ "${checked[$title]}" = on ]; then
    cat "$WORK/walk.txt" >&2
    fail "the window '$title' has controls without a name or sharing one"
  else
    sed -n '/^==/,$p' "$WORK/walk.txt"
    echo "   (its names are not checked yet)"
  fi
  # Every control as the bus lists it, kept with the screenshots when they are asked for.
  [ -z "${VARDENHOLT_JOURNEY_SHOTS:-}" ] || cat "$WORK/walk.txt" >>"$VARDENHOLT_JOURNEY_SHOTS/accessibility-walk.txt"
  description=$(on_bus describe "$title") || fail "the window '$title' is not on the bus"
  if [ -n "$description" ]; then
    echo "   described: $description"
  elif [ "${checked[$title]}" = on ] && [[ ! " ${messages[*]} " =~ " $title " ]]; then
    fail "the window '$title' does not say what it is for"
  fi
}

# The figure that the control of window $2 whose name matches $3 shows is $4; $1 says whether the
# check counts (on) or is only reported (off); $5 names the figure.
figure_by_name() {
  local state=$1 title=$2 pattern=$3 expected=$4 what=$5 read
  read=$(on_bus find "$title" "$pattern" 2>&1) || read="(no control named so: $read)"
  if [ "$read" = "$expected" ]; then
    echo "   $what reads $read by its name"
  elif [ "$state" = on ]; then
    fail "$what reads '$read' by its name, the command line's is '$expected'"
  else
    echo "   $what reads '$read' by its name, the command line's is '$expected' (not checked yet)"
  fi
}

# Closes the window as a window manager's close button or Alt+F4 would; it must go.
close_window() {
  close_by_title_bar "$1"
  window_gone "$2" 10 || fail "the window '$2' stayed open when asked to close"
}

"$VARDENHOLT_CLI" new --amount 200000 --rate 6 --term 30 --start 01/15/2010 -o "$WORK/loan.vdh" >/dev/null
start_display
start_accessibility_bus
start_main "$WORK/loan.vdh"
on_bus wait || fail "the program did not publish its windows on the accessibility bus"

# The main window and the year table, which opens at today's year; Home shows year 1.
walk_window "Vardenholt 2004"
walk_window " Monthly Display"
figure_by_name $main_figures "Vardenholt 2004" "Amount of Loan" \
  "$(cli_field "Loan amount" show "$WORK/loan.vdh")" "the loan amount"
figure_by_name $main_figures " Monthly Display" "Monthly Payment" \
  "$(cli_field "Regular payment" show "$WORK/loan.vdh")" "the monthly payment"
keys Home
figure_by_name $main_figures " Monthly Display" "Remaining Principal.*payment 1$" \
  "$("$VARDENHOLT_CLI" show "$WORK/loan.vdh" | awk '$1 == 1 && $2 == 1 { print $9 }')" \
  "the remaining principal of payment 1"
keys alt+e
walk_window "Input Extra Principal Payment"
keys Escape

# Calculators: the loan typed from the keyboard, Calculate pressed through the bus.
open_window ctrl+l "Calculators"
walk_window "Calculators"
type_text "200000"
keys Return
type_text "6"
keys Return
type_text "30"
keys Return
on_bus press "Calculators" "Calculate" || fail "Calculate could not be pressed through the bus"
sleep 0.5
figure_by_name on "Calculators" "^Monthly Payment \(\\\$\)$" \
  "$(cli_field M calc --mode traditional --amount 200000 --rate 6 --term 30)" "the calculated payment"
close_window "$window" "Calculators"

# The prequalifier, its largest loan read by its name.
open_window ctrl+q "Loan Prequalifier"
walk_window "Loan Prequalifier"
type_text "8000"
keys Return Return Return
type_text "300"
keys Return Return Return Return Return
type_text "30"
keys Return
type_text "6.5"
keys Return
figure_by_name on "Loan Prequalifier" "^Maximum Home Loan$" \
  "$(cli_field MaxHomeLoan prequalify --gross 8000 --auto 300 --years 30 --rate 6.5)" "the maximum loan"
close_window "$window" "Loan Prequalifier"

# Buy vs. Rent and its purchase dialog.
open_purchase_dialog
walk_window "Buying:  Purchasing and Loan Information"
close_window "$dialog" "Buying:  Purchasing and Loan Information"
focus_window "$window"
walk_window "Buy vs. Rent"
close_window "$window" "Buy vs. Rent"

# Printing, closed with Escape.
open_window ctrl+p "Print"
walk_window "Print"
keys Escape
window_gone "Print" 10 || fail "Escape left the print window open"

# The two charts in the main window's area; each opens with the keyboard in its "X".
focus_window "$main"
keys alt+c h
walk_window "Mortgage Chart"
keys space
focus_window "$main"
keys alt+c y
walk_window "Mortgage Summary"
figure_by_name on "Mortgage Summary" "^Principal$" "$(cli_field "Loan amount" show "$WORK/loan.vdh")" \
  "the summary's principal"
keys space

# Help: Instruction (F1, closed by its OK), More Info, About (Escape), the disclaimer.
focus_window "$main"
keys F1
instruction=$(window_named "Vardenholt Instruction")
walk_window "Vardenholt Instruction"
focus_window "$instruction"
keys Return
window_gone "Vardenholt Instruction" 10 || fail "OK left the instruction window open"
focus_window "$main"
keys alt+h m
sleep 1
readme=$(xdotool search --onlyvisible --name '^Vardenholt 2004$' | grep -vx "$main" | head -n 1)
[ -n "$readme" ] || fail "More Info opened no window"
walk_window "Vardenholt 2004 - More Info (Readme.txt)"
close_window "$readme" "Vardenholt 2004 - More Info (Readme.txt)"
focus_window "$main"
keys alt+h Up Return
walk_window "About"
keys Escape
focus_window "$main"
keys alt+h d
walk_window "Vardenholt 2004 [2]"
keys Return

# The selector, Loan A the main window's loan; a digit typed into its fees opens their dialog.
open_window ctrl+b "Best Loan Selector or Refinancing"
walk_window "Best Loan Selector or Refinancing"
on_bus focus "Best Loan Selector or Refinancing" "Loan A: Fixed Fees" || fail "the fees of Loan A took no focus"
type_text "1"
fees=$(window_named "Fixed Fees_LoanA")
walk_window "Fixed Fees_LoanA"
close_window "$fees" "Fixed Fees_LoanA"
close_window "$window" "Best Loan Selector or Refinancing"

focus_window "$main"
keys alt+f x
program_ended_within 10 || fail "the program did not end"
echo ok
