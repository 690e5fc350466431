#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each on its seed corpus.
#   tools/fuzz.sh short        a few seconds each (what ./test runs)
#   tools/fuzz.sh long [secs]  a longer run, default 600 s each
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
mode=${1:-short}
secs=3
[ "$mode" = long ] && secs=${2:-600}
ls tests/fuzz/*.cpp >/dev/null 2>&1 || exit 0
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGW_FUZZ=ON -DGW_BENCH=OFF >/dev/null
for src in tests/fuzz/*.cpp; do
  nm=$(basename "$src" .cpp)
  cmake --build build-fuzz --target "$nm" >build-fuzz/last-build.log 2>&1 \
    || { grep -E 'error|FAILED' build-fuzz/last-build.log | head -n 20; echo "fuzz target $nm does not build"; exit 1; }
  corpus=tests/fuzz/corpus/$nm
  work=$(mktemp -d)
  [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/
  echo "fuzzing $nm for ${secs}s"
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \
    ./build-fuzz/"$nm" -max_total_time="$secs" -rss_limit_mb=2048 -timeout=10 "$work" >"$work.log" 2>&1 \
    || { tail -n 40 "$work.log"; echo "fuzz target $nm failed"; exit 1; }
  rm -rf "$work" "$work.log"
done
