"""Full-screen backgrounds (1080 x 1920) and the Quorvix logo."""

import math
import random

import palette as P
from qsvg import (Svg, rrect_d, star_d, poly_d, circle_d, lighten, darken,
                  mix, f, esc)
from registry import add
from items import sparkle
import ttf

W, H = 1080, 1920


# --------------------------------------------------------------------------
# lettering

def wordmark(s, cx, base, text, size, fill_stops, outer=P.NIGHT,
             inner="#FFFFFF", extrude="#140830", spacing=-2.0, wave=0.06,
             tilt=4.0, outer_w=None, inner_w=None, depth=None, gloss=0.55):
    """Chunky game lettering, letter by letter, with a gentle bounce."""
    m = ttf.metrics("Bold")
    outer_w = outer_w if outer_w is not None else size * 0.10
    inner_w = inner_w if inner_w is not None else size * 0.04
    depth = depth if depth is not None else size * 0.055
    total = m.width(text, size, spacing)
    x = cx - total / 2
    letters = []
    for i, ch in enumerate(text):
        adv = m.advance(ch, size)
        lx = x + adv / 2
        ly = base - size * wave * math.sin(i * 1.3 + 0.6)
        rot = tilt * (1 if i % 2 else -1)
        letters.append((ch, lx, ly, rot))
        x += adv + spacing
    top = base - size * 0.78
    fill = s.lin(fill_stops, 0, top, 0, base + size * 0.05,
                 units="userSpaceOnUse")
    gl = s.lin([(0, "#FFFFFF", gloss), (0.45, "#FFFFFF", 0.0)], 0, top, 0,
               base, units="userSpaceOnUse")

    def layer(**kw):
        for ch, lx, ly, rot in letters:
            if ch == " ":
                continue
            s.add('<text x="%s" y="%s" font-family="Quicksand" '
                  'font-weight="700" font-size="%s" text-anchor="middle" '
                  'transform="rotate(%s %s %s)" %s>%s</text>' % (
                      f(lx), f(ly), f(size), f(rot), f(lx), f(ly - size * 0.3),
                      " ".join('%s="%s"' % (k.replace("_", "-"), v)
                               for k, v in kw.items()), esc(ch)))
    sh = s.shadow(0, depth * 0.8, size * 0.05, P.SHADOW, 0.5)
    s.g(transform="translate(0 %s)" % f(depth), filter=sh)
    layer(fill=extrude, stroke=extrude, stroke_width=f(outer_w * 2),
          stroke_linejoin="round")
    s.end()
    layer(fill=outer, stroke=outer, stroke_width=f(outer_w * 2),
          stroke_linejoin="round")
    layer(fill=inner, stroke=inner, stroke_width=f(inner_w * 2),
          stroke_linejoin="round")
    layer(fill=fill)
    layer(fill=gl)
    return letters


LOGO_FILL = [(0, "#FFF6B0"), (0.45, "#FFC933"), (1, "#FF7E1F")]


def draw_logo(s, cx, cy, scale=1.0):
    """The Quorvix logo centred on (cx, cy); 800 x 300 at scale 1."""
    k = scale
    # word
    wordmark(s, cx - 14 * k, cy + 62 * k, "Quorvix", 190 * k, LOGO_FILL,
             spacing=-3 * k)
    # the game's mark: a pink speech bubble with a question mark, tilted
    # over the end of the word
    bx, by, br = cx + 316 * k, cy - 82 * k, 50 * k
    bub = ("M%s,%s a%s,%s 0 1 1 %s,%s l%s,%s l%s,%s Z" % (
        f(bx - br * 0.55), f(by + br * 0.83), f(br), f(br), f(br * 0.98),
        f(br * 0.1), f(-br * 0.1), f(br * 0.62), f(-br * 0.5),
        f(-br * 0.38)))
    rot = "rotate(14 %s %s)" % (f(bx), f(by))
    fl = s.shadow(0, 6 * k, 4 * k, P.SHADOW, 0.5)
    s.path(bub, fill=P.NIGHT, stroke=P.NIGHT, stroke_width=f(16 * k),
           stroke_linejoin="round", transform=rot, filter=fl)
    s.path(bub, fill="#FFFFFF", stroke="#FFFFFF", stroke_width=f(6 * k),
           stroke_linejoin="round", transform=rot)
    s.path(bub, fill=s.lin([(0, "#FF9CCB"), (1, P.PINK)]), transform=rot)
    s.text(bx + 2 * k, by + 28 * k, "?", 82 * k, 700, fill="#FFFFFF",
           stroke=P.PINK_DEEP, stroke_width=f(2 * k), transform=rot)
    s.ellipse(bx - 20 * k, by - 26 * k, 16 * k, 7 * k, fill="#FFFFFF",
              opacity=0.5, transform="rotate(-20 %s %s)" % (
                  f(bx - 20 * k), f(by - 26 * k)))
    sparkle(s, cx - 352 * k, cy - 92 * k, 22 * k)
    sparkle(s, cx - 318 * k, cy - 124 * k, 10 * k)
    sparkle(s, cx + 372 * k, cy + 60 * k, 13 * k, opacity=0.9)


