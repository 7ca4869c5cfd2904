"""Advance widths from a TrueType file (standard library only), so lettering
can be laid out letter by letter."""

import os
import struct

FONT_DIRS = [os.path.join(os.path.dirname(os.path.abspath(__file__)),
                          "..", "..", "resources", "Fonts"),
             "/usr/share/fonts/truetype/quicksand"]


class Metrics:
    def __init__(self, path):
        with open(path, "rb") as fh:
            data = fh.read()
        num = struct.unpack(">H", data[4:6])[0]
        tables = {}
        for i in range(num):
            tag, _, off, ln = struct.unpack(">4sIII", data[12 + 16 * i:
                                                        28 + 16 * i])
            tables[tag.decode("latin-1")] = (off, ln)
        head = tables["head"][0]
        self.upem = struct.unpack(">H", data[head + 18:head + 20])[0]
        hhea = tables["hhea"][0]
        nhm = struct.unpack(">H", data[hhea + 34:hhea + 36])[0]
        hmtx = tables["hmtx"][0]
        self.adv = [struct.unpack(">H", data[hmtx + 4 * i:hmtx + 4 * i + 2])[0]
                    for i in range(nhm)]
        self.cmap = self._cmap(data, tables["cmap"][0])

    @staticmethod
    def _cmap(data, base):
        n = struct.unpack(">H", data[base + 2:base + 4])[0]
        for i in range(n):
            pid, eid, off = struct.unpack(">HHI", data[base + 4 + 8 * i:
                                                       base + 12 + 8 * i])
            sub = base + off
            fmt = struct.unpack(">H", data[sub:sub + 2])[0]
            if fmt == 4 and pid in (0, 3):
                segx2 = struct.unpack(">H", data[sub + 6:sub + 8])[0]
                seg = segx2 // 2
                ends = struct.unpack(">%dH" % seg, data[sub + 14:
                                                       sub + 14 + segx2])
                p = sub + 16 + segx2
                starts = struct.unpack(">%dH" % seg, data[p:p + segx2])
                deltas = struct.unpack(">%dh" % seg, data[p + segx2:
                                                          p + 2 * segx2])
                ro_pos = p + 2 * segx2
                ros = struct.unpack(">%dH" % seg, data[ro_pos:ro_pos + segx2])
                m = {}
                for k in range(seg):
                    for c in range(starts[k], min(ends[k], 0xFFFE) + 1):
                        if ros[k] == 0:
                            g = (c + deltas[k]) & 0xFFFF
                        else:
                            a = ro_pos + 2 * k + ros[k] + 2 * (c - starts[k])
                            g = struct.unpack(">H", data[a:a + 2])[0]
                            if g:
                                g = (g + deltas[k]) & 0xFFFF
                        m[c] = g
                return m
        return {}

    def advance(self, ch, size):
        g = self.cmap.get(ord(ch), 0)
        a = self.adv[g] if g < len(self.adv) else self.adv[-1]
        return a * size / float(self.upem)

    def width(self, text, size, spacing=0.0):
        return sum(self.advance(c, size) for c in text) + spacing * max(
            0, len(text) - 1)


_cache = {}


def metrics(weight="Bold"):
    if weight not in _cache:
        for d in FONT_DIRS:
            p = os.path.join(d, "Quicksand-%s.ttf" % weight)
            if os.path.exists(p):
                _cache[weight] = Metrics(p)
                break
        else:
            raise FileNotFoundError("Quicksand-%s.ttf" % weight)
    return _cache[weight]
