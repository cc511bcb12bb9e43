#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# pinwright-cli.exe's messages read right in a Windows console whose code page
# is Japanese (932), not only in a UTF-8 one: the tool runs under wine's cmd
# after "chcp 932", on a terminal of its own (script), and the message about a
# wrong page number must come out as its Japanese text.
#   cli_console_japanese.sh WINDOWS_APP_DIR WORK_DIR
set -eu
app="$1"
work="$2"
. "$(dirname "$0")/wine_session.sh"

rm -rf "$work"
mkdir -p "$work"
wine_program_folder "$app" "$work/home"
wine_start_prefix "$WINEPREFIX"
unset DISPLAY || true
PINWRIGHT_HOME="$work/home"
export PINWRIGHT_HOME

# cmd's command line, with the tool's Windows path.
tool="$(winepath -w "$app/pinwright-cli.exe" 2>/dev/null)"
cat >"$work/run.sh" <<RUN
wine cmd /c 'chcp 932 >nul & $tool page 11'
RUN
# The console's output with its cursor and colour sequences and carriage returns taken out.
script -qec "sh '$work/run.sh'" /dev/null </dev/null |
    sed -e 's/\x1b\[[0-9;?]*[a-zA-Z]//g' -e 's/\r//g' >"$work/console.txt" || true
cat "$work/console.txt"
expected='pinwright-cli: ページの番号は 1 から 10 です: 11'
if ! grep -qxF "$expected" "$work/console.txt"; then
    echo "The console did not show: $expected" >&2
    exit 1
fi
