# Shared by the journeys on a real X display: a private Xvfb server, a fresh program folder, the
# real vardenholt started on them, and what a user can observe from outside (window titles,
# files). Sourced by each tests/desktop/*_test.sh. Nothing here sleeps a fixed time for the
# program: after keys and clicks it waits until the program has handled them (settle), and
# otherwise until what it waits for shows, with a limit long enough for a busy machine.
set -euo pipefail

VARDENHOLT_BIN=${VARDENHOLT_BIN:-${VARDENHOLT_BUILD:-build}/vardenholt}
VARDENHOLT_CLI=${VARDENHOLT_CLI:-${VARDENHOLT_BUILD:-build}/vardenholt-cli}
WORK=$(mktemp -d)
export VARDENHOLT_HOME=$WORK/home
mkdir -p "$VARDENHOLT_HOME"
XVFB_PID=
APP_PID=

skip() {
  echo "SKIPPED: $*"
  exit 77
}

fail() {
  echo "FAILED: $*" >&2
  if [ -n "${DISPLAY:-}" ] && command -v import >/dev/null; then
    local shot=${VARDENHOLT_JOURNEY_SHOTS:-$WORK}/$(basename "$0" .sh)-failure.png
    import -window root "$shot" 2>/dev/null && echo "screen at the failure: $shot" >&2
    echo "the keyboard is in: '$(xdotool getwindowfocus getwindowname 2>/dev/null || true)'" >&2
  fi
  [ -s "$WORK/app.log" ] && { echo "program output:" >&2; cat "$WORK/app.log" >&2; }
  [ -s "$WORK/xvfb.log" ] && { echo "X server output:" >&2; tail -n 20 "$WORK/xvfb.log" >&2; }
  exit 1
}

cleanup() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

# A display of our own, so that journeys running side by side never share one.
start_display() {
  command -v Xvfb >/dev/null || skip "Xvfb is not installed (package xvfb)"
  command -v xdotool >/dev/null || skip "xdotool is not installed (package xdotool)"
  command -v xclip >/dev/null || skip "xclip is not installed (package xclip)"
  command -v python3 >/dev/null || skip "python3 is not installed (package python3)"
  command -v import >/dev/null || skip "ImageMagick is not installed (package imagemagick)"
  exec 9>"$WORK/display"
  # -noreset: a server resets when its last client leaves, and the xdotool calls that poll for a
  # window come and go while the program connects; a program connecting during a reset finds no
  # server ("could not connect to display") on a busy machine.
  Xvfb -displayfd 9 -noreset -screen 0 1280x1024x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  local i
  for i in $(seq 1 100); do
    [ -s "$WORK/display" ] && break
    kill -0 "$XVFB_PID" 2>/dev/null || skip "no X server could be started: $(tail -n 1 "$WORK/xvfb.log")"
    sleep 0.1
  done
  [ -s "$WORK/display" ] || skip "the X server did not start"
  export DISPLAY=:$(head -n 1 "$WORK/display")
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
}

# Starts the program with the given arguments; its output goes to a log.
start_program() {
  "$VARDENHOLT_BIN" "$@" >"$WORK/app.log" 2>&1 &
  APP_PID=$!
}

