"""Signal building blocks for the sound generator: oscillators, envelopes,
noise, filters and mixing, all on plain lists of floats at one sample rate.

Everything here is deterministic: noise comes from a seeded random source
passed in by the caller, so the same code always renders the same clips.
"""

import collections
import math

RATE = 44100
TWO_PI = 2.0 * math.pi


def samples(seconds):
    """Number of samples in a duration."""
    return int(round(seconds * RATE))


def silence(count):
    return [0.0] * count


def mix_into(target, source, offset=0, gain=1.0, wrap=False):
    """Adds `source` into `target` from `offset`. With `wrap` the part that
    runs past the end comes back in at the start, which keeps a loop periodic;
    without it that part is dropped."""
    length = len(target)
    if wrap:
        for i, value in enumerate(source):
            target[(offset + i) % length] += value * gain
        return
    end = min(length, offset + len(source))
    for i in range(max(0, offset), end):
        target[i] += source[i - offset] * gain


def multiply(signal, envelope):
    return [a * b for a, b in zip(signal, envelope)]


def scaled(signal, gain):
    return [value * gain for value in signal]


def concatenate(*parts):
    result = []
    for part in parts:
        result.extend(part)
    return result


# ---------------------------------------------------------------- envelopes

def decay_envelope(count, decay_seconds, attack_seconds=0.0):
    """A linear attack followed by an exponential decay; `decay_seconds` is the
    time to fall by a factor e."""
    attack = max(1, samples(attack_seconds)) if attack_seconds > 0 else 0
    per_sample = math.exp(-1.0 / (decay_seconds * RATE))
    envelope = []
    level = 1.0
    for i in range(count):
        if i < attack:
            envelope.append(i / attack)
        else:
            envelope.append(level)
            level *= per_sample
    return envelope


def adsr_envelope(count, attack, decay, sustain, release):
    """Attack, decay and sustain, then a release that ends at `count`. The
    times are in seconds; `sustain` is a level between 0 and 1."""
    a = samples(attack)
    d = samples(decay)
    r = min(samples(release), count)
    envelope = []
    for i in range(count):
        if i < a:
            level = i / max(1, a)
        elif i < a + d:
            level = 1.0 - (1.0 - sustain) * (i - a) / max(1, d)
        else:
            level = sustain
        remaining = count - i
        if remaining < r:
            level *= remaining / r
        envelope.append(level)
    return envelope


def smooth_envelope(count, attack, release):
    """Raised-cosine rise over `attack` seconds and fall over `release`
    seconds ending at `count`, level 1 between. Both ramps leave and reach
    zero with zero slope, so a note shaped by it starts and stops without
    the tick a linear ramp's corner gives."""
    a = min(samples(attack), count)
    r = min(samples(release), count)
    envelope = []
    for i in range(count):
        level = 1.0
        if i < a:
            level = 0.5 - 0.5 * math.cos(math.pi * i / a)
        remaining = count - i
        if remaining < r:
            level *= 0.5 - 0.5 * math.cos(math.pi * remaining / r)
        envelope.append(level)
    return envelope


def fade_out_tail(signal, seconds):
    """The last `seconds` of a signal faded to silence along a raised cosine:
    a ring-out that ends at zero instead of being cut."""
    result = list(signal)
    length = min(len(result), samples(seconds))
    start = len(result) - length
    for i in range(length):
        result[start + i] *= 0.5 + 0.5 * math.cos(math.pi * i / length)
    return result


def fade_edges(signal, fade_in_seconds, fade_out_seconds):
    """Short linear fades at both ends, against clicks at the edges of a clip."""
    result = list(signal)
    fade_in = min(len(result), samples(fade_in_seconds))
    for i in range(fade_in):
        result[i] *= i / fade_in
    fade_out = min(len(result), samples(fade_out_seconds))
    for i in range(fade_out):
        result[len(result) - 1 - i] *= i / fade_out
    return result


