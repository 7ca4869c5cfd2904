#!/usr/bin/env bash
# docs/screenshots/web_placement.png: the fifth rank badge's web page over the
# game, in a real window under Xvfb, served by a local stand-in for the
# web-ad service (tools/screenshots/web/). Needs xvfb, x11-apps and netpbm.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
for tool in xvfb-run xwd xwdtopnm pnmcut pnmtopng; do
  command -v $tool >/dev/null || { echo "needs $tool (apt-get install xvfb x11-apps netpbm)" >&2; exit 1; }
done
work=$(mktemp -d)
port=$(( 20000 + RANDOM % 20000 ))
python3 tools/screenshots/web/serve.py "$port" &
server=$!
trap 'kill $server 2>/dev/null || true; rm -rf "$work"' EXIT
cat > "$work/settings.json" <<JSON
{"WebAdEndpoint": "http://127.0.0.1:$port", "WebAdApiKey": "QV0123456789ABCD",
 "WebAdPlacements": "{\"GAIN_5TH_BADGE\": \"rank5placement0000000000\"}", "WebAdCloseShowTimer": 3}
JSON
run() { SDL_AUDIODRIVER=dummy build/quorvix --verbose --offline --now 2026-12-23T08:00:00Z --data-dir "$work/data" "$@"; }
printf 'wait 4\nquit\n' > "$work/first.qvs"
run --headless --script "$work/first.qvs"
# A player one level into rank 5, with its badge not yet celebrated.
build/quorvix-save write "$work/data/gamedata.dat" --Level 18 --BadgeIndex 4 --Coin 500 --Gem 100 \
  --CategoryIndexes "1,2,4,5,6,7" > /dev/null
echo '{"answer": "agreed"}' > "$work/data/consent.json"
printf 'wait 5\ntap BattlePassScrollScene/CloseButton\nwait 3\ntap DailyBonusScene/Chest1\nwait 3\ntap DailyBonusScene/DoneButton\nwait 40\nquit\n' > "$work/go.qvs"
export work
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  SDL_AUDIODRIVER=dummy build/quorvix --verbose --offline --now 2026-12-23T08:00:00Z --data-dir "$work/data" \
    --settings "$work/settings.json" --script "$work/go.qvs" 2>"$work/game.log" &
  game=$!
  sleep 25
  xwd -root -silent | xwdtopnm 2>/dev/null | pnmcut -left 370 -top 32 -width 540 -height 960 | pnmtopng > docs/screenshots/web_placement.png
  kill $game; wait' || true
grep -q "CallOnLoaded\[http" "$work/game.log" || { echo "the page did not load:" >&2; tail -5 "$work/game.log" >&2; exit 1; }
echo "wrote docs/screenshots/web_placement.png"
