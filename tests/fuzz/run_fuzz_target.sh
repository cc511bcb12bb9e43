#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one fuzz target for a given number of seconds on its seed corpus.
# New inputs go to <work>/corpus and a failing input to <work>/, so the seed
# folder in the repository stays as it is.
#   run_fuzz_target.sh <target> <seed folder> <work folder> <seconds> [libFuzzer options...]
set -eu
target="$1"
seeds="$2"
work="$3"
seconds="$4"
shift 4
mkdir -p "$work/corpus"
exec "$target" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2560 -max_len=4096 \
    -print_final_stats=1 -artifact_prefix="$work/" "$@" "$work/corpus" "$seeds"
