#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows editor: the Qt SDK for mingw-w64 when it is missing
# (scripts/build-windows-sdk.sh), the win64 preset, and into build/win64/
#   app/                              the portable program folder
#   pinwright-<version>-win64.zip     that folder as a portable zip
#   pinwright-setup-<version>.exe     the installer (NSIS, per user)
# PINWRIGHT_JOBS sets the number of parallel jobs (default: nproc);
# PINWRIGHT_DEVICE_PROGRAMS_DIR, the device build for writesd/ and readsd/.
set -eu
cd "$(dirname "$0")/.."
repo="$PWD"
jobs="${PINWRIGHT_JOBS:-$(nproc)}"
build=build/win64

./scripts/install-deps.sh
PINWRIGHT_JOBS="$jobs" ./scripts/build-windows-sdk.sh
# Where build-windows-sdk.sh installs the SDK; the win64 toolchain reads it.
PINWRIGHT_WIN64_SDK="${PINWRIGHT_WIN64_SDK_CACHE:-$HOME/.cache/pinwright/win64-sdk}/sdk"
export PINWRIGHT_WIN64_SDK

echo "== win64: configure and build"
# PINWRIGHT_DEVICE_PROGRAMS_DIR: the device's own runner and plug-ins for
# writesd/ and readsd/ (else those of this mingw-w64 build).
if [ -n "${PINWRIGHT_DEVICE_PROGRAMS_DIR:-}" ]; then
    cmake --preset win64 -DPINWRIGHT_DEVICE_PROGRAMS_DIR="$PINWRIGHT_DEVICE_PROGRAMS_DIR" >/dev/null
else
    cmake --preset win64 >/dev/null
fi
cmake --build --preset win64 -j"$jobs"

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
if [ -z "$version" ]; then
    echo "The project's version is missing in $build/CMakeCache.txt." >&2
    exit 1
fi

echo "== win64: portable zip"
zip_name="pinwright-$version-win64.zip"
portable="$build/portable/Pinwright-$version"
rm -rf "$build/portable" "$build/$zip_name"
mkdir -p "$portable"
cp -R "$build/app/." "$portable/"
# The user guide inside the program folder, where the editor's "使い方" looks.
if [ -f "$build/guide/index.html" ]; then
    cp -R "$build/guide" "$portable/guide"
fi
(cd "$build/portable" && zip -q -r -X "../$zip_name" .)

echo "== win64: installer"
stage="$build/stage"
rm -rf "$stage"
cmake --install "$build" --prefix "$stage" >/dev/null
icons="$build/icons"
mkdir -p "$icons"
for size in 16 32 48 256; do
    rsvg-convert -w "$size" -h "$size" -o "$icons/$size.png" \
        packaging/io.github.pinwright.Pinwright.svg
done
./scripts/make-windows-icon.py "$icons/pinwright.ico" \
    "$icons/16.png" "$icons/32.png" "$icons/48.png" "$icons/256.png"
setup="pinwright-setup-$version.exe"
makensis -V2 -DVERSION="$version" -DSTAGE="$repo/$stage" -DICON="$repo/$icons/pinwright.ico" \
    -DOUTFILE="$repo/$build/$setup" packaging/windows/pinwright.nsi

echo "== win64: built"
echo "$build/app/ (portable program folder)"
echo "$build/$zip_name"
echo "$build/$setup"
