#!/usr/bin/env bash
# Set-up and build, then the program's main job.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec build/vardenholt-cli --help
