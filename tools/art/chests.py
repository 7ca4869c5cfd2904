"""Treasure chests, drawn from a small 3-D model.

The chest is a box (width W, depth D, height H) with a barrel lid whose
cross-section is a half ellipse.  The lid turns about its back edge; each
frame projects the lid's surface strip by strip (orthographic view from a
little above), shades every strip from its normal and paints them far to
near.  As the lid turns the inside glows, light rays grow behind the lid
and, on the last frames, sparkles appear.  The lid is solid in every frame:
once its inside shows, that face is a darker hollow framed by the metal lip
of the free edge and the lid's side walls, with an inner shadow along them.

Frames: Textures/UI/chests/<grade>/<frame>, grade 0 wood, 1 silver, 2 gold,
3 purple; frame 0 closed ... 16 open.  The folders wood/silver/gold/purple
are links to the numbered ones.
"""

import math
import os

import palette as P
from qsvg import (Svg, rrect_d, poly_d, star_d, lighten, darken, mix, f,
                  circle_d)
from registry import add
from items import sparkle, draw_gem

FRAMES = 17
GRADES = ["wood", "silver", "gold", "purple"]

# material table --------------------------------------------------------------
MAT = {
    "wood": dict(body="#C0712F", body_dark="#8A4A1C", seam="#5E2C0E",
                 metal="#8B91A8", metal_light="#D3D7E6", metal_dark="#4C5066",
                 trim="#8B91A8", lock="#FFC933", lock_dark="#A8650A",
                 gem=None, inner="#3E1D0B", glow="#FFD36B", glow2="#FFF3C2",
                 outline="#3A1A08", loot="coins", planks=True),
    "silver": dict(body="#6A83AD", body_dark="#465C85", seam="#3E5073",
                   metal="#E3EAF5", metal_light="#FFFFFF",
                   metal_dark="#8797B0", trim="#E3EAF5", lock="#F1F5FB",
                   lock_dark="#7B8AA3", gem=("#B8F3FF", "#24C6F0", "#1474C8"),
                   inner="#1F2C47", glow="#9EEBFF", glow2="#E9FBFF",
                   outline="#1F2A44", loot="coins", planks=True),
    "gold": dict(body="#D8333F", body_dark="#9C1A2A", seam="#6E0F1C",
                 metal="#FFC933", metal_light="#FFF1A0", metal_dark="#B8740A",
                 trim="#FFC933", lock="#FFD84D", lock_dark="#A8650A",
                 gem=("#C9FFD9", "#34C870", "#1E8F4C"), inner="#4A0A16",
                 glow="#FFE36B", glow2="#FFFBD6", outline="#4A0A12",
                 loot="coins", planks=False),
    "purple": dict(body="#7B3FE0", body_dark="#4E22A6", seam="#32136F",
                   metal="#FFC933", metal_light="#FFF1A0",
                   metal_dark="#B8740A", trim="#FFC933", lock="#FFD84D",
                   lock_dark="#A8650A", gem=("#FFC2E3", "#FF4FA3", "#C92A7A"),
                   inner="#230B4A", glow="#FF8BE6", glow2="#FFE6FA",
                   outline="#1E0848", loot="gems", planks=False),
    "daily": dict(body="#2FB7E8", body_dark="#1676B8", seam="#0E4F85",
                  metal="#FFC933", metal_light="#FFF1A0",
                  metal_dark="#B8740A", trim="#FFC933", lock="#FFD84D",
                  lock_dark="#A8650A", gem=("#FFC2E3", "#FF4FA3", "#C92A7A"),
                  inner="#0B2D52", glow="#FFB8EC", glow2="#FFF4FB",
                  outline="#0A2A4D", loot="mixed", planks=False, star=True),
}

PHI = math.radians(24.0)
CPHI, SPHI = math.cos(PHI), math.sin(PHI)
LIGHT = (0.55, 0.83)  # (z, y) direction toward the light, normalised below
_l = math.hypot(*LIGHT)
LIGHT = (LIGHT[0] / _l, LIGHT[1] / _l)


def shade(col, k):
    """k < 1 darkens, k > 1 lightens."""
    return darken(col, 1 - k) if k < 1 else lighten(col, min(1, k - 1))


def ease_open(t):
    return 1 - (1 - t) ** 2.4


