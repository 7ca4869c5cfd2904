"""Rank emblems 0..30 and the rank number pictures.

Each emblem is built from layers that switch on as the rank rises, so the
row of 31 reads as a climb:

  metal        bronze 0-5, silver 6-11, gold 12-17, gold on sapphire
               18-23, gold on amethyst 24-29, legendary 30
  ribbon       from 3: a banner under the disc carrying (rank in tier + 1)
               small stars
  rim          beaded from 1, scalloped outer ring from 4
  rim gems     from 5, more every three ranks
  star plate   behind the disc from 6: 4 points, 8 from 12, 12 from 18,
               16 from 24
  laurels      from 9, one more leaf pair every two ranks
  top jewel    15-17, a crown from 18, a jewelled crown from 27
  wings        from 20, growing to full wings at 30
  aura         from 27

The middle of the disc (the enamel field, radius 50 around (128, 124)) stays
calm: the badge puts its star and rank number there.
"""

import math

import palette as P
from qsvg import (Svg, rrect_d, star_d, poly_d, circle_d, lighten, darken,
                  mix, f, outlined_text, arc_pt, round_poly_d)
from registry import add
from items import sparkle, draw_gem

CX, CY = 128.0, 124.0
RD = 66.0  # disc radius

METALS = {
    "bronze": ("#F6C08F", "#CD7F32", "#7E4216"),
    "silver": ("#FFFFFF", "#BAC5D6", "#66758E"),
    "gold": ("#FFF3A6", "#FFC933", "#A8650A"),
    "rose": ("#FFE3EE", "#F7A8C8", "#A3456E"),
}
TIERS = [
    # metal, enamel (light, dark), ribbon (light, dark), gem colours
    ("bronze", ("#A45A22", "#5E2C0E"), ("#6FD3FF", "#2287E0"),
     ("#C9FFD9", "#34C870", "#1E8F4C")),
    ("silver", ("#5B74A3", "#2A3B62"), ("#A98BFF", "#4E2AB8"),
     ("#B8F3FF", "#24C6F0", "#1474C8")),
    ("gold", ("#E0414D", "#8E1424"), ("#FF7A86", "#C42F3B"),
     ("#C9FFD9", "#34C870", "#1E8F4C")),
    ("gold", ("#3D86F0", "#16388F"), ("#6FD3FF", "#1474C8"),
     ("#B8F3FF", "#24C6F0", "#1474C8")),
    ("gold", ("#9A5CFF", "#3F1596"), ("#FF8CC4", "#C92A7A"),
     ("#FFC2E3", "#FF4FA3", "#C92A7A")),
    ("gold", ("#FF6FB8", "#5B22C9"), ("#FFD86B", "#D2620A"),
     ("#FFFFFF", "#C9F4FF", "#7FB8FF")),
]


def tier_of(n):
    return 5 if n >= 30 else n // 6


def metal_fill(s, metal, angle=True):
    hi, mid, lo = METALS[metal]
    return s.lin([(0, hi), (0.45, mid), (1, lo)], 0.15, 0, 0.85, 1)


