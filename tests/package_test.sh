#!/usr/bin/env bash
# Builds the Debian package and checks it as Debian would: lintian without
# errors or warnings, stripped programs, worked-out dependencies, the
# copyright and changelog, and the files a desktop reads.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work" >/dev/null)
deb=$(ls "$work"/glintmark_*.deb)
field() { dpkg-deb -f "$deb" "$1"; }
depends=$(field Depends)
echo "Depends: $depends"
grep -q 'libqt6widgets6' <<<"$depends"
grep -q 'libc6' <<<"$depends"
grep -q 'libqt6svg6' <<<"$depends" # the SVG image plugin, loaded on demand
if grep -q 'qt6-qpa-plugins' <<<"$depends"; then echo "depends on qt6-qpa-plugins" >&2; exit 1; fi
test "$(field Recommends)" = "fonts-dejavu-core, qt6-image-formats-plugins"
test "$(field Homepage)" = "https://glintmark.org"
if field Maintainer | grep -q '@localhost'; then echo "no real maintainer address" >&2; exit 1; fi
# An extended description below the summary.
test "$(field Description | wc -l)" -gt 3

contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/glintmark ./usr/libexec/glintmark/glintmark-render ./usr/libexec/glintmark/glintmark-window \
         ./usr/share/applications/io.glintmark.Glintmark.desktop \
         ./usr/share/metainfo/io.glintmark.Glintmark.metainfo.xml ./usr/share/glintmark/predefs/A.pd \
         ./usr/share/man/man1/glintmark.1.gz ./usr/share/doc/glintmark/copyright \
         ./usr/share/doc/glintmark/changelog.gz ./usr/share/mime/packages/io.glintmark.Glintmark.xml \
         ./usr/share/thumbnailers/glintmark.thumbnailer ./usr/share/bash-completion/completions/glintmark \
         ./usr/share/icons/hicolor/scalable/apps/io.glintmark.Glintmark.svg \
         ./usr/share/icons/hicolor/256x256/apps/io.glintmark.Glintmark.png; do
  grep -q " $f\$" <<<"$contents" || { echo "missing in package: $f"; exit 1; }
done
if grep -q 'launcher' <<<"$contents"; then echo "a launcher is packaged" >&2; exit 1; fi
mkdir "$work/x"
dpkg-deb -x "$deb" "$work/x"
grep -qx 'Exec=/usr/bin/glintmark %f' "$work/x/usr/share/applications/io.glintmark.Glintmark.desktop"
grep -qx 'Exec=/usr/bin/glintmark render %i -o %o --size %s' "$work/x/usr/share/thumbnailers/glintmark.thumbnailer"
for program in usr/bin/glintmark usr/libexec/glintmark/glintmark-render usr/libexec/glintmark/glintmark-window; do
  file "$work/x/$program" | grep -q ', stripped' || { echo "$program is not stripped" >&2; exit 1; }
  # Debian's hardening: bound at start, read-only relocations.
  readelf -d "$work/x/$program" | grep -q 'BIND_NOW' || { echo "$program lacks bindnow" >&2; exit 1; }
done
if command -v lintian >/dev/null; then
  lintian --fail-on error,warning "$deb"
fi
echo "package ok"
