#!/usr/bin/env bash
# scripts/soak.sh [MINUTES]: random keys, text, clicks and window openings sent into the desktop
# program built with AddressSanitizer and UndefinedBehaviorSanitizer, on a private X display, for
# MINUTES (2 unless given). It fails on a sanitizer report, a crash, a hang (the program does not
# answer the display within 5 seconds) or memory that grows beyond a bound; it then prints the
# seed, the last events and the report, and keeps a screenshot. SOAK_SEED=N replays a run's
# choices (SOAK_EVENTS=M: its first M events, however long they take). VARDENHOLT_BIN names the
# program (else build-sanitize/ is configured and built).
#
# Everything the program may touch lies in one private folder: HOME, TMPDIR, the XDG folders
# and the program's folder. Web pages and mail go to a stub opener that only logs; printing finds
# no printer (the print system's server is a socket that does not exist), so the print dialog
# offers only a PDF file, and the soak accepts it only with the file name it proposes, inside the
# folder. File dialogs are closed with Escape as soon as they show.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
minutes=${1:-2}
[[ $minutes =~ ^[0-9]+([.][0-9]+)?$ ]] || { echo "usage: scripts/soak.sh [MINUTES]" >&2; exit 2; }
seconds=$(awk -v m="$minutes" 'BEGIN { printf "%d", m * 60 }')
seed=${SOAK_SEED:-$(( (RANDOM << 15) | RANDOM ))}
[[ $seed =~ ^[0-9]+$ ]] || { echo "SOAK_SEED must be a number" >&2; exit 2; }

# The memory bound: the program's resident set after its first minute (or half the run, when
# shorter), plus this many megabytes. ASan's quarantine is kept small, so that what is freed is
# reused and growth means memory kept.
warmup=$(( seconds / 2 < 60 ? seconds / 2 : 60 ))
growth_bound_mb=${SOAK_GROWTH_MB:-60}
hang_seconds=5

if [ -z "${VARDENHOLT_BIN:-}" ]; then
  log=$(mktemp)
  if ! { [ -f build-sanitize/CMakeCache.txt ] || cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DVARDENHOLT_SANITIZE=ON -DVARDENHOLT_BENCHMARKS=OFF; } >"$log" 2>&1 ||
    ! cmake --build build-sanitize --target vardenholt >>"$log" 2>&1; then
    tail -n 40 "$log" >&2
    rm -f "$log"
    echo "Building build-sanitize/vardenholt failed (the lines above say why)." >&2
    exit 1
  fi
  rm -f "$log"
  export VARDENHOLT_BIN=$repo/build-sanitize/vardenholt
fi
ldd "$VARDENHOLT_BIN" 2>/dev/null | grep libasan >/dev/null ||
  { echo "$VARDENHOLT_BIN is not built with the sanitizers (configure with -DVARDENHOLT_SANITIZE=ON)" >&2; exit 2; }
keep=${SOAK_KEEP:-$(dirname "$VARDENHOLT_BIN")/soak}
mkdir -p "$keep"
# The failure's screenshot (desktop_lib's fail) lands here too, outliving the private folder.
export VARDENHOLT_JOURNEY_SHOTS=$keep

source "$repo/tests/desktop/desktop_lib.sh"
desktop=$repo/tests/desktop
# The system's interpreter where there is one: a version manager's shim takes a quarter second a call.
python=python3
[ -x /usr/bin/python3 ] && python=/usr/bin/python3

# The private folder: WORK, made by desktop_lib, holds the program's folder already.
export HOME=$WORK/user TMPDIR=$WORK/tmp XDG_CONFIG_HOME=$WORK/config XDG_DATA_HOME=$WORK/data \
  XDG_CACHE_HOME=$WORK/cache XDG_RUNTIME_DIR=$WORK/runtime
mkdir -p "$HOME" "$TMPDIR" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR" "$WORK/stubs"
chmod 700 "$XDG_RUNTIME_DIR"
# Every program through which the toolkit opens a web page, a mail or a print job only logs.
cat >"$WORK/stubs/xdg-open" <<EOF
#!/bin/sh
echo "\$(basename "\$0") \$*" >>"$WORK/opened.log"
EOF
chmod +x "$WORK/stubs/xdg-open"
for name in xdg-email x-www-browser www-browser sensible-browser gio kde-open kde-open5 gnome-open lp lpr; do
  ln -s xdg-open "$WORK/stubs/$name"
