"""Event category art: catalogue/<key>/bg_color.png (1080 x 1920) and
catalogue/<key>/logo.png (800 x 400) for the four weekend-event themes.

The emblems inside the logos are Twemoji graphics (CC-BY 4.0), copied into
tools/art/vendor/twemoji/ and recorded in resources/LICENSES/art.md.
"""

import math
import os
import random
import re

import palette as P
from qsvg import (Svg, rrect_d, star_d, poly_d, circle_d, lighten, darken,
                  mix, f, candy_circle)
from registry import add
from items import sparkle
from backgrounds import wordmark, scatter, bokeh
import ttf

W, H = 1080, 1920
VENDOR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "vendor",
                      "twemoji")


def emoji(s, code, cx, cy, size, shadow=True):
    with open(os.path.join(VENDOR, code + ".svg"), encoding="utf-8") as fh:
        txt = fh.read()
    vb = re.search(r'viewBox="([^"]+)"', txt).group(1).split()
    vw = float(vb[2])
    inner = txt[txt.index(">") + 1:txt.rindex("</svg>")]
    k = size / vw
    fl = s.shadow(0, size * 0.03, size * 0.03, P.SHADOW, 0.35) if shadow \
        else None
    s.add('<g transform="translate(%s %s) scale(%s)"%s>%s</g>' % (
        f(cx - size / 2), f(cy - size / 2), f(k),
        ' filter="%s"' % fl if fl else "", inner))


# --------------------------------------------------------------------------
# themes

THEMES = {
    "space_explorers": dict(
        title="Space Explorers", fill=[(0, "#E6FBFF"), (0.45, "#7FE0FF"),
                                       (1, "#8A6BFF")],
        ring=("#7FE0FF", "#2E5BD8", "#14246E"), disc=("#2B2F8F", "#0B1446"),
        emblems=[("1fa90", -46, 22, 118), ("1f680", 22, -8, 150)]),
    "myths_and_legends": dict(
        title="Myths & Legends", fill=[(0, "#FFF6C2"), (0.45, "#FFC933"),
                                       (1, "#E0700C")],
        ring=("#FFE27A", "#C98A0A", "#5A2A00"), disc=("#7A3FD0", "#2B1260"),
        emblems=[("1f409", 0, 4, 170)]),
    "inventions": dict(
        title="Inventions", fill=[(0, "#FFFBD6"), (0.45, "#FFD23A"),
                                  (1, "#FF8A1F")],
        ring=("#B8F3FF", "#2A8FE6", "#0D3F8F"), disc=("#1F78D8", "#0D3F8F"),
        emblems=[("2699", -40, 30, 104), ("1f4a1", 20, -6, 150)]),
    "dinosaurs": dict(
        title="Dinosaurs", fill=[(0, "#F2FFB8"), (0.45, "#8EE05A"),
                                 (1, "#2E9E4A")],
        ring=("#FFD27A", "#E8780C", "#6E2A00"), disc=("#3FA24A", "#1A5A2A"),
        emblems=[("1f996", 0, 4, 170)]),
}


