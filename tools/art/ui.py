"""Generic interface pieces: buttons, answer bodies, panels, bars, cells,
the bonus ticker strip, pass track parts.  Nine-slice borders are
registered next to each picture and end up in Textures/UI/slices.json."""

import math

import palette as P
from qsvg import (Svg, rrect_d, candy_rrect, circle_d, star_d, poly_d,
                  lighten, darken, mix, f, outlined_text)
from registry import add
from items import draw_gem, draw_coin, draw_star, sparkle


# --------------------------------------------------------------------------
# buttons
# Every raised button shares one build: 8 px side margin, 4 px top margin,
# 14 px under the lip for the shadow, 12 px lip.

BTN = {
    "primary": (P.TANGERINE_LIGHT, P.TANGERINE, P.TANGERINE_DEEP),
    "secondary": (P.VIOLET_LIGHT, P.VIOLET, P.VIOLET_DEEP),
    "gem": ("#6FE0FF", P.AQUA, P.AQUA_DEEP),
    "coin": ("#FFE27A", P.HONEY, P.HONEY_DEEP),
    "disabled": ("#CFCBDD", P.SLATE, P.SLATE_DEEP),
    "green": (P.MINT_LIGHT, P.MINT, P.MINT_DEEP),
    "pink": ("#FF8CC4", P.PINK, P.PINK_DEEP),
}


def raised(w, h, top, mid, deep, r=None, gloss=0.4):
    def mk():
        s = Svg(w, h)
        bh = h - 18
        rr = r if r is not None else bh * 0.34
        candy_rrect(s, 8, 4, w - 16, bh, rr, top, mid, deep,
                    outline=darken(deep, 0.25), depth=12, gloss=gloss,
                    stroke_w=3)
        return s
    return mk


def button_slices(h, r=None):
    bh = h - 18
    rr = r if r is not None else bh * 0.34
    side = int(math.ceil(8 + rr + 6))
    top = int(math.ceil(4 + max(6, rr * 0.28) * 0.55 +
                        min((bh - 12) * 0.42, rr * 1.6 + 6))) + 2
    bottom = int(math.ceil(14 + 12 + rr)) + 2
    return [side, min(top, h - bottom - 2), side, bottom]


for name in ("primary", "secondary", "disabled", "gem", "coin"):
    t, m, d = BTN[name]
    add("Textures/UI/button_" + name, 400, 160, raised(400, 160, t, m, d),
        slices=button_slices(160))


# answer bodies -------------------------------------------------------------

ANSWER = {
    "normal": ("#FFFFFF", P.CLOUD, P.HAZE, "#B6A8EC"),
    "correct": ("#6BE396", "#2FBE66", P.MINT_DEEP, "#157A3E"),
    "wrong": ("#FF8A90", "#F2434F", P.CORAL_DEEP, "#9E1F2B"),
}


def answer(kind):
    top, bot, lip, line = ANSWER[kind]

    def mk():
        s = Svg(900, 150)
        candy_rrect(s, 8, 4, 884, 132, 40, top, bot, lip, outline=line,
                    depth=12, gloss=0.55 if kind == "normal" else 0.4,
                    stroke_w=3)
        return s
    return mk


for k in ANSWER:
    add("Textures/UI/answer_" + k, 900, 150, answer(k),
        slices=button_slices(150, 40))


# --------------------------------------------------------------------------
# panels and holders

