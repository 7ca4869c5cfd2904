"""Clips of the menus and controls: button clicks, switches, dialogs opening
and closing, the play control and the selection screens."""

import math

import dsp
import instruments
from dsp import midi_to_hz, samples


def _blip(start_hz, end_hz, seconds, decay):
    """A short sine that glides in pitch and dies away: the 'pip' of a UI."""
    count = samples(seconds)
    tone = dsp.sine(dsp.frequency_track(start_hz, end_hz, count), count)
    return dsp.fade_edges(dsp.multiply(tone, dsp.decay_envelope(count, decay, 0.002)), 0.0, 0.01)


def _bubble_pop(start_hz, seconds=0.09):
    """A bubble popping: a fast upward chirp that fades in a few tens of ms."""
    return _blip(start_hz, start_hz * 2.4, seconds, 0.025)


def button_click(rng):
    """The standard button: a crisp tap with a wooden body. The tap's sharpest
    peak is held 4 dB down by a fast limiter, so this short click reaches the
    loudness of the other effects under the peak limit."""
    result = dsp.silence(samples(0.07))
    dsp.mix_into(result, instruments.click(rng, 3000.0, 0.045))
    dsp.mix_into(result, instruments.woodblock(950.0, rng, 0.06), gain=0.6)
    return dsp.limited(result, 4.0, 0.005)


def button_click_on(rng):
    """A switch turned on: a tap and a pip that rises."""
    result = dsp.silence(samples(0.12))
    dsp.mix_into(result, instruments.click(rng, 3400.0, 0.04), gain=0.8)
    dsp.mix_into(result, _blip(900.0, 1500.0, 0.09, 0.03), samples(0.008), 0.6)
    return result


def button_click_off(rng):
    """A switch turned off: a tap and a pip that falls."""
    result = dsp.silence(samples(0.12))
    dsp.mix_into(result, instruments.click(rng, 2600.0, 0.04), gain=0.8)
    dsp.mix_into(result, _blip(1100.0, 650.0, 0.09, 0.03), samples(0.008), 0.6)
    return result


def general_button_click(rng):
    """A rounder, softer 'tock' for secondary controls."""
    result = dsp.silence(samples(0.1))
    dsp.mix_into(result, instruments.woodblock(720.0, rng, 0.09))
    dsp.mix_into(result, instruments.click(rng, 2000.0, 0.03), gain=0.4)
    return result


def dialog_appear(rng):
    """A panel popping in: a rising glide over a small swoosh, ending in a
    light wooden note."""
    result = dsp.silence(samples(0.42))
    dsp.mix_into(result, instruments.whoosh(rng, 0.22, 700.0, 3500.0), gain=0.35)
    dsp.mix_into(result, _blip(380.0, 1050.0, 0.2, 0.08), 0, 0.55)
    dsp.mix_into(result, instruments.marimba(midi_to_hz(84), 0.25), samples(0.15), 0.45)
    return result


def dialog_disappear(rng):
    """A panel closing: the opening glide turned downwards."""
    result = dsp.silence(samples(0.3))
    dsp.mix_into(result, instruments.whoosh(rng, 0.2, 3200.0, 600.0), gain=0.35)
    dsp.mix_into(result, _blip(950.0, 320.0, 0.2, 0.07), 0, 0.6)
    return result


def side_button_appear(rng):
    """A side button popping onto the screen."""
    result = dsp.silence(samples(0.14))
    dsp.mix_into(result, _bubble_pop(520.0, 0.11))
    dsp.mix_into(result, instruments.click(rng, 4000.0, 0.02), gain=0.2)
    return result


def play_game(rng):
    """The play control: a rush of air up into a bright, strummed chord."""
    result = dsp.silence(samples(1.1))
    dsp.mix_into(result, instruments.whoosh(rng, 0.32, 300.0, 5000.0, 1.2), gain=0.45)
    start = samples(0.24)
    for index, note in enumerate((72, 76, 79, 84)):
        dsp.mix_into(result, instruments.marimba(midi_to_hz(note), 0.7), start + samples(0.03) * index, 0.5)
        dsp.mix_into(result, instruments.glockenspiel(midi_to_hz(note + 12), 0.8),
                     start + samples(0.03) * index, 0.18)
    dsp.mix_into(result, instruments.kick(0.3), start, 0.5)
    return result


