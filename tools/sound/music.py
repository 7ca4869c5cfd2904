"""The background music: a cheerful 24-bar loop in C major at about 120 beats
a minute (marimba tune, electric-piano off-beat chords, plucked bass, light
drums, an ocarina tune in the middle section).

The loop is built to be exactly periodic. Its length is a whole number of
sixteenth notes of 5500 samples each; every note that rings past the end is
wrapped round onto the start, and the echo and room effects are computed in
their steady state (run over the loop's own tail first), so the last sample
leads into the first exactly as any sample leads into the next.
"""

import math

import dsp
import instruments
from dsp import midi_to_hz

SIXTEENTH = 5500
BAR = 16 * SIXTEENTH
BARS = 24
LENGTH = BAR * BARS

# One chord per bar: section A, section B, section A again leading back to
# the start through G.
PROGRESSION = (
    "C", "Am", "F", "G", "C", "Am", "F", "G",
    "F", "G", "Em", "Am", "Dm", "Em", "F", "G",
    "C", "Am", "F", "G", "C", "Am", "Dm", "G",
)

# Close voicings around middle C, and the bass root of each chord.
VOICINGS = {
    "C": (60, 64, 67), "Am": (57, 60, 64), "F": (57, 60, 65),
    "G": (59, 62, 67), "Em": (59, 64, 67), "Dm": (57, 62, 65),
}
BASS_ROOTS = {"C": 48, "Am": 45, "F": 41, "G": 43, "Em": 40, "Dm": 38}

# The marimba tune of section A, bar by bar: (start, length) in sixteenths
# and the MIDI note.
TUNE_A = (
    ((0, 2, 76), (2, 2, 79), (4, 4, 84), (8, 2, 83), (10, 2, 81), (12, 4, 79)),
    ((0, 2, 81), (2, 2, 79), (4, 2, 76), (6, 2, 72), (8, 6, 76), (14, 2, 74)),
    ((0, 2, 77), (2, 2, 81), (4, 4, 84), (8, 2, 86), (10, 2, 84), (12, 4, 81)),
    ((0, 6, 79), (6, 2, 81), (8, 2, 79), (10, 2, 77), (12, 4, 74)),
    ((0, 2, 76), (2, 2, 79), (4, 4, 84), (8, 2, 83), (10, 2, 81), (12, 4, 79)),
    ((0, 2, 81), (2, 2, 84), (4, 4, 88), (8, 2, 86), (10, 2, 84), (12, 4, 81)),
    ((0, 2, 77), (2, 2, 81), (4, 2, 84), (6, 2, 81), (8, 4, 77), (12, 2, 76), (14, 2, 77)),
    ((0, 4, 79), (4, 2, 74), (6, 2, 79), (8, 6, 83), (14, 2, 81)),
)

# The last two bars of the final section, turning back towards the start.
TUNE_A_ENDING = (
    ((0, 2, 77), (2, 2, 81), (4, 4, 86), (8, 2, 84), (10, 2, 81), (12, 4, 77)),
    ((0, 2, 79), (2, 2, 83), (4, 2, 86), (6, 2, 83), (8, 4, 79), (12, 4, 74)),
)

# The ocarina tune of section B: longer, singing notes.
TUNE_B = (
    ((0, 6, 81), (6, 2, 79), (8, 8, 77)),
    ((0, 4, 79), (4, 4, 81), (8, 8, 83)),
    ((0, 6, 83), (6, 2, 81), (8, 8, 79)),
    ((0, 4, 76), (4, 4, 79), (8, 8, 81)),
    ((0, 6, 77), (6, 2, 81), (8, 6, 86), (14, 2, 84)),
    ((0, 4, 83), (4, 4, 79), (8, 8, 76)),
    ((0, 4, 77), (4, 4, 81), (8, 4, 84), (12, 4, 81)),
    ((0, 8, 83), (8, 4, 86), (12, 4, 79)),
)

# The bass figure of one bar: (start, length) in sixteenths and the interval
# above the root.
BASS_FIGURE = ((0, 3, 0), (6, 2, 0), (8, 3, 7), (12, 2, 12), (14, 2, 7))


class StereoMix:
    """Two periodic channels of the loop, with a constant-power panner and
    sends to the echo and the room."""

    def __init__(self):
        self.left = dsp.silence(LENGTH)
        self.right = dsp.silence(LENGTH)
        self.echo_send = dsp.silence(LENGTH)
        self.room_send = dsp.silence(LENGTH)

    def place(self, sound, offset, gain, pan=0.0, echo=0.0, room=0.0):
        """Adds a mono sound at `offset`; `pan` runs from -1 (left) to 1."""
        angle = (pan + 1.0) * math.pi / 4.0
        dsp.mix_into(self.left, sound, offset, gain * math.cos(angle), wrap=True)
        dsp.mix_into(self.right, sound, offset, gain * math.sin(angle), wrap=True)
        if echo:
            dsp.mix_into(self.echo_send, sound, offset, gain * echo, wrap=True)
        if room:
            dsp.mix_into(self.room_send, sound, offset, gain * room, wrap=True)


class NoteCache:
    """Renders each distinct note of an instrument once."""

    def __init__(self, render):
        self.render = render
        self.notes = {}

    def get(self, *key):
        if key not in self.notes:
            self.notes[key] = self.render(*key)
        return self.notes[key]


def _tune_for_bar(bar):
    """The tune of a bar and the voice that plays it."""
    if bar < 8:
        return TUNE_A[bar], "marimba"
    if bar < 16:
        return TUNE_B[bar - 8], "ocarina"
    if bar >= 22:
        return TUNE_A_ENDING[bar - 22], "marimba"
    return TUNE_A[bar - 16], "marimba"


