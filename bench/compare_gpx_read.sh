#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Times reading one 100,000-waypoint GPX file with Pinwright's GPX reader
# (bench/gpx_read_bench) and with gpsbabel, and shows the wall time and the
# peak memory of each (GNU time's "Maximum resident set size").
#
#   bench/compare_gpx_read.sh [build directory]      (default: build/default)
set -eu

build=${1:-build/default}
bench="$build/bench/gpx_read_bench"
[ -x "$bench" ] || { echo "Build $bench first (cmake --build $build --target gpx_read_bench)" >&2; exit 1; }
command -v gpsbabel >/dev/null || { echo "gpsbabel is not installed (scripts/install-deps.sh)" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "GNU time is not installed (scripts/install-deps.sh)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The same shape of file as the benchmark writes.
python3 - "$work/x.gpx" <<'PY'
import sys
with open(sys.argv[1], "w", encoding="utf-8") as out:
    out.write('<?xml version="1.0" encoding="UTF-8"?>\n<gpx version="1.1" creator="bench" '
              'xmlns="http://www.topografix.com/GPX/1/1" xmlns:pw="https://pinwright.example/gpx/1">\n')
    for i in range(100000):
        out.write('  <wpt lat="%.6f" lon="%.6f">\n    <time>2024-05-01T%02d:%02d:%02dZ</time>\n'
                  '    <name>地点 %d</name>\n    <desc>説明 %d</desc>\n    <sym>Flag, Blue</sym>\n'
                  '    <extensions><pw:symbol>%d</pw:symbol></extensions>\n  </wpt>\n'
                  % (30 + (i % 1000) * 0.01234567, 130 + (i // 1000) * 0.0987654,
                     i // 3600 % 24, i // 60 % 60, i % 60, i, i, i % 300))
    out.write('</gpx>\n')
PY

measure() { # label, command...
    label=$1
    shift
    /usr/bin/time -v "$@" >/dev/null 2>"$work/time.txt"
    wall=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time.txt")
    user=$(sed -n 's/.*User time (seconds): //p' "$work/time.txt")
    system=$(sed -n 's/.*System time (seconds): //p' "$work/time.txt")
    rss=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt")
    printf '%-10s wall %s  cpu %ss user + %ss system  peak memory %s kB\n' \
        "$label" "$wall" "$user" "$system" "$rss"
}

echo "File: $(du -h "$work/x.gpx" | cut -f1), 100000 waypoints"
for round in 1 2 3; do
    measure gpsbabel gpsbabel -i gpx -f "$work/x.gpx" -o unicsv -F "$work/y.csv"
    # One pass of the benchmark loop in its own process.
    measure pinwright env PINWRIGHT_BENCH_GPX="$work/x.gpx" "$bench" \
        --benchmark_filter=BM_ReadGpxIntoPointList --benchmark_min_time=0.001
done
