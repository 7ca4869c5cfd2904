#!/usr/bin/env bash
# Refreshes docs/screenshots/: one PNG per screen, each made by the headless
# game playing a script from tools/screenshots/ (fixed clock and seed, a
# fresh data folder, offline unless the script needs the network).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
binary="$root/build/quorvix"
[ -x "$binary" ] || "$root/scripts/build.sh"
cd "$root"
failed=()
for script in tools/screenshots/*.qvs; do
  data=$(mktemp -d)
  echo "screenshot: $script"
  # A script that needs a prepared player has a NAME.prep.sh beside it.
  prep="${script%.qvs}.prep.sh"
  [ -x "$prep" ] && "$prep" "$data" > /dev/null
  # A script marked "# needs: online" shows what needs the network (the store,
  # videos); a script may come with its own settings (NAME.settings.json beside it).
  network=--offline
  if grep -q '^# needs: online' "$script"; then network=; fi
  settings=()
  [ -f "${script%.qvs}.settings.json" ] && settings=(--settings "${script%.qvs}.settings.json")
  # Each screenshot is followed by a contrast check that prints the screen's worst text.
  checked="$data/checked.qvs"
  sed 's/^\(\s*screenshot .*\)$/\1\ncontrast/' "$script" > "$checked"
  SDL_AUDIODRIVER=dummy "$binary" --headless $network --seed 7 --now 2026-12-23T08:00:00Z \
    --data-dir "$data" --script "$checked" "${settings[@]}" || failed+=("$script")
  rm -rf "$data"
done
# Every script is tried; the ones that failed are named at the end.
if [ ${#failed[@]} -gt 0 ]; then
  echo "failed: ${failed[*]}" >&2
  exit 1
fi