def logo():
    s = Svg(800, 300)
    draw_logo(s, 400, 150, 0.95)
    return s


add("Textures/UI/logo", 800, 300, logo)


# --------------------------------------------------------------------------
# pattern helpers

def scatter(seed, count, x0=0, y0=0, x1=W, y1=H, min_gap=120):
    rnd = random.Random(seed)
    pts = []
    tries = 0
    while len(pts) < count and tries < count * 60:
        tries += 1
        p = (rnd.uniform(x0, x1), rnd.uniform(y0, y1))
        if all(math.hypot(p[0] - q[0], p[1] - q[1]) > min_gap for q in pts):
            pts.append(p)
    return pts, rnd


def mark(s, kind, x, y, size, rot, fill, op):
    tr = "rotate(%s %s %s)" % (f(rot), f(x), f(y))
    if kind == "q":
        s.text(x, y + size * 0.36, "?", size, 700, fill=fill, opacity=op,
               transform=tr)
    elif kind == "star":
        s.path(star_d(x, y, size * 0.5, size * 0.24, 5, -90, size * 0.06),
               fill=fill, opacity=op, transform=tr)
    elif kind == "ring":
        s.circle(x, y, size * 0.32, fill="none", stroke=fill,
                 stroke_width=f(size * 0.1), opacity=op)
    elif kind == "dot":
        s.circle(x, y, size * 0.16, fill=fill, opacity=op)
    elif kind == "diamond":
        s.path(rrect_d(x - size * 0.26, y - size * 0.26, size * 0.52,
                       size * 0.52, size * 0.1), fill=fill, opacity=op,
               transform="rotate(%s %s %s)" % (f(rot + 45), f(x), f(y)))
    elif kind == "plus":
        w = size * 0.12
        s.path(rrect_d(x - size * 0.3, y - w, size * 0.6, 2 * w, w),
               fill=fill, opacity=op, transform=tr)
        s.path(rrect_d(x - w, y - size * 0.3, 2 * w, size * 0.6, w),
               fill=fill, opacity=op, transform=tr)


def pattern(s, seed, count, kinds, fill="#FFFFFF", op=(0.05, 0.10),
            size=(60, 130), gap=120, y0=0, y1=H):
    pts, rnd = scatter(seed, count, -40, y0, W + 40, y1, gap)
    for (x, y) in pts:
        kind = rnd.choice(kinds)
        mark(s, kind, x, y, rnd.uniform(*size), rnd.uniform(-25, 25), fill,
             rnd.uniform(*op))


def bokeh(s, seed, count, color="#FFFFFF", op=(0.04, 0.10), r=(60, 220)):
    rnd = random.Random(seed)
    for _ in range(count):
        x, y = rnd.uniform(0, W), rnd.uniform(0, H)
        rr = rnd.uniform(*r)
        s.circle(x, y, rr, fill=s.rad([(0, color, rnd.uniform(*op)),
                                       (1, color, 0)]))


# --------------------------------------------------------------------------
# backgrounds

def main_bg():
    s = Svg(W, H)
    s.rect(0, 0, W, H, fill=s.lin([(0, "#5ED2FF"), (0.42, "#7F8BFF"),
                                   (0.75, "#8A62F2"), (1, "#7B45DE")]))
    s.circle(540, 380, 900, fill=s.rad([(0, "#FFFFFF", 0.28),
                                        (1, "#FFFFFF", 0)]))
    bokeh(s, 11, 14)
    # soft diagonal bands
    for i in range(-3, 8):
        x = i * 260
        s.path(poly_d([(x, H), (x + 110, H), (x + 110 + 900, 0),
                       (x + 900, 0)]), fill="#FFFFFF", opacity=0.035)
    pattern(s, 7, 70, ["q", "star", "ring", "dot", "diamond", "plus"],
            op=(0.06, 0.11), size=(50, 120), gap=150)
    s.rect(0, H - 520, W, 520, fill=s.lin([(0, "#3B1896", 0),
                                           (1, "#3B1896", 0.35)]))
    return s


