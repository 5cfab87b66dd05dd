#!/usr/bin/env python3
"""Writes the outline drawings of the 15 device packages of the package
selection dialog, sys/electronics/packages/P_1.svg .. P_15.svg (200 x 120,
rendered to PNG by the build).

Each package is drawn at scale from its outline's main dimensions (mm), in the
view its data sheet shows first: front view for the plastic and can packages,
top view for the flange packages, side view for the stud packages. A 10 mm bar
gives the scale. Plastic is dark, metal light grey, leads tinned.

Run from the repository root: python3 tools/drawings/package_outlines.py
"""
import os

OUT = os.path.join("sys", "electronics", "packages")
W, H = 200, 120
BOX_X, BOX_Y, BOX_W, BOX_H = 8, 6, 184, 92

PLASTIC = 'fill="#33373c"'
METAL = 'fill="url(#metal)"'
LEAD = 'fill="#c9ced4"'
CERAMIC = 'fill="#f1ede4"'
HOLE = 'fill="#ffffff"'


class Drawing:
    def __init__(self):
        self.items = []  # (svg text in mm, bbox)
        self.box = None

    def _grow(self, x0, y0, x1, y1):
        if self.box is None:
            self.box = [x0, y0, x1, y1]
        else:
            b = self.box
            self.box = [min(b[0], x0), min(b[1], y0), max(b[2], x1), max(b[3], y1)]

    def rect(self, x, y, w, h, fill, r=0.0):
        self.items.append(f'<rect x="{x:.3f}" y="{y:.3f}" width="{w:.3f}" height="{h:.3f}" rx="{r:.3f}" {fill}/>')
        self._grow(x, y, x + w, y + h)

    def circle(self, cx, cy, r, fill):
        self.items.append(f'<circle cx="{cx:.3f}" cy="{cy:.3f}" r="{r:.3f}" {fill}/>')
        self._grow(cx - r, cy - r, cx + r, cy + r)

    def poly(self, pts, fill):
        d = "M" + " L".join(f"{x:.3f} {y:.3f}" for x, y in pts) + " Z"
        self.items.append(f'<path d="{d}" {fill}/>')
        self._grow(min(p[0] for p in pts), min(p[1] for p in pts), max(p[0] for p in pts), max(p[1] for p in pts))

    def path(self, d, fill, bbox):
        self.items.append(f'<path d="{d}" {fill}/>')
        self._grow(*bbox)

    def line(self, x0, y0, x1, y1):
        self.items.append(f'<path d="M{x0:.3f} {y0:.3f} L{x1:.3f} {y1:.3f}" fill="none" STROKE/>')

    def svg(self, title):
        x0, y0, x1, y1 = self.box
        w, h = x1 - x0, y1 - y0
        s = min(BOX_W / w, BOX_H / h)
        ox = BOX_X + (BOX_W - w * s) / 2 - x0 * s
        oy = BOX_Y + (BOX_H - h * s) / 2 - y0 * s
        sw = 1.0 / s
        body = "\n    ".join(i.replace("/>", f' stroke="#2b2f33" stroke-width="{sw:.3f}"/>', 1).replace(
            ' STROKE stroke="#2b2f33"', ' stroke="#2b2f33"') for i in self.items)
        bar = 10 * s
        return "\n".join([
            f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
            f'  <!-- {title}, drawn at scale -->',
            '  <defs><linearGradient id="metal" x1="0" y1="0" x2="1" y2="1">'
            '<stop offset="0" stop-color="#eef0f3"/><stop offset="1" stop-color="#9aa2ac"/></linearGradient></defs>',
            f'  <g transform="translate({ox:.3f},{oy:.3f}) scale({s:.5f})">',
            f'    {body}',
            '  </g>',
            f'  <path d="M{W - 10 - bar:.1f} 108 H{W - 10:.1f} M{W - 10 - bar:.1f} 105 V111 M{W - 10:.1f} 105 V111" fill="none" stroke="#1a237e" stroke-width="1"/>',
            f'  <text x="{W - 14 - bar:.1f}" y="112" font-family="DejaVu Sans" font-size="10" fill="#1a237e" text-anchor="end">10 mm</text>',
            '</svg>', ''])


def leads_down(d, xs, top, length, width):
    for x in xs:
        d.rect(x - width / 2, top, width, length, LEAD)


