#!/usr/bin/env bash
# Installs into a scratch prefix and checks what a desktop and a terminal
# need: exactly the files below, entries that validate, the file type and
# the thumbnailer, and the predefined characters found from an empty folder
# through the XDG data folders.
set -euo pipefail
build=$1
src=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
id=io.glintmark.Glintmark

# The file list, the starter characters apart.
expected="bin/glintmark
libexec/glintmark/glintmark-render
libexec/glintmark/glintmark-window
share/applications/$id.desktop
share/bash-completion/completions/glintmark
share/doc/glintmark/changelog.gz
share/doc/glintmark/copyright
share/icons/hicolor/128x128/apps/$id.png
share/icons/hicolor/16x16/apps/$id.png
share/icons/hicolor/256x256/apps/$id.png
share/icons/hicolor/32x32/apps/$id.png
share/icons/hicolor/48x48/apps/$id.png
share/icons/hicolor/scalable/apps/$id.svg
share/man/man1/glintmark.1.gz
share/metainfo/$id.metainfo.xml
share/mime/packages/$id.xml
share/thumbnailers/glintmark.thumbnailer"
installed=$(cd "$prefix" && find . \( -type f -o -type l \) ! -path './share/glintmark/predefs/*' | sed 's|^\./||' | LC_ALL=C sort)
if [ "$installed" != "$(LC_ALL=C sort <<<"$expected")" ]; then
  diff <(LC_ALL=C sort <<<"$expected") <(echo "$installed") || true
  echo "the installed files differ from the list" >&2
  exit 1
fi
starters=$(cd "$src/predefs" && ls ./*.pd | wc -l)
test "$(ls "$prefix/share/glintmark/predefs"/*.pd | wc -l)" -eq "$starters"
test -x "$prefix/bin/glintmark"
test -x "$prefix/libexec/glintmark/glintmark-render"
test -x "$prefix/libexec/glintmark/glintmark-window"

# From an empty folder, with no display: the starter set through
# $XDG_DATA_DIRS, the user's own characters hiding it, nothing written here.
empty=$work/empty
mkdir -p "$empty" "$work/home"
cd "$empty"
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" XDG_DATA_HOME= \
    XDG_DATA_DIRS="$prefix/share" "$prefix/bin/glintmark" "$@"
}
run text HELLO -o - >"$work/hello.cfg"
head -c 5 "$work/hello.cfg" | grep -q '^say "'
run show - <"$work/hello.cfg" >"$work/hello.txt"
test "$(wc -l <"$work/hello.txt")" -eq 4
mkdir -p "$work/home/.local/share/glintmark/predefs"
printf '%s\r\n' 72 $(yes 32 | head -39) 1 1 '' '' >"$work/home/.local/share/glintmark/predefs/H.pd"
run text H -o - | head -c 6 | grep -q '^say "H'
test -z "$(ls -A "$empty")"
# Nothing found anywhere: the message says where it looked.
if env -u DISPLAY HOME="$work/nohome" XDG_DATA_HOME= XDG_DATA_DIRS="$work/none" "$prefix/bin/glintmark" \
     text HI -o - 2>"$work/err.txt"; then
  echo "text found characters where there are none" >&2; exit 1
fi
grep -q "$work/nohome/.local/share/glintmark/predefs" "$work/err.txt"
cd "$work"

# The desktop entry starts the program itself, with a file to open.
desktop=$prefix/share/applications/$id.desktop
desktop-file-validate "$desktop"
grep -qx "Exec=$prefix/bin/glintmark %f" "$desktop"
grep -qx "MimeType=application/x-glintmark-logo;" "$desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
if command -v appstream-util >/dev/null; then
  appstream-util validate-strict --nonet "$prefix/share/metainfo/$id.metainfo.xml"
fi
grep -q '<mediatype>application/x-glintmark-logo</mediatype>' "$prefix/share/metainfo/$id.metainfo.xml"

# The thumbnailer's own command, as a file manager runs it: a logo at the
# asked size.
thumbnailer=$prefix/share/thumbnailers/glintmark.thumbnailer
grep -qx "MimeType=application/x-glintmark-logo;" "$thumbnailer"
command=$(sed -n 's/^Exec=//p' "$thumbnailer")
command=${command//%i/$src/tests/cli/logo.cfg}
command=${command//%o/$work/thumb.png}
command=${command//%s/256}
# shellcheck disable=SC2086
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $command
test "$(od -An -j16 -N8 -tx1 "$work/thumb.png" | tr -d ' \n')" = "0000010000000019" # 256 x 25

# The file type: a logo script is one, another .cfg stays text.
if command -v update-mime-database >/dev/null && command -v gio >/dev/null; then
  update-mime-database "$prefix/share/mime"
  printf 'say "HELLO"\r\n' >"$work/logo.cfg"
  printf 'say_team "\rAB"\r\n' >"$work/team.cfg"
  printf 'bind l "exec logo.cfg"\n' >"$work/autoexec.cfg"
  type_of() { XDG_DATA_DIRS="$prefix/share:/usr/share" gio info -a standard::content-type "$1" | sed -n 's/.*content-type: //p'; }
  test "$(type_of "$work/logo.cfg")" = application/x-glintmark-logo
  test "$(type_of "$work/team.cfg")" = application/x-glintmark-logo
  test "$(type_of "$work/autoexec.cfg")" = text/plain
  # And a double-click opens it with Glintmark, once the desktop's cache is
  # made (a package's trigger does that on installation).
  if command -v update-desktop-database >/dev/null; then
    update-desktop-database "$prefix/share/applications"
    # Read whole before the check: grep -q stops at its first match, and gio
    # writing on into the closed pipe would fail the pipeline now and then.
    handlers=$(XDG_DATA_HOME="$work/nohome" XDG_DATA_DIRS="$prefix/share:/usr/share" \
      gio mime application/x-glintmark-logo)
    grep -q "^Default application for .*: $id.desktop" <<<"$handlers"
  fi
fi
echo "install ok"
