#!/usr/bin/env bash
# Set-up and build, then the desktop program. Without a display it runs under xvfb-run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh vardenholt
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display: starting vardenholt under xvfb-run (QT_QPA_PLATFORM=offscreen also works)." >&2
  exec xvfb-run -a build/vardenholt "$@"
fi
exec build/vardenholt "$@"