def event_bg():
    s = Svg(W, H)
    s.rect(0, 0, W, H, fill=s.lin([(0, "#FF6FB1"), (0.45, "#FF5C9A"),
                                   (0.7, "#C54BE0"), (1, "#6A35D8")]))
    # sunburst from the top centre
    cx, cy = 540, 520
    rf = s.rad([(0, "#FFE36B", 0.32), (0.5, "#FFFFFF", 0.10),
                (1, "#FFFFFF", 0)], cx, cy, 1400, units="userSpaceOnUse")
    for i in range(24):
        a0 = math.radians(i * 15)
        a1 = math.radians(i * 15 + 7.5)
        s.path(poly_d([(cx, cy), (cx + 2200 * math.cos(a0),
                                  cy + 2200 * math.sin(a0)),
                       (cx + 2200 * math.cos(a1), cy + 2200 * math.sin(a1))]),
               fill=rf)
    s.circle(cx, cy, 620, fill=s.rad([(0, "#FFF3B0", 0.55),
                                      (1, "#FFF3B0", 0)]))
    bokeh(s, 5, 10, "#FFE6F4", (0.05, 0.12))
    # confetti
    rnd = random.Random(42)
    cols = [P.HONEY, P.AQUA, P.MINT_LIGHT, "#FFFFFF", P.VIOLET_LIGHT,
            P.TANGERINE_LIGHT, "#FF9CCB"]
    pts, _ = scatter(3, 150, -20, 200, W + 20, H, 64)
    for (x, y) in pts:
        c = rnd.choice(cols)
        rot = rnd.uniform(0, 180)
        kind = rnd.random()
        op = rnd.uniform(0.55, 0.9) * (0.55 if y > 1300 else 1)
        if kind < 0.5:
            w_, h_ = rnd.uniform(14, 22), rnd.uniform(26, 40)
            s.rect(x - w_ / 2, y - h_ / 2, w_, h_, 4, fill=c, opacity=op,
                   transform="rotate(%s %s %s)" % (f(rot), f(x), f(y)))
        elif kind < 0.75:
            s.circle(x, y, rnd.uniform(7, 12), fill=c, opacity=op)
        else:
            s.path("M%s,%s q12,-14 24,0 t24,0" % (f(x - 24), f(y)),
                   fill="none", stroke=c, stroke_width=7,
                   stroke_linecap="round", opacity=op,
                   transform="rotate(%s %s %s)" % (f(rot), f(x), f(y)))
    # bunting across the top, two garlands
    for row, (y0, sag, cnt) in enumerate(((230, 110, 9), (330, 90, 8))):
        pts = []
        for i in range(cnt + 1):
            t = i / float(cnt)
            x = -30 + t * (W + 60)
            y = y0 + sag * 4 * t * (1 - t) - row * 0
            pts.append((x, y))
        d = "M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in pts)
        s.path("M%s,%s Q%s,%s %s,%s" % (f(-30), f(y0), f(540),
                                        f(y0 + sag * 2), f(W + 30), f(y0)),
               fill="none", stroke="#FFFFFF", stroke_width=5, opacity=0.8)
        fl = s.shadow(0, 6, 5, P.SHADOW, 0.3)
        for i in range(cnt):
            t = (i + 0.5) / cnt
            x = -30 + t * (W + 60)
            y = y0 + sag * 2 * 2 * t * (1 - t) * 1.0
            # point on the quadratic curve for t
            y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * (y0 + sag * 2) + \
                t ** 2 * y0
            c = [P.HONEY, P.AQUA, "#FFFFFF", P.MINT, P.VIOLET_LIGHT][
                (i + row * 2) % 5]
            flag = [(x - 38, y - 4), (x + 38, y - 4), (x, y + 78)]
            s.path(poly_d(flag), fill=c, filter=fl)
            s.path(poly_d([(x - 38, y - 4), (x + 38, y - 4), (x + 26, y + 8),
                           (x - 26, y + 8)]), fill="#FFFFFF", opacity=0.3)
    for (x, y, r) in ((150, 560, 26), (930, 640, 20), (820, 460, 14),
                      (240, 820, 12), (980, 1000, 16), (90, 1180, 18)):
        sparkle(s, x, y, r, opacity=0.9)
    s.rect(0, H - 600, W, 600, fill=s.lin([(0, "#3A1896", 0),
                                           (1, "#3A1896", 0.45)]))
    return s


