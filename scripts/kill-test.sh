#!/bin/sh
# Kills the headless game at random moments and restarts it on the same data
# folder, checking the save, its backup and the preference store after every
# kill (the KillRestart test). The test command runs 50 kills; this runs more.
# Usage: scripts/kill-test.sh [KILLS] [SEED]   (default 200 kills, a random seed)
set -eu
kills=${1:-200}
case "$kills" in
  ''|*[!0-9]*) echo "usage: $0 [KILLS] [SEED]" >&2; exit 2 ;;
esac
repo=$(cd "$(dirname "$0")/.." && pwd)
export QUORVIX_KILLS="$kills"
[ -n "${2:-}" ] && export QUORVIX_KILL_SEED="$2"
exec "$repo/build/quorvix_tests" --gtest_filter='KillRestart.*'
