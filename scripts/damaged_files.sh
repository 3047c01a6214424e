#!/usr/bin/env bash
# Opens every file of the fuzzers' corpora the way a user opens it, through the real windows
# (offscreen) built with AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitize/: the
# window test DamagedFilesTest of test_gui_main, which takes a fixed sample in the test command,
# here given every file of the folders (VARDENHOLT_DAMAGED_FILES). A folder's kind is its name
# (loan_file, old_format, selector, buyrent, config_file, config_names) or is given as KIND=FOLDER.
# Prints one line per kind; exit status 1 when any opening failed, hung (a minute) or a sanitizer
# reported, and the test's own output says which and why.
# Usage: scripts/damaged_files.sh [[KIND=]FOLDER...]      (default: fuzz/corpus/<kind>/ of each kind)
set -euo pipefail
cd "$(dirname "$0")/.."
kinds=(loan_file old_format selector buyrent config_file config_names)
folders=("$@")
if [ ${#folders[@]} -eq 0 ]; then
  for k in "${kinds[@]}"; do folders+=("fuzz/corpus/$k"); done
fi
given=
for f in "${folders[@]}"; do
  case $f in
    *=*) kind=${f%%=*} dir=${f#*=} ;;
    *) kind=$(basename "$f") dir=$f ;;
  esac
  case " ${kinds[*]} " in
    *" $kind "*) ;;
    *) echo "$f: the kind is none of ${kinds[*]}; name it as KIND=FOLDER" >&2; exit 2 ;;
  esac
  [ -d "$dir" ] || { echo "$dir: no such folder" >&2; exit 2; }
  given+="$kind=$(cd "$dir" && pwd);"
done

if [ ! -f build-sanitize/build.ninja ]; then
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    -DVARDENHOLT_SANITIZE=ON -DVARDENHOLT_BENCHMARKS=OFF >/dev/null
fi
cmake --build build-sanitize --target test_gui_main vardenholt-cli >/dev/null

tap=$(mktemp)
trap 'rm -f "$tap"' EXIT
status=0
# The environment of the test command's sanitizer stage. The test ends the run at a file that
# takes over a minute (HUNG: and its row); Qt Test's watchdog, which times a whole function over
# all its files, is kept out of the way.
QT_QPA_PLATFORM=offscreen VARDENHOLT_DAMAGED_FILES=$given VARDENHOLT_SOURCE=$PWD \
  VARDENHOLT_CLI=$PWD/build-sanitize/vardenholt-cli QTEST_FUNCTION_TIMEOUT=86400000 \
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0 \
  build-sanitize/tests/test_gui_main DamagedFilesTest -o "$tap",tap -o -,txt >&2 || status=$?

# TAP lines: "ok 7 - function(kind/file by way)" or "not ok …".
for k in "${kinds[@]}"; do
  case $given in *"$k="*) ;; *) continue ;; esac
  awk -v kind="$k" '
    match($0, /^(not )?ok [0-9]+ - [A-Za-z_]+\(/) {
      tag = substr($0, RLENGTH + 1)
      if (index(tag, kind "/") != 1) next
      sub(/\)$/, "", tag)
      file = substr(tag, 1, index(tag, " by ") - 1)
      files[file] = 1
      openings++
      if ($0 ~ /^not ok/) failed++
    }
    END {
      n = 0
      for (f in files) n++
      printf "%-13s %4d files, %5d openings, %d failed\n", kind ":", n, openings, failed
    }' "$tap"
done
if [ "$status" -eq 124 ]; then
  echo "An opening hung: the line HUNG above names it." >&2
  exit 1
elif [ "$status" -ne 0 ]; then
  echo "The test program ended with status $status: the lines above say which opening and why." >&2
  exit 1
fi
echo "No crash, hang, sanitizer report, damaged file or wrong message."