def hard_mode():
    s = Svg(W, H)
    s.rect(0, 0, W, H, fill=s.lin([(0, "#2A0A22"), (0.5, "#1A0716"),
                                   (1, "#0C0410")]))
    s.ellipse(540, 1900, 1000, 900, fill=s.rad([(0, "#FF5A2E", 0.55),
                                                (0.4, "#C41C3A", 0.3),
                                                (1, "#C41C3A", 0)]))
    s.ellipse(540, 0, 900, 600, fill=s.rad([(0, "#8E1424", 0.45),
                                            (1, "#8E1424", 0)]))
    # angular streaks
    rnd = random.Random(9)
    for i in range(22):
        x = rnd.uniform(-200, W)
        w_ = rnd.uniform(20, 90)
        op = rnd.uniform(0.03, 0.08)
        s.path(poly_d([(x, H), (x + w_, H), (x + w_ + 700, 0),
                       (x + 700, 0)]), fill="#FF6A3C", opacity=op)
    # hex mesh, faint
    r = 64
    hx = r * math.sqrt(3)
    for j in range(-1, int(H / (1.5 * r)) + 2):
        for i in range(-1, int(W / hx) + 2):
            x = i * hx + (hx / 2 if j % 2 else 0)
            y = j * 1.5 * r
            pts = [(x + r * math.cos(math.radians(60 * q + 30)),
                    y + r * math.sin(math.radians(60 * q + 30)))
                   for q in range(6)]
            fade = 0.05 + 0.05 * (y / H)
            s.path(poly_d(pts), fill="none", stroke="#FF8A5C",
                   stroke_width=2, opacity=f(fade))
    # embers rising
    pts, rnd2 = scatter(21, 90, 0, 500, W, H, 50)
    for (x, y) in pts:
        rr = rnd2.uniform(3, 9)
        op = 0.3 + 0.6 * (y / H)
        s.circle(x, y, rr * 3, fill=s.rad([(0, "#FFB03A", op * 0.5),
                                           (1, "#FF5A2E", 0)]))
        s.circle(x, y, rr, fill="#FFD27A", opacity=op)
    # vignette
    s.rect(0, 0, W, H, fill=s.rad([(0.55, "#000000", 0), (1, "#000000",
                                                           0.55)],
                                  cx=0.5, cy=0.5, r=0.75))
    return s


def preload_bg():
    s = Svg(W, H)
    s.rect(0, 0, W, H, fill=s.lin([(0, "#5A36E0"), (0.5, "#7C4DFF"),
                                   (1, "#3F1FA8")]))
    cx, cy = 540, 780
    rf = s.rad([(0, "#FFFFFF", 0.22), (0.6, "#FFFFFF", 0.06),
                (1, "#FFFFFF", 0)], cx, cy, 1300, units="userSpaceOnUse")
    for i in range(20):
        a0 = math.radians(i * 18)
        a1 = math.radians(i * 18 + 9)
        s.path(poly_d([(cx, cy), (cx + 2000 * math.cos(a0),
                                  cy + 2000 * math.sin(a0)),
                       (cx + 2000 * math.cos(a1), cy + 2000 * math.sin(a1))]),
               fill=rf)
    s.circle(cx, cy, 640, fill=s.rad([(0, "#FF8CC4", 0.45),
                                      (0.5, "#FF4FA3", 0.12),
                                      (1, "#FF4FA3", 0)]))
    bokeh(s, 3, 12, "#FFFFFF", (0.04, 0.09))
    pattern(s, 17, 60, ["q", "star", "ring", "dot", "plus"], op=(0.05, 0.10),
            size=(50, 110), gap=150)
    draw_logo(s, cx, cy, 1.18)
    for (x, y, r) in ((170, 470, 22), (930, 1080, 18), (880, 420, 12),
                      (130, 1130, 14)):
        sparkle(s, x, y, r)
    s.rect(0, H - 700, W, 700, fill=s.lin([(0, "#1E0C5A", 0),
                                           (1, "#1E0C5A", 0.5)]))
    return s


add("Textures/bg/main_bg", W, H, main_bg)
add("Textures/bg/event_bg", W, H, event_bg)
add("Textures/bg/hard_mode", W, H, hard_mode)
add("Textures/bg/preload_bg", W, H, preload_bg)
