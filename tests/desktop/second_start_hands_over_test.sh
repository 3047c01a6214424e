#!/usr/bin/env bash
# A second start with a loan file hands the file to the running program and ends; the running
# program opens it.
source "$(dirname "$0")/desktop_lib.sh"
"$VARDENHOLT_CLI" new --amount 100000 --rate 6 --term 30 --start 01/15/2004 -o "$WORK/first.vdh" >/dev/null
"$VARDENHOLT_CLI" new --amount 90000 --rate 7 --term 15 --start 01/15/2004 -o "$WORK/second.vdh" >/dev/null
start_display
start_program "$WORK/first.vdh"
window_named "Vardenholt 2004" >/dev/null
wait_for_file "$VARDENHOLT_HOME/Vardenholt_Working_File.tmp"

cd "$WORK"
timeout 20 "$VARDENHOLT_BIN" second.vdh >"$WORK/second.log" 2>&1 || fail "the second start failed: $(cat "$WORK/second.log")"
[ -s "$WORK/second.log" ] && fail "the second start said: $(cat "$WORK/second.log")"
for i in $(seq 1 50); do
  cmp -s "$VARDENHOLT_HOME/Vardenholt_Working_File.tmp" "$WORK/second.vdh" && break
  sleep 0.2
done
cmp "$VARDENHOLT_HOME/Vardenholt_Working_File.tmp" "$WORK/second.vdh" || fail "the running program did not open second.vdh"
shot second-start
kill -0 "$APP_PID" || fail "the running program ended"
echo ok
