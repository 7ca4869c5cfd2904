"""Currency and item pictures: coin, gem, star, top-bar icons, particles."""

import math

import palette as P
from qsvg import (Svg, circle_d, star_d, poly_d, lighten, darken, mix, f,
                  star_pts)
from registry import add


# --------------------------------------------------------------------------
# reusable drawings (also used by buttons, chests, badges)

def draw_coin(s, cx, cy, r, shadow=True):
    th = r * 0.13  # coin thickness seen from the front
    if shadow:
        fl = s.shadow(0, r * 0.08, r * 0.08, P.SHADOW, 0.35)
        s.circle(cx, cy + th * 0.5, r, fill=P.HONEY_DEEP, filter=fl)
    # edge (thickness)
    s.circle(cx, cy + th * 0.5, r, fill=s.lin([(0, P.AMBER), (1, "#A8600A")]))
    # rim
    s.circle(cx, cy - th * 0.5, r,
             fill=s.lin([(0, "#FFE47A"), (0.5, P.HONEY), (1, P.AMBER)],
                        0, 0, 1, 1))
    # face
    rf = r * 0.80
    s.circle(cx, cy - th * 0.5, rf,
             fill=s.lin([(0, P.AMBER), (1, "#FFE27A")], 0, 0, 1, 1))
    s.circle(cx, cy - th * 0.5, rf - r * 0.05,
             fill=s.rad([(0, "#FFF3B0"), (0.55, "#FFD54A"), (1, "#F4AE1C")],
                        cx=0.38, cy=0.32, r=0.85))
    # embossed Q
    fs = r * 1.05
    ty = cy - th * 0.5 + fs * 0.36
    s.text(cx + r * 0.03, ty + r * 0.05, "Q", fs, 700, fill="#C07A06",
           opacity=0.85)
    s.text(cx, ty, "Q", fs, 700, fill=s.lin([(0, "#FFF7C8"), (1, "#FFC52E")]),
           stroke="#D88D0B", stroke_width=f(r * 0.035))
    # shine streak
    s.path("M%s,%s A%s,%s 0 0 1 %s,%s" % (
        f(cx - r * 0.62), f(cy - th * 0.5 - r * 0.12), f(r * 0.64),
        f(r * 0.64), f(cx - r * 0.1), f(cy - th * 0.5 - r * 0.66)),
        fill="none", stroke="#FFFFFF", stroke_width=f(r * 0.09),
        stroke_linecap="round", opacity=0.75)
    sparkle(s, cx + r * 0.55, cy - r * 0.6, r * 0.26)


def sparkle(s, cx, cy, r, color="#FFFFFF", opacity=1.0):
    """Four-point twinkle."""
    k = r * 0.22
    d = ("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        f(cx), f(cy - r), f(cx + k), f(cy - k), f(cx + r), f(cy),
        f(cx + k), f(cy + k), f(cx), f(cy + r), f(cx - k), f(cy + k),
        f(cx - r), f(cy), f(cx - k), f(cy - k), f(cx), f(cy - r)))
    s.path(d, fill=color, opacity=opacity)


GEM_FACETS = [
    # (polygon in unit box, shade 0 light .. 1 dark)
    ([(0.22, 0), (0.40, 0), (0.30, 0.34), (0, 0.34)], 0.30),
    ([(0.40, 0), (0.60, 0), (0.70, 0.34), (0.30, 0.34)], 0.00),
    ([(0.60, 0), (0.78, 0), (1, 0.34), (0.70, 0.34)], 0.45),
    ([(0, 0.34), (0.30, 0.34), (0.5, 1)], 0.50),
    ([(0.30, 0.34), (0.70, 0.34), (0.5, 1)], 0.22),
    ([(0.70, 0.34), (1, 0.34), (0.5, 1)], 0.80),
]


