#!/usr/bin/env bash
# The installed tree: `cmake --install` into a temporary prefix puts the programs, the menu entry,
# the icon at every size, the loan-file type, the AppStream description and the read-me in
# place, and the desktop's own validators accept them. No network is used.
# VARDENHOLT_BUILD names the build folder. Exit 77 (skipped) when a validator is missing.
set -uo pipefail

build=${VARDENHOLT_BUILD:-build}
for tool in desktop-file-validate appstreamcli update-mime-database; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (packages desktop-file-utils, appstream, shared-mime-info)"
    exit 77
  fi
done
if [ ! -f "$build/CMakeCache.txt" ]; then
  echo "FAIL: $build is no build folder (set VARDENHOLT_BUILD)"
  exit 1
fi

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if ! cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1; then
  cat "$prefix.log"; rm -f "$prefix.log"
  echo "FAIL: cmake --install"
  exit 1
fi
rm -f "$prefix.log"

share=$prefix/share
desktop=$share/applications/vardenholt.desktop
metainfo=$share/metainfo/org.example.vardenholt.metainfo.xml
mime=$share/mime/packages/vardenholt.xml

for f in "$prefix/bin/vardenholt" "$prefix/bin/vardenholt-cli"; do
  [ -x "$f" ] || fail "$f is missing or not executable"
done
for f in "$desktop" "$metainfo" "$mime" "$share/icons/hicolor/scalable/apps/vardenholt.svg" \
         "$share/doc/vardenholt/readme.txt"; do
  [ -s "$f" ] || fail "$f is missing or empty"
done

# Each PNG is a PNG of the size its folder names (width and height from the IHDR chunk).
for size in 16 22 24 32 48 64 128 256; do
  png=$share/icons/hicolor/${size}x${size}/apps/vardenholt.png
  if [ ! -s "$png" ]; then fail "$png is missing"; continue; fi
  signature=$(od -An -tx1 -N8 "$png" | tr -d ' \n')
  [ "$signature" = 89504e470d0a1a0a ] || fail "$png is no PNG"
  width=$(od -An -tu1 -j16 -N4 "$png" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
  height=$(od -An -tu1 -j20 -N4 "$png" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "$png is ${width}x${height}, not ${size}x${size}"
done

# The validators.
if [ -f "$desktop" ]; then
  out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
  [ -z "$out" ] || fail "desktop-file-validate reports: $out"
fi
if [ -f "$metainfo" ]; then
  out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
fi

# The menu entry, the icon, the file type and the AppStream description name each other.
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Exec)" = "vardenholt %f" ] || fail "Exec is '$(entry Exec)'"
[ "$(entry Icon)" = "vardenholt" ] || fail "Icon is '$(entry Icon)'"
[ "$(entry MimeType)" = "application/x-vardenholt-loan;" ] || fail "MimeType is '$(entry MimeType)'"
[ "$(entry Categories)" = "Office;Finance;" ] || fail "Categories is '$(entry Categories)'"
grep -q '<launchable type="desktop-id">vardenholt.desktop</launchable>' "$metainfo" ||
  fail "the metainfo does not launch vardenholt.desktop"
grep -q '<mediatype>application/x-vardenholt-loan</mediatype>' "$metainfo" ||
  fail "the metainfo does not name the loan-file type"
grep -Eq '<release version="[0-9.]+"' "$metainfo" || fail "the metainfo has no release"

# The file type as the desktop compiles it: *.vdh and the signature are loan files, and the old
# text files (.dat) are left to what they are.
if update-mime-database "$share/mime" 2>"$prefix/mime.err"; then
  grep -qx '50:application/x-vardenholt-loan:\*\.vdh' "$share/mime/globs2" ||
    fail "globs2 does not give *.vdh to application/x-vardenholt-loan"
  if grep -q 'vardenholt.*\.dat\|\.dat.*vardenholt' "$share/mime/globs2"; then fail "*.dat is claimed"; fi
  grep -aq 'This is Vardenholtledgers 200' "$share/mime/magic" || fail "the signature is not in the magic file"
else
  fail "update-mime-database: $(cat "$prefix/mime.err")"
fi

# Where GLib is at hand, the desktop's own view: a loan file is a loan file by its name and by its
# signature, and vardenholt is the program that opens it (a double-click in a file manager).
if command -v gio >/dev/null; then
  mkdir -p "$prefix/home"
  desktop_env=(env -i PATH="$prefix/bin:/usr/bin:/bin" HOME="$prefix/home" XDG_DATA_HOME="$prefix/home/data"
               XDG_CONFIG_HOME="$prefix/home/config" XDG_DATA_DIRS="$share:/usr/share")
  "$prefix/bin/vardenholt-cli" new --amount 100000 --rate 6 --term 30 --start 01/15/2004 \
    -o "$prefix/home/loan.vdh" >/dev/null || fail "vardenholt-cli new"
  cp "$prefix/home/loan.vdh" "$prefix/home/loan-without-extension"
  for f in loan.vdh loan-without-extension; do
    type=$("${desktop_env[@]}" gio info -a standard::content-type "$prefix/home/$f" | sed -n 's/.*content-type: //p')
    [ "$type" = application/x-vardenholt-loan ] || fail "$f is taken for '$type'"
  done
  handlers=$("${desktop_env[@]}" gio mime application/x-vardenholt-loan 2>&1)
  grep -q '^Default application.*: vardenholt.desktop$' <<<"$handlers" ||
    fail "vardenholt is not the program that opens a loan file: $handlers"
fi

# The installed programs run (the desktop program's --version needs no display).
grep -q '^Vardenholt 2004,\? Version [0-9]' <<<"$("$prefix/bin/vardenholt" --version)" || fail "vardenholt --version"
"$prefix/bin/vardenholt-cli" --help >/dev/null || fail "vardenholt-cli --help"

if [ "$failures" -gt 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "installed tree: all checks passed"
