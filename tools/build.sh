#!/usr/bin/env bash
# Installs what Glintmark needs (once), builds it, then starts it or runs the
# tests.  Usage: tools/build.sh run | test
set -euo pipefail

mode=${1:-}
case "$mode" in
  run|test) ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

packages=(cmake make g++ qt6-base-dev qt6-svg-dev zlib1g-dev qt6-qpa-plugins fonts-dejavu-core libfontconfig-dev libpng-dev libcli11-dev
          libgtest-dev libgmock-dev libbenchmark-dev
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n # lrelease and Qt's own German
          qt6-base-private-dev) # the widget tests stand in for a screen reader
if [ "$mode" = test ]; then
  # Fuzz targets (clang's libFuzzer) and the install and package checks.
  packages+=(clang-14 libclang-rt-14-dev desktop-file-utils appstream appstream-util dpkg-dev groff-base
             lintian shared-mime-info libglib2.0-bin file)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
fi

jobs=$(nproc 2>/dev/null || echo 2)
build() { # folder, extra cmake arguments...
  local dir=$1; shift
  cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$dir" -j "$jobs"
}

if [ "$mode" = run ]; then
  build "$root/build" -DGLINTMARK_BUILD_TESTS=OFF -DGLINTMARK_BUILD_BENCH=OFF
  # The predefs folder of the working directory comes first: start here.
  exec "$root/build/bin/glintmark"
fi

build "$root/build-test"
(cd "$root/build-test" && ctest --output-on-failure -j "$jobs")

# Once more under AddressSanitizer and UBSan, widget tests included. Leaks
# inside the system's font and display libraries are not ours to fix.
build "$root/build-asan" -DGLINTMARK_SANITIZE=ON -DGLINTMARK_FUZZ=OFF -DGLINTMARK_BUILD_BENCH=OFF
(cd "$root/build-asan" &&
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
  LSAN_OPTIONS=suppressions="$root/tests/lsan.supp":print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --output-on-failure -j "$jobs")