def panel():
    W, H = 600, 600
    s = Svg(W, H)
    fl = s.shadow(0, 14, 14, P.SHADOW, 0.4)
    s.path(rrect_d(16, 10, W - 32, H - 40, 60), fill=P.VIOLET_DEEP,
           filter=fl)
    s.path(rrect_d(16, 10, W - 32, H - 40, 60),
           fill=s.lin([(0, P.VIOLET_LIGHT), (0.12, P.VIOLET),
                       (1, P.VIOLET_DEEP)]))
    s.path(rrect_d(17.5, 11.5, W - 35, H - 43, 58.5), fill="none",
           stroke=P.NIGHT, stroke_width=3)
    # inner body
    s.path(rrect_d(32, 28, W - 64, H - 82, 46),
           fill=s.lin([(0, "#FFFFFF"), (0.2, P.MIST), (1, "#EAE4FF")]))
    s.path(rrect_d(32, 28, W - 64, H - 82, 46), fill="none",
           stroke=darken(P.VIOLET_DEEP, 0.1), stroke_width=2, opacity=0.5)
    # top gloss on the frame
    s.path(rrect_d(60, 15, W - 120, 8, 4), fill="#FFFFFF", opacity=0.45)
    return s


add("Textures/UI/panel", 600, 600, panel, slices=[110, 110, 110, 120])


def tile():
    W, H = 300, 340
    s = Svg(W, H)
    candy_rrect(s, 8, 4, W - 16, H - 18, 42, "#FFFFFF", "#F3EFFF", P.HAZE,
                outline="#BBAEEA", depth=14, gloss=0.0, stroke_w=3)
    # soft top sheen kept inside the top border
    s.path(rrect_d(22, 12, W - 44, 40, 24),
           fill=s.lin([(0, "#FFFFFF", 0.9), (1, "#FFFFFF", 0)]))
    return s


add("Textures/UI/tile", 300, 340, tile, slices=[60, 60, 60, 76])


def topbar():
    W, H = 1080, 200
    s = Svg(W, H)
    fl = s.shadow(0, 10, 10, P.SHADOW, 0.4)
    d = ("M0,0 H%d V%d a56,56 0 0 1 -56,56 H56 a56,56 0 0 1 -56,-56 Z" %
         (W, H - 76))
    s.path(d, fill=P.VIOLET_DEEP, filter=fl)
    d2 = ("M0,0 H%d V%d a56,56 0 0 1 -56,56 H56 a56,56 0 0 1 -56,-56 Z" %
          (W, H - 88))
    s.path(d2, fill=s.lin([(0, "#5B34D6"), (0.6, P.VIOLET),
                           (1, "#9166FF")]))
    s.rect(0, 0, W, 6, fill="#FFFFFF", opacity=0.12)
    s.path("M40,%d H%d" % (H - 40, W - 40), stroke="#FFFFFF",
           stroke_width=3, opacity=0.25, stroke_linecap="round")
    return s


add("Textures/UI/topbar", 1080, 200, topbar, slices=[72, 40, 72, 80])


def pill():
    W, H = 240, 84
    s = Svg(W, H)
    s.path(rrect_d(2, 4, W - 4, H - 6, 39), fill="#FFFFFF", opacity=0.28)
    s.path(rrect_d(2, 2, W - 4, H - 8, 37), fill=P.NIGHT, opacity=0.62,
           filter=s.inner_shadow(0, 5, 4, "#000000", 0.5))
    s.path(rrect_d(3.5, 3.5, W - 7, H - 11, 35.5), fill="none",
           stroke="#000000", stroke_width=2, opacity=0.25)
    return s


add("Textures/UI/pill", 240, 84, pill, slices=[42, 38, 42, 44])


def price_badge(kind):
    def mk():
        W, H = 180, 76
        s = Svg(W, H)
        edge = P.AQUA_DEEP if kind == "gem" else P.HONEY_DEEP
        candy_rrect(s, 4, 4, W - 8, H - 12, (H - 12) / 2, "#FFFFFF",
                    "#EDE8FF", lighten(edge, 0.2), outline=edge, depth=6,
                    gloss=0, stroke_w=3, sh_blur=3, sh_dy=3)
        if kind == "gem":
            draw_gem(s, 38, 35, 46)
        else:
            draw_coin(s, 38, 36, 24)
        return s
    return mk


add("Textures/UI/price_badge", 180, 76, price_badge("gem"),
    slices=[74, 34, 36, 38])
