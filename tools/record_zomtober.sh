#!/usr/bin/env bash
# Records the winning input of episodes of the built-in season "zomtober": the walker plays each episode's
# plan (tests/season/plans/N.txt, written by tools/make_zomtober.py) headless and writes
# tests/season/recordings/N.txt. Record again only after a change to the round that is meant to change
# how an episode plays.
#
#   tools/record_zomtober.sh          every episode
#   tools/record_zomtober.sh 3 7      episodes 3 and 7
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target grubwick_tests
cd build
GW_RECORD_EPISODES="${*:-all}" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  ./grubwick_tests --gtest_also_run_disabled_tests --gtest_filter='SeasonRecord.DISABLED_Episodes'