done
export PATH=$WORK/stubs:$PATH BROWSER=$WORK/stubs/xdg-open DEFAULT_BROWSER=$WORK/stubs/xdg-open
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION GNOME_DESKTOP_SESSION_ID KDE_FULL_SESSION QT_QPA_PLATFORMTHEME
# No printer: the print system's client asks a server that is not there (and finds none on the
# network without the system bus); no desktop service is reachable on a session bus.
export CUPS_SERVER=$WORK/no-print-server.sock
export DBUS_SESSION_BUS_ADDRESS=unix:path=$WORK/no-session-bus DBUS_SYSTEM_BUS_ADDRESS=unix:path=$WORK/no-system-bus
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:halt_on_error=1:quarantine_size_mb=8:thread_local_quarantine_size_kb=64
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$repo/tests/sanitizer/lsan.supp:print_suppressions=0
cd "$HOME"

start_display
echo "soak: SOAK_SEED=$seed, $minutes minute(s), program $VARDENHOLT_BIN, folder $WORK"
RANDOM=$seed

events=0
restarts=0
peak_kb=0
baseline_kb=0
growth_kb=0
growth_from_kb=0
measured=0
started=0
front_id=
front_age=0
declare -A seen_window=() seen_title=()

note() {
  events=$((events + 1))
  printf '%6d %4ds  %s\n' "$events" "$((SECONDS - begin))" "$*" >>"$WORK/events.log"
}

# A sanitizer's report in what the program printed, or nothing.
sanitizer_report() {
  grep -E -A 40 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: [A-Za-z]*Sanitizer' \
    "$WORK/app.log" 2>/dev/null | head -n 60 || true
}

soak_fail() {
  echo "SOAK FAILED with SOAK_SEED=$seed after $events events ($((SECONDS - begin)) s): $1" >&2
  echo "the last events sent:" >&2
  tail -n 25 "$WORK/events.log" >&2 2>/dev/null || true
  local report
  report=$(sanitizer_report)
  [ -n "$report" ] && { echo "the sanitizer's report:" >&2; echo "$report" >&2; }
  cp "$WORK/events.log" "$keep/events.log" 2>/dev/null || true
  cp "$WORK/app.log" "$keep/program.log" 2>/dev/null || true
  echo "kept in $keep: events.log, program.log and the screen at the failure" >&2
  fail "$1"
}

start_soak_program() {
  start_program "$@"
  main=$(window_named "Vardenholt 2004")
  started=$SECONDS
  baseline_kb=0
  seen_window[$main]=1
}

# Handles a program that has ended: a clean end (File > Exit) starts it again, anything else fails.
check_program() {
  kill -0 "$APP_PID" 2>/dev/null && return 0
  local status=0
  wait "$APP_PID" || status=$?
  APP_PID=
  [ -z "$(sanitizer_report)" ] || soak_fail "the sanitizer reported a fault"
  if [ "$status" -ne 0 ]; then
    [ "$status" -gt 128 ] && soak_fail "the program crashed (signal $((status - 128)))"
    soak_fail "the program ended with status $status"
  fi
  restarts=$((restarts + 1))
  note "the program ended by itself; started again"
  start_soak_program
}

# Fails unless the program answers the display within the limit (its event loop, or a dialog's,
# is turning). When the main window has gone, the program must end within 10 seconds.
answers() {
  local status=0 i
  "$python" "$desktop/x_message.py" settle "$main" "$hang_seconds" || status=$?
  if [ "$status" -eq 2 ]; then
    # A program that crashed is silent while the sanitizer writes its report: a crash, not a hang.
    for i in $(seq 1 300); do
      kill -0 "$APP_PID" 2>/dev/null && [ -n "$(sanitizer_report)" ] || break
      sleep 0.1
    done
    if ! kill -0 "$APP_PID" 2>/dev/null; then
      check_program
      return 0
    fi
    soak_fail "the program did not answer within $hang_seconds seconds (a hang)"
  fi
  if [ "$status" -eq 1 ]; then
    for i in $(seq 1 100); do
      kill -0 "$APP_PID" 2>/dev/null || return 0
      sleep 0.1
    done
    soak_fail "the main window has gone, but the program did not end"
  fi
  return 0
}