add("Textures/UI/price_badge_coin", 180, 76, price_badge("coin"),
    slices=[74, 34, 36, 38])


# --------------------------------------------------------------------------
# bars

def trough(W, H, dark=P.NIGHT, op=0.55):
    def mk():
        s = Svg(W, H)
        r = (H - 6) / 2
        s.path(rrect_d(1, 3, W - 2, H - 4, r + 1), fill="#FFFFFF",
               opacity=0.35)
        s.path(rrect_d(1, 1, W - 2, H - 5, r), fill=dark, opacity=op,
               filter=s.inner_shadow(0, 4, 3, "#000000", 0.55))
        return s
    return mk


def fill_bar(W, H, top, mid, deep, gradient_x=None, stripes=False):
    def mk():
        s = Svg(W, H)
        r = (H - 4) / 2
        if gradient_x:
            face = s.lin([(0, gradient_x[0]), (1, gradient_x[1])], 0, 0, 1, 0)
        else:
            face = s.lin([(0, top), (0.55, mid), (1, deep)])
        s.path(rrect_d(2, 2, W - 4, H - 4, r), fill=face)
        if gradient_x:
            s.path(rrect_d(2, 2, W - 4, H - 4, r),
                   fill=s.lin([(0, "#FFFFFF", 0.0), (0.55, "#000000", 0.0),
                               (1, "#000000", 0.22)]))
        if stripes:
            cl = s.clip('<path d="%s"/>' % rrect_d(2, 2, W - 4, H - 4, r))
            s.g(clip_path=cl, opacity=0.16)
            x = -H
            while x < W + H:
                s.path(poly_d([(x, H), (x + H * 0.5, H), (x + H * 1.5, 0),
                               (x + H, 0)]), fill="#FFFFFF")
                x += H * 1.2
            s.end()
        s.path(rrect_d(r * 0.6, 5, W - r * 1.2, (H - 4) * 0.32,
                       (H - 4) * 0.16), fill="#FFFFFF", opacity=0.5)
        s.path(rrect_d(3, 3, W - 6, H - 6, r - 1), fill="none",
               stroke=darken(deep if not gradient_x else P.VIOLET_DEEP,
                             0.15), stroke_width=2, opacity=0.6)
        return s
    return mk


add("Textures/UI/timer_bar_bg", 900, 48, trough(900, 48),
    slices=[24, 22, 24, 24])
add("Textures/UI/timer_bar_fill", 900, 48,
    fill_bar(900, 48, None, None, None, (P.TIMER_START, P.TIMER_END)),
    slices=[22, 20, 22, 22])
add("Textures/UI/timer_bar_fill_white", 900, 48,
    fill_bar(900, 48, "#FFFFFF", "#FFFFFF", "#E4E4E4"),
    slices=[22, 20, 22, 22])
add("Textures/UI/star_bar_bg", 800, 56, trough(800, 56),
    slices=[28, 26, 28, 28])
add("Textures/UI/star_bar_fill", 800, 56,
    fill_bar(800, 56, "#FFF07A", P.HONEY, P.AMBER, stripes=True),
    slices=[26, 24, 26, 26])
add("Textures/UI/event_bar_bg", 900, 64, trough(900, 64),
    slices=[32, 30, 32, 32])
add("Textures/UI/event_bar_fill", 900, 64,
    fill_bar(900, 64, "#FF9BCB", P.PINK, P.PINK_DEEP, stripes=True),
    slices=[30, 28, 30, 30])


def event_bar_step():
    s = Svg(112, 112)
    fl = s.shadow(0, 5, 5, P.SHADOW, 0.4)
    s.circle(56, 56, 48, fill=P.HONEY_DEEP, filter=fl)
    s.circle(56, 54, 48, fill=s.lin([(0, "#FFE98A"), (1, P.AMBER)]))
    s.circle(56, 54, 38, fill=s.lin([(0, P.VIOLET_DEEP), (1, P.VIOLET)]))
    s.circle(56, 54, 38, fill="none", stroke=darken(P.HONEY_DEEP, 0.2),
             stroke_width=3)
    draw_star(s, 56, 56, 25, shadow=False, sw=2.5)
    s.ellipse(44, 24, 18, 7, fill="#FFFFFF", opacity=0.55)
    return s


