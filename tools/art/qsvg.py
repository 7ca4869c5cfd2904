"""Small SVG-writing toolkit for the Quorvix art generator.

Everything here is plain Python 3 (standard library only).  A picture is an
`Svg` object: shapes are appended as text, gradients and filters go into
<defs> with unique ids.  The build script rasterises the text with
rsvg-convert.
"""

import math

FONT = "Quicksand"


# --------------------------------------------------------------------------
# colours

def rgb(hexstr):
    h = hexstr.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g, b):
    c = lambda v: max(0, min(255, int(round(v))))
    return "#%02X%02X%02X" % (c(r), c(g), c(b))


def mix(a, b, t):
    ra, rb = rgb(a), rgb(b)
    return hexc(*[ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def lighten(c, t):
    return mix(c, "#FFFFFF", t)


def darken(c, t):
    return mix(c, "#000000", t)


def f(v):
    """Format a number compactly for SVG text."""
    if isinstance(v, int):
        return str(v)
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def esc(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;")
            .replace(">", "&gt;").replace('"', "&quot;"))


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = f(v)
        out.append('%s="%s"' % (k, v))
    return " ".join(out)


# --------------------------------------------------------------------------
# geometry helpers returning path data

def rrect_d(x, y, w, h, r):
    r = max(0.0, min(r, w / 2.0, h / 2.0))
    return ("M%s,%s h%s a%s,%s 0 0 1 %s,%s v%s a%s,%s 0 0 1 %s,%s h%s "
            "a%s,%s 0 0 1 %s,%s v%s a%s,%s 0 0 1 %s,%s z") % (
        f(x + r), f(y), f(w - 2 * r), f(r), f(r), f(r), f(r), f(h - 2 * r),
        f(r), f(r), f(-r), f(r), f(-(w - 2 * r)), f(r), f(r), f(-r), f(-r),
        f(-(h - 2 * r)), f(r), f(r), f(r), f(-r))


def star_pts(cx, cy, R, r, n=5, rot=-90.0):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180.0 / n)
        rr = R if i % 2 == 0 else r
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def poly_d(pts, close=True):
    d = "M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in pts)
    return d + (" Z" if close else "")


def round_poly_d(pts, radius):
    """Closed polygon with rounded corners (quadratic corner fillets)."""
    n = len(pts)
    out = []
    for i in range(n):
        p0 = pts[i - 1]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        v1 = (p0[0] - p1[0], p0[1] - p1[1])
        v2 = (p2[0] - p1[0], p2[1] - p1[1])
        l1 = math.hypot(*v1) or 1
        l2 = math.hypot(*v2) or 1
        r = min(radius, l1 / 2.2, l2 / 2.2)
        a = (p1[0] + v1[0] / l1 * r, p1[1] + v1[1] / l1 * r)
        b = (p1[0] + v2[0] / l2 * r, p1[1] + v2[1] / l2 * r)
        out.append(("L" if out else "M") + "%s,%s Q%s,%s %s,%s" % (
            f(a[0]), f(a[1]), f(p1[0]), f(p1[1]), f(b[0]), f(b[1])))
    return " ".join(out) + " Z"


def star_d(cx, cy, R, r, n=5, rot=-90.0, round_=0.0):
    pts = star_pts(cx, cy, R, r, n, rot)
    return round_poly_d(pts, round_) if round_ > 0 else poly_d(pts)


def circle_d(cx, cy, r):
    return "M%s,%s a%s,%s 0 1 0 %s,0 a%s,%s 0 1 0 %s,0 z" % (
        f(cx - r), f(cy), f(r), f(r), f(2 * r), f(r), f(r), f(-2 * r))


def arc_pt(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def sector_d(cx, cy, r0, r1, a0, a1):
    """Annular sector from angle a0 to a1 (degrees, clockwise on screen)."""
    large = 1 if (a1 - a0) % 360 > 180 else 0
    p0 = arc_pt(cx, cy, r1, a0)
    p1 = arc_pt(cx, cy, r1, a1)
    if r0 <= 0:
        return "M%s,%s L%s,%s A%s,%s 0 %d 1 %s,%s Z" % (
            f(cx), f(cy), f(p0[0]), f(p0[1]), f(r1), f(r1), large,
            f(p1[0]), f(p1[1]))
    q1 = arc_pt(cx, cy, r0, a1)
    q0 = arc_pt(cx, cy, r0, a0)
    return ("M%s,%s A%s,%s 0 %d 1 %s,%s L%s,%s A%s,%s 0 %d 0 %s,%s Z" % (
        f(p0[0]), f(p0[1]), f(r1), f(r1), large, f(p1[0]), f(p1[1]),
        f(q1[0]), f(q1[1]), f(r0), f(r0), large, f(q0[0]), f(q0[1])))


# --------------------------------------------------------------------------
# the document

class Svg:
    def __init__(self, w, h):
        self.w = w
        self.h = h
        self.defs = []
        self.body = []
        self._n = 0

    def uid(self, p="i"):
        self._n += 1
        return "%s%d" % (p, self._n)

    # raw
    def add(self, s):
        self.body.append(s)
        return self

    def add_def(self, s):
        self.defs.append(s)

    # paint servers ------------------------------------------------------
    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, units="objectBoundingBox",
            spread=None):
        i = self.uid("lg")
        st = "".join(self._stop(s) for s in stops)
        self.add_def('<linearGradient id="%s" %s>%s</linearGradient>' % (
            i, attrs(x1=f(x1), y1=f(y1), x2=f(x2), y2=f(y2),
                     gradientUnits=units, spreadMethod=spread), st))
        return "url(#%s)" % i

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None,
            units="objectBoundingBox", transform=None):
        i = self.uid("rg")
        st = "".join(self._stop(s) for s in stops)
        self.add_def('<radialGradient id="%s" %s>%s</radialGradient>' % (
            i, attrs(cx=f(cx), cy=f(cy), r=f(r),
                     fx=None if fx is None else f(fx),
                     fy=None if fy is None else f(fy),
                     gradientUnits=units, gradientTransform=transform), st))
        return "url(#%s)" % i

    @staticmethod
    def _stop(s):
        off, col = s[0], s[1]
        op = s[2] if len(s) > 2 else 1
        return '<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (
            f(off), col, f(op))

    # filters -------------------------------------------------------------
    def shadow(self, dx=0, dy=8, blur=8, color="#1B0C45", opacity=0.35):
        i = self.uid("sh")
        self.add_def(
            '<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%" '
            'color-interpolation-filters="sRGB">'
            '<feGaussianBlur in="SourceAlpha" stdDeviation="%s"/>'
            '<feOffset dx="%s" dy="%s" result="o"/>'
            '<feFlood flood-color="%s" flood-opacity="%s"/>'
            '<feComposite in2="o" operator="in"/>'
            '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>'
            '</filter>' % (i, f(blur), f(dx), f(dy), color, f(opacity)))
        return "url(#%s)" % i

    def blur(self, sd):
        i = self.uid("bl")
        self.add_def('<filter id="%s" x="-50%%" y="-50%%" width="200%%" '
                     'height="200%%"><feGaussianBlur stdDeviation="%s"/>'
                     '</filter>' % (i, f(sd)))
        return "url(#%s)" % i

    def inner_shadow(self, dx=0, dy=6, blur=6, color="#000000", opacity=0.3):
        i = self.uid("is")
        self.add_def(
            '<filter id="%s" x="-20%%" y="-20%%" width="140%%" height="140%%" '
            'color-interpolation-filters="sRGB">'
            '<feOffset in="SourceAlpha" dx="%s" dy="%s"/>'
            '<feGaussianBlur stdDeviation="%s" result="b"/>'
            '<feComposite in="SourceAlpha" in2="b" operator="out" result="ring"/>'
            '<feFlood flood-color="%s" flood-opacity="%s"/>'
            '<feComposite in2="ring" operator="in" result="sh"/>'
            '<feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="sh"/>'
            '</feMerge></filter>' % (i, f(dx), f(dy), f(blur), color,
                                      f(opacity)))
        return "url(#%s)" % i

    def clip(self, inner):
        i = self.uid("cp")
        self.add_def('<clipPath id="%s">%s</clipPath>' % (i, inner))
        return "url(#%s)" % i

    def mask(self, inner):
        i = self.uid("mk")
        self.add_def('<mask id="%s" maskUnits="userSpaceOnUse" x="0" y="0" '
                     'width="%d" height="%d">%s</mask>' % (i, self.w, self.h,
                                                          inner))
        return "url(#%s)" % i

    # shapes ---------------------------------------------------------------
    def path(self, d, **kw):
        return self.add('<path d="%s" %s/>' % (d, attrs(**kw)))

    def rect(self, x, y, w, h, r=0, **kw):
        return self.add('<rect %s %s/>' % (
            attrs(x=f(x), y=f(y), width=f(w), height=f(h),
                  rx=f(r) if r else None), attrs(**kw)))

    def circle(self, cx, cy, r, **kw):
        return self.add('<circle %s %s/>' % (
            attrs(cx=f(cx), cy=f(cy), r=f(r)), attrs(**kw)))

    def ellipse(self, cx, cy, rx, ry, **kw):
        return self.add('<ellipse %s %s/>' % (
            attrs(cx=f(cx), cy=f(cy), rx=f(rx), ry=f(ry)), attrs(**kw)))

    def line(self, x1, y1, x2, y2, **kw):
        return self.add('<line %s %s/>' % (
            attrs(x1=f(x1), y1=f(y1), x2=f(x2), y2=f(y2)), attrs(**kw)))

    def text(self, x, y, s, size, weight=700, anchor="middle", **kw):
        kw.setdefault("font_family", FONT)
        return self.add('<text %s %s>%s</text>' % (
            attrs(x=f(x), y=f(y), font_size=f(size), font_weight=weight,
                  text_anchor=anchor), attrs(**kw), esc(s)))

    def g(self, **kw):
        self.body.append("<g %s>" % attrs(**kw))
        return self

    def end(self):
        self.body.append("</g>")
        return self

    def __str__(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" '
                'xmlns:xlink="http://www.w3.org/1999/xlink" '
                'width="%d" height="%d" viewBox="0 0 %d %d">'
                '<defs>%s</defs>%s</svg>' % (self.w, self.h, self.w, self.h,
                                             "".join(self.defs),
                                             "".join(self.body)))


