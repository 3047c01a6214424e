#!/usr/bin/env bash
# Second starts and stray bytes reach the running program while it shows a message box: nothing
# happens until the box is closed, then the requests come one at a time: a loan file opens, a text
# file is refused in a box of its own and leaves that loan open, the rest is ignored in silence.
source "$(dirname "$0")/desktop_lib.sh"
"$VARDENHOLT_CLI" new --amount 100000 --rate 6 --term 30 --start 01/15/2004 -o "$WORK/first.vdh" >/dev/null
"$VARDENHOLT_CLI" new --amount 90000 --rate 7 --term 15 --start 01/15/2004 -o "$WORK/second.vdh" >/dev/null
printf 'Shopping list\r\nmilk, bread\r\n' >"$WORK/notes.txt"
working=$VARDENHOLT_HOME/Vardenholt_Working_File.tmp
start_display
start_main "$WORK/first.vdh"

wait_for_message_count() {
  local i
  for i in $(seq 1 50); do
    [ "$(message_boxes | wc -l)" -eq "$1" ] && return 0
    sleep 0.2
  done
  fail "$2: $(message_boxes | wc -l) message boxes stand, not $1"
}
# Bytes sent to the program's socket as any local program could.
send_raw() {
  python3 -c 'import socket, sys
s = socket.socket(socket.AF_UNIX); s.connect(sys.argv[1]); s.sendall(sys.argv[2].encode()); s.close()' \
    "$VARDENHOLT_HOME/Vardenholt.socket" "$1"
}
second_start() {
  (cd "$WORK" && timeout 20 "$VARDENHOLT_BIN" "$@" >>"$WORK/second.log" 2>&1) || fail "a second start failed: $(cat "$WORK/second.log")"
}

keys alt+h d  # Help > Disclaimer
wait_for_message_count 1 "the disclaimer did not show"
second_start second.vdh
send_raw "garbage that is no request"
second_start "$WORK"
second_start /dev/null
second_start gone.vdh
second_start notes.txt
sleep 1
shot hand-offs-while-a-message-stands
wait_for_message_count 1 "requests were handled while the disclaimer stood"
cmp -s "$working" "$WORK/first.vdh" || fail "a loan was opened while the disclaimer stood"

focus_window "$(message_box)"
keys Return
# second.vdh opens, then the text file is refused in a box of its own.
wait_for_same_file "$working" "$WORK/second.vdh" "the handed-over loan did not open after the message"
wait_for_message_count 1 "the text file was not refused"
shot hand-off-of-a-text-file
focus_window "$(message_box)"
keys Return
wait_for_message_count 0 "a request that is no loan file said something"
sleep 1
[ -z "$(message_boxes)" ] || fail "another message appeared"
cmp "$working" "$WORK/second.vdh" || fail "the refused text file did not leave the second loan open"
kill -0 "$APP_PID" || fail "the running program ended"
echo ok
