"""Clips of rewards and currencies: chests, coins and gems, stars, the
bonus wheel, badges and the pass."""

import math

import dsp
import instruments
from dsp import midi_to_hz, samples


def _creak(rng, seconds):
    """A wooden hinge creaking: stick-slip friction is a train of tiny
    impulses at an uneven, wandering rate, coloured by the wood's
    resonances."""
    count = samples(seconds)
    pulses = [0.0] * count
    position = 0.0
    while position < count:
        progress = position / count
        rate = 55.0 + 70.0 * progress + 25.0 * math.sin(progress * 9.0)
        pulses[int(position)] = rng.uniform(0.6, 1.0)
        position += dsp.RATE / rate * rng.uniform(0.85, 1.15)
    wood = [0.0] * count
    for centre, q, gain in ((420.0, 6.0, 1.0), (1150.0, 8.0, 0.7), (2300.0, 10.0, 0.35)):
        dsp.mix_into(wood, dsp.bandpass(pulses, centre, q), gain=gain * q)
    envelope = [math.sin(math.pi * i / count) ** 0.7 for i in range(count)]
    return dsp.multiply(wood, envelope)


def _lid_thump(rng):
    count = samples(0.25)
    thump = dsp.modal_tone(130.0, count, [(1.0, 1.0, 0.05), (2.3, 0.4, 0.03)])
    noise = dsp.one_pole_lowpass(dsp.white_noise(count, rng), 900.0)
    noise = dsp.multiply(noise, dsp.decay_envelope(count, 0.015))
    return [a + 1.5 * b for a, b in zip(thump, noise)]


def chest_opened(rng):
    """A chest opening: the lid creaks, knocks open, and treasure sparkles
    out with a rising shimmer and a warm chord."""
    result = dsp.silence(samples(2.1))
    dsp.mix_into(result, _creak(rng, 0.5), 0, 0.5)
    opened = samples(0.48)
    dsp.mix_into(result, _lid_thump(rng), opened, 0.7)
    dsp.mix_into(result, instruments.sparkle(rng, 0.8, 28, 84, 108, rising=True), opened + samples(0.04), 0.35)
    for note in (79, 84, 88, 91):
        dsp.mix_into(result, instruments.chime(midi_to_hz(note), 1.3), opened + samples(0.3), 0.16)
    return result


def chest_rotation(rng):
    """A chest turning to face the player: a swoosh that passes by and a
    soft wooden settle."""
    result = dsp.silence(samples(0.65))
    rush = instruments.whoosh(rng, 0.45, 500.0, 2600.0, 1.4)
    dsp.mix_into(result, rush, 0, 0.7)
    dsp.mix_into(result, instruments.woodblock(420.0, rng, 0.12), samples(0.44), 0.45)
    return result


def _coin(frequency):
    """One small metal coin: bright, inharmonic, quickly damped modes."""
    count = samples(0.4)
    return dsp.modal_tone(frequency, count, [
        (1.0, 1.0, 0.12),
        (1.48, 0.6, 0.09),
        (2.27, 0.45, 0.06),
        (3.06, 0.3, 0.04),
        (4.11, 0.15, 0.025),
    ])


def coin_spent(rng):
    """Coins spent: two coins clinking against each other."""
    result = dsp.silence(samples(0.5))
    dsp.mix_into(result, _coin(2250.0), 0, 0.8)
    dsp.mix_into(result, _coin(2630.0), samples(0.065), 0.65)
    dsp.mix_into(result, instruments.click(rng, 6000.0, 0.015), 0, 0.2)
    return dsp.fade_edges(result, 0.0, 0.05)


def gem_spent(rng):
    """Gems spent: a glassy ping answered by a fainter one a fifth above."""
    result = dsp.silence(samples(1.0))
    dsp.mix_into(result, instruments.glass(1760.0, 0.95), 0, 0.8)
    dsp.mix_into(result, instruments.glass(2637.0, 0.8), samples(0.07), 0.35)
    return result


def _twinkle(rng, base_note):
    """Three bell notes in a fast upward flick with a thin shimmer."""
    result = dsp.silence(samples(0.65))
    for index, step in enumerate((0, 5, 9)):
        dsp.mix_into(result, instruments.glockenspiel(midi_to_hz(base_note + step), 0.55), samples(0.04 * index), 0.45)
    dsp.mix_into(result, instruments.sparkle(rng, 0.3, 20, base_note + 12, base_note + 24), samples(0.06), 0.12)
    return result


