#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the device side (platform layer, Quellrunner.exe, the five .QRX)
# for Windows with mingw-w64, checks that each .QRX exports exactly its four
# entry points, and runs the Windows runner with its plug-ins under wine.
# Skips, saying so, where the cross compiler or wine is missing.
set -eu
cd "$(dirname "$0")/.."

prefix=x86_64-w64-mingw32
if ! command -v "$prefix-g++" >/dev/null 2>&1 || ! command -v "$prefix-objdump" >/dev/null 2>&1; then
    echo "== win32: skipped, the mingw-w64 cross compiler ($prefix-g++) is not installed"
    exit 0
fi

build=build/win32
echo "== win32: configure and build (mingw-w64)"
cmake --preset win32 >/dev/null
cmake --build --preset win32 -j"$(nproc)"

echo "== win32: exports of the plug-ins"
expected="Execute Finalize GetRequireLines GetTagName"
for plugin in Copy Notice Tap Exec Wait; do
    file="$build/device/$plugin.QRX"
    # The names of the export table's "[Ordinal/Name Pointer] Table".
    exports="$("$prefix-objdump" -p "$file" |
        sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' |
        sed -n 's/^[[:space:]]*\[[[:space:]]*[0-9]*\][[:space:]]*//p' | sort | tr '\n' ' ' | sed 's/ $//')"
    if [ "$exports" != "$expected" ]; then
        echo "$file exports \"$exports\", expected \"$expected\"" >&2
        exit 1
    fi
    echo "$plugin.QRX: $exports"
done

if ! command -v wine >/dev/null 2>&1; then
    echo "== win32: wine is not installed; the Windows runner was built but not run"
    exit 0
fi

echo "== win32: test under wine"
# The prefix, its server started before CTest and ended at the end, in a
# UTF-8 locale so that wine names this machine's files in UTF-8
# (tests/windows/wine_session.sh).
. tests/windows/wine_session.sh
unset DISPLAY WAYLAND_DISPLAY || true
wine_start_prefix "$PWD/$build/wineprefix" own
status=0
ctest --test-dir "$build" --output-on-failure || status=$?
exit "$status"