sample_memory() {
  local kb
  kb=$(awk '/^VmRSS:/ { print $2 }' "/proc/$APP_PID/status" 2>/dev/null || echo 0)
  [ -n "$kb" ] || return 0
  (( kb > peak_kb )) && peak_kb=$kb
  if (( baseline_kb == 0 )); then
    if (( SECONDS - started >= warmup )); then
      baseline_kb=$kb
      measured=$((measured + 1))
      if (( growth_from_kb == 0 )); then growth_from_kb=$kb; fi
    fi
    return 0
  fi
  if (( kb - baseline_kb > growth_kb )); then
    growth_kb=$((kb - baseline_kb))
    growth_from_kb=$baseline_kb
  fi
  if (( kb - baseline_kb > growth_bound_mb * 1024 )); then
    soak_fail "the program's memory grew from $((baseline_kb / 1024)) MB to $((kb / 1024)) MB (bound: $growth_bound_mb MB)"
  fi
}

# The program's windows now shown: ids, kinds, whether focused, geometry and titles, bottom to top.
list_windows() {
  ids=() kinds=() xs=() ys=() ws=() hs=() titles=()
  focused=
  local id kind focus x y w h title
  while IFS=$'\t' read -r id kind focus x y w h title; do
    ids+=("$id") kinds+=("$kind") xs+=("$x") ys+=("$y") ws+=("$w") hs+=("$h") titles+=("$title")
    [ "$focus" = 1 ] && focused=$((${#ids[@]} - 1))
    [ "$kind" = popup ] || [ -z "$title" ] || seen_title[$title]=1
  done < <("$python" "$desktop/x_message.py" list "$APP_PID" 2>/dev/null || true)
}

give_focus() {
  xdotool windowfocus "$1" 2>/dev/null || true
  answers
}

# What a user cannot leave to chance, in the modal dialog in front: a file dialog is closed at
# once (its folder is the whole disk), and the system's print dialog (and its question whether
# to replace the file) is either cancelled or accepted as it stands, which prints to the PDF file
# it proposes inside the private folder; with "cancel", always cancelled. True when it acted.
tend_dialogs() {
  local i
  for ((i = ${#ids[@]} - 1; i >= 0; i--)); do
    [ "${kinds[i]}" = modal ] || continue
    case ${titles[i]} in
      Open | "Save As" | "Print To File"* | "Choose"* | "Find Directory")
        note "file dialog '${titles[i]}': Escape"
        give_focus "${ids[i]}"
        xdotool key Escape
        answers
        return 0 ;;
      Print)
        give_focus "${ids[i]}"
        roll 2
        if (( r == 0 )) && [ "${1:-}" != cancel ]; then
          note "print dialog: Return (prints to its PDF file)"
          xdotool key Return
        else
          note "print dialog: Escape"
          xdotool key Escape
        fi
        answers
        return 0 ;;
    esac
    return 1
  done
  return 1
}

# r: a random number below $1 (drawn in this shell, so that the seed replays it).
roll() {
  r=$(( RANDOM % $1 ))
}

keys_pool=(Tab shift+Tab Tab Return KP_Enter Escape Up Down Left Right Up Down Home End Prior Next space BackSpace
  Delete Insert F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12 alt+f alt+c alt+h alt+t alt+a alt+b alt+d alt+e alt+n alt+o
  alt+p alt+r alt+s alt+u alt+y alt+F4 ctrl+o ctrl+s ctrl+a ctrl+shift+s ctrl+p ctrl+n ctrl+l ctrl+q ctrl+b ctrl+r
  ctrl+z ctrl+c ctrl+v ctrl+x ctrl+Prior ctrl+Next ctrl+Home ctrl+End shift+Up shift+Down shift+End Menu shift+F10
  plus minus period comma y n)
text_pool='0123456789012345678901234567890.,-$%abcxyzAQ '
# Keys that open the windows from the main window: the calculators, the prequalifier, the
# selector, buy vs. rent, the charts, print, help and about (the last through the Help menu's
# last item), printer setup (File's fifth item), a new loan, the last loan file again (File's
# first recent file, after Print), the file commands, a report printed and Exit.
openers=(ctrl+l ctrl+q ctrl+b ctrl+r F1 ctrl+p ctrl+n "alt+c h" "alt+c y" alt+t "alt+h d" "alt+h m" "alt+h Up Return"
  "alt+f Down Down Down Down Return" "alt+f n" "alt+f Down Down Down Down Down Down Return" ctrl+o ctrl+s ctrl+a
  report report "alt+f x")
# Exit is drawn a quarter as often as the others: each start's memory is measured after its warm-up.

random_point_in() {
  roll "${ws[$1]}"
  px=$(( xs[$1] + r ))
  roll "${hs[$1]}"
  py=$(( ys[$1] + r ))
}

send_event() {
  local n=${#ids[@]} target i popup=
  for i in "${!ids[@]}"; do [ "${kinds[i]}" = popup ] && popup=$i; done
  roll 100
  if (( r < 30 )); then
    roll ${#keys_pool[@]}
    note "key ${keys_pool[r]}"
    xdotool key "${keys_pool[r]}"
  elif (( r < 45 )); then
    local text= len
    roll 10
    len=$((r + 1))
    for ((i = 0; i < len; i++)); do roll ${#text_pool}; text+=${text_pool:r:1}; done
    note "type '$text'"
    xdotool type --delay 5 -- "$text"
  elif (( r < 72 )); then
    (( n > 0 )) || return 0
    if [ -n "$popup" ]; then
      target=$popup
    elif [ -n "$front" ] && (( RANDOM % 4 > 0 )); then
      target=$front
    elif [ -n "$focused" ]; then
      target=$focused
    else
      roll "$n"
      target=$r
    fi
    random_point_in "$target"
    roll 20
    local how=(click 1) what=click
    if (( r == 0 )); then how=(click 3) what="right click"
    elif (( r == 1 )); then how=(click --repeat 2 1) what="double click"
    elif (( r == 2 )); then how=(click 4) what="wheel up"
    elif (( r == 3 )); then how=(click 5) what="wheel down"
    fi
    note "$what at $px,$py in '${titles[target]}'"
    xdotool mousemove "$px" "$py" "${how[@]}"
  elif (( r < 84 )); then
    roll ${#openers[@]}
    local opener=${openers[r]}
    if [ "$opener" = "alt+f x" ]; then
      roll 4
      if (( r > 0 )); then
        roll $(( ${#openers[@]} - 1 ))
        opener=${openers[r]}
      fi
    fi
    note "in the main window: $opener"
    give_focus "$main"
    if [ "$opener" = report ]; then
      # The whole loan's report by financial year (the print window's second choice), printed.
      xdotool key ctrl+p
      answers
      list_windows
      for i in "${!ids[@]}"; do
        [ "${kinds[i]}:${titles[i]}" = window:Print ] || continue
        give_focus "${ids[i]}"
        xdotool key Down Return
      done
    else
      # shellcheck disable=SC2086
      xdotool key --delay 40 $opener
    fi
  elif (( r < 88 )); then
    (( n > 0 )) || return 0
    roll "$n"
    [ "${kinds[r]}" = popup ] || [ "${ids[r]}" = "$main" ] && return 0
    note "'${titles[r]}' closed by its title bar"
    "$python" "$desktop/x_message.py" close "${ids[r]}" 2>/dev/null || true
  else
    (( n > 0 )) || return 0
    roll "$n"
    [ "${kinds[r]}" = popup ] && return 0
    note "focus '${titles[r]}'"
    give_focus "${ids[r]}"
    return 0
  fi
  answers
}

# Closes what stands and then the main window, answering No to a question to save, so that the
# program ends as a user ends it (and LeakSanitizer looks at what it kept).
end_program() {
  local round top i
  local -A answered=()
  for round in $(seq 1 40); do
    kill -0 "$APP_PID" 2>/dev/null || return 0
    list_windows
    tend_dialogs cancel && continue
    top=
    for i in "${!ids[@]}"; do [ "${ids[i]}" = "$main" ] || top=$i; done
    if [ -z "$top" ]; then
      "$python" "$desktop/x_message.py" close "$main" 2>/dev/null || true
    elif [ "${kinds[top]}" = popup ]; then
      xdotool key Escape
    elif [ "${kinds[top]}" = modal ] && [ -z "${answered[${ids[top]}]:-}" ]; then
      # No, where the message asks whether to save; the title bar's button if it stays.
      answered[${ids[top]}]=1
      give_focus "${ids[top]}"
      xdotool key n
    else
      "$python" "$desktop/x_message.py" close "${ids[top]}" 2>/dev/null || true
    fi
    answers
    sleep 0.2
  done
  kill -0 "$APP_PID" 2>/dev/null && soak_fail "the program could not be closed: $(visible_titles | sort -u | tr '\n' ' ')"
  return 0
}

begin=$SECONDS
# A thirty-year loan typed in and saved in the private folder first, so that there are years to
# page through, chart and print; later starts reopen it.
start_soak_program
focus_window "$main"
type_new_loan "Our house" 30 150000 6.5 01/15/2004
keys ctrl+s
focus_window "$(window_named "Save As")"
type_text "$HOME/house"
keys Return
wait_for_file "$HOME/house.vdh"
shot_taken=
# SOAK_EVENTS=N ends the run after N events instead, to replay a failing run's events exactly.
while if [ -n "${SOAK_EVENTS:-}" ]; then (( events < SOAK_EVENTS )); else (( SECONDS - begin < seconds )); fi; do
  check_program
  [ -z "$(sanitizer_report)" ] || soak_fail "the sanitizer reported a fault"
  sample_memory
  list_windows
  tend_dialogs && continue
  # A window that shows for the first time gets the keyboard, as a window manager gives it.
  for i in "${!ids[@]}"; do
    if [ "${kinds[i]}" != popup ] && [ -z "${seen_window[${ids[i]}]:-}" ]; then
      seen_window[${ids[i]}]=1
      note "new window '${titles[i]}' gets the keyboard"
      give_focus "${ids[i]}"
    fi
  done
  # A modal dialog blocks the windows below it: it mostly keeps the keyboard, as a window manager
  # keeps it in front.
  front=
  for i in "${!ids[@]}"; do [ "${kinds[i]}" = modal ] && front=$i; done
  # One that has held out for a while is closed by its title bar's button, as a user gives up.
  if [ -n "$front" ]; then
    [ "${ids[front]}" = "$front_id" ] && front_age=$((front_age + 1)) || { front_id=${ids[front]}; front_age=0; }
    if (( front_age >= 15 )); then
      note "dialog '${titles[front]}' closed by its title bar"
      "$python" "$desktop/x_message.py" close "$front_id" 2>/dev/null || true
      answers
      front_age=0
      continue
    fi
  fi
  if [ -n "$front" ] && [ "$front" != "$focused" ]; then
    roll 4
    if (( r > 0 )); then
      note "dialog '${titles[front]}' gets the keyboard"
      give_focus "${ids[front]}"
      focused=$front
    fi
  fi
  # A main window hidden (minimized) comes back as a task bar's click brings it.
  if kill -0 "$APP_PID" 2>/dev/null && [[ " ${ids[*]} " != *" $main "* ]]; then
    xdotool windowmap "$main" 2>/dev/null || true
  fi
  send_event
  if [ -z "$shot_taken" ] && (( SECONDS - begin >= seconds / 2 )); then
    import -window root "$keep/mid-run.png" 2>/dev/null || true
    shot_taken=1
  fi
done
check_program
end_program
status=0
wait "$APP_PID" || status=$?
APP_PID=
[ -z "$(sanitizer_report)" ] || soak_fail "the sanitizer reported a fault at the end"
[ "$status" -eq 0 ] || soak_fail "the program ended with status $status"

echo "soak: passed with SOAK_SEED=$seed: $events events in $((SECONDS - begin)) s, $restarts restart(s) after Exit"
if (( measured > 0 )); then
  echo "  memory: peak $((peak_kb / 1024)) MB resident; at most $((growth_kb / 1024)) MB above a start's" \
    "$((growth_from_kb / 1024)) MB after ${warmup} s (bound: $growth_bound_mb MB)"
else
  echo "  memory: peak $((peak_kb / 1024)) MB resident; no start ran past its ${warmup} s of warm-up to measure growth"
fi
echo "  PDF files printed: $(find "$WORK" -name '*.pdf' | wc -l); pages and mails opened: $(cat "$WORK/opened.log" 2>/dev/null | wc -l)"
echo "  windows seen: $(printf '%s; ' "${!seen_title[@]}")"
cp "$WORK/events.log" "$keep/events.log"
echo "  the events sent: $keep/events.log; the screen at half time: $keep/mid-run.png"