def draw_gem(s, cx, cy, w, light=P.AQUA_LIGHT, mid=P.AQUA, deep=P.AQUA_DEEP,
             shadow=True, outline=None):
    h = w * 0.86
    x0, y0 = cx - w / 2, cy - h * 0.47
    tr = lambda pts: [(x0 + px * w, y0 + py * h) for px, py in pts]
    outer = tr([(0.22, 0), (0.78, 0), (1, 0.34), (0.5, 1), (0, 0.34)])
    outline = outline or darken(deep, 0.35)
    if shadow:
        fl = s.shadow(0, w * 0.05, w * 0.05, P.SHADOW, 0.38)
        s.path(poly_d(outer), fill=deep, filter=fl)
    s.path(poly_d(outer), fill=deep, stroke=outline,
           stroke_width=f(w * 0.07), stroke_linejoin="round")
    for pts, shade in GEM_FACETS:
        if shade < 0.4:
            col = mix(light, mid, shade / 0.4)
        else:
            col = mix(mid, deep, (shade - 0.4) / 0.6)
        s.path(poly_d(tr(pts)), fill=col, stroke=lighten(col, 0.25),
               stroke_width=f(w * 0.012), stroke_linejoin="round")
    # table gloss
    s.path(poly_d(tr([(0.42, 0.04), (0.58, 0.04), (0.62, 0.2),
                      (0.38, 0.2)])), fill="#FFFFFF", opacity=0.55)
    s.path(poly_d(tr([(0.33, 0.42), (0.45, 0.42), (0.5, 0.78)])),
           fill="#FFFFFF", opacity=0.35)
    sparkle(s, x0 + w * 0.78, y0 + h * 0.06, w * 0.16)


def draw_star(s, cx, cy, R, top="#FFF07A", bot=P.AMBER, edge="#B8650A",
              shadow=True, sw=None):
    sw = sw if sw is not None else R * 0.10
    d = star_d(cx, cy, R, R * 0.5, 5, -90, R * 0.12)
    if shadow:
        fl = s.shadow(0, R * 0.07, R * 0.07, P.SHADOW, 0.35)
        s.path(d, fill=edge, filter=fl, stroke=edge, stroke_width=f(sw * 2),
               stroke_linejoin="round")
    s.path(d, fill=edge, stroke=edge, stroke_width=f(sw * 2),
           stroke_linejoin="round")
    s.path(d, fill=s.lin([(0, top), (0.55, P.STAR), (1, bot)], 0, 0, 0.3, 1))
    # bevel: inner star lighter
    s.path(star_d(cx, cy + R * 0.02, R * 0.62, R * 0.31, 5, -90, R * 0.06),
           fill=s.lin([(0, "#FFFBD6"), (1, "#FFD43A")]), opacity=0.75)
    s.ellipse(cx - R * 0.22, cy - R * 0.32, R * 0.22, R * 0.12,
              fill="#FFFFFF", opacity=0.7,
              transform="rotate(-35 %s %s)" % (f(cx - R * 0.22),
                                               f(cy - R * 0.32)))


# --------------------------------------------------------------------------
# pictures

def coin(size):
    def mk():
        s = Svg(size, size)
        draw_coin(s, size / 2, size * 0.5, size * 0.42)
        return s
    return mk


def gem(size):
    def mk():
        s = Svg(size, size)
        draw_gem(s, size / 2, size * 0.5, size * 0.82)
        return s
    return mk


def star(size):
    def mk():
        s = Svg(size, size)
        draw_star(s, size / 2, size * 0.52, size * 0.44)
        return s
    return mk


def dialog_item(kind):
    def mk():
        S = 300
        s = Svg(S, S)
        # soft halo and rays behind
        col = P.HONEY if kind == "coin" else P.AQUA
        s.circle(150, 150, 146, fill=s.rad([(0, lighten(col, 0.5), 0.9),
                                             (0.55, col, 0.35),
                                             (1, col, 0)]))
        rayfill = s.rad([(0, "#FFFFFF", 0.45), (0.6, "#FFFFFF", 0.2),
                         (1, "#FFFFFF", 0)], 150, 150, 150,
                        units="userSpaceOnUse")
        for i in range(12):
            a = i * 30
            s.path(poly_d([(150, 150)] + [
                (150 + 150 * math.cos(math.radians(a + da)),
                 150 + 150 * math.sin(math.radians(a + da)))
                for da in (-6, 6)]), fill=rayfill)
        s.circle(150, 150, 110, fill=s.rad([(0, "#FFFFFF", 0.55),
                                             (1, "#FFFFFF", 0)]))
        if kind == "coin":
            draw_coin(s, 150, 152, 100)
        else:
            draw_gem(s, 150, 156, 210)
        sparkle(s, 56, 70, 20)
        sparkle(s, 252, 218, 14)
        sparkle(s, 240, 64, 10, opacity=0.8)
        return s
    return mk


