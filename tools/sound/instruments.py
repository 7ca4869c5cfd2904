"""Voices shared by the effects and the music: each function renders one
note or one hit as a mono list of floats with a peak near 1."""

import math

import dsp
from dsp import samples


def marimba(frequency, seconds=0.6):
    """A wooden bar struck by a soft mallet: the fundamental, the bar's
    fourth-harmonic overtone and a short mallet knock."""
    count = samples(seconds)
    tone = dsp.modal_tone(frequency, count, [
        (1.0, 1.0, 0.28),
        (3.93, 0.28, 0.06),
        (9.2, 0.06, 0.015),
    ])
    knock = dsp.modal_tone(frequency * 0.5, min(count, samples(0.02)), [(1.0, 0.3, 0.004)])
    dsp.mix_into(tone, knock)
    return dsp.fade_edges(tone, 0.001, 0.03)


def glockenspiel(frequency, seconds=1.2):
    """A small metal bar: bright, inharmonic overtones and a long ring."""
    count = samples(seconds)
    tone = dsp.modal_tone(frequency, count, [
        (1.0, 1.0, 0.55),
        (2.76, 0.45, 0.22),
        (5.40, 0.22, 0.09),
        (8.93, 0.10, 0.04),
    ])
    return dsp.fade_edges(tone, 0.0005, 0.05)


def chime(frequency, seconds=1.4):
    """A tubular-bell-like chime: harmonic partials with a shimmer made by a
    slightly detuned twin of the fundamental."""
    count = samples(seconds)
    tone = dsp.modal_tone(frequency, count, [
        (1.0, 1.0, 0.6),
        (1.004, 0.6, 0.6),
        (2.0, 0.45, 0.35),
        (3.0, 0.25, 0.2),
        (4.16, 0.16, 0.12),
        (5.43, 0.08, 0.07),
    ])
    return dsp.fade_edges(tone, 0.0008, 0.06)


def glass(frequency, seconds=1.0):
    """A struck wine glass: a pure, long ring with two high inharmonic modes
    and a faint beating between near twins."""
    count = samples(seconds)
    tone = dsp.modal_tone(frequency, count, [
        (1.0, 1.0, 0.45),
        (1.0025, 0.5, 0.45),
        (2.32, 0.3, 0.18),
        (4.25, 0.12, 0.07),
    ])
    return dsp.fade_edges(tone, 0.0005, 0.08)


def electric_piano(frequency, seconds):
    """A soft FM electric piano note held for `seconds`."""
    count = samples(seconds + 0.15)
    tone = dsp.fm_tone(frequency, count, 1.0, 1.6, 0.25, 0.12)
    envelope = dsp.adsr_envelope(count, 0.004, 0.3, 0.45, 0.15)
    return dsp.multiply(tone, envelope)


def pluck_bass(frequency, seconds):
    """A round plucked bass: its upper harmonics die faster than the
    fundamental, as on a real string."""
    count = samples(seconds + 0.08)
    result = [0.0] * count
    for number, amplitude in ((1, 1.0), (2, 0.5), (3, 0.25), (4, 0.12), (5, 0.06)):
        partial = dsp.sine(frequency * number, count)
        envelope = dsp.decay_envelope(count, 0.5 / number, 0.003)
        dsp.mix_into(result, dsp.multiply(partial, envelope), gain=amplitude)
    release = dsp.adsr_envelope(count, 0.0, 0.0, 1.0, 0.08)
    return dsp.multiply(result, release)


def ocarina(frequency, seconds):
    """A breathy, rounded lead with a gentle vibrato that grows in."""
    count = samples(seconds + 0.1)
    vibrato = [frequency * (1.0 + 0.006 * min(1.0, i / samples(0.35))
                            * math.sin(dsp.TWO_PI * 5.2 * i / dsp.RATE)) for i in range(count)]
    body = dsp.sine(vibrato, count)
    second = dsp.sine([2.0 * f for f in vibrato], count)
    third = dsp.sine([3.0 * f for f in vibrato], count)
    tone = [a + 0.18 * b + 0.07 * c for a, b, c in zip(body, second, third)]
    envelope = dsp.adsr_envelope(count, 0.03, 0.1, 0.8, 0.1)
    return dsp.multiply(tone, envelope)


