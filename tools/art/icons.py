"""The icon set (128 px): round candy buttons with white glyphs for the
controls, full-colour badges for the status marks, and the hint buttons."""

import math

import palette as P
from qsvg import (Svg, rrect_d, candy_rrect, candy_circle, circle_d,
                  star_d, star_pts, poly_d, round_poly_d, lighten, darken,
                  mix, f, outlined_text, sector_d, arc_pt)
from registry import add
from items import draw_gem, draw_coin, draw_star, sparkle

S = 128
CX, CY = 64, 60          # face centre of a round button (lip below)


# --------------------------------------------------------------------------
# glyphs: each draws into `s` with colour `c`, shifted by (dx, dy) so the
# same call paints the soft shadow and the white glyph.

def _line(s, pts, c, w, dx, dy, op=1.0):
    d = "M" + " L".join("%s,%s" % (f(x + dx), f(y + dy)) for x, y in pts)
    s.path(d, fill="none", stroke=c, stroke_width=w, stroke_linecap="round",
           stroke_linejoin="round", opacity=op)


def g_menu(s, c, dx, dy, k=1.0):
    for y in (-18, 0, 18):
        _line(s, [(CX - 22, CY + y), (CX + 22, CY + y)], c, 11, dx, dy)


def g_close(s, c, dx, dy):
    _line(s, [(CX - 19, CY - 19), (CX + 19, CY + 19)], c, 14, dx, dy)
    _line(s, [(CX + 19, CY - 19), (CX - 19, CY + 19)], c, 14, dx, dy)


def g_tick(s, c, dx, dy, cx=CX, cy=CY, k=1.0):
    _line(s, [(cx - 22 * k, cy + 1 * k), (cx - 7 * k, cy + 16 * k),
              (cx + 22 * k, cy - 15 * k)], c, 14 * k, dx, dy)


def g_home(s, c, dx, dy):
    pts = [(CX, CY - 28), (CX + 28, CY - 2), (CX + 20, CY - 2),
           (CX + 20, CY + 24), (CX - 20, CY + 24), (CX - 20, CY - 2),
           (CX - 28, CY - 2)]
    s.path(round_poly_d([(x + dx, y + dy) for x, y in pts], 5), fill=c)
    if c == "#FFFFFF":
        s.path(rrect_d(CX - 7 + dx, CY + 6 + dy, 14, 18, 4), fill=P.SKY_DEEP)


def g_speaker(s, c, dx, dy, ox=-8):
    x = CX + ox
    pts = [(x - 20, CY - 9), (x - 8, CY - 9), (x + 8, CY - 22),
           (x + 8, CY + 22), (x - 8, CY + 9), (x - 20, CY + 9)]
    s.path(round_poly_d([(px + dx, py + dy) for px, py in pts], 4), fill=c)


def g_sound_on(s, c, dx, dy):
    g_speaker(s, c, dx, dy)
    for r in (12, 24):
        a0, a1 = -45, 45
        p0 = arc_pt(CX + 2, CY, r, a0)
        p1 = arc_pt(CX + 2, CY, r, a1)
        s.path("M%s,%s A%s,%s 0 0 1 %s,%s" % (
            f(p0[0] + dx), f(p0[1] + dy), r, r, f(p1[0] + dx), f(p1[1] + dy)),
            fill="none", stroke=c, stroke_width=7, stroke_linecap="round")


def g_off_slash(s, c, dx, dy):
    _line(s, [(CX - 30, CY - 30), (CX + 30, CY + 30)], c, 9, dx, dy)


def g_sound_off(s, c, dx, dy):
    g_speaker(s, c, dx, dy, ox=-12)
    _line(s, [(CX + 8, CY - 10), (CX + 26, CY + 10)], c, 8, dx, dy)
    _line(s, [(CX + 26, CY - 10), (CX + 8, CY + 10)], c, 8, dx, dy)