# -------------------------------------------------------------- oscillators

def frequency_track(start_hz, end_hz, count, curve="exponential"):
    """A frequency per sample gliding from `start_hz` to `end_hz`."""
    if count <= 1:
        return [start_hz] * count
    if curve == "linear" or start_hz <= 0 or end_hz <= 0:
        step = (end_hz - start_hz) / (count - 1)
        return [start_hz + step * i for i in range(count)]
    ratio = (end_hz / start_hz) ** (1.0 / (count - 1))
    track = []
    value = start_hz
    for _ in range(count):
        track.append(value)
        value *= ratio
    return track


def sine(frequency, count, phase=0.0):
    """A sine wave; `frequency` is a number or a per-sample list."""
    if isinstance(frequency, (int, float)):
        step = TWO_PI * frequency / RATE
        return [math.sin(phase + step * i) for i in range(count)]
    result = []
    sin = math.sin
    scale = TWO_PI / RATE
    for i in range(count):
        result.append(sin(phase))
        phase += frequency[i] * scale
    return result


def harmonic_tone(frequency, count, harmonics, phase=0.0):
    """A sum of harmonics given as (number, amplitude); harmonics above the
    Nyquist limit are left out so nothing aliases."""
    result = [0.0] * count
    for number, amplitude in harmonics:
        if frequency * number >= RATE / 2:
            continue
        step = TWO_PI * frequency * number / RATE
        sin = math.sin
        for i in range(count):
            result[i] += amplitude * sin(phase * number + step * i)
    return result


def sawtooth(frequency, count, brightness=12):
    """A band-limited sawtooth with up to `brightness` harmonics."""
    return harmonic_tone(frequency, count, [(k, 1.0 / k) for k in range(1, brightness + 1)])


def square(frequency, count, brightness=12):
    """A band-limited square wave with odd harmonics up to `brightness`."""
    return harmonic_tone(frequency, count,
                         [(k, 1.0 / k) for k in range(1, brightness + 1, 2)])


def modal_tone(frequency, count, modes):
    """A struck object: each mode is (frequency ratio, amplitude, decay
    seconds), ringing out independently like bars, bells and glass."""
    result = [0.0] * count
    for ratio, amplitude, decay in modes:
        mode_frequency = frequency * ratio
        if mode_frequency >= RATE / 2:
            continue
        step = TWO_PI * mode_frequency / RATE
        fall = math.exp(-1.0 / (decay * RATE))
        level = amplitude
        sin = math.sin
        for i in range(count):
            result[i] += level * sin(step * i)
            level *= fall
    return result


def fm_tone(frequency, count, ratio, index_start, index_end, index_decay):
    """Two-operator FM: the modulation index glides from `index_start` to
    `index_end` with an exponential time constant, as in electric pianos."""
    result = []
    sin = math.sin
    carrier_step = TWO_PI * frequency / RATE
    modulator_step = carrier_step * ratio
    fall = math.exp(-1.0 / (index_decay * RATE))
    swing = index_start - index_end
    for i in range(count):
        index = index_end + swing
        result.append(sin(carrier_step * i + index * sin(modulator_step * i)))
        swing *= fall
    return result


def white_noise(count, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(count)]


# ------------------------------------------------------------------ filters

def one_pole_lowpass(signal, cutoff_hz):
    """A gentle 6 dB/octave low-pass; `cutoff_hz` is a number or a list."""
    result = []
    state = 0.0
    if isinstance(cutoff_hz, (int, float)):
        k = 1.0 - math.exp(-TWO_PI * cutoff_hz / RATE)
        for value in signal:
            state += k * (value - state)
            result.append(state)
        return result
    for value, cutoff in zip(signal, cutoff_hz):
        k = 1.0 - math.exp(-TWO_PI * cutoff / RATE)
        state += k * (value - state)
        result.append(state)
    return result


