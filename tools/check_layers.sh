#!/usr/bin/env bash
# The game talks to SDL, Chipmunk, curl, zlib and the mixer only through src/platform/.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
hits=$(grep -rnE '#\s*include\s*[<"](SDL2?/|SDL[_.]|chipmunk/|curl/|httplib|zlib\.h)' src tests bench --include='*.h' --include='*.cpp' \
  | grep -v '^src/platform/' | grep -v '^tests/platform/' | grep -v '^tests/support/' | grep -v '^bench/' || true)
if [ -n "$hits" ]; then
  echo "These files include a platform library header outside src/platform/; go through the platform layer instead:"
  echo "$hits"
  exit 1
fi
