#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes src/base/code_page_932_table.cpp from ICU's "windows-932" converter
# (Debian's Qt 6 is built with ICU). The table is committed: every build, the
# Windows one too, converts Shift-JIS with it and needs no ICU; the test
# ShiftJisIcuTest checks on Linux that it still agrees with ICU.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck disable=SC2046
c++ -std=c++20 -O1 -fPIC "$root/scripts/code-page-932/generate_table.cpp" \
    $(pkg-config --cflags --libs Qt6Core) -o "$work/generate_table"
"$work/generate_table" "$work/code_page_932_table.cpp"
if command -v clang-format >/dev/null 2>&1; then
    clang-format --style=file:"$root/.clang-format" -i "$work/code_page_932_table.cpp"
fi
mv "$work/code_page_932_table.cpp" "$root/src/base/code_page_932_table.cpp"
echo "wrote src/base/code_page_932_table.cpp"
