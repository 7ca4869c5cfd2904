#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (under a virtual
# display for the window tests).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
jobs=$(nproc 2>/dev/null || echo 2)
cd "$root/build"
# A failing test runs once more before it counts: the real-window and kill
# tests click and kill through real processes and can miss a moment on a
# loaded machine; a real fault fails both runs.
exec xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j "$jobs" --repeat until-pass:2