# --------------------------------------------------------------------------
# recurring building blocks

def candy_rrect(s, x, y, w, h, r, top, bot, lip, outline=None, depth=10,
                shadow=True, gloss=0.35, stroke_w=3, sh_blur=8, sh_dy=8,
                sh_op=0.30):
    """A raised rounded block: soft drop shadow, darker lip under the face,
    vertical face gradient, glossy top highlight, thin outline."""
    if shadow:
        fl = s.shadow(0, sh_dy, sh_blur, "#1B0C45", sh_op)
        s.path(rrect_d(x, y + depth, w, h - depth, r), fill=lip, filter=fl)
    s.path(rrect_d(x, y + depth, w, h - depth, r), fill=lip)
    face_h = h - depth
    s.path(rrect_d(x, y, w, face_h, r), fill=s.lin([(0, top), (1, bot)]))
    if gloss:
        gh = min(face_h * 0.42, r * 1.6 + 6)
        ins = max(6, r * 0.28)
        s.path(rrect_d(x + ins, y + ins * 0.55, w - 2 * ins, gh,
                       max(2, r - ins * 0.8)),
               fill=s.lin([(0, "#FFFFFF", gloss), (1, "#FFFFFF", 0)]))
    if outline:
        s.path(rrect_d(x + stroke_w / 2, y + stroke_w / 2, w - stroke_w,
                       h - stroke_w, r - stroke_w / 2),
               fill="none", stroke=outline, stroke_width=stroke_w)