def to39():
    d = Drawing()
    # side view: flange 9.4, can 8.5 x 6.1, three leads 0.45 on a 5.08 circle
    leads_down(d, [-2.54, 0, 2.54], 6.6, 12.7, 0.45)
    d.rect(-4.25, 0, 8.5, 6.1, METAL, 0.6)
    d.rect(-4.7, 6.1, 9.4, 0.5, METAL)
    d.poly([(4.7, 6.1), (5.6, 6.1), (5.6, 6.6), (4.7, 6.6)], METAL)   # tab
    # top view beside it
    cx, cy = 14.5, 6.0
    d.circle(cx, cy, 4.7, METAL)
    d.circle(cx, cy, 4.25, METAL)
    d.poly([(cx + 3.3, cy - 3.3), (cx + 4.3, cy - 4.3), (cx + 3.7, cy - 4.9), (cx + 2.7, cy - 3.9)], METAL)
    return d, "TO-39 / TO-5 metal can, side and top view"


def plastic_tab(body_w, body_h, tab_w, tab_h, hole, hole_y, pitch, lead_w, lead_len, holes_in_body=False):
    d = Drawing()
    leads_down(d, [-pitch, 0, pitch], body_h, lead_len, lead_w)
    if tab_h > 0:
        d.rect(-tab_w / 2, -tab_h, tab_w, tab_h + 0.5, METAL, 0.3)
    d.rect(-body_w / 2, 0, body_w, body_h, PLASTIC, 0.3)
    if hole:
        d.circle(0, hole_y, hole / 2, HOLE)
    return d


def to126():
    d = plastic_tab(7.8, 11.0, 0, 0, 3.2, 3.9, 2.29, 0.8, 15.5)
    return d, "TO-126 / SOT-32, front view"


def to220():
    d = plastic_tab(10.2, 9.2, 10.2, 6.3, 3.7, -3.5, 2.54, 0.8, 13.5)
    return d, "TO-220, front view"


def to202():
    d = Drawing()
    leads_down(d, [-2.54, 0, 2.54], 8.0, 13.0, 0.8)
    d.poly([(-3.3, -5.5), (3.3, -5.5), (3.3, -1.2), (4.2, -0.6), (4.2, 0.5), (-4.2, 0.5), (-4.2, -0.6), (-3.3, -1.2)], METAL)
    d.circle(0, -2.9, 1.95, HOLE)
    d.rect(-5.0, 0, 10.0, 8.0, PLASTIC, 0.3)
    return d, "TO-202, front view"


def to152():
    d = plastic_tab(6.6, 7.4, 4.6, 3.2, 0, 0, 2.54, 0.7, 12.7)
    return d, "TO-152, front view"


def to247():
    d = plastic_tab(15.9, 20.9, 0, 0, 3.6, 6.2, 5.45, 1.2, 20.0)
    return d, "TO-247, front view"


def to3p():
    d = Drawing()
    leads_down(d, [-5.45, 0, 5.45], 20.0, 20.0, 1.0)
    d.poly([(-7.8, 2.0), (-6.8, 0), (6.8, 0), (7.8, 2.0), (7.8, 20.0), (-7.8, 20.0)], PLASTIC)
    d.circle(0, 5.0, 1.6, HOLE)
    return d, "TO-3P, front view"


def stud(hex_w, hex_h, stud_w, stud_len, cap_w, cap_h, leads, lead_len):
    d = Drawing()
    # leads up from the ceramic cap
    for x in leads:
        d.rect(x - 0.3, -cap_h - lead_len, 0.6, lead_len, LEAD)
    d.rect(-cap_w / 2, -cap_h, cap_w, cap_h, CERAMIC, 0.3)
    # hexagon seen across its corners: three faces
    d.rect(-hex_w / 2, 0, hex_w, hex_h, METAL)
    d.line(-hex_w / 4, 0, -hex_w / 4, hex_h)
    d.line(hex_w / 4, 0, hex_w / 4, hex_h)
    d.rect(-stud_w / 2, hex_h, stud_w, stud_len, METAL)
    pitch = 0.8
    y = hex_h + 0.8
    while y < hex_h + stud_len - 0.4:
        d.line(-stud_w / 2, y, stud_w / 2, y + pitch / 2)
        y += pitch
    return d


def to60():
    return stud(11.1, 4.0, 4.8, 10.0, 8.0, 3.0, [-2.5, 0, 2.5], 8.0), "TO-60 stud package, side view"