def cat_logo(key):
    th = THEMES[key]

    def mk():
        s = Svg(800, 400)
        cx, cy, r = 400, 138, 112
        hi, mid, lo = th["ring"]
        # burst behind the medallion
        rf = s.rad([(0, "#FFFFFF", 0.5), (1, "#FFFFFF", 0)], cx, cy, 190,
                   units="userSpaceOnUse")
        for i in range(16):
            a0 = math.radians(i * 22.5)
            a1 = math.radians(i * 22.5 + 10)
            s.path(poly_d([(cx, cy), (cx + 190 * math.cos(a0),
                                      cy + 190 * math.sin(a0)),
                           (cx + 190 * math.cos(a1),
                            cy + 190 * math.sin(a1))]), fill=rf)
        fl = s.shadow(0, 8, 8, P.SHADOW, 0.45)
        s.circle(cx, cy + 6, r + 10, fill=darken(lo, 0.3), filter=fl)
        s.circle(cx, cy, r + 10, fill=P.NIGHT)
        s.circle(cx, cy, r + 4, fill=s.lin([(0, hi), (0.5, mid), (1, lo)]))
        s.circle(cx, cy, r - 10, fill=P.NIGHT, opacity=0.6)
        d1, d2 = th["disc"]
        s.circle(cx, cy, r - 13, fill=s.rad([(0, lighten(d1, 0.25)),
                                             (0.7, d1), (1, d2)],
                                            cx=0.45, cy=0.35, r=0.75))
        cl = s.clip('<circle cx="%s" cy="%s" r="%s"/>' % (cx, cy, r - 13))
        s.g(clip_path=cl)
        for i in range(12):
            a0 = math.radians(i * 30)
            a1 = math.radians(i * 30 + 15)
            s.path(poly_d([(cx, cy), (cx + 140 * math.cos(a0),
                                      cy + 140 * math.sin(a0)),
                           (cx + 140 * math.cos(a1),
                            cy + 140 * math.sin(a1))]),
                   fill="#FFFFFF", opacity=0.06)
        s.end()
        for code, dx, dy, size in th["emblems"]:
            emoji(s, code, cx + dx, cy + dy, size)
        s.path("M%s,%s A%s,%s 0 0 1 %s,%s" % (
            f(cx - r * 0.78), f(cy - r * 0.32), f(r * 0.85), f(r * 0.85),
            f(cx + r * 0.05), f(cy - r * 0.84)), fill="none",
            stroke="#FFFFFF", stroke_width=7, stroke_linecap="round",
            opacity=0.35)
        # title
        m = ttf.metrics("Bold")
        size = min(120.0, 700.0 / (m.width(th["title"], 1.0) or 1))
        wordmark(s, 400, 352, th["title"], size, th["fill"], spacing=-1,
                 tilt=2.5, wave=0.04)
        sparkle(s, 560, 52, 20)
        sparkle(s, 248, 70, 13)
        sparkle(s, 600, 120, 9, opacity=0.85)
        return s
    return mk


# --------------------------------------------------------------------------
# backgrounds

def starfield(s, seed, n, y0=0, y1=H, col="#FFFFFF"):
    rnd = random.Random(seed)
    for _ in range(n):
        x, y = rnd.uniform(0, W), rnd.uniform(y0, y1)
        r = rnd.choice([1.2, 1.6, 2.2, 2.8, 3.5])
        s.circle(x, y, r, fill=col, opacity=f(rnd.uniform(0.35, 0.95)))


def planet(s, cx, cy, r, c1, c2, ring=None, rot=-18):
    if ring:
        s.ellipse(cx, cy, r * 1.9, r * 0.45, fill="none", stroke=ring,
                  stroke_width=f(r * 0.16), opacity=0.9,
                  transform="rotate(%s %s %s)" % (rot, f(cx), f(cy)))
    s.circle(cx, cy, r, fill=s.rad([(0, lighten(c1, 0.3)), (0.6, c1),
                                    (1, c2)], cx=0.35, cy=0.3, r=0.8))
    cl = s.clip('<circle cx="%s" cy="%s" r="%s"/>' % (f(cx), f(cy), f(r)))
    s.g(clip_path=cl)
    for i in range(3):
        s.ellipse(cx, cy - r * 0.5 + i * r * 0.45, r * 1.2, r * 0.09,
                  fill="#FFFFFF", opacity=0.12,
                  transform="rotate(%s %s %s)" % (rot, f(cx), f(cy)))
    s.circle(cx + r * 0.35, cy + r * 0.35, r * 0.95, fill="#000000",
             opacity=0.18)
    s.end()
    if ring:
        # the front half of the ring over the planet
        s.path("M%s,%s A%s,%s 0 0 0 %s,%s" % (
            f(cx - r * 1.9), f(cy), f(r * 1.9), f(r * 0.45), f(cx + r * 1.9),
            f(cy)), fill="none", stroke=lighten(ring, 0.2),
            stroke_width=f(r * 0.16),
            transform="rotate(%s %s %s)" % (rot, f(cx), f(cy)))


