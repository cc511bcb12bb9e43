#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows editor under wine on a virtual screen: it starts on a fresh
# program folder, the map (the user agreed at an earlier start) fetches its
# tiles from a server on 127.0.0.1, a map address typed into the paste box and entered
# adds a point, the editor ends when its window is closed and the page file
# holds the point; a picture of the screen is kept.
#   editor_smoke.sh WINDOWS_APP_DIR WORK_DIR
set -eu
app="$1"
work="$2"
. "$(dirname "$0")/wine_session.sh"

address='https://www.mapion.co.jp/m2/35.681236,139.767125,16'
rm -rf "$work"
mkdir -p "$work"
wine_program_folder "$app" "$work/home"
PINWRIGHT_HOME="$work/home"
export PINWRIGHT_HOME

# The map's one layer on a tile server of the test's.
python3 "$(dirname "$0")/tile_server.py" "$work/tile-port" "$work/tiles.log" &
tile_server=$!
if ! wine_wait_until 100 0.1 test -s "$work/tile-port"; then
    echo "The tile server did not start" >&2
    kill "$tile_server" 2>/dev/null || true
    exit 1
fi
printf '[General]\nNetworkTiles=true\n\n[local]\nName=テスト地図\nUrl=http://127.0.0.1:%s/t/{z}/{x}/{y}.png\nMinZoom=2\nMaxZoom=18\nAttribution=テスト地図\n' \
    "$(cat "$work/tile-port")" >"$work/home/maplayers.ini"
: >"$work/tiles.log"
# The user agreed to the map's fetching at an earlier start.
printf '[map]\nnetwork=allowed\n' >"$work/home/window.ini"

wine_start_screen
# A prefix of its own: wine's desktop process keeps the display it started
# on, which ends with this test; the shared prefix stays without one.
wine_start_prefix "$work/wineprefix" own
trap 'kill "$tile_server" 2>/dev/null || true; wine_stop' EXIT

wine "$app/pinwright.exe" >"$work/editor.log" 2>&1 &
editor=$!
if ! window="$(wine_wait_window '^Pinwright' 90)"; then
    wine_screenshot "$work/no-window.png" || true
    echo "The editor's window did not appear (picture: $work/no-window.png)" >&2
    kill "$editor" 2>/dev/null || true
    exit 1
fi
sleep 3
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
# The paste box runs along the bottom of the window, above the status line:
# a click into it, 100 px from the left and 53 px from the bottom edge.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" 100 $((HEIGHT - 53)) click 1
sleep 1
xdotool key ctrl+a
xdotool type --delay 20 "$address"
xdotool key Return
sleep 3
wine_screenshot "$work/editor.png"
echo "picture of the editor: $work/editor.png"

if ! grep -q '^/t/' "$work/tiles.log"; then
    echo "The map fetched no tile from the test's server" >&2
    exit 1
fi
echo "tiles fetched: $(wc -l <"$work/tiles.log")"

# Closing the window saves the pages; the editor ends, its network threads
# with it.
if ! wine_close_window "$window" "$editor"; then
    echo "The editor did not end after its window was closed" >&2
    exit 1
fi

page="$work/home/ptmp/tmp0.tmp"
if [ ! -f "$page" ]; then
    echo "The editor wrote no page file ($page)" >&2
    exit 1
fi
# The page's points, read back by the Windows tool.
points="$(wine "$app/pinwright-cli.exe" page 1 | tr -d '\r')"
echo "page 1: $points"
case "$points" in
*,35.681236,139.767125,*)
    echo "the pasted address added its point" ;;
*)
    echo "The page file does not hold the pasted point" >&2
    exit 1 ;;
esac