def to59():
    return stud(7.9, 3.2, 4.2, 8.5, 6.0, 2.4, [-1.8, 0, 1.8], 6.5), "TO-59 stud package, side view"


def to117():
    d = Drawing()
    # top view: round ceramic cap, four flat leads in a cross
    for ang in range(4):
        if ang % 2 == 0:
            d.rect(-1.3, -12.0 if ang == 0 else 3.2, 2.6, 8.8, LEAD)
        else:
            d.rect(-12.0 if ang == 1 else 3.2, -1.3, 8.8, 2.6, LEAD)
    d.circle(0, 0, 4.0, CERAMIC)
    d.circle(0, 0, 2.6, CERAMIC)
    return d, "TO-117 stripline package, top view"


def flange(length, width, hole_spacing, hole_d, slots=False):
    d = Drawing()
    if slots:
        d.rect(-length / 2, -width / 2, length, width, METAL, 0.8)
        for sx in (-1, 1):
            x = sx * hole_spacing / 2
            d.rect(x - hole_d / 2 + (sx * 1.5), -hole_d / 2, hole_d + 3.0, hole_d, HOLE, hole_d / 2)
    else:
        d.rect(-length / 2, -width / 2, length, width, METAL, 0.8)
        for sx in (-1, 1):
            d.circle(sx * hole_spacing / 2, 0, hole_d / 2, HOLE)
    return d


def sot48():
    d = flange(24.8, 6.4, 18.4, 3.3, slots=True)
    for y0 in (-9.4, 3.2):
        for x in (-2.2, 2.2):
            d.rect(x - 1.4, y0, 2.8, 6.2, LEAD)
    d.circle(0, 0, 4.9, CERAMIC)
    return d, "SOT-48 flange package, top view"


def sot467():
    d = flange(20.3, 9.8, 14.2, 3.2, slots=True)
    d.rect(-5.8, -11.6, 11.6, 5.0, LEAD)
    d.rect(-5.8, 6.6, 11.6, 5.0, LEAD)
    d.rect(-5.5, -4.9, 11.0, 9.8, CERAMIC, 0.5)
    return d, "SOT-467 flange package, top view"


def diamond(length, width, hole_spacing, hole_d, cap_d, pins):
    d = Drawing()
    r = width / 2
    hx = hole_spacing / 2
    # flange: two end arcs joined by tangents (the classic diamond outline)
    end_r = hole_d * 1.15
    d.path(f"M{-hx:.3f} {-end_r:.3f} L0 {-r:.3f} L{hx:.3f} {-end_r:.3f} "
           f"A{end_r:.3f} {end_r:.3f} 0 0 1 {hx:.3f} {end_r:.3f} L0 {r:.3f} L{-hx:.3f} {end_r:.3f} "
           f"A{end_r:.3f} {end_r:.3f} 0 0 1 {-hx:.3f} {-end_r:.3f} Z", METAL,
           (-hx - end_r, -r, hx + end_r, r))
    for sx in (-1, 1):
        d.circle(sx * hx, 0, hole_d / 2, HOLE)
    d.circle(0, 0, cap_d / 2, METAL)
    for x, y in pins:
        d.circle(x, y, 0.8, LEAD)
    return d


def dia4l():
    d = diamond(39.4, 26.7, 30.2, 4.1, 22.2, [(-5.5, -3.0), (5.5, -3.0), (-5.5, 3.0), (5.5, 3.0)])
    return d, "DIA-4L, four-pin diamond flange, top view"


def to66():
    d = diamond(31.5, 15.9, 24.4, 3.7, 15.0, [(-2.5, -2.4), (2.5, 2.4)])
    return d, "TO-66, top view"


def to3():
    d = diamond(39.4, 26.7, 30.2, 4.1, 22.2, [(-5.45, -1.5), (5.45, 1.5)])
    return d, "TO-3, top view"


PACKAGES = [to39, to126, to220, to202, to152, to247, to3p, to60, to59, to117, sot48, sot467, dia4l, to66, to3]


def main():
    os.makedirs(OUT, exist_ok=True)
    for n, make in enumerate(PACKAGES, start=1):
        d, title = make()
        with open(os.path.join(OUT, f"P_{n}.svg"), "w", encoding="utf-8") as f:
            f.write(d.svg(f"Package {n}: {title}"))


if __name__ == "__main__":
    main()