def bg_space():
    s = Svg(W, H)
    s.rect(0, 0, W, H, fill=s.lin([(0, "#0A1140"), (0.5, "#1D1466"),
                                   (1, "#3A1470")]))
    for (x, y, r, c) in ((200, 500, 620, "#FF4FA3"), (900, 1200, 700,
                                                      "#24C6F0"),
                         (400, 1700, 600, "#7C4DFF")):
        s.circle(x, y, r, fill=s.rad([(0, c, 0.28), (1, c, 0)]))
    starfield(s, 1, 260)
    for (x, y, r) in ((150, 300, 14), (880, 180, 18), (960, 760, 10),
                      (90, 1040, 12), (700, 1500, 14), (320, 1320, 9)):
        sparkle(s, x, y, r, opacity=0.9)
    # shooting star
    s.path("M620,420 L980,260", stroke=s.lin(
        [(0, "#FFFFFF", 0), (1, "#FFFFFF", 0.9)], 620, 0, 980, 0,
        units="userSpaceOnUse"), stroke_width=6, stroke_linecap="round")
    s.circle(980, 260, 7, fill="#FFFFFF")
    planet(s, 870, 520, 90, "#FF8CC4", "#8E2A7A", ring="#FFD27A")
    planet(s, 150, 820, 46, "#7FE0FF", "#1474C8")
    planet(s, 120, 1780, 360, "#8A5CFF", "#2B1260")
    s.circle(960, 1560, 34, fill=s.rad([(0, "#FFF3A6"), (1, "#E8900C")],
                                       cx=0.35, cy=0.3, r=0.8))
    s.rect(0, H - 500, W, 500, fill=s.lin([(0, "#0A0630", 0),
                                           (1, "#0A0630", 0.45)]))
    return s


def bg_myths():
    s = Svg(W, H)
    s.rect(0, 0, W, H, fill=s.lin([(0, "#20104A"), (0.45, "#5A2C8F"),
                                   (0.75, "#B9558F"), (1, "#F08A7A")]))
    starfield(s, 4, 140, 0, 900)
    # moon
    s.circle(760, 420, 260, fill=s.rad([(0, "#FFF3D0", 0.45),
                                        (1, "#FFF3D0", 0)]))
    s.circle(760, 420, 130, fill=s.rad([(0, "#FFFBEA"), (1, "#FFE2A8")],
                                       cx=0.4, cy=0.35, r=0.8))
    for (x, y, r) in ((720, 390, 22), (800, 470, 14), (790, 370, 10)):
        s.circle(x, y, r, fill="#E8C88A", opacity=0.5)
    # clouds
    soft = s.blur(5)
    for (x, y, w_, op) in ((180, 640, 380, 0.22), (820, 760, 440, 0.18),
                           (420, 990, 540, 0.14)):
        s.g(filter=soft, opacity=op)
        s.path(rrect_d(x - w_ / 2, y - 10, w_, 50, 25), fill="#FFFFFF")
        for (dx, dy, r) in ((-0.28, 0, 0.16), (-0.06, -0.04, 0.22),
                            (0.2, 0, 0.15), (0.05, 0.02, 0.12)):
            s.circle(x + dx * w_, y + dy * w_, r * w_, fill="#FFFFFF")
        s.end()
    # mountains, far to near
    for (pts, col) in (
            ([(0, 1380), (180, 1180), (330, 1300), (520, 1080), (700, 1280),
              (860, 1140), (1080, 1320)], "#7A3A86"),
            ([(0, 1520), (220, 1340), (420, 1480), (640, 1300), (880, 1500),
              (1080, 1400)], "#4E2268")):
        s.path(poly_d(pts + [(W, H), (0, H)]), fill=col, opacity=0.85)
    # temple on the near hill
    tx, ty = 540, 1520
    s.path(poly_d([(0, 1640), (300, 1560), (780, 1560), (1080, 1660),
                   (W, H), (0, H)]), fill="#2E1248")
    col = "#3A175A"
    s.path(poly_d([(tx - 230, ty - 250), (tx, ty - 360), (tx + 230,
                                                          ty - 250)]),
           fill=col)
    s.rect(tx - 240, ty - 252, 480, 30, fill=col)
    for i in range(6):
        x = tx - 200 + i * 80
        s.rect(x - 18, ty - 222, 36, 200, fill=col)
    s.rect(tx - 260, ty - 26, 520, 34, fill=col)
    s.rect(0, H - 420, W, 420, fill=s.lin([(0, "#1A0830", 0),
                                           (1, "#1A0830", 0.5)]))
    for (x, y, r) in ((140, 260, 14), (420, 160, 10), (960, 980, 12)):
        sparkle(s, x, y, r, opacity=0.85)
    return s


def gear_d(cx, cy, r, teeth=10, depth=0.18):
    pts = []
    for i in range(teeth * 4):
        a = math.radians(i * 360.0 / (teeth * 4))
        rr = r if (i % 4) in (0, 1) else r * (1 - depth)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly_d(pts)


