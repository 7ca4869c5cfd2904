#!/usr/bin/env python3
"""Renders every clip of the game and encodes it as Ogg Vorbis.

    make_sounds.py OUTPUT_FOLDER [NAME ...]

Without names every clip is rebuilt. Each clip is rendered from its own
seeded random source, so a run always gives the same sound. Encoding uses
sox, which must be able to write Ogg Vorbis.
"""

import os
import random
import struct
import subprocess
import sys
import tempfile
import wave
import zlib

import dsp
import loudness
from catalogue import CLIPS

EFFECT_QUALITY = "5"
MUSIC_QUALITY = "4"

# Dense effects (a buzz, a sweep) would sound much louder than a click at the
# same peak, so no effect is left louder than this on average.
EFFECT_RMS_CEILING_DBFS = -15.0

# Effects are brought near one programme loudness (BS.1770, see loudness.py):
# one further than the tolerance from the target is moved to the target, as
# far as its peak may rise. Effects already near it are left untouched, so
# their files stay as they were.
EFFECT_LOUDNESS_LUFS = -16.0
EFFECT_LOUDNESS_TOLERANCE_LU = 1.5
EFFECT_PEAK_LIMIT_DBFS = -1.0


def _seed_for(name):
    """A fixed seed per clip, independent of the order clips are made in."""
    return zlib.crc32(name.encode("utf-8"))


def _to_pcm(channels):
    """Interleaves the channels as 16-bit little-endian samples."""
    frames = bytearray()
    pack = struct.Struct("<h").pack
    for frame in zip(*channels):
        for value in frame:
            frames += pack(max(-32767, min(32767, int(round(value * 32767.0)))))
    return bytes(frames)


def _write_wav(path, channels):
    with wave.open(path, "wb") as file:
        file.setnchannels(len(channels))
        file.setsampwidth(2)
        file.setframerate(dsp.RATE)
        file.writeframes(_to_pcm(channels))


def render(clip):
    """The clip's channels, normalised to its peak (and, for effects, held
    under the loudness ceiling and levelled) and, unless it loops, with tiny
    fades at its ends so it starts and stops without a click."""
    rng = random.Random(_seed_for(clip.name))
    rendered = clip.render(rng)
    channels = list(rendered) if clip.stereo else [rendered]
    loudest = max(dsp.peak(channel) for channel in channels)
    if loudest == 0.0:
        raise RuntimeError(f"{clip.name} rendered silence")
    gain = (10.0 ** (clip.peak_dbfs / 20.0)) / loudest
    if not clip.music:
        rms = dsp.rms([value * gain for channel in channels for value in channel])
        ceiling = 10.0 ** (EFFECT_RMS_CEILING_DBFS / 20.0)
        if rms > ceiling:
            gain *= ceiling / rms
    channels = [dsp.scaled(channel, gain) for channel in channels]
    if not clip.music:
        channels = _levelled(channels)
    if not clip.loops:
        channels = [dsp.fade_edges(channel, 0.0005, 0.01) for channel in channels]
    return channels


def _levelled(channels):
    """The effect moved to the common loudness when it is far from it."""
    measured = loudness.integrated(channels, dsp.RATE)
    offset = EFFECT_LOUDNESS_LUFS - measured
    if abs(offset) <= EFFECT_LOUDNESS_TOLERANCE_LU:
        return channels
    gain = 10.0 ** (offset / 20.0)
    peak_room = (10.0 ** (EFFECT_PEAK_LIMIT_DBFS / 20.0)) / max(dsp.peak(channel) for channel in channels)
    gain = min(gain, peak_room)
    return [dsp.scaled(channel, gain) for channel in channels]


def encode(clip, channels, folder):
    target = os.path.join(folder, clip.name + ".ogg")
    quality = MUSIC_QUALITY if clip.stereo else EFFECT_QUALITY
    with tempfile.TemporaryDirectory() as scratch:
        wav = os.path.join(scratch, clip.name + ".wav")
        _write_wav(wav, channels)
        subprocess.run(["sox", "-R", "-V1", wav, "-C", quality, target], check=True)
    return target


def main(arguments):
    if not arguments:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    folder = arguments[0]
    wanted = set(arguments[1:])
    known = {clip.name for clip in CLIPS}
    unknown = wanted - known
    if unknown:
        print("unknown clip names: " + ", ".join(sorted(unknown)), file=sys.stderr)
        return 2
    os.makedirs(folder, exist_ok=True)
    for clip in CLIPS:
        if wanted and clip.name not in wanted:
            continue
        channels = render(clip)
        target = encode(clip, channels, folder)
        print(f"{clip.name}: {len(channels[0]) / dsp.RATE:.3f} s -> {target}", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
