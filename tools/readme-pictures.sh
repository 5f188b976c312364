#!/usr/bin/env bash
# Remakes docs/console-preview.png with the real program's command line, by
# the two commands the README prints beside it: big letters from the starter
# characters, then the picture of the game's chat with a player's name in
# front; and
# docs/picture-after.png, the emblem of docs/emblem.svg turned into glyphs.
# Usage: tools/readme-pictures.sh [build folder]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
cmake -S "$root" -B "$build" -DGLINTMARK_BUILD_TESTS=OFF -DGLINTMARK_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target glintmark -j "$(nproc)" >/dev/null
glintmark=$build/bin/glintmark
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$root"
"$glintmark" text "HELLO 42" -o "$work/logo.cfg" --centre
"$glintmark" render "$work/logo.cfg" -o "$root/docs/console-preview.png" --preview --name Ace --scale 2
"$glintmark" show "$work/logo.cfg"
echo "docs/console-preview.png remade"
"$glintmark" picture "$root/docs/emblem.svg" -o "$work/emblem.cfg"
"$glintmark" render "$work/emblem.cfg" -o "$root/docs/picture-after.png" --scale 2
"$glintmark" show "$work/emblem.cfg"
echo "docs/picture-after.png remade"
