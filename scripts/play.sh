#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game (arguments pass through).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
exec "$root/build/quorvix" "$@"