add("Textures/UI/event_bar_step", 112, 112, event_bar_step)


# --------------------------------------------------------------------------
# stage cells (between-question screen), bingo cells

def cell(W, H, top, bot, lip, line, r=36, dashed=False, pattern=None):
    def mk():
        s = Svg(W, H)
        candy_rrect(s, 6, 4, W - 12, H - 16, r, top, bot, lip, outline=line,
                    depth=10, gloss=0.35, stroke_w=3)
        if dashed:
            s.path(rrect_d(20, 18, W - 40, H - 50, r - 14), fill="none",
                   stroke=P.VIOLET_LIGHT, stroke_width=4,
                   stroke_dasharray="14 10", stroke_linecap="round",
                   opacity=0.7)
        if pattern == "stars":
            for (x, y, rr) in ((0.22, 0.72, 0.07), (0.8, 0.25, 0.06),
                               (0.78, 0.74, 0.05), (0.2, 0.28, 0.045)):
                s.path(star_d(W * x, H * y, W * rr, W * rr * 0.5, 5, -90,
                              1.5), fill="#FFFFFF", opacity=0.35)
        return s
    return mk


add("Textures/UI/stage_cell", 160, 160,
    cell(160, 160, "#FFFFFF", P.LILAC, P.HAZE, "#B6A8EC", dashed=True))
add("Textures/UI/stage_cell_done", 160, 160,
    cell(160, 160, "#6BE396", "#2FBE66", P.MINT_DEEP, "#157A3E"))
add("Textures/UI/stage_cell_fail", 160, 160,
    cell(160, 160, "#FF8A90", "#F2434F", P.CORAL_DEEP, "#9E1F2B"))
add("Textures/UI/bingo_cell", 200, 200,
    cell(200, 200, "#FFFFFF", "#F1EDFF", P.HAZE, "#B6A8EC", r=34))
add("Textures/UI/bingo_cell_done", 200, 200,
    cell(200, 200, "#FFE680", P.HONEY, P.HONEY_DEEP, "#A86E05", r=34,
         pattern="stars"))


# --------------------------------------------------------------------------
# bonus ticker strip ("wheel") and its pointer.
# The strip is 560 px wide; its centre (x = 280) is ticker position 0, and
# ticker positions -240 ... 240 map to pixels 40 ... 520.

WHEEL_SEGMENTS = [(-240, -200, 5), (-200, -120, 10), (-120, -40, 15),
                  (-40, 40, 25), (40, 120, 15), (120, 200, 10),
                  (200, 240, 5)]
WHEEL_COL = {5: (P.CORAL_LIGHT, P.CORAL), 10: (P.TANGERINE_LIGHT,
                                               P.TANGERINE),
             15: ("#FFE98A", P.HONEY), 25: (P.MINT_LIGHT, P.MINT)}


