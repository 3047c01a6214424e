#!/usr/bin/env bash
# The package step as a normal user: sudo (which resets the environment) runs apt-get with the
# non-interactive frontend set inside the command, and nothing is installed twice.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT

cat >"$stubs/id" <<'STUB'
#!/bin/sh
echo 1000
STUB
cat >"$stubs/dpkg-query" <<'STUB'
#!/bin/sh
# Everything is installed but xdotool.
for last; do :; done
[ "$last" = xdotool ] && exit 1
echo "install ok installed"
STUB
cat >"$stubs/sudo" <<STUB
#!/bin/sh
exec env -i PATH="$stubs:\$PATH" "\$@"
STUB
cat >"$stubs/apt-get" <<STUB
#!/bin/sh
echo "apt-get \$* frontend=\${DEBIAN_FRONTEND:-unset}" >>"$stubs/calls"
STUB
chmod +x "$stubs"/*

PATH="$stubs:$PATH" bash "$here/scripts/packages.sh" >"$stubs/out" 2>&1
expected="apt-get update -qq frontend=noninteractive
apt-get install -y -qq --no-install-recommends xdotool frontend=noninteractive"
if [ "$(cat "$stubs/calls")" != "$expected" ]; then
  echo "apt-get was called as:"; cat "$stubs/calls"; exit 1
fi
if [ "$(cat "$stubs/out")" != "== installing xdotool" ]; then
  echo "unexpected output:"; cat "$stubs/out"; exit 1
fi
echo "ok"
