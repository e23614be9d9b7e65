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
    # Per-target limits: an input no larger than a real one, and an allocation ceiling so an
    # allocation sized by a number read from the input is reported.
    options=$(cat "fuzz/$t.options" 2>/dev/null || true)
    echo "-- $t for ${seconds}s $options"
    # shellcheck disable=SC2086
    ./build-fuzz/fuzz/$t -max_total_time="$seconds" -print_final_stats=1 $options "$corpus" \
        >"build-fuzz/$t.log" 2>&1 || { tail -n 40 "build-fuzz/$t.log"; exit 1; }
    tail -n 12 "build-fuzz/$t.log"
done