def woodblock(frequency, rng, seconds=0.09):
    """A hollow wooden click: two resonant modes of the block excited by a
    sharp noise tap."""
    count = samples(seconds)
    body = dsp.modal_tone(frequency, count, [
        (1.0, 1.0, 0.018),
        (1.52, 0.35, 0.01),
        (2.87, 0.18, 0.006),
    ])
    tap = dsp.multiply(dsp.white_noise(count, rng), dsp.decay_envelope(count, 0.0015))
    tap = dsp.bandpass(tap, frequency * 1.5, 1.5)
    dsp.mix_into(body, tap, gain=0.8)
    return dsp.fade_edges(body, 0.0003, 0.01)


def click(rng, centre_hz=3200.0, seconds=0.045):
    """A short, dry tap like a plastic key: band-passed noise with a tiny
    pitched blip underneath."""
    count = samples(seconds)
    tap = dsp.multiply(dsp.white_noise(count, rng), dsp.decay_envelope(count, 0.0025))
    tap = dsp.bandpass(tap, centre_hz, 1.2)
    blip = dsp.multiply(dsp.sine(centre_hz * 0.5, count), dsp.decay_envelope(count, 0.006))
    result = [2.0 * a + 0.5 * b for a, b in zip(tap, blip)]
    return dsp.fade_edges(result, 0.0002, 0.005)


def kick(seconds=0.35):
    """A soft kick drum: a sine whose pitch drops quickly from a thump."""
    count = samples(seconds)
    frequency = [45.0 + 85.0 * math.exp(-i / samples(0.03)) for i in range(count)]
    tone = dsp.multiply(dsp.sine(frequency, count), dsp.decay_envelope(count, 0.12, 0.001))
    return dsp.fade_edges(tone, 0.0, 0.02)


def snare(rng, seconds=0.22):
    """A light snare or clap: a noise burst with a short tonal body."""
    count = samples(seconds)
    noise = dsp.multiply(dsp.white_noise(count, rng), dsp.decay_envelope(count, 0.05, 0.001))
    noise = dsp.bandpass(noise, 2200.0, 0.7)
    body = dsp.multiply(dsp.sine(190.0, count), dsp.decay_envelope(count, 0.03, 0.001))
    result = [1.6 * a + 0.5 * b for a, b in zip(noise, body)]
    return dsp.fade_edges(result, 0.0, 0.02)


def shaker(rng, seconds=0.07):
    """A shaker grain: high noise with a quick swell and fall."""
    count = samples(seconds)
    noise = dsp.one_pole_highpass(dsp.white_noise(count, rng), 5000.0)
    envelope = dsp.adsr_envelope(count, 0.008, 0.02, 0.3, 0.035)
    return dsp.multiply(noise, envelope)


def whoosh(rng, seconds, start_hz, end_hz, q=1.5):
    """Air moving past: noise through a band-pass that sweeps from
    `start_hz` to `end_hz`, swelling up and dying away."""
    count = samples(seconds)
    sweep = dsp.frequency_track(start_hz, end_hz, count)
    noise = dsp.bandpass(dsp.white_noise(count, rng), sweep, q)
    envelope = [math.sin(math.pi * i / count) ** 1.5 for i in range(count)]
    return dsp.multiply(noise, envelope)


def sparkle(rng, seconds, density, low_note, high_note, rising=False):
    """A cloud of tiny glockenspiel pings at random pentatonic pitches;
    with `rising` the pitches climb over the length of the cloud."""
    count = samples(seconds)
    result = [0.0] * (count + samples(0.5))
    pentatonic = (0, 2, 4, 7, 9)
    notes = [n for n in range(low_note, high_note + 1) if n % 12 in pentatonic]
    pings = max(1, int(density * seconds))
    for index in range(pings):
        start = rng.randrange(count) if not rising else int(count * index / pings)
        if rising:
            position = index / max(1, pings - 1)
            note = notes[min(len(notes) - 1, int(position * (len(notes) - 1) + rng.random()))]
        else:
            note = rng.choice(notes)
        ping = glockenspiel(dsp.midi_to_hz(note), 0.45)
        fade = 1.0 - 0.6 * start / count
        dsp.mix_into(result, ping, start, gain=fade * rng.uniform(0.5, 1.0))
    return result
