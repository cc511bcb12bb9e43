#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and runs the whole test suite: the normal build (and the Debian
# package made from it, scripts/test-package.sh), the sanitizer build, a
# short run of every fuzz target, and, where the mingw-w64 cross compiler
# and wine are present, the Windows builds of the device side and of the
# editor side (scripts/test-win32.sh, scripts/test-win64.sh).
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs="$(nproc)"

for preset in default sanitize; do
    echo "== $preset: configure and build"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j"$jobs"
    echo "== $preset: test"
    ctest --preset "$preset" -j"$jobs"
    if [ "$preset" = default ]; then
        ./scripts/test-package.sh build/default
    fi
done

./scripts/test-fuzz.sh

if [ -x scripts/test-win32.sh ]; then
    ./scripts/test-win32.sh
fi
# The editor on Windows: the Qt SDK for mingw-w64 (built once, then cached
# outside the work tree), the win64 build, its zip and installer, and their
# tests under wine.
if [ -x scripts/test-win64.sh ]; then
    ./scripts/test-win64.sh
fi
echo "== all tests passed"