def star_earn(rng):
    """A star collected: a quick twinkle."""
    return _twinkle(rng, 91)


def more_star_earned(rng):
    """Extra stars won: a cascade of twinkles climbing into a chime."""
    result = dsp.silence(samples(1.5))
    for index, note in enumerate((84, 86, 88, 91, 93, 96)):
        dsp.mix_into(result, _twinkle(rng, note), samples(0.09 * index), 0.45)
    for note in (84, 88, 91):
        dsp.mix_into(result, instruments.chime(midi_to_hz(note + 12), 0.9), samples(0.55), 0.25)
    return result


def _ratchet_click(rng, accent):
    """One tooth of the wheel's ratchet flicking past its pawl: a tap with a
    strong wooden body. The tap's first few milliseconds are held 4 dB down
    by a fast limiter, so the click carries more sound for its peak and the
    wheel can be as loud as the other effects."""
    tick = instruments.click(rng, 3600.0 if accent else 3000.0, 0.03)
    body = instruments.woodblock(2100.0 if accent else 1800.0, rng, 0.04)
    return dsp.limited([a * 0.8 + b * 0.8 for a, b in zip(tick, body)], 4.0, 0.005)


def wheel_start(rng):
    """The wheel set spinning: a push of air and ratchet clicks speeding up."""
    result = dsp.silence(samples(0.95))
    dsp.mix_into(result, instruments.whoosh(rng, 0.6, 300.0, 1800.0), 0, 0.35)
    time = 0.0
    interval = 0.14
    index = 0
    while time < 0.85:
        dsp.mix_into(result, _ratchet_click(rng, index % 2 == 0), samples(time), 0.4 + 0.5 * time)
        time += interval
        interval = max(0.083, interval * 0.85)
        index += 1
    return result


WHEEL_CLICKS_PER_LOOP = 12
WHEEL_LOOP_SECONDS = 1.0


def wheel_loop(rng):
    """The running wheel: a steady ratchet of 12 clicks a second, one second
    long. The clicks sit an exact number of samples apart and their tails
    wrap round to the start, so the clip repeats without a seam."""
    length = samples(WHEEL_LOOP_SECONDS)
    period = length // WHEEL_CLICKS_PER_LOOP
    result = dsp.silence(length)
    for index in range(WHEEL_CLICKS_PER_LOOP):
        click = _ratchet_click(rng, index % 2 == 0)
        dsp.mix_into(result, click, index * period, 1.0 if index % 2 == 0 else 0.8, wrap=True)
    return result


def badge_earned(rng):
    """A rank badge shown: a proud arpeggio on bells over a soft drum, opening
    into a shining chord."""
    result = dsp.silence(samples(1.9))
    for index, note in enumerate((72, 76, 79, 84, 88)):
        dsp.mix_into(result, instruments.marimba(midi_to_hz(note), 0.4), samples(0.07 * index), 0.4)
        dsp.mix_into(result, instruments.glockenspiel(midi_to_hz(note + 12), 0.5), samples(0.07 * index), 0.2)
    chord_at = samples(0.35)
    dsp.mix_into(result, instruments.kick(0.35), chord_at, 0.5)
    for note in (84, 88, 91, 96):
        dsp.mix_into(result, instruments.chime(midi_to_hz(note), 1.4), chord_at, 0.22)
    dsp.mix_into(result, instruments.sparkle(rng, 0.9, 20, 96, 108), chord_at, 0.14)
    return result


def pass_category_unlocked(rng):
    """A category unlocked on the pass: a lock snapping open ('ka-chunk') and
    a bright climbing chime."""
    result = dsp.silence(samples(1.5))
    dsp.mix_into(result, instruments.click(rng, 4200.0, 0.03), 0, 0.5)
    dsp.mix_into(result, instruments.woodblock(600.0, rng, 0.1), samples(0.06), 0.6)
    dsp.mix_into(result, instruments.click(rng, 2500.0, 0.03), samples(0.06), 0.4)
    for index, note in enumerate((88, 91, 96)):
        dsp.mix_into(result, instruments.chime(midi_to_hz(note), 1.0), samples(0.2 + 0.08 * index), 0.35)
    dsp.mix_into(result, instruments.sparkle(rng, 0.6, 22, 96, 108, rising=True), samples(0.3), 0.15)
    return result