def bg_inventions():
    s = Svg(W, H)
    s.rect(0, 0, W, H, fill=s.lin([(0, "#2A8FE6"), (0.55, "#1A62C4"),
                                   (1, "#0E3F8F")]))
    s.circle(540, 500, 900, fill=s.rad([(0, "#FFFFFF", 0.18),
                                        (1, "#FFFFFF", 0)]))
    # blueprint grid
    for x in range(0, W + 1, 40):
        s.line(x, 0, x, H, stroke="#FFFFFF",
               stroke_width=2 if x % 200 == 0 else 1,
               opacity=0.14 if x % 200 == 0 else 0.07)
    for y in range(0, H + 1, 40):
        s.line(0, y, W, y, stroke="#FFFFFF",
               stroke_width=2 if y % 200 == 0 else 1,
               opacity=0.14 if y % 200 == 0 else 0.07)
    # sketch lines: gears, bulb, compass arcs
    line = dict(fill="none", stroke="#FFFFFF", stroke_linejoin="round")
    for (x, y, r, t, op) in ((160, 360, 110, 12, 0.22), (300, 470, 62, 9,
                                                         0.18),
                             (930, 1240, 150, 14, 0.2), (780, 1380, 80, 10,
                                                         0.16),
                             (120, 1560, 90, 11, 0.15)):
        s.path(gear_d(x, y, r, t), stroke_width=4, opacity=op, **line)
        s.circle(x, y, r * 0.35, stroke_width=4, opacity=op, **line)
    # light bulb sketch
    bx, by = 840, 430
    s.path("M%s,%s a95,95 0 1 1 90,0 q-15,30 -15,70 h-60 q0,-40 -15,-70 Z"
           % (bx - 45, by + 60), stroke_width=5, opacity=0.22, **line)
    for i in range(3):
        s.line(bx - 28, by + 140 + i * 18, bx + 28, by + 140 + i * 18,
               stroke="#FFFFFF", stroke_width=5, opacity=0.22,
               stroke_linecap="round")
    for a in range(-150, -20, 26):
        p0 = (bx + 128 * math.cos(math.radians(a)),
              by + 20 + 128 * math.sin(math.radians(a)))
        p1 = (bx + 160 * math.cos(math.radians(a)),
              by + 20 + 160 * math.sin(math.radians(a)))
        s.line(p0[0], p0[1], p1[0], p1[1], stroke="#FFE36B", stroke_width=6,
               stroke_linecap="round", opacity=0.45)
    # dimension arrows and formulas
    s.path("M120,980 H520 M120,965 V995 M520,965 V995", stroke_width=3,
           opacity=0.2, **line)
    for (x, y, t) in ((200, 940, "E = mc\u00b2"), (640, 1700, "\u03c0r\u00b2"),
                      (620, 880, "F = ma"), (140, 1250, "1 + 1 = 10")):
        s.text(x, y, t, 44, 500, anchor="start", fill="#FFFFFF",
               opacity=0.2)
    s.path("M600,1050 A220,220 0 0 1 1000,1000", stroke_width=3,
           stroke_dasharray="12 10", opacity=0.2, **line)
    bokeh(s, 8, 8, "#B8F3FF", (0.04, 0.08))
    s.rect(0, H - 500, W, 500, fill=s.lin([(0, "#08285E", 0),
                                           (1, "#08285E", 0.45)]))
    return s


def fern(s, x, y, length, ang, col, op=1.0, leaves=9):
    a = math.radians(ang)
    ex, ey = x + length * math.cos(a), y + length * math.sin(a)
    s.path("M%s,%s Q%s,%s %s,%s" % (f(x), f(y), f((x + ex) / 2 + 20),
                                    f((y + ey) / 2), f(ex), f(ey)),
           fill="none", stroke=col, stroke_width=8, stroke_linecap="round",
           opacity=op)
    for i in range(1, leaves):
        t = i / float(leaves)
        px, py = x + (ex - x) * t, y + (ey - y) * t
        ll = length * 0.32 * (1 - t * 0.7)
        for sgn in (-1, 1):
            la = a + sgn * math.radians(62)
            qx, qy = px + ll * math.cos(la), py + ll * math.sin(la)
            mx, my = (px + qx) / 2, (py + qy) / 2
            rot = math.degrees(la)
            s.ellipse(mx, my, ll / 2, ll * 0.16, fill=col, opacity=op,
                      transform="rotate(%s %s %s)" % (f(rot), f(mx), f(my)))


