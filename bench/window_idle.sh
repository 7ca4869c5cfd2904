#!/usr/bin/env bash
# Idle cost of the game in a real window: starts the game on a private Xvfb
# display, waits until the home screen is up, lets it settle, then reads the
# process's CPU time (all threads) over a measuring window from /proc.
#
#   bench/window_idle.sh [BINARY] [SECONDS] [-- GAME OPTIONS...]
#
# Prints the share of one core used while idle and the peak resident memory.
# The --now option picks the screen: a weekday shows the plain home, an event
# weekend the home with its event marker.
set -euo pipefail
binary=${1:-build/quorvix}
seconds=${2:-10}
shift $(( $# >= 2 ? 2 : $# ))
[ "${1:-}" = "--" ] && shift
command -v Xvfb >/dev/null || { echo "needs Xvfb (package xvfb)" >&2; exit 1; }
data=$(mktemp -d)
# A returning player: the privacy question of a first launch was answered.
echo '{"answer": "agreed"}' > "$data/consent.json"
log=$(mktemp)
display=:$(( 90 + RANDOM % 400 ))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $game $xvfb 2>/dev/null || true; rm -rf "$data" "$log"' EXIT
sleep 1
DISPLAY=$display SDL_AUDIODRIVER=dummy "$binary" --offline --verbose --data-dir "$data" "$@" 2>"$log" &
game=$!
for _ in $(seq 300); do
  grep -q "Start-up complete" "$log" && break
  sleep 0.1
done
grep -q "Start-up complete" "$log" || { echo "the game did not reach the home screen" >&2; exit 1; }
sleep 3  # the home slide and its first animations end
ticks=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$game/stat"; }
before=$(cpu)
sleep "$seconds"
after=$(cpu)
hwm=$(awk '/VmHWM/ {print $2}' "/proc/$game/status")
awk -v a="$after" -v b="$before" -v t="$ticks" -v s="$seconds" -v h="$hwm" \
  'BEGIN { printf "idle CPU: %.1f %% of one core over %d s; peak RSS %.0f MB\n", (a - b) / t / s * 100, s, h / 1024 }'