def one_pole_highpass(signal, cutoff_hz):
    low = one_pole_lowpass(signal, cutoff_hz)
    return [a - b for a, b in zip(signal, low)]


def _bandpass_coefficients(centre_hz, q):
    centre_hz = min(centre_hz, RATE * 0.45)
    w = TWO_PI * centre_hz / RATE
    alpha = math.sin(w) / (2.0 * q)
    a0 = 1.0 + alpha
    return (alpha / a0, 0.0, -alpha / a0, -2.0 * math.cos(w) / a0, (1.0 - alpha) / a0)


def bandpass(signal, centre_hz, q):
    """A resonant band-pass (constant 0 dB peak). `centre_hz` may be a list,
    in which case the coefficients follow it every 16 samples."""
    result = []
    x1 = x2 = y1 = y2 = 0.0
    moving = not isinstance(centre_hz, (int, float))
    b0, b1, b2, a1, a2 = _bandpass_coefficients(centre_hz[0] if moving else centre_hz, q)
    for i, x in enumerate(signal):
        if moving and i % 16 == 0:
            b0, b1, b2, a1, a2 = _bandpass_coefficients(centre_hz[i], q)
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, x
        y2, y1 = y1, y
        result.append(y)
    return result


def soft_clip(signal, drive):
    """Gentle saturation: warms a tone and tames its peaks."""
    norm = math.tanh(drive)
    return [math.tanh(value * drive) / norm for value in signal]


def soft_limit(signal, ceiling, lookahead_seconds=0.002, release_seconds=0.04):
    """A look-ahead peak limiter: no sample leaves louder than `ceiling`.
    The gain starts falling `lookahead_seconds` before a peak, in a straight
    ramp of that length, and recovers along an exponential release; quiet
    parts pass unchanged. Taming a few sharp transients this way lets a
    short, peaky sound be made louder without its peak rising."""
    count = len(signal)
    span = max(1, samples(lookahead_seconds))
    needed = [min(1.0, ceiling / abs(value)) if value else 1.0 for value in signal]
    # The lowest gain needed anywhere in the next `span` samples, held with
    # an instant fall and a gradual recovery.
    held = []
    window = collections.deque()  # indices of a rising run of gains: a sliding minimum
    recovery = 1.0 - math.exp(-1.0 / (release_seconds * RATE))
    level = 1.0
    for i in range(count + span - 1):
        if i < count:
            while window and needed[window[-1]] >= needed[i]:
                window.pop()
            window.append(i)
        start = i - span + 1
        if start < 0:
            continue
        while window[0] < start:
            window.popleft()
        lowest = needed[window[0]]
        level = min(lowest, level + (1.0 - level) * recovery)
        held.append(level)
    # A moving average over `span` samples turns each fall into a ramp that
    # is finished by the time the peak arrives.
    result = []
    total = 0.0
    for i in range(count):
        total += held[i]
        if i >= span:
            total -= held[i - span]
        average = total / min(i + 1, span)
        result.append(signal[i] * average)
    return result


def limited(signal, reduction_db, release_seconds=0.04):
    """The signal with its highest peaks held `reduction_db` under where
    they were (see soft_limit). A short release makes it act on each
    transient alone, like a fast compressor."""
    return soft_limit(signal, peak(signal) * 10.0 ** (-reduction_db / 20.0), release_seconds=release_seconds)


# ------------------------------------------------------------------- levels

def peak(signal):
    return max((abs(value) for value in signal), default=0.0)


def rms(signal):
    """The root-mean-square level: how loud a signal is on average."""
    if not signal:
        return 0.0
    return math.sqrt(sum(value * value for value in signal) / len(signal))


def normalised(signal, peak_dbfs):
    """The signal scaled so its highest peak sits at `peak_dbfs`."""
    highest = peak(signal)
    if highest == 0.0:
        return list(signal)
    return scaled(signal, (10.0 ** (peak_dbfs / 20.0)) / highest)


def midi_to_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)
