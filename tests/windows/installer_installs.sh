#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer under wine: installs silently (/S) into a scratch prefix
# without administrator rights, leaves the programs, the Start-menu entry and
# the uninstaller, and the installed editor starts on a per-user program
# folder in %APPDATA% seeded from the installation, writing nothing under the
# installation folder.
#   installer_installs.sh SETUP_EXE WORK_DIR
set -eu
setup="$1"
work="$2"
. "$(dirname "$0")/wine_session.sh"

if [ ! -f "$setup" ]; then
    echo "The installer is missing ($setup): scripts/build-windows.sh makes it." >&2
    exit 1
fi
rm -rf "$work"
mkdir -p "$work"
# The virtual screen first: wine's desktop process, started with the
# prefix, draws on the display it finds then.
wine_start_screen
wine_start_prefix "$work/wineprefix" own
unset PINWRIGHT_HOME || true

wine "$setup" /S
# The installer hands the copying to its own process and returns at once on
# some wine versions: wait for the uninstaller, written last.
user_dir="$(ls -d "$WINEPREFIX/drive_c/users/"*/ | grep -v '/Public/$' | head -n 1)"
install_dir="${user_dir}AppData/Local/Programs/Pinwright"
if ! wine_wait_until 120 1 test -f "$install_dir/uninstall.exe"; then
    echo "The installer left no $install_dir/uninstall.exe" >&2
    exit 1
fi
# The uninstaller is written last but one: the registry entries follow.
sleep 2

for file in bin/pinwright.exe bin/pinwright-cli.exe bin/Qt6Widgets.dll bin/platforms/qwindows.dll \
    bin/qt.conf share/pinwright/Mapdata03.txt share/pinwright/writesd/Quellrunner.exe \
    share/pinwright/readsd/Quellrunner.exe share/doc/pinwright/guide/index.html pinwright.ico \
    uninstall.exe; do
    if [ ! -f "$install_dir/$file" ]; then
        echo "Not installed: $file" >&2
        exit 1
    fi
done
menu_entry="${user_dir}AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Pinwright.lnk"
if [ ! -f "$menu_entry" ]; then
    echo "No Start-menu entry: $menu_entry" >&2
    exit 1
fi
echo "installed into $install_dir"

listing() { (cd "$install_dir" && find . | LC_ALL=C sort); }
listing >"$work/installed-before.txt"

# The installed editor's program folder: the user's, not the installation.
version="$(wine "$install_dir/bin/pinwright.exe" --version | tr -d '\r')"
printf '%s\n' "$version"
case "$version" in
*"AppData\\Roaming\\pinwright (ユーザーごとのフォルダ)"*) ;;
*)
    echo "The installed editor does not use the per-user folder in %APPDATA%" >&2
    exit 1 ;;
esac

# It starts: its window appears, and the per-user folder is seeded.
wine "$install_dir/bin/pinwright.exe" >"$work/editor.log" 2>&1 &
editor=$!
if ! window="$(wine_wait_window '^Pinwright' 90)"; then
    wine_screenshot "$work/no-window.png" || true
    echo "The installed editor's window did not appear (picture: $work/no-window.png)" >&2
    exit 1
fi
sleep 2
wine_screenshot "$work/installed-editor.png"
if ! wine_close_window "$window" "$editor"; then
    echo "The installed editor did not end after its window was closed" >&2
    exit 1
fi
user_folder="${user_dir}AppData/Roaming/pinwright"
for file in Mapdata03.txt writesd/Quellrunner.exe readsd/Quellrunner.exe; do
    if [ ! -f "$user_folder/$file" ]; then
        echo "The per-user program folder was not seeded: $file missing in $user_folder" >&2
        exit 1
    fi
done
listing >"$work/installed-after.txt"
if ! diff "$work/installed-before.txt" "$work/installed-after.txt"; then
    echo "The editor wrote into its installation folder" >&2
    exit 1
fi
echo "the installed editor started; $user_folder seeded; nothing written under $install_dir"