def g_music(s, c, dx, dy):
    # beamed pair of notes
    s.ellipse(CX - 14 + dx, CY + 18 + dy, 11, 8.5, fill=c,
              transform="rotate(-20 %s %s)" % (CX - 14 + dx, CY + 18 + dy))
    s.ellipse(CX + 18 + dx, CY + 12 + dy, 11, 8.5, fill=c,
              transform="rotate(-20 %s %s)" % (CX + 18 + dx, CY + 12 + dy))
    _line(s, [(CX - 5, CY + 16), (CX - 5, CY - 20)], c, 6, dx, dy)
    _line(s, [(CX + 27, CY + 10), (CX + 27, CY - 26)], c, 6, dx, dy)
    s.path(poly_d([(CX - 8 + dx, CY - 24 + dy), (CX + 30 + dx, CY - 31 + dy),
                   (CX + 30 + dx, CY - 19 + dy), (CX - 8 + dx, CY - 12 + dy)]),
           fill=c, stroke=c, stroke_width=3, stroke_linejoin="round")


def g_play(s, c, dx, dy):
    pts = [(CX - 15, CY - 24), (CX + 25, CY), (CX - 15, CY + 24)]
    s.path(round_poly_d([(x + dx, y + dy) for x, y in pts], 7), fill=c)


def g_back(s, c, dx, dy):
    _line(s, [(CX + 22, CY), (CX - 16, CY)], c, 12, dx, dy)
    _line(s, [(CX - 2, CY - 18), (CX - 20, CY), (CX - 2, CY + 18)], c, 12,
          dx, dy)


def g_reroll(s, c, dx, dy, cx=CX, cy=CY, r=22, w=9):
    for a0 in (200, 20):
        a1 = a0 + 130
        p0 = arc_pt(cx, cy, r, a0)
        p1 = arc_pt(cx, cy, r, a1)
        s.path("M%s,%s A%s,%s 0 0 1 %s,%s" % (
            f(p0[0] + dx), f(p0[1] + dy), r, r, f(p1[0] + dx), f(p1[1] + dy)),
            fill="none", stroke=c, stroke_width=w, stroke_linecap="round")
        # arrow head at the end, pointing along the turn
        a = math.radians(a1)
        tx, ty = -math.sin(a), math.cos(a)          # tangent (clockwise)
        nx, ny = math.cos(a), math.sin(a)
        hx, hy = p1[0] + tx * w * 1.1, p1[1] + ty * w * 1.1
        k = w * 1.25
        tri = [(hx + tx * k * 0.4, hy + ty * k * 0.4),
               (p1[0] + nx * k - tx * k * 0.5, p1[1] + ny * k - ty * k * 0.5),
               (p1[0] - nx * k - tx * k * 0.5, p1[1] - ny * k - ty * k * 0.5)]
        s.path(round_poly_d([(x + dx, y + dy) for x, y in tri], 2.5), fill=c)


def g_video(s, c, dx, dy):
    s.path(rrect_d(CX - 28 + dx, CY - 17 + dy, 38, 34, 9), fill=c)
    pts = [(CX + 12, CY - 4), (CX + 28, CY - 14), (CX + 28, CY + 14),
           (CX + 12, CY + 4)]
    s.path(round_poly_d([(x + dx, y + dy) for x, y in pts], 3), fill=c)
    if c == "#FFFFFF":
        pts = [(CX - 15, CY - 8), (CX - 1, CY), (CX - 15, CY + 8)]
        s.path(round_poly_d(pts, 2), fill=P.PINK)


def g_support(s, c, dx, dy):
    # a letter: the envelope and its flap
    s.path(rrect_d(CX - 26 + dx, CY - 18 + dy, 52, 36, 6), fill="none",
           stroke=c, stroke_width=8)
    _line(s, [(CX - 22, CY - 12), (CX, CY + 4), (CX + 22, CY - 12)], c, 8,
          dx, dy)


# --------------------------------------------------------------------------
# round control buttons

ROUND = {
    "menu": (P.VIOLET, g_menu),
    "close": (P.CORAL, g_close),
    "home": (P.SKY, g_home),
    "sound_on": (P.VIOLET, g_sound_on),
    "sound_off": (P.SLATE, g_sound_off),
    "music_on": (P.VIOLET, g_music),
    "music_off": (P.SLATE, lambda s, c, dx, dy: (g_music(s, c, dx, dy),
                                                 g_off_slash(s, c, dx, dy))),
    "play": (P.TANGERINE, g_play),
    "reroll": (P.AQUA, g_reroll),
    "video": (P.PINK, g_video),
    "back": (P.VIOLET, g_back),
    "support": (P.SKY, g_support),
}


