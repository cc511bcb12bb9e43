#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Qt SDK the Windows editor is built against: Qt 6 (Core, Gui,
# Widgets, Network) cross-built with mingw-w64 from Debian 12's own qt6-base
# source, and QuaZip from Debian's QuaZip source (libquazip1-qt6) against it
# and libz-mingw-w64-dev. Everything lives in a cache folder outside the work tree,
#   ${PINWRIGHT_WIN64_SDK_CACHE:-$HOME/.cache/pinwright/win64-sdk}
# with the installed SDK in its sdk/ folder; a finished SDK (its stamp file) is
# reused as it is. Prints the SDK's folder on its last line.
set -eu
cd "$(dirname "$0")/.."
repo="$PWD"

cache="${PINWRIGHT_WIN64_SDK_CACHE:-$HOME/.cache/pinwright/win64-sdk}"
sdk="$cache/sdk"
stamp="$sdk/.pinwright-sdk-complete"
jobs="${PINWRIGHT_JOBS:-$(nproc)}"
toolchain="$repo/cmake/mingw-w64-x86_64-posix.cmake"
host_qt_cmake=/usr/lib/x86_64-linux-gnu/cmake

# The stamp names what was built; another source version builds again.
sdk_id="qt6-base 6.4.2 + quazip 1.4, mingw-w64 posix, sdk script 1"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$sdk_id" ]; then
    echo "== win64 SDK: reused from $sdk"
    echo "$sdk"
    exit 0
fi

./scripts/install-deps.sh

as_root=""
if [ "$(id -u)" -ne 0 ]; then
    as_root="sudo"
fi

# apt-get source needs a deb-src entry for bookworm.
if ! grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    echo "== win64 SDK: adding Debian 12's source packages to apt"
    printf '%s\n' \
        'Types: deb-src' \
        'URIs: http://deb.debian.org/debian' \
        'Suites: bookworm bookworm-updates' \
        'Components: main' \
        'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' |
        $as_root tee /etc/apt/sources.list.d/pinwright-debian-src.sources >/dev/null
    $as_root apt-get update -qq
fi

mkdir -p "$cache/src"
# Unpacks Debian's source of package $1 into $cache/src/$1 (reused when
# there); says what it does on stderr, since its output is the folder.
fetch_source() {
    folder="$cache/src/$1"
    if [ ! -f "$folder/CMakeLists.txt" ]; then
        echo "== win64 SDK: fetching Debian's $1 source" >&2
        rm -rf "$folder" "$cache/src/unpack"
        mkdir -p "$cache/src/unpack"
        if (cd "$cache/src/unpack" && apt-get source -qq "$1" >&2); then
            unpacked="$(find "$cache/src/unpack" -mindepth 1 -maxdepth 1 -type d | head -n 1)"
        else
            # Where the mirror has the upstream tarball but not Debian's
            # packaging of it, the upstream tarball alone is built.
            orig="$(ls "$cache/src/unpack/$1_"*.orig.tar.* 2>/dev/null | head -n 1)"
            if [ -z "$orig" ]; then
                echo "Debian's source of $1 could not be fetched (apt-get source $1)." >&2
                exit 1
            fi
            echo "== win64 SDK: Debian's packaging of $1 is missing; unpacking $orig" >&2
            mkdir -p "$cache/src/unpack/tree"
            tar -xf "$orig" -C "$cache/src/unpack/tree"
            unpacked="$(find "$cache/src/unpack/tree" -mindepth 1 -maxdepth 1 -type d | head -n 1)"
        fi
        if [ -z "$unpacked" ] || [ ! -f "$unpacked/CMakeLists.txt" ]; then
            echo "Debian's source of $1 did not unpack into a CMake project." >&2
            exit 1
        fi
        mv "$unpacked" "$folder"
        rm -rf "$cache/src/unpack"
    fi
    echo "$folder"
}
qt_src="$(fetch_source qt6-base)"
quazip_src="$(fetch_source libquazip1-qt6)"

# Qt's part is kept apart: an interrupted QuaZip build does not build Qt again.
qt_stamp="$sdk/.pinwright-qt-complete"
if [ ! -f "$qt_stamp" ] || [ "$(cat "$qt_stamp")" != "$sdk_id" ]; then
echo "== win64 SDK: configure Qt ($qt_src)"
qt_build="$cache/build/qtbase"
rm -rf "$qt_build"
mkdir -p "$qt_build"
cmake -S "$qt_src" -B "$qt_build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$sdk" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR="$host_qt_cmake" \
    -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF \
    -DQT_BUILD_TESTS=OFF \
    -DQT_BUILD_BENCHMARKS=OFF \
    -DQT_BUILD_MANUAL_TESTS=OFF \
    -DFEATURE_icu=OFF \
    -DFEATURE_sql=OFF \
    -DFEATURE_dbus=OFF \
    -DFEATURE_printsupport=OFF \
    -DFEATURE_testlib=OFF \
    -DFEATURE_concurrent=OFF \
    -DFEATURE_xml=OFF \
    -DFEATURE_openssl=OFF \
    -DFEATURE_schannel=ON \
    -DFEATURE_tabletevent=OFF \
    -DINPUT_opengl=dynamic \
    -DFEATURE_system_zlib=OFF \
    -DFEATURE_system_png=OFF \
    -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_freetype=OFF \
    -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_doubleconversion=OFF \
    -DFEATURE_system_libb2=OFF \
    -DFEATURE_system_md4c=OFF
echo "== win64 SDK: build Qt ($jobs jobs)"
cmake --build "$qt_build" -j"$jobs"
cmake --install "$qt_build" >/dev/null
printf '%s\n' "$sdk_id" >"$qt_stamp"
fi

# QuaZip's Qt 6 build names entries in legacy code pages with QTextCodec, from
# Qt's Core5Compat module, whose source Debian's mirror may not carry: QuaZip
# is built on a QTextCodec of the project's over Qt 6's QStringConverter
# (packaging/windows/QtCore5Compat/QTextCodec), installed into the SDK for
# the programs that include QuaZip's headers.
echo "== win64 SDK: QuaZip ($quazip_src)"
mkdir -p "$sdk/include/QtCore5Compat"
cp "$repo/packaging/windows/QtCore5Compat/QTextCodec" "$sdk/include/QtCore5Compat/QTextCodec"
sed -i -e 's/COMPONENTS Core Core5Compat/COMPONENTS Core/' \
    -e 's/Qt6::Core Qt6::Core5Compat/Qt6::Core/' \
    "$quazip_src/CMakeLists.txt" "$quazip_src/quazip/QuaZipConfig.cmake.in"
quazip_build="$cache/build/quazip"
rm -rf "$quazip_build"
mkdir -p "$quazip_build"
PINWRIGHT_WIN64_SDK="$sdk" cmake -S "$quazip_src" -B "$quazip_build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$sdk/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$sdk" \
    -DCMAKE_PREFIX_PATH="$sdk" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR="$host_qt_cmake" \
    -DQUAZIP_QT_MAJOR_VERSION=6 \
    -DQUAZIP_BZIP2=OFF \
    -DQUAZIP_FETCH_LIBS=OFF \
    -DCMAKE_CXX_FLAGS="-I$sdk/include" \
    -DBUILD_SHARED_LIBS=ON
PINWRIGHT_WIN64_SDK="$sdk" cmake --build "$quazip_build" -j"$jobs"
cmake --install "$quazip_build" >/dev/null

printf '%s\n' "$sdk_id" >"$stamp"
echo "== win64 SDK: ready in $sdk ($(du -sh "$sdk" | cut -f1))"
echo "$sdk"