def wheel():
    W, H = 560, 160
    s = Svg(W, H)
    y0, y1 = 44, 136
    fl = s.shadow(0, 8, 8, P.SHADOW, 0.4)
    s.path(rrect_d(20, y0 - 16, W - 40, y1 - y0 + 30, 36), fill=P.NIGHT,
           filter=fl)
    s.path(rrect_d(20, y0 - 16, W - 40, y1 - y0 + 26, 36),
           fill=s.lin([(0, P.VIOLET), (1, P.VIOLET_DEEP)]))
    s.path(rrect_d(21.5, y0 - 14.5, W - 43, y1 - y0 + 23, 34.5), fill="none",
           stroke=P.NIGHT, stroke_width=3)
    inner = rrect_d(40, y0, W - 80, y1 - y0 - 8, 22)
    cl = s.clip('<path d="%s"/>' % inner)
    s.g(clip_path=cl)
    for a, b, v in WHEEL_SEGMENTS:
        x0, x1 = 280 + a, 280 + b
        lt, md = WHEEL_COL[v]
        s.rect(x0, y0, x1 - x0, y1 - y0, fill=s.lin([(0, lt), (1, md)]))
        s.rect(x0, y0, x1 - x0, 10, fill="#FFFFFF", opacity=0.35)
        if a != -240:
            s.rect(x0 - 2, y0, 4, y1 - y0, fill=P.NIGHT, opacity=0.55)
    s.end()
    s.path(inner, fill="none", stroke=P.NIGHT, stroke_width=4)
    for a, b, v in WHEEL_SEGMENTS:
        cx = 280 + (a + b) / 2
        size = 34 if b - a > 40 else 22
        if b - a <= 40:
            outlined_text(s, cx, y0 + 56, "+5", size, "#FFFFFF", P.NIGHT,
                          3.5, shadow=False)
        else:
            outlined_text(s, cx, y0 + 58, "+%d" % v, size, "#FFFFFF",
                          P.NIGHT, 4.5, shadow=False)
    return s


def wheel_pointer():
    W, H = 80, 120
    s = Svg(W, H)
    fl = s.shadow(0, 4, 4, P.SHADOW, 0.45)
    d = ("M40,112 L14,56 A30,30 0 1 1 66,56 Z")
    s.path(d, fill=P.NIGHT, filter=fl, stroke=P.NIGHT, stroke_width=6,
           stroke_linejoin="round")
    s.path(d, fill=s.lin([(0, "#FFFFFF"), (1, P.LILAC)]))
    s.circle(40, 40, 16, fill=s.lin([(0, "#FF8CC4"), (1, P.PINK_DEEP)]))
    s.ellipse(34, 34, 6, 4, fill="#FFFFFF", opacity=0.8)
    return s


add("Textures/UI/wheel", 560, 160, wheel)
add("Textures/UI/wheel_pointer", 80, 120, wheel_pointer)


# --------------------------------------------------------------------------
# pass track

def pass_card(kind):
    def mk():
        W, H = 260, 300
        s = Svg(W, H)
        if kind == "free":
            top, bot, lip, line = "#FFFFFF", "#E9F6FF", "#9CCFF2", P.SKY_DEEP
            band = (P.SKY, P.SKY_DEEP)
        elif kind == "paid":
            top, bot, lip, line = "#FFF6D6", "#FFE79A", P.HONEY_DEEP, "#A86E05"
            band = (P.VIOLET, P.VIOLET_DEEP)
        else:
            top, bot, lip, line = "#E4E1EE", "#CBC7D9", "#9E99B3", "#7D7893"
            band = ("#A6A1BA", "#8A85A0")
        candy_rrect(s, 8, 4, W - 16, H - 18, 34, top, bot, lip, outline=line,
                    depth=12, gloss=0, stroke_w=3)
        # header band
        cl = s.clip('<path d="%s"/>' % rrect_d(9.5, 5.5, W - 19, H - 33,
                                              32.5))
        s.g(clip_path=cl)
        s.rect(0, 0, W, 56, fill=s.lin([(0, band[0]), (1, band[1])]))
        s.rect(0, 56, W, 4, fill=darken(band[1], 0.25), opacity=0.6)
        s.rect(0, 6, W, 12, fill="#FFFFFF", opacity=0.22)
        if kind == "locked":
            for i in range(-4, 12):
                x = i * 30
                s.path(poly_d([(x, H), (x + 12, H), (x + 12 + 240, 60),
                               (x + 240, 60)]), fill="#FFFFFF", opacity=0.12)
        s.end()
        s.path(rrect_d(9.5, 5.5, W - 19, H - 33, 32.5), fill="none",
               stroke=line, stroke_width=3)
        if kind == "paid":
            # crown on the band
            cx, cy = W / 2, 30
            d = poly_d([(cx - 26, cy + 12), (cx - 30, cy - 12),
                        (cx - 13, cy - 1), (cx, cy - 18), (cx + 13, cy - 1),
                        (cx + 30, cy - 12), (cx + 26, cy + 12)])
            s.path(d, fill=s.lin([(0, "#FFF07A"), (1, P.AMBER)]),
                   stroke="#8A4F00", stroke_width=3, stroke_linejoin="round")
            for x in (-30, 0, 30):
                s.circle(cx + x, cy - 14 - (4 if x == 0 else 0) + (
                    0 if x == 0 else 2), 4.5, fill=P.PINK, stroke="#8A4F00",
                    stroke_width=2)
            sparkle(s, W - 38, H - 56, 12, opacity=0.9)
            sparkle(s, 34, 86, 9, opacity=0.9)
        elif kind == "free":
            for x in (-36, 0, 36):
                s.circle(W / 2 + x, 30, 6, fill="#FFFFFF", opacity=0.85)
        else:
            s.rect(W / 2 - 40, 26, 80, 8, 4, fill="#FFFFFF", opacity=0.6)
        return s
    return mk


