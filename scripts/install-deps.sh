#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages that Pinwright needs to build, run and test,
# skipping those already present. Runs apt-get as root, or through sudo.
set -eu

packages="cmake g++ make pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev \
libbenchmark-dev fonts-noto-cjk xvfb xauth \
g++-mingw-w64-x86-64 wine wine64 \
libquazip1-qt6-dev gpsbabel time clang libclang-rt-14-dev libfuzzer-14-dev \
dpkg-dev file desktop-file-utils appstream librsvg2-bin qt6-translations-l10n \
python3-markdown \
g++-mingw-w64-x86-64-posix libz-mingw-w64-dev googletest nsis ninja-build zip unzip \
xdotool x11-apps netpbm"

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0

echo "Installing missing packages:$missing"
if [ "$(id -u)" -eq 0 ]; then
    as_root=""
elif command -v sudo >/dev/null 2>&1; then
    as_root="sudo"
else
    echo "These packages are missing and neither root nor sudo is available:$missing" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
$as_root apt-get update -qq
# shellcheck disable=SC2086
$as_root apt-get install -y -qq --no-install-recommends $missing