def candy_circle(s, cx, cy, r, top, bot, lip, outline=None, depth=8,
                 shadow=True, gloss=0.45):
    if shadow:
        fl = s.shadow(0, 6, 6, "#1B0C45", 0.32)
        s.circle(cx, cy + depth / 2, r, fill=lip, filter=fl)
    s.circle(cx, cy + depth / 2, r, fill=lip)
    s.circle(cx, cy - depth / 2, r - 0.5,
             fill=s.rad([(0, lighten(top, 0.15)), (0.6, top), (1, bot)],
                        cx=0.45, cy=0.3, r=0.8))
    if gloss:
        s.ellipse(cx, cy - depth / 2 - r * 0.45, r * 0.62, r * 0.36,
                  fill=s.lin([(0, "#FFFFFF", gloss), (1, "#FFFFFF", 0)]))
    if outline:
        s.circle(cx, cy, r + depth / 2 - 1.5, fill="none", stroke=outline,
                 stroke_width=3)


def outlined_text(s, x, y, txt, size, fill, stroke, sw, weight=700,
                  shadow=True, anchor="middle", extra_stroke=None,
                  letter_spacing=None):
    """Game-style lettering: optional outer stroke, main stroke, fill."""
    if shadow:
        fl = s.shadow(0, size * 0.06, size * 0.04, "#1B0C45", 0.45)
        s.text(x, y, txt, size, weight, anchor, fill=stroke, stroke=stroke,
               stroke_width=f(sw * 2), stroke_linejoin="round", filter=fl,
               letter_spacing=letter_spacing)
    if extra_stroke:
        col, w = extra_stroke
        s.text(x, y, txt, size, weight, anchor, fill=col, stroke=col,
               stroke_width=f(w * 2), stroke_linejoin="round",
               letter_spacing=letter_spacing)
    s.text(x, y, txt, size, weight, anchor, fill=stroke, stroke=stroke,
           stroke_width=f(sw * 2), stroke_linejoin="round",
           letter_spacing=letter_spacing)
    s.text(x, y, txt, size, weight, anchor, fill=fill,
           letter_spacing=letter_spacing)
