#!/usr/bin/env bash
# Remakes the README's pictures in docs/images/ from the real program: each window is opened as a
# user opens it, on a virtual X display of its own, and photographed; the printed page is the
# command line's PDF of the same loan. Run again whenever a window changes. The window tests'
# pictures of states further in (offscreen) go to build/pictures/.
# Usage: scripts/screenshots.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/packages.sh imagemagick poppler-utils
scripts/setup.sh vardenholt vardenholt-cli

export VARDENHOLT_BIN=$root/build/vardenholt VARDENHOLT_CLI=$root/build/vardenholt-cli
source "$root/tests/desktop/desktop_lib.sh"
images=$root/docs/images
mkdir -p "$images"

"$VARDENHOLT_CLI" new --amount 240000 --rate 6.25 --term 30 --start 03/15/2019 -o "$WORK/house.vdh" >/dev/null
"$VARDENHOLT_CLI" extra "$WORK/house.vdh" --amount 150 --from 01/2024 --to-end >/dev/null

# Starts the program on the loan, presses the keys $3 (none when empty) in the main window, and
# photographs the window titled $1 as docs/images/$2.png after the rest is typed into it: each a
# key (xdotool's names), "=text" typed as it stands, or "@x,y" a click at that point of the window.
picture() {
  local title=$1 name=$2 opener=$3
  shift 3
  start_display
  start_program "$WORK/house.vdh"
  local main
  main=$(window_named "Vardenholt 2004")
  focus_window "$main"
  [ -n "$opener" ] && keys $opener
  local id
  id=$(window_named "$title")
  for k in "$@"; do
    case $k in
      =*) type_text "${k#=}" ;;
      @*) k=${k#@}; xdotool mousemove --window "$id" "${k%,*}" "${k#*,}" click 1; settle "$id" ;;
      *) keys "$k" ;;
    esac
  done
  settle "$id"
  import -window "$id" "$images/$name.png"
  echo "docs/images/$name.png"
  kill "$APP_PID" "$XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  APP_PID= XVFB_PID=
}

picture "Vardenholt 2004" main ""
picture "Calculators" calculators ctrl+l =240000 Tab =6.25 Tab =30 Tab alt+c
picture "Loan Prequalifier" prequalifier ctrl+q =6500 Tab =800 Tab =0 Tab =350 Tab =120 Tab =0 Tab \
  Tab Tab =30 Tab =6.25 Tab =40000 Tab
picture "Best Loan Selector or Refinancing" bestloan ctrl+b \
  =01/15/2027 Tab =200000 Tab =6.5 Tab =30 @617,75 =5.75 Tab =15 Tab alt+c
picture "Buy vs. Rent" buyrent ctrl+r
picture "Vardenholt 2004" loan-chart "alt+c h"
picture "Vardenholt 2004" summary-chart "alt+c y"

if "$VARDENHOLT_CLI" print --help >/dev/null 2>&1; then
  "$VARDENHOLT_CLI" print "$WORK/house.vdh" --kind financial -o "$WORK/report.pdf"
  pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$WORK/report.pdf" "$images/report"
  echo "docs/images/report.png"
fi

# The window tests' pictures (their picture classes, offscreen): states a user reaches with more
# typing than a picture here is worth, for looking at after a change. They go to build/pictures/.
pictures=$root/build/pictures
mkdir -p "$pictures"
programs=()
for main_cpp in tests/gui/*/main.cpp tests/gui/*/*/main.cpp; do
  [ -e "$main_cpp" ] || continue
  folder=$(dirname "${main_cpp#tests/}")
  programs+=("test_${folder//\//_}")
done
scripts/setup.sh "${programs[@]}" >/dev/null
for program in "${programs[@]}"; do
  QT_QPA_PLATFORM=offscreen VARDENHOLT_SCREENSHOTS=$pictures VARDENHOLT_CLI=$VARDENHOLT_CLI VARDENHOLT_SOURCE=$root \
    "$root/build/tests/$program" --pictures >/dev/null || echo "$program: some pictures failed" >&2
done
# The Calculators window's layouts, checked and photographed by its layout test.
QT_QPA_PLATFORM=offscreen VARDENHOLT_SCREENSHOTS=$pictures VARDENHOLT_CLI=$VARDENHOLT_CLI VARDENHOLT_SOURCE=$root \
  "$root/build/tests/test_gui_tools_calculators" CalculatorLayoutTest >/dev/null
ls "$pictures"/*.png | sed "s|^$root/||"