def chest(mat_name, t, size=420):
    m = MAT[mat_name]
    s = Svg(size, size)
    k = size / 420.0
    W, D, H, R = 272 * k, 132 * k, 112 * k, 84 * k
    cx = size / 2
    base = size * 0.81 - D / 2 * SPHI
    theta = math.radians(106.0 * ease_open(t))
    glow = min(1.0, (t / 0.85) ** 0.8) if t > 0 else 0.0

    def Y(y, z):
        return base - y * CPHI + z * SPHI

    y_front_top = Y(H, D / 2)
    y_back_top = Y(H, -D / 2)
    y_bottom = Y(0, D / 2)
    x0, x1 = cx - W / 2, cx + W / 2
    ow = 4.5 * k  # outline width

    # ---------------------------------------------------------- ground shadow
    s.ellipse(cx, y_bottom + 4 * k, W * 0.58, 22 * k,
              fill=s.rad([(0, P.SHADOW, 0.45), (1, P.SHADOW, 0)]))

    oy = (y_front_top + y_back_top) / 2
    # ---------------------------------------------------------- opening
    if theta > 0.01:
        op = rrect_d(x0 + 8 * k, y_back_top, W - 16 * k,
                     y_front_top - y_back_top + 6 * k, 10 * k)
        s.path(op, fill=m["outline"])
        inner = rrect_d(x0 + 12 * k, y_back_top + 4 * k, W - 24 * k,
                        y_front_top - y_back_top, 8 * k)
        s.path(inner, fill=s.lin([(0, m["inner"]),
                                  (1, mix(m["inner"], m["glow"],
                                          0.35 * glow))]))
        cl = s.clip('<path d="%s"/>' % inner)
        s.g(clip_path=cl)
        gy = y_front_top - 4 * k
        s.ellipse(cx, gy, W * 0.52, 46 * k,
                  fill=s.rad([(0, m["glow2"], 1.0 * glow),
                              (0.5, m["glow"], 0.85 * glow),
                              (1, m["glow"], 0)]))
        if glow > 0.3:
            _loot(s, m, cx, gy + 2 * k, W, k, glow)
        s.end()

    # ---------------------------------------------------------- rays
    # Behind the lid: the solid lid hides the rays it stands in front of,
    # so the light reads as escaping around it, not shining through it.
    if glow > 0:
        L = (110 + 100 * glow) * k
        rayfill = s.rad([(0, m["glow2"], 0.9), (0.35, m["glow"], 0.55),
                         (1, m["glow"], 0)], cx, oy, L,
                        units="userSpaceOnUse")
        s.circle(cx, oy, L, fill=s.rad([(0, m["glow"], 0.6 * glow),
                                         (0.5, m["glow"], 0.25 * glow),
                                         (1, m["glow"], 0)]))
        n = 11
        for i in range(n):
            a = math.radians(-172 + i * (164.0 / (n - 1)))
            half = math.radians(4.2 if i % 2 else 6.5)
            ll = L * (1.0 if i % 2 == 0 else 0.78)
            pts = [(cx + math.cos(a) * 18 * k, oy + math.sin(a) * 8 * k),
                   (cx + math.cos(a - half) * ll, oy + math.sin(a - half) * ll),
                   (cx + math.cos(a + half) * ll, oy + math.sin(a + half) * ll)]
            s.path(poly_d(pts), fill=rayfill, opacity=min(1, glow * 0.95))

    # ---------------------------------------------------------- lid
    _lid(s, m, cx, W, D, H, R, theta, Y, k, ow, glow)

    # ---------------------------------------------------------- body front
    _body(s, m, x0, x1, cx, y_front_top, y_bottom, W, k, ow)

    # ---------------------------------------------------------- light spill
    if glow > 0:
        s.ellipse(cx, y_front_top - 6 * k, W * 0.46, 26 * k * (0.5 + glow),
                  fill=s.rad([(0, "#FFFFFF", 0.75 * glow),
                              (0.5, m["glow2"], 0.4 * glow),
                              (1, m["glow"], 0)]))
    if t >= 0.6:
        a = (t - 0.6) / 0.4
        for (px, py, pr) in ((-0.42, -0.55, 16), (0.45, -0.72, 13),
                             (-0.12, -0.98, 11), (0.3, -0.28, 9),
                             (-0.5, -0.18, 8), (0.1, -0.62, 7)):
            sparkle(s, cx + px * W, oy + py * 180 * k * (0.6 + 0.4 * a),
                    pr * k * (0.5 + 0.5 * a), "#FFFFFF", 0.95 * a)
    return s


