#!/usr/bin/env bash
# The Debian package: `cpack -G DEB` writes a package that depends on the Qt libraries the programs
# link (found by dpkg-shlibdeps), holds the programs under /usr with the menu entry, the file type
# and the read-me, and whose programs run from the unpacked tree.
# VARDENHOLT_BUILD names the build folder. Exit 77 (skipped) when dpkg-shlibdeps is missing.
set -uo pipefail

build=${VARDENHOLT_BUILD:-build}
if ! command -v dpkg-shlibdeps >/dev/null; then
  echo "SKIP: dpkg-shlibdeps is not installed (package dpkg-dev)"
  exit 77
fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if ! (cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1); then
  cat "$out/cpack.log"
  echo "FAIL: cpack -G DEB"
  exit 1
fi
deb=$(ls "$out"/vardenholt_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || { echo "FAIL: no vardenholt_*.deb in $(ls "$out")"; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6charts6 libqt6gui6 libqt6core6 libstdc++6; do
  [[ $depends == *"$lib "* || $depends == *"$lib," || $depends == *"$lib" ]] || fail "Depends lacks $lib: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = vardenholt ] || fail "the package is not named vardenholt"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/vardenholt ./usr/bin/vardenholt-cli ./usr/share/applications/vardenholt.desktop \
            ./usr/share/mime/packages/vardenholt.xml ./usr/share/icons/hicolor/scalable/apps/vardenholt.svg \
            ./usr/share/icons/hicolor/48x48/apps/vardenholt.png ./usr/share/doc/vardenholt/readme.txt; do
  grep -qx -- "$path" <<<"$contents" || fail "the package lacks $path"
done
# The desktop's caches are the package system's triggers' job, not files of the package.
if grep -q 'mimeinfo.cache\|/mime/globs\|/mime/magic' <<<"$contents"; then fail "the package ships a desktop cache"; fi

root=$out/root
dpkg-deb -x "$deb" "$root"
grep -q '^Vardenholt 2004' <<<"$("$root/usr/bin/vardenholt" --version)" || fail "the packaged vardenholt does not run"
"$root/usr/bin/vardenholt-cli" new --amount 100000 --rate 6 --term 30 --start 01/15/2004 -o "$out/loan.vdh" >/dev/null ||
  fail "the packaged vardenholt-cli does not run"

[ "$failures" -eq 0 ] && echo "Debian package: all checks passed"
[ "$failures" -eq 0 ]
