#!/usr/bin/env bash
# Configures and builds the game, its tools and its tests in ./build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
jobs=${QUORVIX_BUILD_JOBS:-$(nproc 2>/dev/null || echo 2)}
# Cached objects are shared between clones: paths below the root are hashed
# relative to it.
export CCACHE_BASEDIR="$root"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo > "$root/build-configure.log" 2>&1 ||
  { cat "$root/build-configure.log"; exit 1; }
cmake --build "$root/build" -j "$jobs"
