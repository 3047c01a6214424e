#!/usr/bin/env bash
# The maker's web and e-mail addresses are build settings, empty by default: a default build
# describes itself without them, and one given them names them. For both, the AppStream
# description the install puts in place is valid and the Debian package's maintainer is well
# formed. Each build folder is only configured. Exit 77 (skipped) without appstreamcli.
set -uo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
if ! command -v appstreamcli >/dev/null; then
  echo "SKIP: appstreamcli is not installed (package appstream)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# configure NAME [-D...]: a build folder configured with the desktop program, without tests.
configure() {
  local name=$1; shift
  cmake -S "$here" -B "$work/$name" -G Ninja -DVARDENHOLT_TESTS=OFF -DVARDENHOLT_BENCHMARKS=OFF "$@" \
    >"$work/$name.log" 2>&1 || { cat "$work/$name.log"; fail "$name: cmake refused the configuration"; return 1; }
}
cached() { sed -n "s/^$2:STRING=//p" "$work/$1/CMakeCache.txt"; }
contact() { sed -n 's/^set(CPACK_PACKAGE_CONTACT "\(.*\)")$/\1/p' "$work/$1/CPackConfig.cmake"; }
homepage() { sed -n 's/^set(CPACK_PACKAGE_HOMEPAGE_URL "\(.*\)")$/\1/p' "$work/$1/CPackConfig.cmake"; }
metainfo() { echo "$work/$1/org.example.vardenholt.metainfo.xml"; }
valid() {
  local out
  out=$(appstreamcli validate --no-net --pedantic "$(metainfo "$1")" 2>&1) || fail "$1: appstreamcli validate: $out"
}

if configure default; then
  [ -z "$(cached default VARDENHOLT_WEB_ADDRESS)" ] || fail "the web address is not empty by default"
  [ -z "$(cached default VARDENHOLT_EMAIL_ADDRESS)" ] || fail "the e-mail address is not empty by default"
  valid default
  ! grep -q '<url\|<update_contact' "$(metainfo default)" || fail "the default description names an address"
  [ "$(contact default)" = "Vardenholt" ] || fail "the default package's contact is '$(contact default)'"
  [ -z "$(homepage default)" ] || fail "the default package has the home page '$(homepage default)'"
fi

if configure given -DVARDENHOLT_WEB_ADDRESS=https://loans.example.net/ \
  -DVARDENHOLT_EMAIL_ADDRESS=help@loans.example.net; then
  valid given
  grep -q '<url type="homepage">https://loans.example.net/</url>' "$(metainfo given)" ||
    fail "the description lacks the home page given"
  grep -q '<update_contact>help@loans.example.net</update_contact>' "$(metainfo given)" ||
    fail "the description lacks the e-mail address given"
  [ "$(contact given)" = "Vardenholt <help@loans.example.net>" ] || fail "the package's contact is '$(contact given)'"
  [ "$(homepage given)" = "https://loans.example.net/" ] || fail "the package's home page is '$(homepage given)'"
fi

# An address that is no plain address is refused, as before.
if cmake -S "$here" -B "$work/bad" -G Ninja -DVARDENHOLT_TESTS=OFF -DVARDENHOLT_BENCHMARKS=OFF \
  "-DVARDENHOLT_WEB_ADDRESS=javascript:alert(1)" >/dev/null 2>&1; then
  fail "a web address that is no http(s) address was accepted"
fi

[ "$failures" -eq 0 ] && echo "maker's addresses: all checks passed"
[ "$failures" -eq 0 ]
