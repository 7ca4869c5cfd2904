"""Clips of the question screen and the level's end: answers, hints, the
countdown and the stage results."""

import math

import dsp
import instruments
from dsp import midi_to_hz, samples


def _pop(start_hz, seconds=0.09):
    count = samples(seconds)
    tone = dsp.sine(dsp.frequency_track(start_hz, start_hz * 2.2, count), count)
    return dsp.fade_edges(dsp.multiply(tone, dsp.decay_envelope(count, 0.025, 0.002)), 0.0, 0.01)


def answers_appear(rng):
    """Four answer buttons popping in one after another, each a little
    higher than the last."""
    result = dsp.silence(samples(0.45))
    dsp.mix_into(result, instruments.whoosh(rng, 0.3, 900.0, 3000.0), gain=0.15)
    for index, start_hz in enumerate((560.0, 680.0, 820.0, 1000.0)):
        dsp.mix_into(result, _pop(start_hz), samples(0.07 * index), 0.8)
    return result


def correct_answer(rng):
    """A correct answer: a bright chime climbing a major arpeggio into a
    shimmer of bells."""
    result = dsp.silence(samples(1.35))
    for index, note in enumerate((84, 88, 91)):
        dsp.mix_into(result, instruments.chime(midi_to_hz(note), 0.9), samples(0.075 * index), 0.5)
    dsp.mix_into(result, instruments.chime(midi_to_hz(96), 1.1), samples(0.225), 0.55)
    dsp.mix_into(result, instruments.sparkle(rng, 0.5, 18, 96, 108), samples(0.25), 0.12)
    return result


def _buzz(frequency, seconds, attack, release, droop):
    """A muffled, slightly wobbling reed tone that sags a little in pitch:
    disappointed but soft. Only the first four harmonics, rounded off by a
    low-pass, and smooth ramps at both ends, so the note neither rasps nor
    ticks where it starts and stops."""
    count = samples(seconds)
    sag = dsp.frequency_track(frequency, frequency * (1.0 - droop), count)
    wobble = [f * (1.0 + 0.01 * math.sin(dsp.TWO_PI * 6.0 * i / dsp.RATE)) for i, f in enumerate(sag)]
    tone = [0.0] * count
    for number, amplitude in ((1, 1.0), (2, 0.35), (3, 0.2), (4, 0.08)):
        dsp.mix_into(tone, dsp.sine([f * number for f in wobble], count), gain=amplitude)
    tone = dsp.one_pole_lowpass(dsp.one_pole_lowpass(tone, 700.0), 700.0)
    return dsp.multiply(tone, dsp.smooth_envelope(count, attack, release))


def incorrect_answer(rng):
    """A wrong answer: two soft, low notes stepping down ('wah-wah'). The
    second rises over the 60 ms in which the first falls away, so the note
    change is an even crossfade rather than a gap and a fresh attack."""
    result = dsp.silence(samples(0.62))
    dsp.mix_into(result, _buzz(155.6, 0.28, 0.03, 0.06, 0.03), 0, 1.0)
    dsp.mix_into(result, _buzz(116.5, 0.40, 0.06, 0.12, 0.05), samples(0.22), 1.0)
    return result


def half_hint(rng):
    """The 50/50 hint: two answers vanishing with a puff each."""
    result = dsp.silence(samples(0.6))
    for index in range(2):
        start = samples(0.17 * index)
        dsp.mix_into(result, instruments.whoosh(rng, 0.2, 4500.0, 900.0, 1.2), start, 0.6)
        count = samples(0.14)
        drop = dsp.sine(dsp.frequency_track(1400.0 - 200 * index, 500.0, count), count)
        drop = dsp.multiply(drop, dsp.decay_envelope(count, 0.05, 0.003))
        dsp.mix_into(result, drop, start + samples(0.02), 0.45)
    return result


def reroll_hint(rng):
    """The re-roll hint: a quick spinning shuffle of notes that lands on a
    clear ding."""
    result = dsp.silence(samples(0.95))
    pattern = (72, 79, 74, 81, 76, 83, 79, 84, 81, 86, 83, 88)
    for index, note in enumerate(pattern):
        dsp.mix_into(result, instruments.marimba(midi_to_hz(note), 0.2), samples(0.035 * index), 0.35)
    dsp.mix_into(result, instruments.whoosh(rng, 0.45, 600.0, 2500.0), 0, 0.2)
    dsp.mix_into(result, instruments.glockenspiel(midi_to_hz(91), 0.5), samples(0.45), 0.6)
    return result


def solve_hint(rng):
    """The solve-it hint: a magic wand: air rising into a cloud of climbing
    sparkles and a full major chime chord."""
    result = dsp.silence(samples(1.6))
    dsp.mix_into(result, instruments.whoosh(rng, 0.6, 500.0, 6000.0, 1.3), 0, 0.35)
    dsp.mix_into(result, instruments.sparkle(rng, 0.6, 30, 84, 103, rising=True), 0, 0.3)
    for note in (84, 88, 91, 96):
        dsp.mix_into(result, instruments.chime(midi_to_hz(note), 1.0), samples(0.55), 0.28)
    return result