def _add_tune(mix, rng):
    marimba = NoteCache(lambda note: instruments.marimba(midi_to_hz(note), 0.9))
    glockenspiel = NoteCache(lambda note: instruments.glockenspiel(midi_to_hz(note), 0.9))
    ocarina = NoteCache(lambda note, length: instruments.ocarina(midi_to_hz(note), length * SIXTEENTH / dsp.RATE))
    for bar in range(BARS):
        notes, voice = _tune_for_bar(bar)
        for start, length, note in notes:
            offset = bar * BAR + start * SIXTEENTH
            accent = 1.0 if start % 4 == 0 else 0.85
            if voice == "marimba":
                mix.place(marimba.get(note), offset, 0.36 * accent, -0.1, echo=0.25, room=0.2)
                if bar >= 16:
                    mix.place(glockenspiel.get(note + 12), offset, 0.09 * accent, 0.35, echo=0.3, room=0.3)
            else:
                mix.place(ocarina.get(note, length), offset, 0.26, 0.05, echo=0.3, room=0.35)


def _add_chords(mix):
    piano = NoteCache(lambda note, length: instruments.electric_piano(midi_to_hz(note), length * SIXTEENTH / dsp.RATE))
    pans = (-0.35, 0.0, 0.35)
    for bar, chord in enumerate(PROGRESSION):
        voicing = VOICINGS[chord]
        middle_section = 8 <= bar < 16
        if middle_section:
            hits = ((0, 8, 0.11), (8, 6, 0.09), (14, 2, 0.06))
        else:
            hits = ((2, 2, 0.12), (6, 2, 0.1), (10, 2, 0.12), (14, 2, 0.1))
        for start, length, gain in hits:
            for note, pan in zip(voicing, pans):
                mix.place(piano.get(note, length), bar * BAR + start * SIXTEENTH, gain, pan, room=0.25)


def _add_bass(mix):
    bass = NoteCache(lambda note, length: instruments.pluck_bass(midi_to_hz(note), length * SIXTEENTH / dsp.RATE))
    for bar, chord in enumerate(PROGRESSION):
        root = BASS_ROOTS[chord]
        for start, length, interval in BASS_FIGURE:
            gain = 0.34 if start % 8 == 0 else 0.26
            mix.place(bass.get(root + interval, length), bar * BAR + start * SIXTEENTH, gain)


def _add_drums(mix, rng):
    kick = instruments.kick()
    snares = [instruments.snare(rng) for _ in range(4)]
    shakers = [instruments.shaker(rng) for _ in range(6)]
    for bar in range(BARS):
        base = bar * BAR
        fill = bar in (7, 15, 23)
        for step in range(16):
            offset = base + step * SIXTEENTH
            if step in (0, 8) or (step == 10 and bar % 2 == 1):
                mix.place(kick, offset, 0.55 if step != 10 else 0.35)
            if step in (4, 12):
                mix.place(rng.choice(snares), offset, 0.16, 0.15, room=0.4)
            if fill and step in (13, 14, 15):
                mix.place(rng.choice(snares), offset, 0.08 + 0.03 * (step - 13), 0.15, room=0.4)
            accent = 1.0 if step % 2 == 0 else 0.55
            mix.place(rng.choice(shakers), offset, 0.07 * accent * rng.uniform(0.85, 1.0), 0.45)


def _steady_state(signal, process, warm_up):
    """Runs a process with memory over the loop as if it had been repeating
    forever: the loop's last `warm_up` samples are fed in first, and their
    output dropped."""
    processed = process(signal[-warm_up:] + signal)
    return processed[warm_up:]


def _echo(mix):
    """A ping-pong echo at a dotted eighth, alternating left and right."""
    delay = 3 * SIXTEENTH
    send = _steady_state(mix.echo_send,
                         lambda s: dsp.one_pole_lowpass(dsp.one_pole_highpass(s, 300.0), 3500.0),
                         dsp.samples(0.1))
    for tap in range(1, 7):
        target = mix.left if tap % 2 == 1 else mix.right
        dsp.mix_into(target, send, tap * delay, 0.42 ** tap, wrap=True)


def _room(signal):
    """A small Schroeder room: four damped combs in parallel, then two
    all-pass diffusers."""
    combs = ((1557, 0.8), (1617, 0.79), (1491, 0.81), (1422, 0.8))
    output = [0.0] * len(signal)
    for delay, feedback in combs:
        line = [0.0] * delay
        damped = 0.0
        index = 0
        for i, value in enumerate(signal):
            delayed = line[index]
            output[i] += delayed
            damped = delayed * 0.6 + damped * 0.4
            line[index] = value + damped * feedback
            index = (index + 1) % delay
    for delay in (225, 556):
        line = [0.0] * delay
        index = 0
        for i, value in enumerate(output):
            delayed = line[index]
            line[index] = value + delayed * 0.5
            output[i] = delayed - value * 0.5
            index = (index + 1) % delay
    return dsp.scaled(output, 0.25)


def _add_room(mix):
    wet = _steady_state(mix.room_send, _room, dsp.samples(2.0))
    dsp.mix_into(mix.left, wet, 0, 0.5, wrap=True)
    dsp.mix_into(mix.right, wet, 211, 0.5, wrap=True)


def background_music(rng):
    """The whole loop as (left, right)."""
    mix = StereoMix()
    _add_tune(mix, rng)
    _add_chords(mix)
    _add_bass(mix)
    _add_drums(mix, rng)
    _echo(mix)
    _add_room(mix)
    return mix.left, mix.right
