#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets (clang with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each briefly on its seed corpus: about
# five minutes in all. To fuzz one target for longer, see the README.
set -eu
cd "$(dirname "$0")/.."
jobs="$(nproc)"
echo "== fuzz: configure and build"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$jobs"
echo "== fuzz: short runs"
ctest --preset fuzz -j"$jobs"
