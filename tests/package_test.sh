#!/usr/bin/env bash
# Builds the Debian package and checks its contents and worked-out dependencies.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work" >/dev/null)
deb=$(ls "$work"/glintmark_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
grep -q 'libqt6widgets6' <<<"$depends"
grep -q 'libc6' <<<"$depends"
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/glintmark ./usr/libexec/glintmark/glintmark-render ./usr/libexec/glintmark/glintmark-window ./usr/share/applications/io.glintmark.Glintmark.desktop \
         ./usr/share/metainfo/io.glintmark.Glintmark.metainfo.xml ./usr/share/glintmark/predefs/A.pd \
         ./usr/libexec/glintmark/glintmark-launcher ./usr/share/man/man1/glintmark.1.gz \
         ./usr/share/icons/hicolor/256x256/apps/io.glintmark.Glintmark.png; do
  grep -q " $f\$" <<<"$contents" || { echo "missing in package: $f"; exit 1; }
done
mkdir "$work/x"
dpkg-deb -x "$deb" "$work/x"
grep -q '^Exec=/usr/libexec/glintmark/glintmark-launcher %f$' "$work/x/usr/share/applications/io.glintmark.Glintmark.desktop"
echo "package ok"
