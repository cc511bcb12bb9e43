#!/bin/sh
# Builds Pinwright and starts the editor with its default program folder
# (build/default/app). Arguments are passed on to the editor.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)"
exec ./build/default/app/pinwright "$@"
