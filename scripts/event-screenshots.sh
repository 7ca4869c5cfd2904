#!/usr/bin/env bash
# Writes the event screen pictures of docs/screenshots/ for two shipped
# events: on its start, with a reward step to claim, and completed. Each
# event's levels are set with quorvix-save between runs of the headless game
# (fixed clock and seed, offline, a fresh data folder per event), and every
# step is claimed through the screen's own control on the way.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ -x "$root/build/quorvix" ] || "$root/scripts/build.sh"
cd "$root"
export SDL_AUDIODRIVER=dummy

# name, a Saturday of its event (UTC), levels per reward step
events=("myths_and_legends 2027-01-09T14:30:00Z 5" "space_explorers 2027-02-06T14:30:00Z 6")

for entry in "${events[@]}"; do
  read -r name now split <<<"$entry"
  data=$(mktemp -d)
  script=$(mktemp)
  run() { build/quorvix --headless --offline --seed 7 --now "$now" --data-dir "$data" --script "$script"; }
  echo "screenshots: $name"
  printf 'wait 6\ntap HomeScene/EventButton\nwait 3\nexpect-scene EventScene\nscreenshot %s\nquit\n' \
    "docs/screenshots/event_${name}_start.png" >"$script"
  run
  for step in 1 2 3; do
    build/quorvix-save write "$data/gamedata.dat" --EventLevel $((split * step)) --Coin 500 --Gem 100 >/dev/null
    {
      echo "wait 6"
      # The first start with levels behind the player brings the daily bonus.
      [ "$step" = 1 ] && printf 'tap DailyBonusScene/Chest1\nwait 3\ntap DailyBonusScene/DoneButton\nwait 2\n'
      echo "tap HomeScene/EventButton"
      echo "wait 3"
      echo "expect-active EventScene/ClaimButton true"
      [ "$step" = 1 ] && echo "screenshot docs/screenshots/event_${name}_claim.png"
      echo "tap EventScene/ClaimButton"
      echo "wait 6"
      [ "$step" = 3 ] && echo "screenshot docs/screenshots/event_${name}_complete.png"
      echo "quit"
    } >"$script"
    run
  done
  rm -rf "$data" "$script"
done
