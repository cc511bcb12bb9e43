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

failures=0
for input in "$data/phone.gpx" "$data/old_receiver.gpx"; do
    name="$(basename "$input" .gpx)"
    for to in txt bin kml gpx geojson csv; do
        out="$name.$to"
        "$linux_cli" convert "$input" "$work/linux/$out" --to "$to"
        wine "$app/pinwright-cli.exe" convert "$input" "$work/windows/$out" --to "$to"
        if cmp "$work/linux/$out" "$work/windows/$out"; then
            echo "same bytes: $out ($(wc -c <"$work/linux/$out") bytes)"
        else
            echo "differs: $out" >&2
            failures=$((failures + 1))
        fi
    done
done
[ "$failures" -eq 0 ]
