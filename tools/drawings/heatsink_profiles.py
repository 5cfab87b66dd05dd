#!/usr/bin/env python3
"""Writes the cross-section drawings of the 86 catalogued heat sinks,
sys/electronics/heatsink/H1.svg .. H86.svg (260 x 200, rendered to PNG by the build).

Each drawing is the extrusion's profile at scale with its width and height.
Sinks 1 to 5 are clip-on and stamped sinks for small packages, 6 to 17
board-level sinks, 18 to 86 extrusions cut to length. The size of an extrusion
follows its thermal resistance at 100 mm: in still air a 100 mm piece loses
roughly 1 W/degC for every 2000 mm of profile outline, so the outline is drawn
about 2000 / R100 mm long.

Run from the repository root: python3 tools/drawings/heatsink_profiles.py
"""
import math
import os
import random
import re

OUT = os.path.join("sys", "electronics", "heatsink")
W, H = 260, 200
# drawing box for the profile itself
BOX_X, BOX_Y, BOX_W, BOX_H = 14, 14, 172, 138


def table_values():
    """Thermal resistances of the catalogue, read from the library's table."""
    src = open(os.path.join("calc", "electronics", "heatsink.cpp"), encoding="utf-8").read()
    body = src.split("sinkTable[tableSize] = {")[1].split("};")[0]
    # parse properly: one row per line, values before the comment
    vals = []
    for line in body.splitlines():
        line = line.split("//")[0].strip().rstrip(",")
        if line:
            vals += [float(x) for x in line.split(",")]
    assert len(vals) == 431, len(vals)
    single = vals[:17]
    rows = [vals[17 + 6 * i:17 + 6 * i + 6] for i in range(69)]
    return single, rows


# ------------------------------------------------------------------ shapes
# Every shape is built in millimetres with y growing downwards, as a list of
# sub-paths (lists of points); drawn with the even-odd rule so that a
# sub-path inside another is a hole.

def comb(width, base, fins, fin_h, t_root, t_tip, both=False, lip=0.0, groove=None, flare=0.0):
    """Flat base with fins on top (and below when both). lip: base wider than
    the fin field on each side. groove: (width, depth) notch under the base.
    flare: outward lean of the outer fins' tips, mm."""
    field = width - 2 * lip
    pitch = (field - t_root) / (fins - 1)
    xs = [lip + t_root / 2 + i * pitch for i in range(fins)]
    top = fin_h
    pts = [(0, top), ]
    # left edge up to base top
    pts = [(0, top + base)]
    if lip > 0:
        pts.append((0, top))
        pts.append((lip - 0.001, top))
    else:
        pass
    mid = (fins - 1) / 2.0
    for i, x in enumerate(xs):
        lean = flare * (i - mid) / max(mid, 1)
        l_root, r_root = x - t_root / 2, x + t_root / 2
        l_tip, r_tip = x + lean - t_tip / 2, x + lean + t_tip / 2
        pts += [(l_root, top), (l_tip, 0), (r_tip, 0), (r_root, top)]
    if lip > 0:
        pts.append((width, top))
    pts.append((width, top + base))
    bottom = top + base
    if both:
        for i, x in reversed(list(enumerate(xs))):
            l_root, r_root = x - t_root / 2, x + t_root / 2
            pts += [(r_root, bottom), (x + t_tip / 2, bottom + fin_h), (x - t_tip / 2, bottom + fin_h), (l_root, bottom)]
    elif groove:
        gw, gd = groove
        c = width / 2
        pts += [(c + gw / 2, bottom), (c + gw / 2, bottom - gd), (c - gw / 2, bottom - gd), (c - gw / 2, bottom)]
    pts.append((0, bottom))
    return [pts]


def tunnel(width, height, wall, fins, fin_h, t):
    """Closed tube for a fan, fins reaching in from top and bottom."""
    outer = [(0, 0), (width, 0), (width, height), (0, height)]
    inner = []
    x0, x1, y0, y1 = wall, width - wall, wall, height - wall
    pitch = (x1 - x0) / (fins + 1)
    inner.append((x0, y0))
    for i in range(1, fins + 1):
        x = x0 + i * pitch
        inner += [(x - t / 2, y0), (x - t / 2, y0 + fin_h), (x + t / 2, y0 + fin_h), (x + t / 2, y0)]
    inner.append((x1, y0))
    inner.append((x1, y1))
    for i in range(fins, 0, -1):
        x = x0 + i * pitch
        inner += [(x + t / 2, y1), (x + t / 2, y1 - fin_h), (x - t / 2, y1 - fin_h), (x - t / 2, y1)]
    inner.append((x0, y1))
    return [outer, inner]