for k in ("free", "paid", "locked"):
    add("Textures/UI/pass_card_" + k, 260, 300, pass_card(k),
        slices=[44, 70, 44, 52])


def pass_track_line():
    W, H = 40, 256
    s = Svg(W, H)
    s.rect(4, 0, 32, H, fill=P.NIGHT, opacity=0.45)
    s.rect(8, 0, 24, H, fill=s.lin([(0, P.VIOLET_DEEP), (0.35, P.VIOLET_LIGHT),
                                    (0.65, P.VIOLET), (1, P.VIOLET_DEEP)],
                                   0, 0, 1, 0))
    s.rect(13, 0, 5, H, fill="#FFFFFF", opacity=0.45)
    return s


add("Textures/UI/pass_track_line", 40, 256, pass_track_line,
    slices=[0, 8, 0, 8])


def pass_track_node():
    S = 120
    s = Svg(S, S)
    fl = s.shadow(0, 5, 5, P.SHADOW, 0.45)
    s.circle(60, 62, 50, fill=P.NIGHT, filter=fl)
    s.circle(60, 60, 50, fill=s.lin([(0, P.VIOLET_LIGHT), (1, P.VIOLET_DEEP)]))
    s.circle(60, 60, 40, fill=s.lin([(0, P.VIOLET_DEEP), (1, P.NIGHT)]))
    s.circle(60, 60, 40, fill="none", stroke="#FFFFFF", stroke_width=3,
             opacity=0.35)
    s.ellipse(60, 26, 26, 8, fill="#FFFFFF", opacity=0.4)
    return s


add("Textures/UI/pass_track_node", 120, 120, pass_track_node)


# --------------------------------------------------------------------------
# extras: plain card, ribbon banner, checkbox, hard-mode switch

def card():
    W_, H_ = 400, 400
    s = Svg(W_, H_)
    fl = s.shadow(0, 10, 10, P.SHADOW, 0.32)
    s.path(rrect_d(12, 10, W_ - 24, H_ - 34, 48), fill="#FFFFFF", filter=fl)
    s.path(rrect_d(12, 10, W_ - 24, H_ - 34, 48),
           fill=s.lin([(0, "#FFFFFF"), (1, "#F6F3FF")]))
    s.path(rrect_d(13.5, 11.5, W_ - 27, H_ - 37, 46.5), fill="none",
           stroke="#D9D0F7", stroke_width=3)
    return s


add("Textures/UI/card", 400, 400, card, slices=[70, 70, 70, 84])