def _loot(s, m, cx, gy, W, k, glow):
    kind = m["loot"]
    rnd = [(-0.30, 6), (-0.17, -2), (-0.04, -8), (0.09, -4), (0.22, 2),
           (0.34, 8), (-0.38, 12), (0.0, 4), (-0.24, 10), (0.15, 10)]
    for i, (px, py) in enumerate(rnd):
        x = cx + px * W
        y = gy + py * k - 6 * k * glow
        if kind == "gems" or (kind == "mixed" and i % 3 == 0):
            draw_gem(s, x, y, 24 * k, "#FFD6F0", "#FF5FB8", "#A8247A",
                     shadow=False, outline="#5A0F44") if kind == "gems" else \
                draw_gem(s, x, y, 24 * k, shadow=False)
        else:
            s.ellipse(x, y + 2 * k, 16 * k, 9 * k, fill="#B8740A")
            s.ellipse(x, y, 16 * k, 9 * k, fill="#FFD54A", stroke="#C98A0A",
                      stroke_width=f(1.6 * k))
            s.ellipse(x - 3 * k, y - 2 * k, 7 * k, 3 * k, fill="#FFF6C0",
                      opacity=0.9)


def _lid(s, m, cx, W, D, H, R, theta, Y, k, ow, glow):
    N = 44
    ct, st = math.cos(theta), math.sin(theta)
    strips = []
    for i in range(N):
        sa, sb = i / N, (i + 1) / N
        sm = (sa + sb) / 2

        def pt(sv):
            u = D / 2 + D / 2 * math.cos(math.pi * sv)
            v = R * math.sin(math.pi * sv)
            z = -D / 2 + (u * ct - v * st)
            y = H + (u * st + v * ct)
            return z, y
        za, ya = pt(sa)
        zb, yb = pt(sb)
        zm, ym = pt(sm)
        u = D / 2 + D / 2 * math.cos(math.pi * sm)
        v = R * math.sin(math.pi * sm)
        nu, nv = (u - D / 2) / (D / 2) ** 2, v / R ** 2
        nl = math.hypot(nu, nv) or 1
        nu, nv = nu / nl, nv / nl
        nz, ny = nu * ct - nv * st, nu * st + nv * ct
        facing = nz * CPHI + ny * SPHI
        depth = zm * CPHI + ym * SPHI
        Ya, Yb = Y(ya, za), Y(yb, zb)
        strips.append((depth, min(Ya, Yb), max(Ya, Yb), sm, facing,
                       (nz, ny)))
    strips.sort(key=lambda e: e[0])
    x0 = cx - W / 2
    band_x = [cx - W * 0.30, cx + W * 0.30]
    bw = 15 * k

    # silhouette: the strips always cover one band; round its top corners
    ymin = min(e[1] for e in strips)
    ymax = max(e[2] for e in strips)
    rc = min(40 * k, (ymax - ymin) * 0.5)
    rb = 5 * k
    sil = ("M%s,%s V%s a%s,%s 0 0 1 %s,-%s H%s a%s,%s 0 0 1 %s,%s V%s "
           "a%s,%s 0 0 1 -%s,%s H%s a%s,%s 0 0 1 -%s,-%s Z" % tuple(
               f(v) for v in (x0, ymax - rb, ymin + rc, rc, rc, rc, rc,
                              x0 + W - rc, rc, rc, rc, rc, ymax - rb,
                              rb, rb, rb, rb, x0 + rb, rb, rb, rb, rb)))
    s.path(sil, fill=m["outline"], stroke=m["outline"],
           stroke_width=f(2 * ow), stroke_linejoin="round")
    s.g(clip_path=s.clip('<path d="%s"/>' % sil))
    hgrad = s.lin([(0, "#FFFFFF", 0.16), (0.3, "#FFFFFF", 0.0),
                   (0.75, "#000000", 0.0), (1, "#000000", 0.2)],
                  x0, 0, x0 + W, 0, units="userSpaceOnUse")
    for depth, ya, yb, sm, facing, n in strips:
        ya2, yb2 = ya - 0.45, yb + 0.45
        lit = n[0] * LIGHT[0] + n[1] * LIGHT[1]
        if facing >= 0:
            kk = 0.72 + 0.42 * max(-0.3, lit)
            if sm < 0.07 or sm > 0.93:
                base_col = m["trim"]
                kk += 0.05
            else:
                base_col = m["body"]
                if m["planks"] and min(abs(sm - 0.36), abs(sm - 0.64)) < 0.02:
                    base_col = m["seam"]
            s.rect(x0, ya2, W, yb2 - ya2, fill=shade(base_col, kk))
            for bx in band_x:
                s.rect(bx - bw, ya2, 2 * bw, yb2 - ya2,
                       fill=shade(m["metal"], kk + 0.05))
                s.rect(bx - bw, ya2, 3 * k, yb2 - ya2,
                       fill=shade(m["metal_light"], kk), opacity=0.8)
                s.rect(bx + bw - 3 * k, ya2, 3 * k, yb2 - ya2,
                       fill=shade(m["metal_dark"], kk))
            s.rect(x0, ya2, W, yb2 - ya2, fill=hgrad)
        else:
            # The inside face: darker than the outside, a hollow that is
            # darkest under the free edge and catches the light from the
            # chest's mouth towards the hinge.
            hollow = 0.42 + 0.2 * sm + 0.2 * max(0.0, -lit)
            col = mix(shade(m["body_dark"], hollow + 0.12 * glow), m["glow"],
                      0.2 * glow * sm * sm)
            if m["planks"] and min(abs(sm - 0.36), abs(sm - 0.64)) < 0.02:
                col = shade(m["seam"], 0.7)
            s.rect(x0, ya2, W, yb2 - ya2, fill=col)
            if sm < 0.07:
                # the free edge's lip, lit from above
                s.rect(x0, ya2, W, yb2 - ya2, fill=shade(m["trim"], 1.0))
            elif sm > 0.93:
                s.rect(x0, ya2, W, yb2 - ya2, fill=shade(m["trim"], 0.7))
    for top, lip_bottom, bottom in _inside_spans(strips):
        _lid_inside_depth(s, m, x0, W, top, lip_bottom, bottom, k, glow)
    # glossy highlight near the apex (outer side only)
    for depth, ya, yb, sm, facing, n in strips:
        if facing >= 0 and 0.38 < sm < 0.47:
            s.rect(x0 + 22 * k, ya, W - 44 * k, yb - ya, fill="#FFFFFF",
                   opacity=0.16)
    s.end()
    # glow from below on the open lid's lower edge
    if glow > 0:
        s.rect(x0, ymax - 30 * k, W, 30 * k,
               fill=s.lin([(0, m["glow"], 0), (1, m["glow2"], 0.45 * glow)]),
               clip_path=s.clip('<path d="%s"/>' % sil))


