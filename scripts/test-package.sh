#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a build folder (default: build/default),
# unpacks it into a scratch root, validates its desktop entry and AppStream
# metadata, and runs the installed programs with a temporary HOME: the user's
# program folder must be set up from the installed data, settings and pages
# must be written there, and nothing may be written under the install prefix.
set -eu
cd "$(dirname "$0")/.."
build="${1:-build/default}"
app_id=io.github.pinwright.Pinwright

fail() {
    echo "test-package: $*" >&2
    exit 1
}

scratch="$(mktemp -d)"
editor_pid=""
cleanup() {
    if [ -n "$editor_pid" ]; then kill "$editor_pid" 2>/dev/null || true; fi
    rm -rf "$scratch"
}
trap cleanup EXIT

echo "== package: cpack -G DEB ($build)"
(cd "$build" && cpack -G DEB -B "$scratch/package" >"$scratch/cpack.log" 2>&1) ||
    { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
set -- "$scratch"/package/pinwright_*.deb
[ -f "$1" ] || fail "no pinwright_*.deb was made"
deb="$1"
echo "$(basename "$deb")"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
case "$depends" in
*libqt6widgets6*) ;;
*) fail "the dependencies computed from the binaries lack Qt: $depends" ;;
esac

root="$scratch/root"
dpkg-deb -x "$deb" "$root"
prefix="$root/usr"
for file in bin/pinwright bin/pinwright-cli \
    share/pinwright/Mapdata03.txt "share/pinwright/ストラーダpoiテンプレート.txt" \
    share/pinwright/writesd/quellrunner share/pinwright/writesd/Copy.QRX \
    share/pinwright/readsd/quellrunner share/pinwright/readsd/Quellrunner.txt \
    share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$app_id.svg \
    share/icons/hicolor/48x48/apps/$app_id.png share/icons/hicolor/256x256/apps/$app_id.png \
    share/man/man1/pinwright-cli.1.gz share/doc/pinwright/copyright share/doc/pinwright/LICENSE \
    share/doc/pinwright/guide/index.html; do
    [ -e "$prefix/$file" ] || fail "the package lacks /usr/$file"
done

grep -q 'id="cards-write"' "$prefix/share/doc/pinwright/guide/index.html" ||
    fail "the installed guide lacks its headings"

grep -q '^License: GPL-3.0-or-later' "$prefix/share/doc/pinwright/copyright" ||
    fail "the package's copyright file does not name the licence"
grep -q '<project_license>GPL-3.0-or-later</project_license>' \
    "$prefix/share/metainfo/$app_id.metainfo.xml" || fail "the metadata does not name the licence"

echo "== package: desktop entry and AppStream metadata"
desktop-file-validate "$prefix/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml"
version="$(dpkg-deb -f "$deb" Version)"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$app_id.metainfo.xml" ||
    fail "the metadata has no release notes for version $version"

echo "== package: the installed programs with a fresh HOME"
home="$scratch/home"
mkdir -p "$home"
user_folder="$home/.local/share/pinwright"
stamp="$scratch/stamp"
touch "$stamp"
sleep 1 # file times of later writes differ from the stamp's
run() {
    env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen "$@"
}

run "$prefix/bin/pinwright-cli" --version >"$scratch/version" ||
    fail "pinwright-cli --version failed"
cat "$scratch/version"
grep -q "^pinwright-cli $version" "$scratch/version" || fail "pinwright-cli --version: no version"
grep -qF "$user_folder" "$scratch/version" || fail "pinwright-cli --version: not the user's folder"
run "$prefix/bin/pinwright" --version | grep -qF "$user_folder" ||
    fail "pinwright --version: not the user's folder"

run "$prefix/bin/pinwright-cli" pages >/dev/null || fail "pinwright-cli pages failed"
for file in Mapdata03.txt "ストラーダpoiテンプレート.txt" writesd/quellrunner writesd/Wait.QRX \
    readsd/quellrunner readsd/Quellrunner.txt .seed-manifest tabcaption0.txt; do
    [ -e "$user_folder/$file" ] || fail "the user's folder lacks $file"
done
[ -x "$user_folder/writesd/quellrunner" ] || fail "the seeded runner is not executable"

# The editor, given a point to add: it writes its settings at start and the
# page with the point; it has no way to end by itself, so it is stopped once
# the page is there.
run "$prefix/bin/pinwright" geo:35.681236,139.767125 >"$scratch/editor.log" 2>&1 &
editor_pid=$!
page="$user_folder/ptmp/tmp0.tmp"
waited=0
while [ ! -s "$page" ] && [ "$waited" -lt 60 ] && kill -0 "$editor_pid" 2>/dev/null; do
    sleep 1
    waited=$((waited + 1))
done
kill "$editor_pid" 2>/dev/null || true
wait "$editor_pid" 2>/dev/null || true
editor_pid=""
[ -s "$page" ] || { cat "$scratch/editor.log" >&2; fail "the editor wrote no page in $user_folder"; }
grep -q "35.681236,139.767125" "$page" || fail "the page lacks the point given on the command line"
for file in pinwright.ini maplinks.ini tabcaption0.txt; do
    [ -e "$user_folder/$file" ] || fail "the editor wrote no $file in $user_folder"
done

written="$(find "$root" -newer "$stamp")"
[ -z "$written" ] || fail "written under the install prefix: $written"
echo "== package: passed"
