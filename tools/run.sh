#!/usr/bin/env bash
# Sets everything up, builds the game and runs it. Extra arguments go to the game.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSNACK_TESTS=OFF -DSNACK_BENCH=OFF
cmake --build "$root/build" --target snack-islands
exec "$root/build/bin/snack-islands" "$@"
