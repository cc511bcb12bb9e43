# SPDX-License-Identifier: GPL-3.0-or-later
# Cross build for 64-bit Windows with Debian's mingw-w64, posix thread model
# (g++-mingw-w64-x86-64-posix): the compiler the Qt SDK for Windows and the
# editor are built with, since Qt needs std::thread and std::mutex.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_prefix x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_prefix}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_prefix}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_prefix}-windres)

# The Qt SDK of scripts/build-windows-sdk.sh is searched besides mingw's own
# headers and libraries: the folder in the environment's PINWRIGHT_WIN64_SDK,
# else the script's default cache folder.
if(DEFINED ENV{PINWRIGHT_WIN64_SDK})
    set(PINWRIGHT_WIN64_SDK "$ENV{PINWRIGHT_WIN64_SDK}")
elseif(DEFINED ENV{PINWRIGHT_WIN64_SDK_CACHE})
    set(PINWRIGHT_WIN64_SDK "$ENV{PINWRIGHT_WIN64_SDK_CACHE}/sdk")
else()
    set(PINWRIGHT_WIN64_SDK "$ENV{HOME}/.cache/pinwright/win64-sdk/sdk")
endif()
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_prefix} ${PINWRIGHT_WIN64_SDK})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Programs built here run under wine where it is installed.
find_program(PINWRIGHT_WINE NAMES wine wine64)
if(PINWRIGHT_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${PINWRIGHT_WINE})
endif()
