#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Times pinwright-cli convert on 100,000 points against gpsbabel converting
# the same points, each command in its own process, and prints the median
# wall time and peak memory (GNU time's "Maximum resident set size") of
# several rounds side by side, with the ratio of the two.
#
#   bench/compare_convert.sh [build directory] [rounds]
#       (defaults: build/bench, 5 rounds; build the pinwright-cli target of
#        a Release build there first)
#
# gpsbabel and GNU time are needed (apt-get install gpsbabel time); they are
# not part of the project's build or test dependencies.
set -eu

build=${1:-build/bench}
rounds=${2:-5}
here=$(cd "$(dirname "$0")/.." && pwd)
cli="$build/app/pinwright-cli"
template="$here/data/ストラーダpoiテンプレート.txt"
[ -x "$cli" ] || { echo "Build $cli first (cmake --build $build --target pinwright-cli)" >&2; exit 1; }
command -v gpsbabel >/dev/null || { echo "gpsbabel is not installed (apt-get install gpsbabel)" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "GNU time is not installed (apt-get install time)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The points: Japanese names, coordinates all over Japan, the point list in
# Shift-JIS as the pages have it and the same points as gpsbabel's unicsv.
# b holds the second half of a and as many new points, for --add.
python3 - "$work" <<'PY'
import sys, os
work = sys.argv[1]
def point(i):
    return ("地点%d" % i, 24.0 + (i % 1000) * 0.022 + (i // 1000) * 1e-6,
            122.0 + (i // 1000) * 0.32 + (i % 7) * 1e-6)
def write(name, indices, long_names=False):
    with open(os.path.join(work, name + ".txt"), "w", encoding="cp932", newline="\n") as txt, \
         open(os.path.join(work, name + ".csv"), "w", encoding="utf-8", newline="\n") as csv:
        csv.write("name,lat,lon\n")
        for i in indices:
            label, lat, lon = point(i)
            if long_names:
                label = (label + "長い名称の地点") * 30
                label = label[:256]
            txt.write("%s,%.6f,%.6f,6259,2008/05/01 13:45:00,%d,0\n" % (label, lat, lon, i % 300))
            csv.write("%s,%.6f,%.6f\n" % (label, lat, lon))
write("pts", range(100000))
write("a", range(100000))
write("b", range(50000, 150000))
write("long", range(100000), long_names=True)
PY
"$cli" convert "$work/pts.txt" "$work/pts.bin" 2>/dev/null
"$cli" convert "$work/long.txt" "$work/long.bin" 2>/dev/null

results="$work/results.txt"
: >"$results"

measure() { # case, tool, command...
    case=$1
    tool=$2
    shift 2
    # Earlier commands' writes still in the page cache would otherwise be
    # paid by the first command that syncs (pinwright-cli's safe replace
    # does; gpsbabel does not).
    sync
    /usr/bin/time -v "$@" >/dev/null 2>"$work/time.txt" || { cat "$work/time.txt" >&2; exit 1; }
    wall=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time.txt")
    user=$(sed -n 's/.*User time (seconds): //p' "$work/time.txt")
    system=$(sed -n 's/.*System time (seconds): //p' "$work/time.txt")
    rss=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt")
    echo "$case	$tool	$wall	$rss	$user	$system" >>"$results"
}

for round in $(seq "$rounds"); do
    echo "round $round of $rounds" >&2
    measure "gpx (reference)" gpsbabel gpsbabel -i unicsv -f "$work/pts.csv" -o gpx -F "$work/out.gpx"
    measure "kml (reference)" gpsbabel gpsbabel -i unicsv -f "$work/pts.csv" -o kml -F "$work/out.kml"
    measure "duplicate filter (reference)" gpsbabel gpsbabel -i unicsv -f "$work/a.csv" \
        -f "$work/b.csv" -x duplicate,location,shortname -o unicsv -F "$work/out.csv"
    measure "long names gpx (reference)" gpsbabel gpsbabel -i unicsv -f "$work/long.csv" -o gpx \
        -F "$work/long.gpx"
    measure "bin→txt" pinwright "$cli" convert "$work/pts.bin" "$work/out.txt"
    measure "txt→bin" pinwright "$cli" convert "$work/pts.txt" "$work/out.bin"
    measure "txt→poi" pinwright "$cli" convert "$work/pts.txt" "$work/out.poi" --template "$template"
    measure "txt→favlist" pinwright "$cli" convert "$work/pts.txt" "$work/out.fav" --to favlist
    cp "$work/a.txt" "$work/added.txt"
    measure "--add 100k into 100k" pinwright "$cli" convert "$work/b.txt" "$work/added.txt" --add
    measure "long names txt→bin" pinwright "$cli" convert "$work/long.txt" "$work/out-long.bin"
    measure "long names bin→txt" pinwright "$cli" convert "$work/long.bin" "$work/out-long.txt"
done

python3 - "$results" "$rounds" <<'PY'
import sys, statistics
rows = {}
for line in open(sys.argv[1], encoding="utf-8"):
    case, tool, wall, rss, user, system = line.rstrip("\n").split("\t")
    parts = [float(p) for p in wall.split(":")]
    seconds = sum(p * 60 ** (len(parts) - 1 - k) for k, p in enumerate(parts))
    rows.setdefault(case, []).append((seconds, float(user) + float(system), int(rss) / 1024))
def median(case, k):
    return statistics.median(r[k] for r in rows[case])
pairs = [
    ("bin→txt", "gpx (reference)"), ("txt→bin", "gpx (reference)"),
    ("txt→poi", "gpx (reference)"), ("txt→poi", "kml (reference)"),
    ("txt→favlist", "gpx (reference)"),
    ("--add 100k into 100k", "duplicate filter (reference)"),
    ("long names txt→bin", "long names gpx (reference)"),
    ("long names bin→txt", "long names gpx (reference)"),
]
print("Medians of %s rounds, 100,000 points each; wall and CPU (user + system) seconds"
      % sys.argv[2])
print("| pinwright-cli convert | wall s | CPU s | peak MiB | gpsbabel | wall s | CPU s | peak MiB "
      "| wall × | CPU × | memory × |")
print("|---|---|---|---|---|---|---|---|---|---|---|")
for case, ref in pairs:
    w, c, m = (median(case, k) for k in range(3))
    rw, rc, rm = (median(ref, k) for k in range(3))
    print("| %s | %.2f | %.2f | %.1f | %s | %.2f | %.2f | %.1f | %.2f | %.2f | %.2f |" % (
        case, w, c, m, ref, rw, rc, rm, w / rw, c / rc, m / rm))
PY