def star(r_in, r_out, fins, t, hole):
    """Push-on sink for a round can: ring with radial fins, the can's hole inside."""
    pts = []
    n = fins
    for i in range(n):
        a = 2 * math.pi * i / n
        da_root = t / 2 / r_in
        da_tip = t / 2 / r_out
        gap_next = 2 * math.pi * (i + 1) / n
        pts += [polar(r_in, a - da_root), polar(r_out, a - da_tip), polar(r_out, a + da_tip), polar(r_in, a + da_root)]
        # ring arc between fins
        steps = 4
        for s in range(1, steps):
            aa = a + da_root + (gap_next - da_root - a - da_root) * s / steps
            pts.append(polar(r_in, aa))
    hole_pts = [polar(hole, 2 * math.pi * k / 36) for k in range(36)]
    shift = r_out
    return [[(x + shift, y + shift) for x, y in pts], [(x + shift, y + shift) for x, y in hole_pts]]


def polar(r, a):
    return (r * math.cos(a), r * math.sin(a))


def thick_polyline(points, t):
    """Outline of a sheet bent along points (stamped sinks), thickness t."""
    left, right = [], []
    n = len(points)
    for i, (x, y) in enumerate(points):
        if i == 0:
            dx, dy = points[1][0] - x, points[1][1] - y
        elif i == n - 1:
            dx, dy = x - points[i - 1][0], y - points[i - 1][1]
        else:
            dx1, dy1 = x - points[i - 1][0], y - points[i - 1][1]
            dx2, dy2 = points[i + 1][0] - x, points[i + 1][1] - y
            l1, l2 = math.hypot(dx1, dy1), math.hypot(dx2, dy2)
            dx, dy = dx1 / l1 + dx2 / l2, dy1 / l1 + dy2 / l2
        l = math.hypot(dx, dy)
        nx, ny = -dy / l, dx / l
        left.append((x + nx * t / 2, y + ny * t / 2))
        right.append((x - nx * t / 2, y - ny * t / 2))
    return [left + right[::-1]]


def bounds(paths):
    xs = [x for p in paths for x, _ in p]
    ys = [y for p in paths for _, y in p]
    return min(xs), min(ys), max(xs), max(ys)


# ------------------------------------------------------------------ picture

def svg(paths, width_mm, height_mm, title):
    x0, y0, x1, y1 = bounds(paths)
    w, h = x1 - x0, y1 - y0
    s = min(BOX_W / w, BOX_H / h)
    ox = BOX_X + (BOX_W - w * s) / 2 - x0 * s
    oy = BOX_Y + (BOX_H - h * s) / 2 - y0 * s
    d = " ".join("M" + " L".join(f"{ox + x * s:.2f} {oy + y * s:.2f}" for x, y in p) + " Z" for p in paths)
    left, right = ox + x0 * s, ox + x1 * s
    top, bottom = oy + y0 * s, oy + y1 * s
    dim_y = bottom + 16
    dim_x = right + 12
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
           f'  <!-- {title}: extruded aluminium profile, {width_mm:g} x {height_mm:g} mm -->',
           '  <defs><linearGradient id="al" x1="0" y1="0" x2="0" y2="1">'
           '<stop offset="0" stop-color="#dde1e6"/><stop offset="1" stop-color="#8f98a3"/></linearGradient></defs>',
           f'  <path d="{d}" fill="url(#al)" fill-rule="evenodd" stroke="#3f464e" stroke-width="1.2" stroke-linejoin="round"/>',
           # width dimension
           f'  <g stroke="#1a237e" stroke-width="1" fill="none">'
           f'<path d="M{left:.1f} {bottom + 4:.1f} V{dim_y + 4:.1f} M{right:.1f} {bottom + 4:.1f} V{dim_y + 4:.1f} M{left:.1f} {dim_y:.1f} H{right:.1f}"/>'
           f'<path d="M{right + 4:.1f} {top:.1f} H{dim_x + 4:.1f} M{right + 4:.1f} {bottom:.1f} H{dim_x + 4:.1f} M{dim_x:.1f} {top:.1f} V{bottom:.1f}"/></g>',
           f'  <path d="M{left:.1f} {dim_y:.1f} l6 -3 v6 Z M{right:.1f} {dim_y:.1f} l-6 -3 v6 Z M{dim_x:.1f} {top:.1f} l-3 6 h6 Z M{dim_x:.1f} {bottom:.1f} l-3 -6 h6 Z" fill="#1a237e"/>',
           f'  <text x="{(left + right) / 2:.1f}" y="{dim_y + 14:.1f}" font-family="DejaVu Sans" font-size="11" fill="#1a237e" text-anchor="middle">{width_mm:g} mm</text>',
           f'  <text x="{dim_x + 6:.1f}" y="{(top + bottom) / 2 + 4:.1f}" font-family="DejaVu Sans" font-size="11" fill="#1a237e">{height_mm:g} mm</text>',
           '</svg>', '']
    return "\n".join(out)


def size_of(paths):
    x0, y0, x1, y1 = bounds(paths)
    return round(x1 - x0), round(y1 - y0)


# ------------------------------------------------------------------ catalogue

