#!/usr/bin/env python3
"""Writes the picture of the beam deflection page,
resources/images/beamCantilever.svg (360 x 150, rendered to PNG by the build).

The load case that every section of the page is computed for: a cantilever,
clamped in a wall at its left end, carrying a point load F at its free right
end. The unloaded beam is drawn dashed, the bent one solid along the elastic
line of that case, y(x) = δ · (x/L)² · (3 − x/L) / 2, with the length L and
the deflection δ of the free end.

Run from the repository root: python3 tools/drawings/beam_cantilever.py
"""
import os

OUT = os.path.join("resources", "images", "beamCantilever.svg")
W, H = 360, 150

WALL_X = 44           # face of the wall
TIP_X = 300           # free end
AXIS_Y = 58           # axis of the unloaded beam
DEPTH = 12            # beam depth on the picture
DELTA = 34            # deflection of the free end on the picture

INK = "#000000"
NAME = "#1a237e"
FONT = 'font-family="DejaVu Sans" font-size="12"'


def deflected(x):
    s = (x - WALL_X) / (TIP_X - WALL_X)
    return AXIS_Y + DELTA * s * s * (3 - s) / 2


def arrow_head(x, y, dx, dy, size=6.0):
    """A filled head with its tip at (x, y), pointing along (dx, dy)."""
    length = (dx * dx + dy * dy) ** 0.5
    ux, uy = dx / length, dy / length
    bx, by = x - size * ux, y - size * uy
    px, py = -uy * size * 0.45, ux * size * 0.45
    return (f'<path d="M{bx + px:.1f} {by + py:.1f} L{x:.1f} {y:.1f} L{bx - px:.1f} {by - py:.1f} Z" '
            f'fill="{INK}"/>')


def dimension(x0, y0, x1, y1):
    return [f'<path d="M{x0:.1f} {y0:.1f} L{x1:.1f} {y1:.1f}" stroke="{INK}" stroke-width="1" fill="none"/>',
            arrow_head(x0, y0, x0 - x1, y0 - y1), arrow_head(x1, y1, x1 - x0, y1 - y0)]


def line(x0, y0, x1, y1, width=0.7, extra=""):
    return (f'<path d="M{x0:.1f} {y0:.1f} L{x1:.1f} {y1:.1f}" stroke="{INK}" stroke-width="{width}" '
            f'fill="none"{extra}/>')


def label(x, y, text, anchor="middle"):
    return f'<text x="{x:.1f}" y="{y:.1f}" {FONT} fill="{NAME}" text-anchor="{anchor}">{text}</text>'


def main():
    out = [f'<rect width="{W}" height="{H}" fill="#ffffff"/>']

    # Fixed support: the wall's face with its hatching behind it.
    top, bottom = AXIS_Y - 40, AXIS_Y + 46
    out.append(line(WALL_X, top, WALL_X, bottom, 1.5))
    y = top + 2
    while y < bottom + 10:
        out.append(line(WALL_X, y, WALL_X - 10, y + 10, 1))
        y += 8

    # The unloaded beam, dashed.
    half = DEPTH / 2
    out.append(f'<rect x="{WALL_X}" y="{AXIS_Y - half}" width="{TIP_X - WALL_X}" height="{DEPTH}" fill="none" '
               f'stroke="#9e9e9e" stroke-width="1" stroke-dasharray="5,3"/>')

    # The bent beam along its elastic line.
    xs = [WALL_X + (TIP_X - WALL_X) * i / 40 for i in range(41)]
    upper = " L".join(f"{x:.1f} {deflected(x) - half:.1f}" for x in xs)
    lower = " L".join(f"{x:.1f} {deflected(x) + half:.1f}" for x in reversed(xs))
    out.append(f'<path d="M{upper} L{lower} Z" fill="#cfd8dc" stroke="{INK}" stroke-width="1.5" '
               f'stroke-linejoin="round"/>')

    # The load F on the free end.
    tip_y = deflected(TIP_X)
    start = AXIS_Y - half - 34
    out.append(line(TIP_X - 4, start, TIP_X - 4, tip_y - half - 2, 2))
    out.append(arrow_head(TIP_X - 4, tip_y - half, 0, 1, 9))
    out.append(label(TIP_X - 12, start + 12, "F", anchor="end"))

    # The deflection δ of the free end, from the unloaded axis to the bent one.
    dx = TIP_X + 22
    out.append(line(TIP_X + 3, AXIS_Y, dx + 4, AXIS_Y))
    out.append(line(TIP_X + 3, tip_y, dx + 4, tip_y))
    out.extend(dimension(dx, AXIS_Y, dx, tip_y))
    out.append(label(dx + 8, (AXIS_Y + tip_y) / 2 + 4, "δ", anchor="start"))

    # The length L, below.
    ly = bottom
    out.append(line(TIP_X, tip_y + half + 3, TIP_X, ly + 4))
    out.extend(dimension(WALL_X, ly, TIP_X, ly))
    out.append(label((WALL_X + TIP_X) / 2, ly - 5, "L"))

    out.append(f'<text x="{W / 2:.0f}" y="{H - 10}" font-family="DejaVu Sans" font-size="12" fill="#424242" '
               f'text-anchor="middle">Cantilever: fixed at one end, load F at its free end</text>')

    with open(OUT, "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="{W}" '
                f'height="{H}" viewBox="0 0 {W} {H}">\n')
        f.write("\n".join(out) + "\n</svg>\n")


if __name__ == "__main__":
    main()
