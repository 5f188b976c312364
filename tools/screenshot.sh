#!/usr/bin/env bash
# Remakes docs/screenshot.png: starts Glintmark on a virtual display with the
# starter characters, stamps a logo onto the field with the mouse and the
# keyboard as a user would, and takes a picture of the main frame.
# Usage: tools/screenshot.sh [output.png]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${1:-$root/docs/screenshot.png}

need=()
for p in xvfb xdotool imagemagick; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  sudo=(); [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${need[@]}"
fi

cmake -S "$root" -B "$root/build" -DGLINTMARK_BUILD_TESTS=OFF -DGLINTMARK_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build" --target glintmark -j "$(nproc)" >/dev/null

work=$(mktemp -d)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
cleanup() { kill "${app:-}" 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
export DISPLAY=$display
sleep 1

cp -r "$root/predefs" "$work/predefs"
(cd "$work" && exec "$root/build/bin/glintmark") &
app=$!
win=$(xdotool search --sync --name '^Glintmark v1.2$' | head -n 1)
sleep 1

# Places in the frame, in pixels (the windows are designed in twips, 15 to
# the pixel).
click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep 0.15; }
list_x=$(((7440 + 120) / 15 + 20)); list_y=$(((600 + 1440) / 15 + 8))
use_x=$(((7440 + 1920) / 15 + 16)); use_y=$(((600 + 2640) / 15 + 8))
cell() { # column, row of the logo field
  click $(((120 + 120 + 240 * $1) / 15 + 7)) $(((4000 + 240 + 240 * $2) / 15 + 7))
}
stamp() { # character, column
  click "$list_x" "$list_y"
  xdotool type --delay 50 "$1"; sleep 0.2
  click "$use_x" "$use_y"
  cell "$2" 0
}

column=1
for letter in G L I N T M A R K; do
  stamp "$letter" "$column"
  case $letter in M) width=5 ;; N) width=4 ;; *) width=3 ;; esac
  column=$((column + width + 1))
done
# Leave the brush showing a gold digit, as a user in the middle of work would.
click $(((120 + 120 + 480 * 4) / 15 + 8)) $(((600 + 240) / 15 + 8))
sleep 0.5

mkdir -p "$(dirname "$out")"
import -window "$win" "$out"
echo "wrote $out"
