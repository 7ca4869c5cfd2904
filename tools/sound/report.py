#!/usr/bin/env python3
"""Checks the encoded clips and prints one line per clip.

    report.py FOLDER

For each clip in the catalogue: that the file exists and decodes, its
duration, channel count, peak and RMS level as decoded, its loudness
(BS.1770 gated, in LUFS; see loudness.py), how far an effect is from the
effects' loudness target, and its size. The spread of the effects around the
target and each effect further than 2 LU from it are listed last. For
the clips that loop it also measures the seam: the jump from the last sample
to the first, compared with the jump between neighbouring samples that only
one step in a thousand inside the clip exceeds. A seam no larger than the
clip's own large steps is inaudible. Exits with 1 when a clip is missing,
clips, has a seam, or is an effect further than 2 LU from the target.
"""

import array
import math
import os
import subprocess
import sys

import dsp
import loudness
from catalogue import CLIPS
from make_sounds import EFFECT_LOUDNESS_LUFS

# Every effect is to be within this many LU of the effects' loudness target.
LOUDNESS_SPREAD_LU = 2.0


def _decode(path):
    """The clip's samples as floats, one list per channel."""
    info = subprocess.run(["sox", "--i", "-c", path], check=True, capture_output=True, text=True)
    channel_count = int(info.stdout.strip())
    raw = subprocess.run(["sox", "-V1", path, "-t", "raw", "-e", "signed", "-b", "16", "-L", "-"],
                         check=True, capture_output=True).stdout
    values = array.array("h")
    values.frombytes(raw)
    if sys.byteorder != "little":
        values.byteswap()
    return [[v / 32768.0 for v in values[c::channel_count]] for c in range(channel_count)]


def _dbfs(level):
    return 20.0 * math.log10(level) if level > 0 else float("-inf")


def _seam_ratio(channel):
    """The jump across the loop point over the jump that only one step in a
    thousand inside the clip exceeds."""
    steps = sorted(abs(b - a) for a, b in zip(channel, channel[1:]))
    typical_large = steps[int(len(steps) * 0.999)]
    return abs(channel[0] - channel[-1]) / typical_large if typical_large else 0.0


def main(arguments):
    if len(arguments) != 1:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    folder = arguments[0]
    failures = 0
    total_bytes = 0
    print(f"{'clip':28} {'seconds':>8} {'ch':>2} {'peak dBFS':>9} {'rms dBFS':>8} {'LUFS':>7} {'LU off':>6} "
          f"{'bytes':>8}  seam")
    effect_loudness = {}
    for clip in CLIPS:
        path = os.path.join(folder, clip.name + ".ogg")
        if not os.path.isfile(path):
            print(f"{clip.name:28} MISSING")
            failures += 1
            continue
        channels = _decode(path)
        size = os.path.getsize(path)
        total_bytes += size
        peak = max(dsp.peak(c) for c in channels)
        rms = math.sqrt(sum(v * v for c in channels for v in c) / sum(len(c) for c in channels))
        seam = ""
        if clip.loops:
            ratio = max(_seam_ratio(c) for c in channels)
            seam = f"{ratio:.3f} of a large inner step"
            if ratio > 1.0:
                seam += "  SEAM"
                failures += 1
        if peak >= 1.0:
            seam += "  CLIPS"
            failures += 1
        seconds = len(channels[0]) / dsp.RATE
        lufs = loudness.integrated(channels, dsp.RATE)
        offset = ""
        if not clip.music:
            effect_loudness[clip.name] = lufs
            offset = f"{lufs - EFFECT_LOUDNESS_LUFS:+.1f}"
        print(f"{clip.name:28} {seconds:8.3f} {len(channels):2d} {_dbfs(peak):9.2f} {_dbfs(rms):8.2f} {lufs:7.1f} "
              f"{offset:>6} {size:8d}  {seam}")
    print(f"total {total_bytes} bytes ({total_bytes / 1048576:.2f} MiB) in {len(CLIPS)} clips")
    if effect_loudness:
        offsets = {name: value - EFFECT_LOUDNESS_LUFS for name, value in effect_loudness.items()}
        values = sorted(offsets.values())
        median = values[len(values) // 2]
        outside = {name: offset for name, offset in offsets.items() if abs(offset) > LOUDNESS_SPREAD_LU}
        print(f"effects: target {EFFECT_LOUDNESS_LUFS:.1f} LUFS; {len(values)} effects from {values[0]:+.1f} to "
              f"{values[-1]:+.1f} LU of it (median {median:+.1f}); {len(outside)} outside +-{LOUDNESS_SPREAD_LU:g} LU")
        for name, offset in sorted(outside.items(), key=lambda item: item[1]):
            print(f"  {name:28} {offset:+.1f} LU  LOUDNESS")
        failures += len(outside)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
