#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Pinwright and starts the editor with its default program folder
# (build/default/app). Arguments are passed on to the editor.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)"
editor=./build/default/app/pinwright
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    # No screen to show the window on: run it on a virtual one so that it
    # still starts, and say so.
    if command -v xvfb-run >/dev/null 2>&1; then
        echo "No display (DISPLAY is not set): starting the editor on a virtual screen (xvfb-run)."
        exec xvfb-run -a -s "-screen 0 1024x768x24" "$editor" "$@"
    fi
    echo "No display (DISPLAY is not set) and no xvfb-run: the editor needs a screen." >&2
    exit 1
fi
exec "$editor" "$@"