def round_button(name):
    col, glyph = ROUND[name]

    def mk():
        s = Svg(S, S)
        top = lighten(col, 0.25)
        deep = darken(col, 0.32)
        candy_circle(s, 64, 64, 54, top, col, deep, depth=8, gloss=0.0)
        s.circle(64, 60, 53.5, fill="none", stroke=darken(deep, 0.3),
                 stroke_width=3)
        s.circle(64, 64, 58, fill="none", stroke=darken(deep, 0.3),
                 stroke_width=0)
        # inner rim highlight
        s.circle(64, 60, 47, fill="none", stroke="#FFFFFF", stroke_width=2.5,
                 opacity=0.25)
        glyph(s, darken(deep, 0.25), 0, 4)
        glyph(s, "#FFFFFF", 0, 0)
        s.ellipse(48, 30, 20, 9, fill="#FFFFFF", opacity=0.35,
                  transform="rotate(-25 48 30)")
        return s
    return mk


for n in ROUND:
    add("Textures/UI/" + n, S, S, round_button(n))


# --------------------------------------------------------------------------
# status badges

def badge_disc(s, col, r=50, cx=64, cy=62):
    deep = darken(col, 0.3)
    fl = s.shadow(0, 5, 5, P.SHADOW, 0.4)
    s.circle(cx, cy + 4, r + 6, fill=darken(deep, 0.25), filter=fl)
    s.circle(cx, cy, r + 6, fill="#FFFFFF")
    s.circle(cx, cy, r, fill=s.lin([(0, lighten(col, 0.25)), (1, deep)]))
    s.ellipse(cx - 12, cy - r * 0.55, r * 0.55, r * 0.22, fill="#FFFFFF",
              opacity=0.35, transform="rotate(-20 %s %s)" % (cx - 12,
                                                            cy - r * 0.55))


def tick():
    s = Svg(S, S)
    badge_disc(s, P.MINT)
    g_tick(s, P.MINT_DEEP, 0, 4, 64, 62, 1.15)
    g_tick(s, "#FFFFFF", 0, 0, 64, 62, 1.15)
    return s


def cross():
    s = Svg(S, S)
    badge_disc(s, P.CORAL)
    _line(s, [(46, 44), (82, 80)], P.CORAL_DEEP, 15, 0, 4)
    _line(s, [(82, 44), (46, 80)], P.CORAL_DEEP, 15, 0, 4)
    _line(s, [(46, 44), (82, 80)], "#FFFFFF", 15, 0, 0)
    _line(s, [(82, 44), (46, 80)], "#FFFFFF", 15, 0, 0)
    return s


def padlock():
    s = Svg(S, S)
    fl = s.shadow(0, 5, 5, P.SHADOW, 0.45)
    # shackle
    sh = "M38,62 V44 A26,26 0 0 1 90,44 V62"
    s.path(sh, fill="none", stroke="#5E5A73", stroke_width=17,
           stroke_linecap="round", filter=fl)
    s.path(sh, fill="none", stroke=s.lin([(0, "#F4F3FA"), (1, "#A29DB8")],
                                         0, 0, 1, 0), stroke_width=11,
           stroke_linecap="round")
    s.path("M44,46 A20,20 0 0 1 60,26", fill="none", stroke="#FFFFFF",
           stroke_width=3, stroke_linecap="round", opacity=0.8)
    # body
    s.path(rrect_d(22, 56, 84, 64, 18), fill="#9A5A00", filter=fl)
    s.path(rrect_d(22, 56, 84, 60, 18), fill=s.lin([(0, "#FFE27A"),
                                                    (0.5, P.HONEY),
                                                    (1, P.AMBER)]))
    s.path(rrect_d(23.5, 57.5, 81, 61, 16.5), fill="none", stroke="#8A4F00",
           stroke_width=3)
    s.path(rrect_d(30, 61, 68, 12, 6), fill="#FFFFFF", opacity=0.45)
    # keyhole
    s.circle(64, 82, 9, fill="#6B3A00")
    s.path(poly_d([(59, 84), (69, 84), (72, 104), (56, 104)]),
           fill="#6B3A00")
    return s


