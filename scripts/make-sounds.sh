#!/bin/sh
# Regenerates every sound clip of the game into resources/Sounds/ and checks
# the result (durations, levels, loop seams, total size).
# Needs python3 and sox with Ogg Vorbis support (libsox-fmt-base on Debian).
set -eu
export PYTHONDONTWRITEBYTECODE=1
root=$(cd "$(dirname "$0")/.." && pwd)
generator="$root/tools/sound"
output="$root/resources/Sounds"
python3 "$generator/make_sounds.py" "$output" "$@"
python3 "$generator/report.py" "$output"
