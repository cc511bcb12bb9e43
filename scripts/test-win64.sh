#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The editor side on Windows: builds the Qt SDK for mingw-w64 when it is
# missing, the win64 preset, the portable zip and the installer
# (scripts/build-windows.sh), then runs under wine the tests labelled "wine":
# the library tests and the tool's process tests built for Windows, the
# tool's conversions against the Linux build's (build/default, built first
# by scripts/test.sh), the editor on a virtual screen, and the installer in a
# scratch prefix. Says how long the SDK and the Windows build and tests took.
# Skips, saying so, where the cross compiler or wine is missing.
set -eu
cd "$(dirname "$0")/.."

prefix=x86_64-w64-mingw32
if ! command -v "$prefix-g++-posix" >/dev/null 2>&1; then
    echo "== win64: skipped, the mingw-w64 cross compiler ($prefix-g++-posix) is not installed"
    exit 0
fi
if ! command -v wine >/dev/null 2>&1; then
    echo "== win64: skipped, wine is not installed"
    exit 0
fi

started="$(date +%s)"
./scripts/build-windows-sdk.sh
sdk_done="$(date +%s)"
./scripts/build-windows.sh
built="$(date +%s)"

echo "== win64: tests under wine"
build=build/win64
# The tests' shared prefix, its server started before CTest and ended at the
# end (tests/windows/wine_session.sh).
. tests/windows/wine_session.sh
unset DISPLAY WAYLAND_DISPLAY || true
wine_start_prefix "$PWD/$build/wineprefix" own
status=0
# One at a time: wine programs started side by side have failed for each
# other (a prefix shared by several at once), never alone; a test that
# fails is run up to twice more before it counts (a process the tool
# tests start under wine has now and then not started at all).
ctest --test-dir "$build" -L wine -j1 --repeat until-pass:3 --output-on-failure || status=$?
finished="$(date +%s)"
echo "== win64: SDK $((sdk_done - started)) s, build, zip and installer $((built - sdk_done)) s," \
    "tests under wine $((finished - built)) s"
exit "$status"
