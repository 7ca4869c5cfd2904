#!/usr/bin/env bash
# Peak memory of an automatic run in a real window: starts the game on a
# private Xvfb display with --autoplay (fixed frames, as fast as it can, every
# changed frame drawn and shown), and reports the run's wall time, its exit
# status and the process's peak resident memory (VmHWM, read from /proc while
# it runs). The privacy consent panel, which waits for a player, is switched
# off through a settings file, as a headless run does.
#
#   bench/window_autoplay_rss.sh [BINARY] [LEVELS] [-- GAME OPTIONS...]
set -euo pipefail
binary=${1:-build/quorvix}
levels=${2:-50}
shift $(( $# >= 2 ? 2 : $# ))
[ "${1:-}" = "--" ] && shift
command -v Xvfb >/dev/null || { echo "needs Xvfb (package xvfb)" >&2; exit 1; }
data=$(mktemp -d)
log=$(mktemp)
echo '{ "ConsentApplies": false }' >"$data/settings.json"
display=:$(( 90 + RANDOM % 400 ))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
game=
trap '[ -n "$game" ] && kill $game 2>/dev/null; kill $xvfb 2>/dev/null || true; rm -rf "$data" "$log"' EXIT
sleep 1
start=$(date +%s.%N)
DISPLAY=$display SDL_AUDIODRIVER=dummy "$binary" --offline --seed 11 --now 2026-12-23T08:00:00Z \
  --data-dir "$data" --autoplay "$levels" "$@" >"$log" 2>&1 &
game=$!
hwm=0
while kill -0 "$game" 2>/dev/null; do
  now=$(awk '/VmHWM/ {print $2}' "/proc/$game/status" 2>/dev/null || echo 0)
  [ -n "$now" ] && [ "$now" -gt "$hwm" ] && hwm=$now
  sleep 0.2
done
status=0
wait "$game" || status=$?
game=
end=$(date +%s.%N)
tail -3 "$log"
awk -v h="$hwm" -v s="$start" -v e="$end" -v l="$levels" -v c="$status" \
  'BEGIN { printf "window autoplay of %d levels: exit %d in %.0f s; peak RSS %.0f MB\n", l, c, e - s, h / 1024 }'