def emblem(n):
    tier = tier_of(n)
    k_in = n - tier * 6 if n < 30 else 5
    metal, enamel, ribbon, gemc = TIERS[tier]
    hi, mid, lo = METALS[metal]
    outline = darken(lo, 0.45)
    s = Svg(256, 256)

    # ---------------------------------------------------------------- aura
    if n >= 27:
        a = (n - 26) / 4.0
        s.circle(CX, CY, 124, fill=s.rad([(0, lighten(enamel[0], 0.5),
                                           0.7 * a),
                                          (0.6, enamel[0], 0.25 * a),
                                          (1, enamel[0], 0)]))
        rf = s.rad([(0, "#FFFFFF", 0.6 * a), (1, "#FFFFFF", 0)], CX, CY, 124,
                   units="userSpaceOnUse")
        for i in range(16):
            ang = math.radians(i * 22.5 + 11.25)
            pts = [(CX, CY)] + [(CX + 124 * math.cos(ang + d),
                                 CY + 124 * math.sin(ang + d))
                                for d in (-0.07, 0.07)]
            s.path(poly_d(pts), fill=rf)

    # ---------------------------------------------------------------- wings
    if n >= 20:
        _wings(s, n, metal, outline, enamel)

    # the core shrinks a little on winged ranks so the wings can spread
    core = 1.0 - (0.13 * (n - 19) / 11.0 if n >= 20 else 0.0)
    s.g(transform="translate(%s %s) scale(%s) translate(%s %s)" % (
        f(CX), f(CY), f(core), f(-CX), f(-CY)))

    # ---------------------------------------------------------------- star plate
    if n >= 6:
        pts = 6 if n < 12 else 8 if n < 18 else 12 if n < 24 else 16
        R1 = RD * (1.42 + 0.1 * (pts >= 12))
        R0 = RD * 1.02
        rot = -90
        plate_metal = "silver" if tier == 1 else metal
        fl = s.shadow(0, 4, 4, P.SHADOW, 0.35)
        d = star_d(CX, CY, R1, R0, pts, rot, 3)
        s.path(d, fill=outline, stroke=outline, stroke_width=6,
               stroke_linejoin="round", filter=fl)
        s.path(d, fill=metal_fill(s, plate_metal))
        # facet shading: every other half-point darker
        for i in range(pts):
            a0 = math.radians(rot + i * 360.0 / pts)
            a1 = math.radians(rot + (i + 0.5) * 360.0 / pts)
            s.path(poly_d([(CX, CY), (CX + R1 * math.cos(a0),
                                      CY + R1 * math.sin(a0)),
                           (CX + R0 * math.cos(a1), CY + R0 * math.sin(a1))]),
                   fill="#000000", opacity=0.14)
        if n >= 24:
            d2 = star_d(CX, CY, R1 * 0.86, R0 * 0.9, pts, rot + 180.0 / pts,
                        2)
            s.path(d2, fill=lighten(enamel[0], 0.2), stroke=outline,
                   stroke_width=3, stroke_linejoin="round", opacity=0.95)

    # ---------------------------------------------------------------- laurels
    if n >= 9:
        _laurels(s, n, metal, outline)

    # ---------------------------------------------------------------- scallops
    if n >= 4:
        cnt = 20
        for i in range(cnt):
            x, y = arc_pt(CX, CY, RD + 2, i * 360.0 / cnt)
            s.circle(x, y, 10, fill=outline)
        for i in range(cnt):
            x, y = arc_pt(CX, CY, RD + 2, i * 360.0 / cnt)
            s.circle(x, y, 7.5, fill=mid)
            s.circle(x - 1.5, y - 2, 3.5, fill=hi, opacity=0.8)

    # ---------------------------------------------------------------- disc
    fl = s.shadow(0, 5, 5, P.SHADOW, 0.4)
    s.circle(CX, CY, RD + 3, fill=outline, filter=fl)
    s.circle(CX, CY, RD, fill=metal_fill(s, metal))
    s.circle(CX, CY, RD - 7, fill=s.lin([(0, lo), (1, hi)], 0.2, 0, 0.8, 1))
    s.circle(CX, CY, RD - 10, fill=metal_fill(s, metal))
    if n >= 1:
        cnt = 18 + min(n, 12)
        for i in range(cnt):
            x, y = arc_pt(CX, CY, RD - 4, i * 360.0 / cnt)
            s.circle(x, y, 2.3, fill=hi, opacity=0.9)
    # enamel field
    rf = RD - 16
    s.circle(CX, CY, rf + 2, fill=outline)
    s.circle(CX, CY, rf, fill=s.rad([(0, lighten(enamel[0], 0.18)),
                                     (0.7, enamel[0]), (1, enamel[1])],
                                    cx=0.45, cy=0.35, r=0.75))
    if n == 0:
        # the plain disc: metal field instead of enamel
        s.circle(CX, CY, rf, fill=s.rad([(0, hi), (0.6, mid), (1, lo)],
                                        cx=0.4, cy=0.3, r=0.8))
    s.path("M%s,%s A%s,%s 0 0 1 %s,%s" % (
        f(CX - rf * 0.72), f(CY - rf * 0.3), f(rf * 0.8), f(rf * 0.8),
        f(CX + rf * 0.2), f(CY - rf * 0.78)), fill="none", stroke="#FFFFFF",
        stroke_width=5, stroke_linecap="round", opacity=0.45)
    # gloss on the rim
    s.path("M%s,%s A%s,%s 0 0 1 %s,%s" % (
        f(CX - RD * 0.86), f(CY - RD * 0.2), f(RD * 0.9), f(RD * 0.9),
        f(CX - RD * 0.1), f(CY - RD * 0.88)), fill="none", stroke="#FFFFFF",
        stroke_width=4, stroke_linecap="round", opacity=0.7)

    # ---------------------------------------------------------------- rim gems
    if n >= 5:
        g = min(8, 2 + (n - 5) // 3 * 1)
        g = g if g % 2 == 0 else g + 1
        angs = _gem_angles(g)
        for a in angs:
            x, y = arc_pt(CX, CY, RD - 4, a)
            _round_gem(s, x, y, 7.5 if n < 24 else 9, gemc, outline)

    # ---------------------------------------------------------------- top
    if 15 <= n < 18:
        _round_gem(s, CX, CY - RD - 8, 14, gemc, outline)
        s.path(poly_d([(CX - 10, CY - RD + 2), (CX + 10, CY - RD + 2),
                       (CX, CY - RD - 24)]), fill="none")
    if n >= 18:
        _crown(s, n, metal, outline, gemc)

    # ---------------------------------------------------------------- ribbon
    if n >= 1:
        _ribbon(s, n, k_in if n < 30 else 6, ribbon, outline)

    s.end()

    # ---------------------------------------------------------------- sparkles
    if n >= 12:
        sparkle(s, CX + 78, CY - 70, 9 + (n >= 24) * 4)
    if n >= 21:
        sparkle(s, CX - 84, CY + 56, 7)
    if n >= 30:
        sparkle(s, CX - 70, CY - 92, 10)
        sparkle(s, CX + 96, CY + 40, 8)
    return s


def _gem_angles(g):
    # symmetric about the vertical axis, avoiding the top (crown) and the
    # bottom (ribbon)
    if g == 2:
        return [180, 0]
    if g == 4:
        return [150, 210, 30, -30]
    if g == 6:
        return [180, 140, 220, 0, 40, -40]
    return [180, 145, 215, 250, 0, 35, -35, -70]


def _round_gem(s, x, y, r, gemc, outline):
    g1, g2, g3 = gemc
    s.circle(x, y, r + 2.5, fill=outline)
    s.circle(x, y, r, fill=s.rad([(0, "#FFFFFF"), (0.25, g1), (0.7, g2),
                                  (1, g3)], cx=0.35, cy=0.3, r=0.85))
    s.circle(x - r * 0.35, y - r * 0.4, r * 0.28, fill="#FFFFFF",
             opacity=0.9)


def _ribbon(s, n, k_in, ribbon, outline):
    lt, dk = ribbon
    y = CY + RD - 6
    w = 78 + min(22, n)
    h = 30
    # tails
    for sx in (-1, 1):
        x0 = CX + sx * (w - 18)
        tail = [(x0, y + 6), (x0 + sx * 34, y + 6), (x0 + sx * 22, y + 20),
                (x0 + sx * 34, y + 34), (x0, y + 34)]
        s.path(poly_d(tail), fill=dk, stroke=outline, stroke_width=3,
               stroke_linejoin="round")
    d = ("M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z" % (
        f(CX - w), f(y), f(CX), f(y + 14), f(CX + w), f(y),
        f(CX + w), f(y + h), f(CX), f(y + h + 14), f(CX - w), f(y + h)))
    s.path(d, fill=s.lin([(0, lt), (1, dk)]), stroke=outline, stroke_width=3,
           stroke_linejoin="round")
    s.path("M%s,%s Q%s,%s %s,%s" % (f(CX - w + 8), f(y + 6), f(CX),
                                     f(y + 19), f(CX + w - 8), f(y + 6)),
           fill="none", stroke="#FFFFFF", stroke_width=2.5, opacity=0.45)
    # stars: one per step inside the tier; the first rank of a tier shows
    # the tier's diamond instead
    cnt = k_in
    gap = 17
    if cnt == 0:
        yy = y + h / 2 + 8
        s.path(poly_d([(CX, yy - 10), (CX + 10, yy), (CX, yy + 10),
                       (CX - 10, yy)]), fill="#FFFFFF",
               stroke=darken(dk, 0.4), stroke_width=2,
               stroke_linejoin="round")
        s.path(poly_d([(CX, yy - 5), (CX + 5, yy), (CX, yy + 5),
                       (CX - 5, yy)]), fill=lt)
    x0 = CX - gap * (cnt - 1) / 2
    for i in range(cnt):
        x = x0 + i * gap
        t = (x - CX) / w
        yy = y + h / 2 + 7 * (1 - t * t) + 1
        s.path(star_d(x, yy, 8, 3.8, 5, -90, 1), fill="#FFE45C",
               stroke=darken(dk, 0.4), stroke_width=1.6,
               stroke_linejoin="round")


def _laurels(s, n, metal, outline):
    hi, mid, lo = METALS[metal]
    pairs = min(7, 2 + (n - 9) // 2)
    R = RD + 14
    for sx in (-1, 1):
        for i in range(pairs):
            a = 100 + i * 20          # from the bottom up the side
            ang = a if sx > 0 else 180 - a
            x, y = arc_pt(CX, CY, R, ang)
            rot = ang + (90 if sx > 0 else -90) + sx * 25
            s.ellipse(x, y, 13, 6.5, fill=s.lin([(0, hi), (1, lo)]),
                      stroke=outline, stroke_width=2.5,
                      transform="rotate(%s %s %s)" % (f(rot), f(x), f(y)))
            s.line(x - 8 * math.cos(math.radians(rot)),
                   y - 8 * math.sin(math.radians(rot)),
                   x + 8 * math.cos(math.radians(rot)),
                   y + 8 * math.sin(math.radians(rot)),
                   stroke=lo, stroke_width=1.4, opacity=0.8)


def _crown(s, n, metal, outline, gemc):
    hi, mid, lo = METALS[metal]
    big = n >= 27
    w = 52 if not big else 64
    h = 34 if not big else 44
    by = CY - RD + 10
    pts = [(CX - w, by), (CX - w - 8, by - h), (CX - w * 0.5, by - h * 0.55),
           (CX, by - h - 14), (CX + w * 0.5, by - h * 0.55),
           (CX + w + 8, by - h), (CX + w, by)]
    d = round_poly_d(pts, 4)
    fl = s.shadow(0, 3, 3, P.SHADOW, 0.35)
    s.path(d, fill=outline, stroke=outline, stroke_width=7,
           stroke_linejoin="round", filter=fl)
    s.path(d, fill=s.lin([(0, hi), (0.5, mid), (1, lo)]))
    s.path(rrect_d(CX - w - 2, by - 12, 2 * w + 4, 14, 6),
           fill=s.lin([(0, hi), (1, lo)]), stroke=outline, stroke_width=3)
    for x, y in ((CX - w - 8, by - h), (CX, by - h - 14), (CX + w + 8, by - h)):
        s.circle(x, y, 6 if not big else 7.5, fill=hi, stroke=outline,
                 stroke_width=2.5)
    if n >= 22:
        _round_gem(s, CX, by - 22 - (6 if big else 0), 7 if not big else 9,
                   gemc, outline)
    if big:
        for sx in (-1, 1):
            _round_gem(s, CX + sx * w * 0.55, by - 6, 5, gemc, outline)


def _wings(s, n, metal, outline, enamel):
    g = (n - 19) / 11.0             # 0.09 .. 1
    hi, mid, lo = METALS[metal]
    Lw = 50 + 44 * g
    m = 3 + int(round(g * 2))       # feathers on the lower edge
    for sx in (-1, 1):
        S = (CX + sx * RD * 0.45, CY - 18)
        T = (CX + sx * (RD * 0.45 + Lw), CY - 30 - Lw * 0.7)
        B = (CX + sx * (RD * 0.45 + Lw * 0.42), CY + Lw * 0.34)
        tips = []
        for j in range(m + 1):
            t = j / float(m)
            # along a bulging curve from T down to B
            x = T[0] + (B[0] - T[0]) * t + sx * 14 * math.sin(math.pi * t)
            y = T[1] + (B[1] - T[1]) * t
            tips.append((x, y))

        def outline_path(scale):
            def P_(p):
                return (S[0] + (p[0] - S[0]) * scale,
                        S[1] + (p[1] - S[1]) * scale)
            t0 = P_(T)
            ctrl = P_((S[0] + sx * Lw * 0.35, T[1] - Lw * 0.05))
            d = "M%s,%s Q%s,%s %s,%s" % (f(S[0]), f(S[1]), f(ctrl[0]),
                                          f(ctrl[1]), f(t0[0]), f(t0[1]))
            for j in range(1, len(tips)):
                a = P_(tips[j - 1])
                b = P_(tips[j])
                # bump outward between two tips
                mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
                vx, vy = mx - S[0], my - S[1]
                vl = math.hypot(vx, vy) or 1
                bump = 9 + 3 * g
                c = (mx + vx / vl * bump, my + vy / vl * bump)
                d += " Q%s,%s %s,%s" % (f(c[0]), f(c[1]), f(b[0]), f(b[1]))
            d += " Q%s,%s %s,%s Z" % (f(S[0] + sx * 6), f(S[1] + Lw * 0.25),
                                      f(S[0]), f(S[1]))
            return d
        fl = s.shadow(0, 3, 3, P.SHADOW, 0.3)
        s.path(outline_path(1.0), fill=s.lin([(0, hi), (0.6, mid),
                                               (1, lo)]),
               stroke=outline, stroke_width=3.5, stroke_linejoin="round",
               filter=fl)
        s.path(outline_path(0.68), fill=s.lin([(0, lighten(enamel[0], 0.5)),
                                               (1, enamel[0])]),
               stroke=outline, stroke_width=2.5, stroke_linejoin="round")
        for j in range(1, len(tips) - 1):
            p = tips[j]
            s.line(S[0] + (p[0] - S[0]) * 0.3, S[1] + (p[1] - S[1]) * 0.3,
                   S[0] + (p[0] - S[0]) * 0.9, S[1] + (p[1] - S[1]) * 0.9,
                   stroke=outline, stroke_width=2, stroke_linecap="round",
                   opacity=0.55)


def _emb(n):
    return lambda: emblem(n)


for _n in range(31):
    add("Textures/rank_images/%d" % _n, 256, 256, _emb(_n))


# ------------------------------------------------------------------ numbers
CELL = 96


def draw_number(s, cx, cy, n):
    txt = str(n)
    size = 66 if n < 10 else 56
    y = cy + size * 0.35
    outlined_text(s, cx, y, txt, size,
                  s.lin([(0, "#FFFFFF"), (1, "#E6DEFF")]), P.NIGHT, 6.5,
                  letter_spacing="-2" if n >= 10 else None)


def num_cell(n):
    def mk():
        s = Svg(CELL, CELL)
        draw_number(s, CELL / 2, CELL / 2, n)
        return s
    return mk


def num_sheet():
    s = Svg(CELL * 10, CELL * 3)
    for i in range(30):
        draw_number(s, CELL * (i % 10) + CELL / 2, CELL * (i // 10) + CELL / 2,
                    i + 1)
    return s


add("Textures/UI/rank_num_new", CELL * 10, CELL * 3, num_sheet)
for _n in range(1, 31):
    add("Textures/UI/rank_num/%d" % _n, CELL, CELL, num_cell(_n))
