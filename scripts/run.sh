#!/usr/bin/env bash
# Builds Tunarium and starts the desktop program (arguments go to the program).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target tunarium tunarium-cli
exec ./build/src/gui/tunarium "$@"
