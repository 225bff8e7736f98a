#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Valmoren table need,
# if any are missing. Safe to run again; it changes nothing when all are there.
set -euo pipefail

packages=(
  # building
  cmake ninja-build g++ clang libclang-rt-14-dev pkg-config git
  qt6-base-dev libgl-dev libxcb1-dev
  googletest libgtest-dev libbenchmark-dev
  # the fonts the window uses in place of the Windows ones
  fonts-ipafont-gothic fonts-noto-cjk fonts-motoya-l-maruberi
  # tests: a display, a window manager, screenshots, window inspection
  xvfb xauth icewm imagemagick x11-utils xdotool strace valgrind
  # the failure reasons checked in Japanese locales (localedef sources, libc's messages)
  locales libc-l10n
  # the tables' element densities
  units
  # packaging
  dpkg-dev fakeroot file desktop-file-utils appstream lintian
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "setup: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  as_root=(sudo)
fi
echo "setup: installing ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