def burst_badge(label, col, deep, text_size, fill_text="#FFFFFF",
                rotate=-12):
    def mk():
        s = Svg(S, S)
        fl = s.shadow(0, 5, 5, P.SHADOW, 0.4)
        d = star_d(64, 64, 60, 49, 14, -90, 4)
        s.path(d, fill=darken(deep, 0.2), filter=fl)
        s.path(star_d(64, 61, 58, 47, 14, -90, 4),
               fill=s.lin([(0, lighten(col, 0.3)), (1, deep)]))
        s.circle(64, 61, 42, fill="none", stroke="#FFFFFF", stroke_width=3,
                 opacity=0.5, stroke_dasharray="4 6")
        s.g(transform="rotate(%d 64 62)" % rotate)
        outlined_text(s, 64, 61 + text_size * 0.35, label, text_size,
                      fill_text, darken(deep, 0.35), text_size * 0.09)
        s.end()
        s.ellipse(44, 28, 18, 7, fill="#FFFFFF", opacity=0.45,
                  transform="rotate(-30 44 28)")
        return s
    return mk


def bingo_marker():
    s = Svg(S, S)
    fl = s.shadow(0, 5, 5, P.SHADOW, 0.4)
    s.circle(64, 66, 54, fill=P.PINK_DEEP, filter=fl)
    s.circle(64, 62, 54, fill=s.rad([(0, "#FF9CCB"), (0.6, P.PINK),
                                      (1, P.PINK_DEEP)], cx=0.4, cy=0.3,
                                     r=0.8))
    # bingo ball band and white spot
    s.circle(64, 62, 32, fill="#FFFFFF")
    s.circle(64, 62, 32, fill="none", stroke=P.PINK_DEEP, stroke_width=3,
             opacity=0.5)
    s.ellipse(40, 30, 18, 9, fill="#FFFFFF", opacity=0.6,
              transform="rotate(-35 40 30)")
    return s


def gift():
    s = Svg(S, S)
    fl = s.shadow(0, 5, 5, P.SHADOW, 0.4)
    # bow
    for sgn in (-1, 1):
        d = ("M64,38 C%s,6 %s,10 %s,34 C%s,44 %s,42 64,38 Z" % (
            64 + sgn * 16, 64 + sgn * 44, 64 + sgn * 36, 64 + sgn * 30,
            64 + sgn * 16))
        s.path(d, fill=P.PINK, stroke=P.PINK_DEEP, stroke_width=4,
               stroke_linejoin="round", filter=fl)
    # box
    s.path(rrect_d(22, 58, 84, 60, 12), fill=P.VIOLET_DEEP, filter=fl)
    s.path(rrect_d(22, 58, 84, 56, 12), fill=s.lin([(0, P.VIOLET_LIGHT),
                                                    (1, P.VIOLET)]))
    # lid
    s.path(rrect_d(16, 40, 96, 26, 10), fill=s.lin([(0, "#C2AEFF"),
                                                    (1, P.VIOLET)]),
           stroke=P.VIOLET_DEEP, stroke_width=3)
    s.path(rrect_d(22.5, 59.5, 83, 56, 11), fill="none", stroke=P.NIGHT,
           stroke_width=3, opacity=0.6)
    # ribbon
    s.rect(55, 40, 18, 76, fill=s.lin([(0, "#FF9CCB"), (1, P.PINK)]))
    s.rect(55, 40, 4, 76, fill="#FFFFFF", opacity=0.4)
    s.circle(64, 39, 9, fill=P.PINK, stroke=P.PINK_DEEP, stroke_width=3)
    s.rect(24, 44, 28, 5, 2.5, fill="#FFFFFF", opacity=0.5)
    sparkle(s, 104, 22, 10)
    return s


def new_marker():
    return burst_badge("NEW", P.PINK, P.PINK_DEEP, 30)()


