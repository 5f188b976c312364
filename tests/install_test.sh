#!/usr/bin/env bash
# Installs into a scratch prefix and checks what a desktop needs: the binary,
# a launcher entry and metadata that validate, the icons, and a launcher that
# starts in the user's data folder with the starter characters.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

id=io.glintmark.Glintmark
test -x "$prefix/bin/glintmark"
test -x "$prefix/libexec/glintmark/glintmark-render"
test -x "$prefix/libexec/glintmark/glintmark-window"
# The installed front finds the programs it hands over to.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/glintmark" render \
  "$(dirname "$0")/cli/logo.cfg" -o "$work/logo.png"
test -s "$work/logo.png"
desktop=$prefix/share/applications/$id.desktop
test -f "$desktop"
desktop-file-validate "$desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml"
for size in 16 32 48 128 256; do
  test -f "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
done
test "$(ls "$prefix/share/glintmark/predefs"/*.pd | wc -l)" -ge 36
ls "$prefix/share/man/man1/glintmark.1"* >/dev/null

launcher=$(sed -n 's/^Exec=//p' "$desktop")
# The desktop entry hands a chosen file on to the program.
case "$launcher" in *" %f") launcher=${launcher% %f} ;; *) echo "Exec takes no file" >&2; exit 1 ;; esac
test -x "$launcher"
grep -q "$prefix/bin/glintmark" "$launcher"

# Run the launcher with a stand-in for the program that reports where it
# was started.
sed "s|exec \"$prefix/bin/glintmark\"|pwd > \"\$data/started-in\"; exit 0|" "$launcher" > "$work/launch"
chmod +x "$work/launch"
home=$work/home
mkdir -p "$home"
HOME=$home XDG_DATA_HOME= "$work/launch"
data=$home/.local/share/glintmark
test "$(cat "$data/started-in")" = "$data"
cmp "$data/predefs/A.pd" "$prefix/share/glintmark/predefs/A.pd"

# A user's characters are never overwritten, and a removed starter stays removed.
echo "mine" > "$data/predefs/A.pd"
rm "$data/predefs/B.pd"
XDG_DATA_HOME=$home/.local/share HOME=$home "$work/launch"
test "$(cat "$data/predefs/A.pd")" = "mine"
test ! -e "$data/predefs/B.pd"
echo "install ok"
