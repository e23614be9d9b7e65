#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number of seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTUNARIUM_FUZZ=ON -DTUNARIUM_GUI=OFF -DTUNARIUM_TESTS=OFF -DTUNARIUM_BENCH=OFF >/dev/null
targets=$(cd fuzz && ls fuzz_*.cpp 2>/dev/null | sed 's/\.cpp$//')
[ -n "$targets" ] || { echo "no fuzz targets"; exit 0; }
cmake --build build-fuzz --target $targets
for t in $targets; do
    corpus=build-fuzz/corpus/$t
    mkdir -p "$corpus"
    [ -d "fuzz/seeds/$t" ] && cp -n fuzz/seeds/$t/* "$corpus"/ 2>/dev/null || true
    echo "-- $t for ${seconds}s"
    ./build-fuzz/fuzz/$t -max_total_time="$seconds" -print_final_stats=1 "$corpus" 2>&1 | tail -n 12
done