def badge_scroll(rng):
    """The pass track sliding: a thin swish with a few tiny ratchet ticks."""
    result = dsp.silence(samples(0.3))
    dsp.mix_into(result, instruments.whoosh(rng, 0.22, 1800.0, 5200.0, 2.0), gain=0.5)
    for index in range(3):
        dsp.mix_into(result, instruments.click(rng, 4200.0, 0.02), samples(0.04 + 0.05 * index), 0.35)
    return result


def select_category(rng):
    """A category chosen: a happy two-note 'ba-ding' on marimba and bells."""
    result = dsp.silence(samples(0.75))
    dsp.mix_into(result, instruments.marimba(midi_to_hz(79), 0.5), 0, 0.7)
    dsp.mix_into(result, instruments.marimba(midi_to_hz(84), 0.6), samples(0.09), 0.8)
    dsp.mix_into(result, instruments.glockenspiel(midi_to_hz(96), 0.6), samples(0.09), 0.25)
    return result


def _synth_sweep(start_hz, end_hz, cutoff_start, cutoff_end, seconds):
    """Two detuned sawtooths gliding in pitch through a moving low-pass: the
    classic power-up or power-down of arcade games."""
    count = samples(seconds)
    track = dsp.frequency_track(start_hz, end_hz, count)
    low = [0.0] * count
    for detune in (0.995, 1.005):
        phase = 0.0
        for i in range(count):
            phase = (phase + track[i] * detune / dsp.RATE) % 1.0
            low[i] += 2.0 * phase - 1.0
    cutoff = dsp.frequency_track(cutoff_start, cutoff_end, count)
    filtered = dsp.one_pole_lowpass(dsp.one_pole_lowpass(low, cutoff), cutoff)
    return dsp.soft_clip(filtered, 1.5)


def hard_mode_on(rng):
    """Hard mode switched on: a deep thump and a growling sweep upwards."""
    result = dsp.silence(samples(0.85))
    sweep = _synth_sweep(82.0, 196.0, 300.0, 4000.0, 0.7)
    sweep = dsp.multiply(sweep, dsp.adsr_envelope(len(sweep), 0.02, 0.3, 0.7, 0.25))
    dsp.mix_into(result, sweep, 0, 0.6)
    dsp.mix_into(result, instruments.kick(0.4), 0, 0.8)
    dsp.mix_into(result, instruments.snare(rng, 0.25), samples(0.55), 0.3)
    return result


def hard_mode_off(rng):
    """Hard mode switched off: the same voice winding down and relaxing."""
    result = dsp.silence(samples(0.65))
    sweep = _synth_sweep(196.0, 82.0, 3500.0, 250.0, 0.6)
    sweep = dsp.multiply(sweep, dsp.adsr_envelope(len(sweep), 0.01, 0.2, 0.6, 0.3))
    dsp.mix_into(result, sweep, 0, 0.6)
    return result


def reroll_categories(rng):
    """Categories re-rolled: a riffle of cards speeding up, with little
    wooden notes climbing, settled by a last pluck."""
    result = dsp.silence(samples(0.85))
    time = 0.0
    interval = 0.06
    notes = (72, 74, 76, 79, 81, 84)
    for index in range(12):
        flick_count = samples(0.012)
        flick = dsp.multiply(dsp.white_noise(flick_count, rng), dsp.decay_envelope(flick_count, 0.003))
        flick = dsp.bandpass(flick, 2800.0 + 300.0 * math.sin(index), 1.0)
        dsp.mix_into(result, flick, samples(time), 1.4)
        if index % 2 == 0:
            dsp.mix_into(result, instruments.marimba(midi_to_hz(notes[index // 2]), 0.25), samples(time), 0.3)
        time += interval
        interval *= 0.9
    dsp.mix_into(result, instruments.marimba(midi_to_hz(88), 0.4), samples(time + 0.02), 0.5)
    return result
