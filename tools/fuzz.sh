#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each on its seed corpus, several at once.
#   tools/fuzz.sh short        a few seconds each (what ./test runs)
#   tools/fuzz.sh long [secs]  a longer run, default 600 s each
# They are built in build-asan, the one sanitizer tree (clang, ASan and UBSan, asserts on): .ci/run builds
# and runs the whole suite in the same tree, so the library is compiled there once for both.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
mode=${1:-short}
secs=3
[ "$mode" = long ] && secs=${2:-600}
ls tests/fuzz/*.cpp >/dev/null 2>&1 || exit 0
# A build-asan of an older layout (GCC's sanitizer tree) is made afresh.
if [ -f build-asan/CMakeCache.txt ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang' build-asan/CMakeCache.txt; then
  rm -rf build-asan
fi
CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DGW_SANITIZE=ON -DGW_FUZZ=ON -DGW_WERROR=ON >/dev/null
targets=()
for src in tests/fuzz/*.cpp; do targets+=("$(basename "$src" .cpp)"); done
cmake --build build-asan --target "${targets[@]}" >build-asan/fuzz-build.log 2>&1 \
  || { grep -E 'error|FAILED' build-asan/fuzz-build.log | head -n 20; echo "the fuzz targets do not build"; exit 1; }

# Each target runs on one core; half the machine's cores (at most eight) run targets side by side. What a
# failing target found (its log, its crash input) stays in the printed folder.
out=$(mktemp -d)
fuzz_one() {
  local nm=$1 secs=$2 out=$3 work
  work=$(mktemp -d)
  [ -d "tests/fuzz/corpus/$nm" ] && cp -r "tests/fuzz/corpus/$nm"/. "$work"/
  if SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 ./build-asan/"$nm" \
    -max_total_time="$secs" -rss_limit_mb=2048 -timeout=10 -artifact_prefix="$out/$nm-" "$work" >"$out/$nm.log" 2>&1; then
    echo "fuzzed $nm for ${secs}s"
    rm -f "$out/$nm.log"
  else
    touch "$out/$nm.failed"
  fi
  rm -rf "$work"
}
export -f fuzz_one
jobs=$(( $(nproc) / 2 ))
[ "$jobs" -le 8 ] || jobs=8
[ "$jobs" -ge 1 ] || jobs=1
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'fuzz_one "$@"' _ {} "$secs" "$out" || true
failed=0
for nm in "${targets[@]}"; do
  [ -e "$out/$nm.failed" ] || continue
  tail -n 40 "$out/$nm.log"
  echo "fuzz target $nm failed (its log and what it found: $out/$nm*)"
  failed=1
done
[ "$failed" = 0 ] && rm -rf "$out"
exit "$failed"
