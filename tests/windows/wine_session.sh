# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the wine tests of the Windows build and the scripts that run them
# (sourced, POSIX sh): a wine prefix, a virtual screen (Xvfb) and their
# clean-up.
#   wine_start_prefix DIR [own]  the prefix in DIR (made when missing), its
#                           server started; "own": a prefix of this run alone,
#                           whose server is ended before and at the end
#   wine_start_screen       Xvfb on a free display, DISPLAY exported
#   wine_stop               ends what the two started (installed as EXIT trap)
#   wine_wait_until N SECONDS COMMAND...
#                           runs COMMAND every SECONDS until it succeeds, N
#                           times at most; whether it did
#   wine_close_window WINDOW PID
#                           closes the window (Alt+F4) and waits up to a
#                           minute for the program PID to end; whether it did
WINEDEBUG=-all
LC_ALL=C.UTF-8
export WINEDEBUG LC_ALL
wine_screen_pid=""
wine_own_prefix=""

wine_stop() {
    if [ -n "$wine_own_prefix" ]; then
        wineserver -k >/dev/null 2>&1 || true
    fi
    if [ -n "$wine_screen_pid" ]; then
        kill "$wine_screen_pid" 2>/dev/null || true
        wait "$wine_screen_pid" 2>/dev/null || true
    fi
}

wine_start_prefix() {
    WINEPREFIX="$1"
    export WINEPREFIX
    wine_own_prefix="${2:-}"
    mkdir -p "$WINEPREFIX"
    # A server left from an earlier run of the same prefix may hold a display
    # that is gone, or files since removed.
    if [ -n "$wine_own_prefix" ]; then
        wineserver -k >/dev/null 2>&1 || true
    fi
    # wine's background processes keep CTest's output pipe open: started
    # first, with their output elsewhere.
    wineserver -p >/dev/null 2>&1 || true
    wine wineboot >/dev/null 2>&1 || true
    trap wine_stop EXIT
}

wine_start_screen() {
    # -displayfd: Xvfb picks a free display and writes its number.
    display_file="$(mktemp)"
    Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
    wine_screen_pid=$!
    if ! wine_wait_until 100 0.1 test -s "$display_file"; then
        echo "Xvfb did not start" >&2
        exit 1
    fi
    DISPLAY=":$(cat "$display_file")"
    export DISPLAY
    rm -f "$display_file"
    unset WAYLAND_DISPLAY || true
}

wine_wait_until() {
    wine_tries_left="$1"
    wine_interval="$2"
    shift 2
    while ! "$@"; do
        wine_tries_left=$((wine_tries_left - 1))
        if [ "$wine_tries_left" -le 0 ]; then
            return 1
        fi
        sleep "$wine_interval"
    done
}

wine_program_ended() {
    ! kill -0 "$1" 2>/dev/null
}

wine_close_window() {
    xdotool key --window "$1" alt+F4
    if wine_wait_until 60 1 wine_program_ended "$2"; then
        return 0
    fi
    kill "$2" 2>/dev/null || true
    return 1
}

# Waits up to $2 seconds for a window named $1; prints its id.
wine_wait_window() {
    waited=0
    while [ "$waited" -lt "$2" ]; do
        window="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)"
        if [ -n "$window" ]; then
            echo "$window"
            return 0
        fi
        sleep 1
        waited=$((waited + 1))
    done
    return 1
}

# Writes a picture of the whole virtual screen to $1 (PNG).
wine_screenshot() {
    xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$1"
}

# A program folder for the editor or the tool: the shipped data and the
# device sets of the built program folder $1, copied into $2.
wine_program_folder() {
    mkdir -p "$2"
    cp "$1"/*.txt "$1"/*.ini "$2"/
    cp -R "$1/writesd" "$1/readsd" "$2"/
}