def _inside_spans(strips):
    """The stretches of screen rows where the lid's inside shows, nearer
    strips hiding farther ones: (top, bottom of the lip, bottom) each."""
    covered, shown = [], []
    for depth, ya, yb, sm, facing, n in reversed(strips):
        parts = [(ya, yb)]
        for ca, cb in covered:
            parts = [p for a, b in parts
                     for p in ((a, min(b, ca)), (max(a, cb), b)) if p[1] > p[0]]
        if facing < 0:
            shown.extend((a, b, sm < 0.07) for a, b in parts)
        covered.append((ya, yb))
    shown.sort()
    spans = []
    for a, b, lip in shown:
        if spans and a <= spans[-1][2] + 1.0:
            top, lip_bottom, bottom = spans[-1]
            if lip and a <= lip_bottom + 1.0:
                lip_bottom = max(lip_bottom, b)
            spans[-1] = (top, lip_bottom, max(bottom, b))
        else:
            spans.append((a, b if lip else a, b))
    return [sp for sp in spans if sp[2] - sp[0] > 1.0]


def _lid_inside_depth(s, m, x0, W, top, lip_bottom, bottom, k, glow):
    """What makes the open lid's inside read as a solid hollow: the side
    walls with their step down to the face, an inner shadow along them and
    under the lip, and the lip itself as a metal rim with a highlight."""
    rim = 12 * k
    for rx in (x0, x0 + W - rim):
        s.rect(rx, top, rim, bottom - top,
               fill=s.lin([(0, shade(m["body"], 0.8 + 0.1 * glow)),
                           (1, shade(m["body"], 1.0 + 0.12 * glow))]))
    s.rect(x0 + rim, top, 3 * k, bottom - top, fill=m["outline"],
           opacity=0.7)
    s.rect(x0 + W - rim - 3 * k, top, 3 * k, bottom - top,
           fill=m["outline"], opacity=0.7)
    lip_h = min(max(lip_bottom - top, 10 * k), (bottom - top) * 0.25) \
        if lip_bottom > top else 0
    face_top = top + lip_h
    face_h = bottom - face_top
    if face_h > 1:
        sh = min(28 * k, W * 0.12)
        s.rect(x0 + rim + 3 * k, face_top, sh, face_h,
               fill=s.lin([(0, "#000000", 0.32), (1, "#000000", 0)],
                          0, 0, 1, 0))
        s.rect(x0 + W - rim - 3 * k - sh, face_top, sh, face_h,
               fill=s.lin([(0, "#000000", 0), (1, "#000000", 0.32)],
                          0, 0, 1, 0))
        s.rect(x0 + rim, face_top, W - 2 * rim, min(face_h, 24 * k),
               fill=s.lin([(0, "#000000", 0.4), (1, "#000000", 0)]))
    if lip_h > 1:
        s.rect(x0, top, W, lip_h, fill=s.lin([(0, m["metal_light"]),
                                              (1, m["trim"])]))
        s.rect(x0, face_top - 2.5 * k, W, 2.5 * k, fill=m["metal_dark"])
    # the side walls' top edges catch the light
    for rx in (x0 + 2 * k, x0 + W - rim + 1 * k):
        s.rect(rx, top, 3 * k, bottom - top, fill=lighten(m["body"], 0.45),
               opacity=0.55)


