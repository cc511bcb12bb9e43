#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# check_exports.sh <nm> <plug-in>: the plug-in's dynamic symbol table defines
# exactly GetTagName, GetRequireLines, Execute and Finalize.
set -eu
expected="Execute Finalize GetRequireLines GetTagName"
actual="$("$1" -D --defined-only --format=posix "$2" | cut -d' ' -f1 | sort | tr '\n' ' ' | sed 's/ $//')"
if [ "$actual" != "$expected" ]; then
    echo "$2 exports: $actual" >&2
    echo "expected:   $expected" >&2
    exit 1
fi
echo "$2: $actual"
