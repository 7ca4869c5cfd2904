#!/usr/bin/env bash
# Writes the remote dialog pictures of docs/screenshots/: the gift and the
# offer of the README's example configuration, each shown at the app start
# to a player one level in. The configuration is a local file (so no network
# is used), the clock and seed are fixed, and each run has a fresh data folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ -x "$root/build/quorvix" ] || "$root/scripts/build.sh"
cd "$root"
export SDL_AUDIODRIVER=dummy

for dialog in gift offer; do
  data=$(mktemp -d)
  # The example document with only this dialog listed, shown at the app start.
  python3 - "$root/README.md" "$data/config.json" "dialog_$dialog" <<'PY'
import json, sys
readme = open(sys.argv[1]).read()
section = readme.index("## Remote configuration")
start = readme.index("```json\n", section) + 8
document = json.loads(readme[start:readme.index("```", start)])
document["custom_dialog_vars"] = sys.argv[3]
document[sys.argv[3]]["location"] = "app-started"
open(sys.argv[2], "w").write(json.dumps(document))
PY
  printf '{"RemoteConfigUrl": "%s"}\n' "$data/config.json" >"$data/settings.json"
  build/quorvix-save write "$data/gamedata.dat" --Level 1 --Coin 350 --Gem 42 >/dev/null
  script="$data/shot.qvs"
  # The first level reached opens the pass track first; closing it goes home.
  printf 'wait 5\ntap BattlePassScrollScene/CloseButton\nwait 3\nexpect-active ModulerCustomDialog true\nscreenshot %s\nquit\n' \
    "docs/screenshots/remote_$dialog.png" >"$script"
  echo "screenshot: remote_$dialog"
  build/quorvix --headless --seed 7 --now 2027-01-04T08:00:00Z --data-dir "$data" --script "$script"
  rm -rf "$data"
done
