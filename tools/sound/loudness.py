"""Programme loudness of a clip after ITU-R BS.1770: K-weighting (a high
shelf for the head's effect and a high-pass for the ear's low-frequency
roll-off), mean square over 400 ms blocks that overlap by 75 %, an absolute
gate at -70 LUFS and a relative gate 10 LU under the ungated mean. A clip
shorter than one block is measured as one block of its own length, so the
short effects of the game get a value too.

The filter coefficients are derived for the sample rate in use (the
standard's tables are given for 48 kHz only).
"""

import math

_SHELF_GAIN_DB = 3.999843853973347
_SHELF_Q = 0.7071752369554196
_SHELF_HZ = 1681.974450955533
_HIGHPASS_Q = 0.5003270373238773
_HIGHPASS_HZ = 38.13547087602444


def _shelf(rate):
    k = math.tan(math.pi * _SHELF_HZ / rate)
    v_high = 10 ** (_SHELF_GAIN_DB / 20)
    v_band = v_high ** 0.4996667741545416
    a0 = 1 + k / _SHELF_Q + k * k
    b = [(v_high + v_band * k / _SHELF_Q + k * k) / a0, 2 * (k * k - v_high) / a0,
         (v_high - v_band * k / _SHELF_Q + k * k) / a0]
    a = [1.0, 2 * (k * k - 1) / a0, (1 - k / _SHELF_Q + k * k) / a0]
    return b, a


def _highpass(rate):
    k = math.tan(math.pi * _HIGHPASS_HZ / rate)
    a0 = 1 + k / _HIGHPASS_Q + k * k
    b = [1.0, -2.0, 1.0]
    a = [1.0, 2 * (k * k - 1) / a0, (1 - k / _HIGHPASS_Q + k * k) / a0]
    return b, a


def _biquad(signal, b, a):
    out = []
    x1 = x2 = y1 = y2 = 0.0
    for x in signal:
        y = b[0] * x + b[1] * x1 + b[2] * x2 - a[1] * y1 - a[2] * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


def _block_loudness(power):
    return -0.691 + 10 * math.log10(power) if power > 0 else float("-inf")


def integrated(channels, rate):
    """Gated loudness in LUFS of a clip given as one list of floats per channel."""
    weighted = []
    for channel in channels:
        shelved = _biquad(channel, *_shelf(rate))
        weighted.append(_biquad(shelved, *_highpass(rate)))
    length = len(weighted[0])
    block = min(int(0.4 * rate), length)
    step = max(1, block // 4)
    powers = []
    for start in range(0, max(1, length - block + 1), step):
        powers.append(sum(sum(v * v for v in ch[start:start + block]) / block for ch in weighted))
    gated = [p for p in powers if _block_loudness(p) > -70]
    if not gated:
        return float("-inf")
    relative = _block_loudness(sum(gated) / len(gated)) - 10
    kept = [p for p in gated if _block_loudness(p) > relative]
    return _block_loudness(sum(kept) / len(kept))
