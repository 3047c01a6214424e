#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Vardenholt need (and any
# named as arguments), only those that are missing. Quiet unless something is installed or
# fails. Run as root, or as a user who may use sudo.
set -euo pipefail

# Without the packages' recommendations (a third fewer to fetch and unpack), so what is needed
# of them is named here: Qt Charts' CMake files ask for Qt's OpenGL ones, and the fonts are those
# the windows and the printed reports are measured with (Arial and Courier as URW's metric twins).
packages=(
  g++ libc6-dev cmake ninja-build pkg-config ccache
  libgtest-dev libbenchmark-dev
  qt6-base-dev qt6-charts-dev qt6-svg-dev libgl-dev libqt6opengl6-dev
  fonts-dejavu-core fonts-urw-base35 fonts-noto-mono fonts-droid-fallback xfonts-base
  xvfb xauth xdotool xclip python3 imagemagick
  desktop-file-utils appstream shared-mime-info libglib2.0-bin dpkg-dev file poppler-utils
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

# sudo resets the environment, so the frontend setting rides inside the command it runs.
apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
[ "$(id -u)" -eq 0 ] || apt=(sudo "${apt[@]}")
log=$(mktemp)
trap 'rm -f "$log"' EXIT
echo "== installing ${missing[*]}"
if ! { "${apt[@]}" update -qq && "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
  tail -n 30 "$log" >&2
  echo "Installing the packages failed (the lines above say why)." >&2
  exit 1
fi