def timer_icon():
    S = 96
    s = Svg(S, S)
    cx, cy, r = 48, 53, 34
    fl = s.shadow(0, 3, 3, P.SHADOW, 0.35)
    # crown button and side stubs
    s.rect(40, 6, 16, 12, 4, fill=P.VIOLET_DEEP, filter=fl)
    s.rect(36, 3, 24, 8, 4, fill=s.lin([(0, P.VIOLET_LIGHT), (1, P.VIOLET)]))
    s.rect(70, 16, 12, 10, 4, fill=P.VIOLET_DEEP,
           transform="rotate(42 76 21)")
    s.circle(cx, cy, r + 7, fill=P.VIOLET_DEEP, filter=fl)
    s.circle(cx, cy, r + 5, fill=s.lin([(0, P.VIOLET_LIGHT), (1, P.VIOLET)]))
    s.circle(cx, cy, r, fill=s.rad([(0, "#FFFFFF"), (1, P.LILAC)],
                                   cx=0.4, cy=0.35, r=0.8))
    # elapsed wedge in pink
    from qsvg import sector_d
    s.path(sector_d(cx, cy, 0, r - 5, -90, 30), fill=P.PINK, opacity=0.85)
    for i in range(12):
        a = math.radians(i * 30)
        r0 = r - 6 if i % 3 else r - 9
        s.line(cx + r0 * math.cos(a), cy + r0 * math.sin(a),
               cx + (r - 2.5) * math.cos(a), cy + (r - 2.5) * math.sin(a),
               stroke=P.INK, stroke_width=2.5 if i % 3 == 0 else 1.5,
               stroke_linecap="round", opacity=0.8)
    s.line(cx, cy, cx, cy - r * 0.68, stroke=P.INK, stroke_width=5,
           stroke_linecap="round")
    s.line(cx, cy, cx + r * 0.45, cy + r * 0.22, stroke=P.INK,
           stroke_width=4, stroke_linecap="round")
    s.circle(cx, cy, 5, fill=P.PINK, stroke=P.INK, stroke_width=2)
    s.ellipse(cx - 12, cy - 20, 12, 6, fill="#FFFFFF", opacity=0.8,
              transform="rotate(-30 %s %s)" % (cx - 12, cy - 20))
    return s


def star_icon():
    S = 96
    s = Svg(S, S)
    draw_star(s, 48, 50, 42, sw=4.5)
    return s


# --------------------------------------------------------------------------
# particles (soft, light, meant to be tinted or blended additively)

def p_sparkle():
    s = Svg(64, 64)
    s.circle(32, 32, 30, fill=s.rad([(0, "#FFFFFF", 0.75), (0.35, "#FFFFFF",
                                                           0.2),
                                      (1, "#FFFFFF", 0)]))
    sparkle(s, 32, 32, 30)
    sparkle(s, 32, 32, 16, opacity=1)
    s.path("M32,12 L34,32 L32,52 L30,32 Z M12,32 L32,30 L52,32 L32,34 Z",
           fill="#FFFFFF", opacity=0.6, transform="rotate(45 32 32)")
    return s


def p_glow():
    s = Svg(128, 128)
    s.circle(64, 64, 64, fill=s.rad([(0, "#FFFFFF", 1), (0.25, "#FFFFFF",
                                                         0.7),
                                      (0.6, "#FFFFFF", 0.18),
                                      (1, "#FFFFFF", 0)]))
    return s


def p_star():
    s = Svg(64, 64)
    s.circle(32, 33, 31, fill=s.rad([(0, "#FFFFFF", 0.5), (1, "#FFFFFF", 0)]))
    s.path(star_d(32, 34, 26, 12, 5, -90, 3), fill="#FFFFFF")
    s.path(star_d(32, 34, 14, 6.5, 5, -90, 1.5), fill="#FFF6C8")
    return s


add("Textures/UI/coin", 128, 128, coin(128))
add("Textures/UI/gem", 128, 128, gem(128))
add("Textures/UI/star", 128, 128, star(128))
add("Textures/UI/dialog_coin", 300, 300, dialog_item("coin"))
add("Textures/UI/dialog_gem", 300, 300, dialog_item("gem"))
add("Textures/UI/timer_icon", 96, 96, timer_icon)
add("Textures/UI/star_icon", 96, 96, star_icon)
add("Textures/Particles/sparkle", 64, 64, p_sparkle)
add("Textures/Particles/glow", 128, 128, p_glow)
add("Textures/Particles/star", 64, 64, p_star)