def timer_tick(rng):
    """The countdown's 'tick': a high, hard wooden click."""
    return instruments.woodblock(1760.0, rng, 0.08)


def timer_tock(rng):
    """The countdown's 'tock': a lower, hollower click, so the two alternate
    audibly."""
    return instruments.woodblock(1100.0, rng, 0.1)


def time_up(rng):
    """The countdown ran out: two short alarm-clock rings and a falling
    three-note chime."""
    result = dsp.silence(samples(1.6))
    ring = (88, 84)
    for burst in range(2):
        start = 0.32 * burst
        for hit in range(8):
            note = ring[hit % 2]
            dsp.mix_into(result, instruments.glockenspiel(midi_to_hz(note), 0.25), samples(start + 0.028 * hit), 0.35)
    for index, note in enumerate((79, 76, 72)):
        dsp.mix_into(result, instruments.chime(midi_to_hz(note), 0.9), samples(0.66 + 0.14 * index), 0.5)
    return result


def fail_progress(rng):
    """A stage marked failed: a dull, falling 'bonk'."""
    count = samples(0.4)
    drop = dsp.sine(dsp.frequency_track(240.0, 130.0, count), count)
    drop = dsp.multiply(drop, dsp.decay_envelope(count, 0.09, 0.003))
    thud = dsp.one_pole_lowpass(dsp.white_noise(count, rng), 400.0)
    thud = dsp.multiply(thud, dsp.decay_envelope(count, 0.02))
    result = [a + 2.0 * b for a, b in zip(drop, thud)]
    return dsp.fade_edges(result, 0.0, 0.03)


def done_progress(rng):
    """A stage marked done: a short, bright ding with a tap."""
    result = dsp.silence(samples(0.55))
    dsp.mix_into(result, instruments.glockenspiel(midi_to_hz(88), 0.5), 0, 0.8)
    dsp.mix_into(result, instruments.glockenspiel(midi_to_hz(95), 0.4), samples(0.05), 0.35)
    dsp.mix_into(result, instruments.click(rng, 3500.0, 0.02), 0, 0.25)
    return result


def _brass(frequency, seconds):
    """A bright synth-brass note: a sawtooth whose filter opens on the attack."""
    count = samples(seconds)
    tone = dsp.sawtooth(frequency, count, 14)
    cutoff = [600.0 + 3400.0 * (1.0 - math.exp(-i / samples(0.05))) * math.exp(-i / samples(0.6))
              for i in range(count)]
    tone = dsp.one_pole_lowpass(dsp.one_pole_lowpass(tone, cutoff), cutoff)
    return dsp.multiply(tone, dsp.adsr_envelope(count, 0.015, 0.1, 0.75, 0.2))


def _cymbal(rng, seconds):
    count = samples(seconds)
    noise = dsp.one_pole_highpass(dsp.white_noise(count, rng), 6000.0)
    return dsp.multiply(noise, dsp.decay_envelope(count, 0.55, 0.002))


def level_complete(rng):
    """The level-complete fanfare: a snare pickup, three quick brass notes
    and a held major chord with a cymbal and sparkles. The chord's bells and
    the cymbal ring on to the end of the clip, and its last 0.6 s fade to
    silence, so it dies away instead of stopping. The chord's onset is held
    2 dB down by a limiter, which lets the whole fanfare sit at the effects'
    loudness under the peak limit."""
    length = samples(2.8)
    result = dsp.silence(length)
    for index in range(4):
        dsp.mix_into(result, instruments.snare(rng, 0.15), samples(0.05 * index), 0.2 + 0.08 * index)
    start = 0.22
    for index, note in enumerate((67, 72, 76)):
        dsp.mix_into(result, _brass(midi_to_hz(note), 0.13), samples(start + 0.13 * index), 0.3)
    chord_at = samples(start + 0.39)
    ring = (length - chord_at) / dsp.RATE
    for note in (72, 76, 79, 84):
        dsp.mix_into(result, _brass(midi_to_hz(note), 1.4), chord_at, 0.22)
        dsp.mix_into(result, instruments.chime(midi_to_hz(note + 12), ring), chord_at, 0.12)
    dsp.mix_into(result, instruments.kick(0.4), chord_at, 0.6)
    dsp.mix_into(result, _cymbal(rng, ring), chord_at, 0.25)
    dsp.mix_into(result, instruments.sparkle(rng, 1.0, 16, 96, 108), chord_at + samples(0.1), 0.12)
    return dsp.fade_out_tail(dsp.limited(result, 2.0), 0.6)