# Starts the program (with a loan file, if given, whose working file it waits for) and gives its
# main window, $main, the keyboard.
start_main() {
  start_program "$@"
  main=$(window_named "Vardenholt 2004")
  focus_window "$main"
  [ $# -eq 0 ] || wait_for_file "$VARDENHOLT_HOME/Vardenholt_Working_File.tmp"
}

# A loan typed into the main window's panel, where typing starts without a loan, and computed
# with Ctrl+N: description $1, term $2 (years), amount $3, rate $4, starting date $5. Enter moves
# on through the panel.
type_new_loan() {
  type_text "$1"
  keys Return
  type_text "$2"
  keys Return Return
  type_text "$3"
  keys Return
  type_text "$4"
  keys Return Return
  type_text "$5"
  keys ctrl+n
}

# Keys $1 in the main window open the window titled $2, which gets the keyboard as $window.
open_window() {
  focus_window "$main"
  keys $1
  window=$(window_named "$2")
  focus_window "$window"
}

# Today's payment row of the year table, where the focus starts with a loan: the extra payment
# is the cell after the date. Enter leaves the edit waiting for Update.
type_extra_payment_today() {
  keys Tab
  type_text "$1"
  keys Return
}

# The X button of a chart window, at the top right of the main window's area.
click_chart_x() {
  click_in "$main" 767 151
}

# The id of the visible window titled exactly $1, waiting up to 20 seconds for it.
window_named() {
  local id i
  for i in $(seq 1 200); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "no window titled '$1' appeared"
}

# Waits until the program has handled every key, click and message sent so far (see
# x_message.py), asking through window $1 (the main window when none is given). Quiet when the
# window is gone: the program may have ended, which the journey checks itself.
settle() {
  local window=${1:-${main:-}}
  [ -n "$window" ] || return 0
  python3 "$(dirname "${BASH_SOURCE[0]}")/x_message.py" settle "$window" || true
}

# Gives the window the keyboard, as a click on it would, and waits until the program has taken
# it; fails at once, naming the window, when it does not get it within 10 seconds.
focus_window() {
  local i
  for i in $(seq 1 100); do
    (( i % 20 == 1 )) && xdotool windowfocus "$1" 2>/dev/null
    if [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$1" ]; then
      settle "$1"
      return 0
    fi
    sleep 0.1
  done
  fail "the window '$(xdotool getwindowname "$1" 2>/dev/null || echo "$1")' did not become active"
}

# A click at ($2, $3) inside window $1.
click_in() {
  local X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove $((X + $2)) $((Y + $3)) click 1
  settle "$1"
}

# Keys and text typed into whatever has the focus, at a typist's pace; the program has handled
# them when these return.
keys() {
  xdotool key --delay 30 "$@"
  settle
  # A button's Alt shortcut gives it the focus and clicks it 100 ms later (Qt animates the
  # click). On a loaded machine the program may handle the next keys before that click, so
  # they land on the button, or the click clears what they typed: wait past the click's time,
  # then for the program to have run its timers.
  if [[ " $* " == *" alt+"* ]]; then
    sleep 0.15
    settle
    settle
  fi
}
type_text() {
  xdotool type --delay 20 "$1"
  settle
}

# Waits up to $1 seconds until the command after $2 succeeds; fails saying $2 otherwise.
wait_until() {
  local seconds=$1 what=$2 i
  shift 2
  for i in $(seq 1 $((seconds * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  fail "$what"
}

# True while the program runs; waits up to $1 seconds for it to end.
program_ended_within() {
  local i
  for i in $(seq 1 $(( $1 * 10 ))); do
    kill -0 "$APP_PID" 2>/dev/null || { wait "$APP_PID" 2>/dev/null || true; APP_PID=; return 0; }
    sleep 0.1
  done
  return 1
}

# Waits up to 10 seconds for file $1 to hold what file $2 holds; $3 says what differs otherwise.
wait_for_same_file() {
  local i
  for i in $(seq 1 50); do
    cmp -s "$1" "$2" && return 0
    sleep 0.2
  done
  cmp "$1" "$2" >&2 || true
  fail "$3"
}

# Waits up to 10 seconds for file $1 to differ from file $2; $3 says what happened otherwise.
wait_for_changed_file() {
  local i
  for i in $(seq 1 100); do
    cmp -s "$1" "$2" || return 0
    sleep 0.1
  done
  fail "$3"
}

# Waits up to 10 seconds for a file to exist.
wait_for_file() {
  wait_until 10 "$1 did not appear" test -e "$1"
}

# The titles of all visible windows, one a line (for messages and dialogs).
visible_titles() {
  local id
  for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    xdotool getwindowname "$id" 2>/dev/null || true
  done
}

# The window titled exactly $1 is no longer shown after at most $2 seconds.
window_gone() {
  local i
  for i in $(seq 1 $(( $2 * 10 ))); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

# The title bar's close button, as the window manager passes its click on (the display runs no
# window manager of its own).
close_by_title_bar() {
  python3 "$(dirname "${BASH_SOURCE[0]}")/x_message.py" close "$1" || fail "could not ask window $1 to close"
}

# Puts a marker of its own into the X selection $1 (clipboard or primary) and waits until the
# server holds it, so that only a new copy can be read. xclip keeps the marker until the program
# takes the selection over, then ends. Waiting matters: xclip's claim can reach the server after
# the program's own copy on a busy machine, and then overwrote it.
empty_selection() {
  local i
  SELECTION_MARKER="(nothing copied yet $$ $RANDOM)"
  printf '%s' "$SELECTION_MARKER" | xclip -selection "$1" -i >/dev/null 2>&1
  for i in $(seq 1 100); do
    [ "$(xclip -o -selection "$1" 2>/dev/null || true)" = "$SELECTION_MARKER" ] && return 0
    sleep 0.1
  done
  fail "the $1 selection could not be emptied"
}

# Waits up to 15 seconds for the program to fill the X selection $1 and prints its text (empty
# when nothing came).
selection_text() {
  local text= i
  for i in $(seq 1 "${SELECTION_WAIT:-150}"); do
    text=$(xclip -o -selection "$1" 2>/dev/null || true)
    [ -n "$text" ] && [ "$text" != "${SELECTION_MARKER:-}" ] && break
    text=
    sleep 0.1
  done
  printf '%s\n' "$text"
}

# The whole text of the focused field, copied with Ctrl+A Ctrl+C and read back from the clipboard.
copied_text() {
  local text= try
  # A copy that never reached the clipboard (seen on a loaded fresh machine) is asked for again.
  for try in 1 2 3; do
    empty_selection clipboard
    keys ctrl+a ctrl+c
    text=$(SELECTION_WAIT=50 selection_text clipboard)
    [ -n "$text" ] && break
  done
  [ -n "$text" ] || fail "Ctrl+C copied nothing"
  printf '%s\n' "$text"
}

# The text under a mouse drag along the row $3 of window $1 from x = $2 to x = $4 (window
# coordinates), as the X selection holds it: how a user selects a result that is no field.
dragged_text() {
  local X Y WIDTH HEIGHT SCREEN text
  eval "$(xdotool getwindowgeometry --shell "$1")"
  empty_selection primary
  xdotool mousemove $((X + $2)) $((Y + $3)) mousedown 1 mousemove $((X + ($2 + $4) / 2)) $((Y + $3)) \
    mousemove $((X + $4)) $((Y + $3)) mouseup 1
  text=$(selection_text primary)
  [ -n "$text" ] || fail "the drag in window $1 at ($2, $3) selected nothing"
  printf '%s\n' "$text"
}

# Where the colour $6 stands in the rectangle at ($2, $3), $4 x $5 pixels, of window $1 on the
# screen: "count left top right bottom" (in the rectangle), or "0" where it does not.
colour_box() {
  local X Y WIDTH HEIGHT SCREEN out count box w h x y
  eval "$(xdotool getwindowgeometry --shell "$1")"
  import -window root -crop "${4}x${5}+$((X + $2))+$((Y + $3))" +repage "$WORK/crop.png" || fail "no screenshot"
  out=$(convert "$WORK/crop.png" -fuzz 20% -fill black +opaque "$6" -fill white -opaque "$6" \
    -format "%[fx:round(mean*w*h)] %@" info: 2>/dev/null)
  read -r count box <<<"$out"
  [ "$count" -gt 0 ] || { echo 0; return 0; }
  IFS='x+' read -r w h x y <<<"$box"
  echo "$count $x $y $((x + w - 1)) $((y + h - 1))"
}

# Waits up to 10 seconds for the colour $6 to cover at-least / at-most ($7) $8 pixels of the
# rectangle and to stay so a moment (a window half painted is no answer); prints its box. $9
# names what the colour shows, for the failure.
wait_for_colour() {
  local i box count met=0
  for i in $(seq 1 50); do
    box=$(colour_box "$1" "$2" "$3" "$4" "$5" "$6")
    count=${box%% *}
    case $7 in
      at-least) [ "$count" -ge "$8" ] && met=$((met + 1)) || met=0 ;;
      at-most) [ "$count" -le "$8" ] && met=$((met + 1)) || met=0 ;;
    esac
    [ "$met" -ge 2 ] && { echo "$box"; return 0; }
    sleep 0.2
  done
  fail "$9 covers $count pixels, not $7 $8"
}

# True when $1 and $2 differ by at most $3.
near() {
  awk -v a="$1" -v b="$2" -v t="$3" 'BEGIN { d = a - b; exit !(d <= t && -d <= t) }'
}

# The value that a vardenholt-cli command prints on its line "NAME: value" (leading spaces and
# the case of NAME as printed).
cli_field() {
  local name=$1 out value
  shift
  out=$("$VARDENHOLT_CLI" "$@") || fail "vardenholt-cli $* failed"
  value=$(awk -v name="$name:" '{ line = $0; sub(/^ +/, "", line) }
    index(line, name) == 1 { sub(/^[^:]*: */, "", line); print line; exit }' <<<"$out")
  [ -n "$value" ] || fail "vardenholt-cli $* printed no $name"
  printf '%s\n' "$value"
}

shot() {
  [ -n "${VARDENHOLT_JOURNEY_SHOTS:-}" ] && import -window root "$VARDENHOLT_JOURNEY_SHOTS/$1.png" 2>/dev/null || true
}

# The command line's comparison of the loans and edits given (vardenholt-cli compare ARGS), its
# selector file written into a fresh $WORK/expected; prints what the command prints.
cli_comparison() {
  rm -rf "$WORK/expected"
  mkdir "$WORK/expected"
  "$VARDENHOLT_CLI" compare "$@" --folder "$WORK/expected"
}

# Ctrl+R and the button that has the focus there: Buy vs. Rent as $window, its purchase dialog
# as $dialog with the keyboard in the loan amount.
open_purchase_dialog() {
  open_window ctrl+r "Buy vs. Rent"
  keys space
  dialog=$(window_named "Buying:  Purchasing and Loan Information")
  focus_window "$dialog"
}

# The id of a visible window titled exactly $1 other than window $2 (a message box or dialog
# titled as the window it belongs to), waiting up to 10 seconds for it.
other_window_named() {
  local id i
  for i in $(seq 1 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "$2" | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "no window titled '$1' besides window $2 appeared"
}

# The ids of the program's message boxes standing now: the windows titled like the main window
# other than $main, one a line.
message_boxes() {
  xdotool search --onlyvisible --name '^Vardenholt 2004$' 2>/dev/null | grep -vx "$main" || true
}

# The first message box, waiting up to 15 seconds for one.
message_box() {
  local id i
  for i in $(seq 1 150); do
    id=$(message_boxes | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "no message box appeared"
}

# The accessibility bus of the journey's own D-Bus session, started as a screen reader starts it
# (skipped where none can start); the program started afterwards publishes its windows there.
start_accessibility_bus() {
  [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || skip "no D-Bus session (package dbus)"
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    fail "python3-pyatspi is not installed (scripts/packages.sh installs it)"
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 ||
    skip "no accessibility bus could start (package at-spi2-core)"
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# The program as the accessibility bus shows it: accessibility_bus.py COMMAND on its process.
on_bus() {
  /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/accessibility_bus.py" "$1" "$APP_PID" "${@:2}"
}
