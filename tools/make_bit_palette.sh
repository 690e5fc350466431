#!/usr/bin/env bash
# Makes the shipped bit colour palette data/wiki/bitsandcolors.xml: the developer editor's palette tool
# run headless on the shipped bits, as on a first run (no palette yet). Make it again after a change to
# the bits' pictures; a test checks that the tool, run on the shipped palette, writes it unchanged.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target grubwick_tests
cd build
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  ./grubwick_tests --gtest_also_run_disabled_tests --gtest_filter='FirstPalette.DISABLED_MakeTheShippedPalette'