def clip_on(n):
    if n == 1:   # push-on star for TO-5 / TO-39 cans
        return star(5.2, 9.5, 8, 1.2, 4.6), "push-on star for TO-5 cans"
    if n == 2:   # push-on fin ring for TO-5, more fins
        return star(5.4, 11.0, 12, 1.0, 4.6), "push-on fin ring for TO-5 cans"
    if n == 3:   # stamped U clip for TO-220, 19 mm
        pts = [(0, 0), (2, 12), (4, 12.7), (15, 12.7), (17, 12), (19, 0)]
        return thick_polyline(pts, 1.0), "stamped U sink for TO-220"
    if n == 4:   # stamped sink with folded wings for TO-220
        pts = [(0, 3), (3, 0), (6, 9), (8, 11), (17, 11), (19, 9), (22, 0), (25, 3)]
        return thick_polyline(pts, 1.0), "stamped sink with folded wings for TO-220"
    # 5: small extruded clip-on for TO-220
    return comb(20.0, 2.5, 4, 10.0, 1.6, 1.2, lip=0.0, groove=(8.0, 1.0)), "extruded clip-on for TO-220"


def board_level(n, r):
    rnd = random.Random(n * 7919)
    # board-level sinks of one length: outline ~ 1300 / R mm
    outline = 1300.0 / r
    width = max(16.0, min(48.0, math.sqrt(outline) * 2.0 * rnd.uniform(0.85, 1.15)))
    fins = max(3, int(round(width / rnd.uniform(4.5, 7.0))))
    fin_h = max(6.0, (outline - 2 * width) / (2 * fins))
    fin_h = min(fin_h, 1.3 * width)
    style = n % 3
    if style == 0:
        return comb(width, 2.5, fins, fin_h, 1.6, 1.0, groove=(6.0, 1.0)), "board-level sink"
    if style == 1:
        return comb(width, 3.0, fins, fin_h, 2.2, 1.0), "board-level sink, tapered fins"
    return comb(width, 2.0, max(2, fins // 2), fin_h / 2, 1.6, 1.2, both=True), "board-level sink, fins on both faces"


def extrusion(n, r100):
    rnd = random.Random(n * 104729)
    outline = 2000.0 / r100
    style = [0, 1, 2, 3, 4, 0, 1, 5, 2, 0, 3, 1][n % 12]
    width = math.sqrt(outline) * 3.0 * rnd.uniform(0.85, 1.2)
    width = max(30.0, min(250.0, round(width / 2) * 2))
    pitch = rnd.uniform(6.0, 10.0) if width < 120 else rnd.uniform(8.0, 12.5)
    fins = max(4, int(round(width / pitch)) + 1)
    t_root = 2.0 if width < 120 else 2.8
    if style == 2:   # fins on both faces
        fin_h = max(6.0, (outline - 2 * width) / (4 * fins))
        fin_h = min(fin_h, 0.5 * width)
        base = 5.0 if width < 120 else 7.0
        return comb(width, base, fins, round(fin_h), t_root, 1.4, both=True), "profile with fins on both faces"
    if style == 5:   # closed tunnel for a fan
        height = round(max(20.0, width * 0.55))
        wall = 3.0
        inner_fins = max(3, fins - 2)
        fin_h = max(4.0, (outline - 2 * (width + height)) / (4 * inner_fins))
        fin_h = min(fin_h, (height - 2 * wall) / 2 - 1.5)
        return tunnel(width, height, wall, inner_fins, fin_h, 1.6), "closed tunnel profile for a fan"
    fin_h = max(8.0, (outline - 2 * width) / (2 * fins))
    fin_h = min(fin_h, 0.95 * width)
    fin_h = round(fin_h)
    base = round(max(4.0, min(12.0, width / 18)), 1)
    if style == 0:
        return comb(width, base, fins, fin_h, t_root, t_root * 0.7), "comb profile"
    if style == 1:
        return comb(width, base, fins, fin_h, t_root * 1.8, t_root * 0.6), "comb profile, tapered fins"
    if style == 3:   # mounting lips and a clip groove under the base
        lip = round(width * 0.08)
        return comb(width, base, max(4, fins - 2), fin_h, t_root, t_root * 0.7, lip=lip,
                    groove=(round(width * 0.2), base * 0.4)), "comb profile with mounting lips and clip groove"
    # 4: flared fins
    return comb(width, base, fins, fin_h, t_root * 1.4, t_root * 0.7, flare=fin_h * 0.25), "flared fin profile"


def main():
    single, rows = table_values()
    os.makedirs(OUT, exist_ok=True)
    for n in range(1, 87):
        if n <= 5:
            paths, title = clip_on(n)
        elif n <= 17:
            paths, title = board_level(n, single[n - 1])
        else:
            paths, title = extrusion(n, rows[n - 18][3])
        w, h = size_of(paths)
        with open(os.path.join(OUT, f"H{n}.svg"), "w", encoding="utf-8") as f:
            f.write(svg(paths, w, h, f"Heat sink {n}, {title}"))


if __name__ == "__main__":
    main()