def ribbon():
    W_, H_ = 800, 170
    s = Svg(W_, H_)
    top, mid, deep = "#FF8CC4", P.PINK, P.PINK_DEEP
    fl = s.shadow(0, 8, 6, P.SHADOW, 0.4)
    # tails behind
    for sx in (-1, 1):
        x0 = 400 + sx * 330
        tail = [(x0, 50), (x0 + sx * 64, 50), (x0 + sx * 40, 96),
                (x0 + sx * 64, 142), (x0, 142)]
        s.path(poly_d(tail), fill=deep, stroke=P.NIGHT, stroke_width=4,
               stroke_linejoin="round", filter=fl)
        s.path(poly_d([(x0, 124), (x0 + sx * 0, 142), (x0 - sx * 40, 124)]),
               fill=darken(deep, 0.35))
    body = "M70,24 H730 V124 H70 Z"
    s.path(body, fill=P.NIGHT, stroke=P.NIGHT, stroke_width=8,
           stroke_linejoin="round", filter=fl)
    s.path(body, fill=s.lin([(0, top), (0.5, mid), (1, deep)]))
    s.path("M84,38 H716", fill="none", stroke="#FFFFFF",
           stroke_width=4, opacity=0.5, stroke_linecap="round")
    return s


add("Textures/UI/ribbon", 800, 170, ribbon, slices=[150, 40, 150, 60])


def checkbox():
    s = Svg(96, 96)
    fl = s.shadow(0, 4, 4, P.SHADOW, 0.35)
    s.path(rrect_d(8, 8, 80, 80, 22), fill=P.VIOLET_DEEP, filter=fl)
    s.path(rrect_d(8, 6, 80, 78, 22), fill="#FFFFFF")
    s.path(rrect_d(9.5, 7.5, 77, 75, 20.5), fill="none",
           stroke=P.VIOLET_DEEP, stroke_width=3)
    s.path(rrect_d(16, 14, 64, 62, 16), fill=P.LILAC,
           filter=s.inner_shadow(0, 4, 3, P.VIOLET_DEEP, 0.35))
    return s


add("Textures/UI/checkbox", 96, 96, checkbox)


def hard_switch(on):
    def mk():
        W_, H_ = 260, 120
        s = Svg(W_, H_)
        track = ("#FF6A3C", "#C41C3A", "#6E0F1C") if on else \
            ("#CFCBDD", P.SLATE, P.SLATE_DEEP)
        fl = s.shadow(0, 6, 5, P.SHADOW, 0.4)
        s.path(rrect_d(10, 14, 240, 96, 48), fill=track[2], filter=fl)
        s.path(rrect_d(10, 10, 240, 92, 46),
               fill=s.lin([(0, track[0]), (1, track[1])]))
        s.path(rrect_d(22, 18, 216, 30, 15), fill="#FFFFFF", opacity=0.22)
        s.path(rrect_d(11.5, 11.5, 237, 91, 44.5), fill="none",
               stroke=darken(track[2], 0.3), stroke_width=3)
        label = "ON" if on else "OFF"
        tx = 88 if on else 172
        outlined_text(s, tx, 72, label, 40, "#FFFFFF", darken(track[2], 0.3),
                      3, shadow=False)
        kx = 196 if on else 64
        s.circle(kx, 60, 42, fill=P.NIGHT, opacity=0.35,
                 transform="translate(0 4)")
        s.circle(kx, 58, 42, fill=s.lin([(0, "#FFFFFF"), (1, P.LILAC)]))
        s.circle(kx, 58, 42, fill="none", stroke=darken(track[2], 0.3),
                 stroke_width=3)
        from icons import flame_d, draw_skull
        if on:
            s.path(flame_d(kx, 88, 56, 64), fill=s.lin([(0, "#FFD23A"),
                                                        (1, "#E8283C")]))
            draw_skull(s, kx, 58, 0.42, "#FFFFFF", "#3A0A22")
        else:
            draw_skull(s, kx, 56, 0.46, P.SLATE, "#FFFFFF")
        return s
    return mk


add("Textures/UI/hard_mode_on", 260, 120, hard_switch(True))
add("Textures/UI/hard_mode_off", 260, 120, hard_switch(False))
