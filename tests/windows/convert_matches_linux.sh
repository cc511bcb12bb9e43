#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# pinwright-cli.exe convert under wine writes the same bytes as the Linux
# build's pinwright-cli, for GPX files into each output format.
#   convert_matches_linux.sh WINDOWS_APP_DIR LINUX_CLI DATA_DIR WORK_DIR
set -eu
app="$1"
linux_cli="$2"
data="$3"
work="$4"
. "$(dirname "$0")/wine_session.sh"

if [ ! -x "$linux_cli" ]; then
    echo "The Linux build's pinwright-cli is missing ($linux_cli): build the default preset first." >&2
    exit 1
fi
rm -rf "$work"
mkdir -p "$work/linux" "$work/windows"
wine_program_folder "$app" "$work/home"
wine_start_prefix "$WINEPREFIX"
unset DISPLAY || true
PINWRIGHT_HOME="$work/home"
export PINWRIGHT_HOME

# A point without a time in the GPX is dated at the moment of the read, to
# the second: when the two runs straddle a second, the pair runs again (a
# real difference stays in all three).
convert_both() {
    "$linux_cli" convert "$1" "$work/linux/$2" --to "$3"
    wine "$app/pinwright-cli.exe" convert "$1" "$work/windows/$2" --to "$3"
}

failures=0
for input in "$data/phone.gpx" "$data/old_receiver.gpx"; do
    name="$(basename "$input" .gpx)"
    for to in txt bin kml gpx geojson csv; do
        out="$name.$to"
        tries=0
        same=""
        while [ "$tries" -lt 3 ] && [ -z "$same" ]; do
            tries=$((tries + 1))
            convert_both "$input" "$out" "$to"
            if cmp -s "$work/linux/$out" "$work/windows/$out"; then
                same=yes
            fi
        done
        if [ -n "$same" ]; then
            echo "same bytes: $out ($(wc -c <"$work/linux/$out") bytes)"
        else
            cmp "$work/linux/$out" "$work/windows/$out" || true
            echo "differs: $out" >&2
            failures=$((failures + 1))
        fi
    done
done
[ "$failures" -eq 0 ]
