#!/usr/bin/env bash
# Prepares the data folder $1 for pass.qvs: a player who has finished four
# levels (ranks 1 and 2 reached, neither celebrated nor claimed yet).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
script=$(mktemp)
printf 'wait 4\nquit\n' > "$script"
SDL_AUDIODRIVER=dummy "$root/build/quorvix" --headless --offline --seed 7 --now 2026-12-23T08:00:00Z \
  --data-dir "$1" --script "$script"
rm -f "$script"
"$root/build/quorvix-save" write "$1/gamedata.dat" --Level 4 --BadgeIndex 0 --Coin 500 --Gem 100 --HardMode 0 \
  --PlayedGameIds "" --EventGameIds "" --TimeStamp 2026-12-23T08:00:00Z --CategoryIndexes "1,2,4,5,6,7"