def _body(s, m, x0, x1, cx, yt, yb, W, k, ow):
    Hs = yb - yt
    r = 16 * k
    d = ("M%s,%s H%s V%s a%s,%s 0 0 1 -%s,%s H%s a%s,%s 0 0 1 -%s,-%s Z" % (
        f(x0), f(yt), f(x1), f(yb - r), f(r), f(r), f(r), f(r), f(x0 + r),
        f(r), f(r), f(r), f(r)))
    s.path(d, fill=m["outline"], stroke=m["outline"],
           stroke_width=f(2 * ow), stroke_linejoin="round")
    s.path(d, fill=s.lin([(0, lighten(m["body"], 0.08)),
                          (1, m["body_dark"])]))
    cl = s.clip('<path d="%s"/>' % d)
    s.g(clip_path=cl)
    if m["planks"]:
        for j in (1, 2):
            yy = yt + Hs * j / 3
            s.rect(x0, yy - 2.5 * k, W, 5 * k, fill=m["seam"], opacity=0.85)
            s.rect(x0, yy + 2.5 * k, W, 2 * k, fill="#FFFFFF", opacity=0.12)
        # wood grain
        for j, (gx, gy) in enumerate(((0.14, 0.18), (0.62, 0.5),
                                      (0.4, 0.84), (0.82, 0.2))):
            s.path("M%s,%s q%s,-%s %s,0" % (
                f(x0 + W * gx), f(yt + Hs * gy), f(18 * k), f(5 * k),
                f(36 * k)), fill="none", stroke=m["seam"], opacity=0.45,
                stroke_width=f(2 * k), stroke_linecap="round")
    else:
        # raised panel between the bands
        s.path(rrect_d(x0 + W * 0.36, yt + 18 * k, W * 0.28, Hs - 40 * k,
                       10 * k), fill=lighten(m["body"], 0.1), opacity=0.55)
        for sx in (-1, 1):
            px = cx + sx * W * 0.415
            s.path(rrect_d(px - W * 0.05, yt + 18 * k, W * 0.10, Hs - 40 * k,
                           8 * k), fill=lighten(m["body"], 0.1), opacity=0.4)
    # top and bottom trims
    s.rect(x0, yt, W, 13 * k, fill=s.lin([(0, m["metal_light"]),
                                          (1, m["trim"])]))
    s.rect(x0, yt + 13 * k, W, 3 * k, fill=m["metal_dark"])
    s.rect(x0, yb - 16 * k, W, 16 * k, fill=s.lin([(0, m["trim"]),
                                                   (1, m["metal_dark"])]))
    s.rect(x0, yb - 16 * k, W, 3 * k, fill=m["metal_light"], opacity=0.7)
    # bands and corner guards
    bw = 15 * k
    for bx in (cx - W * 0.30, cx + W * 0.30):
        s.rect(bx - bw, yt, 2 * bw, Hs, fill=s.lin(
            [(0, m["metal_light"]), (0.35, m["metal"]),
             (1, m["metal_dark"])], 0, 0, 1, 0))
        for ry in (yt + 26 * k, yb - 28 * k):
            s.circle(bx, ry, 4.5 * k, fill=m["metal_dark"])
            s.circle(bx - 1 * k, ry - 1 * k, 2.2 * k, fill=m["metal_light"])
    for sx in (-1, 1):
        ex = x0 if sx < 0 else x1
        g = [(ex, yt), (ex - sx * 30 * k, yt), (ex - sx * 30 * k, yt + 14 * k),
             (ex - sx * 14 * k, yt + 30 * k), (ex - sx * 14 * k, yb - 30 * k),
             (ex - sx * 30 * k, yb - 16 * k), (ex - sx * 30 * k, yb),
             (ex, yb)]
        s.path(poly_d(g), fill=s.lin([(0, m["metal_light"]), (1, m["metal"])]),
               stroke=m["metal_dark"], stroke_width=f(2 * k))
    # side shading
    s.rect(x0, yt, W, Hs, fill=s.lin([(0, "#FFFFFF", 0.12), (0.3, "#FFFFFF",
                                                             0),
                                      (0.7, "#000000", 0),
                                      (1, "#000000", 0.22)], 0, 0, 1, 0))
    s.end()
    # lock plate
    pw, ph = 62 * k, 74 * k
    px, py = cx - pw / 2, yt - 6 * k
    plate = ("M%s,%s h%s v%s q0,%s -%s,%s q-%s,-%s -%s,-%s Z" % (
        f(px), f(py), f(pw), f(ph * 0.55), f(ph * 0.3), f(pw / 2),
        f(ph * 0.45), f(pw / 2), f(ph * 0.15), f(pw / 2), f(ph * 0.45)))
    s.path(plate, fill=m["outline"], stroke=m["outline"],
           stroke_width=f(2 * ow), stroke_linejoin="round")
    s.path(plate, fill=s.lin([(0, lighten(m["lock"], 0.4)), (0.5, m["lock"]),
                              (1, m["lock_dark"])]))
    s.path(plate, fill="none", stroke=lighten(m["lock"], 0.5),
           stroke_width=f(2 * k), opacity=0.7,
           transform="translate(0 %s)" % f(1.5 * k))
    if m.get("star"):
        s.path(star_d(cx, py + 24 * k, 15 * k, 7 * k, 5, -90, 2 * k),
               fill=s.lin([(0, "#FFFFFF"), (1, "#FFE36B")]),
               stroke=m["lock_dark"], stroke_width=f(1.5 * k))
    elif m["gem"]:
        g1, g2, g3 = m["gem"]
        s.circle(cx, py + 22 * k, 12 * k, fill=m["lock_dark"])
        s.circle(cx, py + 21 * k, 10 * k, fill=s.rad([(0, g1), (0.6, g2),
                                                      (1, g3)],
                                                     cx=0.35, cy=0.3, r=0.8))
        s.circle(cx - 3.5 * k, py + 17.5 * k, 3 * k, fill="#FFFFFF",
                 opacity=0.85)
    else:
        s.circle(cx, py + 22 * k, 7 * k, fill=m["lock_dark"])
    # keyhole
    kx, ky = cx, py + 46 * k
    s.circle(kx, ky, 6.5 * k, fill=darken(m["lock_dark"], 0.45))
    s.path(poly_d([(kx - 4 * k, ky + 2 * k), (kx + 4 * k, ky + 2 * k),
                   (kx + 6 * k, ky + 17 * k), (kx - 6 * k, ky + 17 * k)]),
           fill=darken(m["lock_dark"], 0.45))


def _frame(mat, i, size):
    return lambda: chest(mat, i / (FRAMES - 1.0), size)


# The lid is solid in every frame: its pixels stay fully opaque.
for g, name in enumerate(GRADES):
    for i in range(FRAMES):
        add("Textures/UI/chests/%d/%d" % (g, i), 420, 420, _frame(name, i, 420),
            solid=True)

add("Textures/UI/daily_chest_closed", 512, 512, _frame("daily", 0, 512),
    solid=True)
add("Textures/UI/daily_chest_open", 512, 512, _frame("daily", FRAMES - 1, 512),
    solid=True)


def post_build(root):
    """Named folders (wood, silver, gold, purple) link to the numbered ones."""
    base = os.path.join(root, "resources/Textures/UI/chests")
    if not os.path.isdir(base):
        return
    for g, name in enumerate(GRADES):
        link = os.path.join(base, name)
        if os.path.islink(link) or os.path.exists(link):
            continue
        os.symlink(str(g), link)
