#!/usr/bin/env bash
# A loan opened from the command line, looked at year by year and closed with File > Exit: no
# question is asked, and the next start opens the same loan again.
source "$(dirname "$0")/desktop_lib.sh"
"$VARDENHOLT_CLI" new --amount 200000 --rate 6 --term 30 --start 03/01/2010 -o "$WORK/home.vdh" >/dev/null
start_display
start_main "$WORK/home.vdh"

# Leave today's date cell, page through the years, click a year button.
keys Tab shift+Tab Page_Down Page_Down Page_Up
# YearButton(2), in the button row below the loan panel.
click_in "$main" 86 120
shot browse-years
keys alt+f
keys x
program_ended_within 10 || { shot browse-exit-prompt; fail "Exit asked a question: $(visible_titles | sort -u | tr '\n' ' ')"; }

cfg="$VARDENHOLT_HOME/Vardenholt_Configuration_File.cfg"
last=$(dd if="$cfg" bs=1 skip=4 count=96 2>/dev/null | sed 's/ *$//')
[ "$last" = "$WORK/home.vdh" ] || fail "the configuration remembers '$last'"
[ ! -e "$VARDENHOLT_HOME/Vardenholt_Working_File.tmp" ] || fail "the working file outlived the program"

# The next start opens it again.
start_program
main=$(window_named "Vardenholt 2004")
wait_for_file "$VARDENHOLT_HOME/Vardenholt_Working_File.tmp"
cmp "$VARDENHOLT_HOME/Vardenholt_Working_File.tmp" "$WORK/home.vdh" || fail "the reopened loan is not the file"
focus_window "$main"
keys alt+f
keys x
program_ended_within 10 || fail "the second Exit asked a question"
echo ok