def x2():
    return burst_badge("x2", P.HONEY, P.TANGERINE_DEEP, 50)()


def notify_dot():
    s = Svg(56, 56)
    fl = s.shadow(0, 3, 3, P.SHADOW, 0.4)
    s.circle(28, 28, 24, fill="#FFFFFF", filter=fl)
    s.circle(28, 28, 19, fill=s.lin([(0, P.CORAL_LIGHT), (1, P.CORAL_DEEP)]))
    s.rect(25, 16, 6, 15, 3, fill="#FFFFFF")
    s.circle(28, 37, 3.5, fill="#FFFFFF")
    return s


add("Textures/UI/tick", S, S, tick)
add("Textures/UI/cross", S, S, cross)
add("Textures/UI/padlock", S, S, padlock)
add("Textures/UI/new_marker", S, S, new_marker)
add("Textures/UI/x2", S, S, x2)
add("Textures/UI/bingo_marker", S, S, bingo_marker)
add("Textures/UI/gift", S, S, gift)
add("Textures/UI/notify_dot", 56, 56, notify_dot)


# --------------------------------------------------------------------------
# hint buttons (200 x 200): a raised square in the hint's colour

def hint(kind):
    def mk():
        W = 200
        s = Svg(W, W)
        col = {"5050": P.VIOLET, "reroll": P.AQUA, "solve": P.TANGERINE}[kind]
        top, deep = lighten(col, 0.3), darken(col, 0.3)
        candy_rrect(s, 10, 6, 180, 180, 48, top, col, deep,
                    outline=darken(deep, 0.3), depth=14, gloss=0.4)
        s.path(rrect_d(24, 18, 152, 144, 36), fill="none", stroke="#FFFFFF",
               stroke_width=3, opacity=0.25)
        cy = 88
        if kind == "5050":
            for dy, c in ((5, darken(deep, 0.25)), (0, "#FFFFFF")):
                s.text(64, cy + 6 + dy, "50", 58, 700, fill=c)
                s.text(136, cy + 48 + dy, "50", 58, 700, fill=c)
                _line(s, [(118, 52), (82, 132)], c, 9, 0, dy)
        elif kind == "reroll":
            for dy, c in ((5, darken(deep, 0.25)), (0, "#FFFFFF")):
                g_reroll(s, c, 0, dy, 100, cy, 40, 14)
            s.path(rrect_d(84, cy - 16, 32, 32, 8), fill="#FFFFFF")
            s.circle(93, cy - 7, 3.5, fill=P.AQUA_DEEP)
            s.circle(107, cy + 7, 3.5, fill=P.AQUA_DEEP)
        else:
            # magic wand with a burst at its tip
            for dy, c in ((5, darken(deep, 0.25)), (0, "#FFFFFF")):
                _line(s, [(58, 142), (118, 82)], c, 18, 0, dy)
            _line(s, [(58, 142), (118, 82)], P.INK, 8, 0, 0)
            _line(s, [(104, 96), (118, 82)], "#FFFFFF", 8, 0, 0)
            s.path(star_d(128, 72, 34, 15, 5, -90, 3),
                   fill=darken(deep, 0.25), transform="translate(0 5)")
            s.path(star_d(128, 72, 34, 15, 5, -90, 3),
                   fill=s.lin([(0, "#FFFBD6"), (1, P.STAR)]),
                   stroke="#FFFFFF", stroke_width=3, stroke_linejoin="round")
            sparkle(s, 74, 62, 12)
            sparkle(s, 158, 124, 10)
            sparkle(s, 160, 40, 7)
        s.ellipse(62, 30, 30, 9, fill="#FFFFFF", opacity=0.35,
                  transform="rotate(-15 62 30)")
        return s
    return mk


for k in ("5050", "reroll", "solve"):
    add("Textures/UI/hint_" + k, 200, 200, hint(k))


# --------------------------------------------------------------------------
# hard mode pictures