def bg_dinosaurs():
    s = Svg(W, H)
    s.rect(0, 0, W, H, fill=s.lin([(0, "#FFB45A"), (0.28, "#FFD98A"),
                                   (0.5, "#9ED86A"), (0.8, "#3E9A4A"),
                                   (1, "#1E5E32")]))
    s.circle(300, 420, 420, fill=s.rad([(0, "#FFF3C0", 0.7),
                                        (1, "#FFF3C0", 0)]))
    s.circle(300, 420, 110, fill="#FFF6D0", opacity=0.9)
    # volcano with smoke
    s.path(poly_d([(520, 1040), (740, 640), (820, 640), (1080, 1000),
                   (1080, 1100), (520, 1100)]), fill="#A0604A", opacity=0.7)
    s.path(poly_d([(740, 640), (820, 640), (800, 700), (780, 670),
                   (760, 710)]), fill="#FF7A2E", opacity=0.8)
    s.g(filter=s.blur(14))
    for i, (x, y, r) in enumerate(((780, 590, 50), (810, 520, 70),
                                   (770, 430, 90), (830, 320, 110))):
        s.circle(x, y, r, fill="#FFFFFF", opacity=0.3 - i * 0.05)
    s.end()
    # rolling hills
    for (y0, amp, col, op) in ((1000, 60, "#6EBF52", 0.9),
                               (1180, 80, "#4AA348", 0.95),
                               (1420, 70, "#2F8441", 1.0)):
        d = "M0,%d" % y0
        for i in range(0, W + 1, 60):
            d += " L%d,%s" % (i, f(y0 - amp * math.sin(i / 170.0 + y0)))
        d += " L%d,%d L0,%d Z" % (W, H, H)
        s.path(d, fill=col, opacity=op)
    # a long-neck grazing on the far hill
    dx, dy, k = 250, 1000, 1.0
    sil = "#3E8A3E"
    s.ellipse(dx, dy, 95 * k, 46 * k, fill=sil)
    s.path("M%s,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % (
        dx + 60, dy - 20, dx + 110, dy - 60, dx + 120, dy - 170, dx + 150,
        dy - 220, dx + 175, dy - 210, dx + 150, dy - 160, dx + 140, dy - 60,
        dx + 80, dy + 10), fill=sil)
    s.ellipse(dx + 172, dy - 222, 30, 15, fill=sil,
              transform="rotate(12 %s %s)" % (dx + 172, dy - 222))
    s.path("M%s,%s Q%s,%s %s,%s L%s,%s Z" % (dx - 80, dy - 16, dx - 170,
                                             dy + 6, dx - 230, dy + 40,
                                             dx - 70, dy + 20), fill=sil)
    for lx in (-60, -25, 30, 62):
        s.rect(dx + lx - 13, dy + 10, 26, 70, 10, fill=sil)
    # ferns
    for (x, y, L, a) in ((40, 1900, 420, -70), (120, 1920, 360, -50),
                         (1040, 1900, 420, -110), (960, 1920, 340, -130),
                         (-20, 1500, 260, -40), (1100, 1520, 260, -140)):
        fern(s, x, y, L, a, "#1A5A2A", 0.85)
    # footprints
    rnd = random.Random(5)
    for i in range(7):
        x = 240 + i * 110
        y = 1760 - i * 70 + (30 if i % 2 else 0)
        g = "rotate(-28 %s %s)" % (x, y)
        s.ellipse(x, y, 30, 22, fill="#1E5E32", opacity=0.35, transform=g)
        for j in (-1, 0, 1):
            s.ellipse(x + j * 20, y - 34, 8, 16, fill="#1E5E32",
                      opacity=0.35,
                      transform="rotate(%s %s %s)" % (-28 + j * 18, x, y))
    s.rect(0, H - 420, W, 420, fill=s.lin([(0, "#0E3A1E", 0),
                                           (1, "#0E3A1E", 0.4)]))
    return s


BG = {"space_explorers": bg_space, "myths_and_legends": bg_myths,
      "inventions": bg_inventions, "dinosaurs": bg_dinosaurs}

for _k in THEMES:
    add("catalogue/%s/bg_color" % _k, W, H, BG[_k], root="")
    add("catalogue/%s/logo" % _k, 800, 400, cat_logo(_k), root="")
