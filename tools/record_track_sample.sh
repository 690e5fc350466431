#!/usr/bin/env bash
# Makes the developer folder's sample track file devfolder/tracks/mytrack.dat: the season "zomtober"
# played headless (every episode won by its recording, episode 1 given up by a restart and by leaving for
# the menu, episode 3 run into its enemies), the records as the rounds append them to "mytrack.dat".
# The developer editor's track overlay reads it ("analytics" of the editorial section).
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target grubwick_tests
mkdir -p devfolder/tracks
cd build
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  ./grubwick_tests --gtest_also_run_disabled_tests --gtest_filter='TrackSample.DISABLED_Record'