def flame_d(cx, by, w, h):
    """A three-tongue flame standing on (cx, by)."""
    return ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s "
            "C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s "
            "C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % tuple(
                f(v) for v in (
                    cx, by,
                    cx - w * 0.62, by, cx - w * 0.62, by - h * 0.5,
                    cx - w * 0.36, by - h * 0.68,
                    cx - w * 0.34, by - h * 0.5, cx - w * 0.22, by - h * 0.42,
                    cx - w * 0.18, by - h * 0.5,
                    cx - w * 0.24, by - h * 0.78, cx - w * 0.02, by - h * 0.9,
                    cx + w * 0.02, by - h,
                    cx + w * 0.06, by - h * 0.74, cx + w * 0.2, by - h * 0.7,
                    cx + w * 0.22, by - h * 0.52,
                    cx + w * 0.3, by - h * 0.62, cx + w * 0.36, by - h * 0.68,
                    cx + w * 0.38, by - h * 0.74,
                    cx + w * 0.62, by - h * 0.5, cx + w * 0.58, by,
                    cx, by)))


def draw_skull(s, cx, cy, k, fill="#FFFFFF", eye=P.CHAR):
    s.path("M%s,%s a%s,%s 0 0 1 %s,0 v%s q0,%s %s,%s v%s h%s v%s "
           "q%s,0 %s,%s Z" % (
               f(cx - 30 * k), f(cy), f(30 * k), f(28 * k), f(60 * k),
               f(10 * k), f(10 * k), f(-12 * k), f(14 * k), f(10 * k),
               f(-36 * k), f(-10 * k), f(-12 * k), f(-12 * k), f(-14 * k)),
           fill=fill)
    s.ellipse(cx - 12 * k, cy + 4 * k, 9 * k, 10 * k, fill=eye)
    s.ellipse(cx + 12 * k, cy + 4 * k, 9 * k, 10 * k, fill=eye)
    s.path(poly_d([(cx, cy + 14 * k), (cx - 5 * k, cy + 22 * k),
                   (cx + 5 * k, cy + 22 * k)]), fill=eye)
    for i in (-1, 0, 1):
        s.rect(cx + i * 9 * k - 1.5 * k, cy + 28 * k, 3 * k, 10 * k,
               fill=eye, opacity=0.6)


def hard_tile(with_emblem):
    def mk():
        W = 300
        s = Svg(W, W)
        candy_rrect(s, 10, 6, 280, 280, 56, "#5A1430", "#3A0A22", "#1E0414",
                    outline="#FF5A3C", depth=14, gloss=0.0, stroke_w=4,
                    sh_op=0.45)
        cl = s.clip('<path d="%s"/>' % rrect_d(12, 8, 276, 262, 54))
        s.g(clip_path=cl)
        s.circle(150, 190, 170, fill=s.rad([(0, "#FF6A2E", 0.75),
                                             (0.5, "#C41C3A", 0.35),
                                             (1, "#3A0A22", 0)]))
        for i in range(9):
            x = 10 + i * 36
            s.path(poly_d([(x, 270), (x + 14, 270), (x + 80, 8),
                           (x + 66, 8)]), fill="#FFFFFF", opacity=0.035)
        s.end()
        s.path(rrect_d(26, 20, 248, 30, 15), fill="#FFFFFF", opacity=0.10)
        if with_emblem:
            fl = s.shadow(0, 8, 8, "#000000", 0.5)
            s.path(flame_d(150, 240, 190, 220), fill="#C41C3A", filter=fl)
            s.path(flame_d(150, 236, 170, 196),
                   fill=s.lin([(0, "#FFD23A"), (0.45, "#FF7A1F"),
                               (1, "#E8283C")]))
            s.path(flame_d(150, 232, 110, 130),
                   fill=s.lin([(0, "#FFF7B0"), (1, "#FFB01F")]))
            s.g(filter=s.shadow(0, 4, 4, "#5A0A14", 0.6))
            draw_skull(s, 150, 150, 1.35, "#FFFFFF", "#3A0A22")
            s.end()
            sparkle(s, 70, 84, 10, "#FFE7A0")
            sparkle(s, 234, 110, 8, "#FFE7A0")
        return s
    return mk


add("Textures/Category/hard_mode", 300, 300, hard_tile(True))
add("Textures/UI/hardmode_rounded", 300, 300, hard_tile(False),
    slices=[72, 72, 72, 86])
