#!/usr/bin/env python3
"""Writes the picture of the helix antenna page, resources/images/helix.svg
(267 x 274, rendered to PNG by the build).

An axial-mode helix over its reflector, seen from the side and a little from
above, drawn in the proportions of the page's default design (10 turns, a turn
spacing of 0.1 wavelength, a circumference of 1.081 wavelengths): the strands
in front of the axis solid, those behind it lighter, so that the coil reads as
one conductor winding round. The feed comes from the connector under the
reflector and rises by the adapter section's gap to the first turn. The
dimensions are those the report prints: helix diameter D, conductor diameter
d, winding step S, adapter gap a, reflector diameter R and total length L.

Run from the repository root: python3 tools/drawings/helix_antenna.py
"""
import math
import os

OUT = os.path.join("resources", "images", "helix.svg")
W, H = 267, 274

TURNS = 10
SPACING = 0.1                               # wavelengths, the page's default
CIRCUMFERENCE = 1.066 + 0.003 * (TURNS - 5)  # wavelengths
DIAMETER = CIRCUMFERENCE / math.pi           # wavelengths
REFLECTOR = 0.62                             # wavelengths

D_PX = 56.0                     # helix diameter on the page
SCALE = D_PX / DIAMETER         # pixels per wavelength
S_PX = SPACING * SCALE
R_PX = REFLECTOR * SCALE
TILT = 0.25                     # a circle of radius r shows as an ellipse r x TILT*r

CX = 128.0                      # axis
PLATE_Y = 232.0                 # centre of the reflector's face
GAP = 12.0                      # adapter gap a, drawn larger than scale to be seen
Y0 = PLATE_Y - GAP              # height of the first turn's start on the axis
TOP = Y0 - TURNS * S_PX

COPPER = "#c87533"
COPPER_BACK = "#e8c4a0"
INK = "#000000"
NAME = "#1a237e"
FONT = 'font-family="DejaVu Sans" font-size="12"'

items = []


def add(text):
    items.append(text)


def point(theta):
    """Screen point of the helix at winding angle theta (0 at the feed, right)."""
    r = D_PX / 2
    x = CX + r * math.cos(theta)
    y = Y0 - S_PX * theta / (2 * math.pi) + TILT * r * math.sin(theta)
    return x, y


def polyline(points, colour, width):
    pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    add(f'<polyline points="{pts}" fill="none" stroke="{colour}" stroke-width="{width}" '
        f'stroke-linecap="round" stroke-linejoin="round"/>')


def strands(front):
    """Half turns in front of the axis (sin > 0: towards the viewer) or behind it."""
    for k in range(2 * TURNS):
        start = k * math.pi
        if (k % 2 == 0) != front:
            continue
        polyline([point(start + math.pi * i / 40) for i in range(41)], COPPER if front else COPPER_BACK,
                 3.2 if front else 2.4)


def arrow_line(x0, y0, x1, y1):
    """A dimension line with an arrow head at each end."""
    add(f'<path d="M{x0:.1f} {y0:.1f} L{x1:.1f} {y1:.1f}" stroke="{INK}" stroke-width="1" fill="none"/>')
    for (xa, ya), (xb, yb) in (((x0, y0), (x1, y1)), ((x1, y1), (x0, y0))):
        length = math.hypot(xb - xa, yb - ya)
        ux, uy = (xb - xa) / length, (yb - ya) / length
        px, py = -uy, ux
        tip = (xa, ya)
        base = (xa + 6 * ux, ya + 6 * uy)
        add(f'<path d="M{base[0] + 2.6 * px:.1f} {base[1] + 2.6 * py:.1f} L{tip[0]:.1f} {tip[1]:.1f} '
            f'L{base[0] - 2.6 * px:.1f} {base[1] - 2.6 * py:.1f} Z" fill="{INK}"/>')


def extension(x0, y0, x1, y1):
    add(f'<path d="M{x0:.1f} {y0:.1f} L{x1:.1f} {y1:.1f}" stroke="{INK}" stroke-width="0.7" fill="none"/>')


def label(x, y, text, anchor="middle"):
    add(f'<text x="{x:.1f}" y="{y:.1f}" {FONT} fill="{NAME}" text-anchor="{anchor}">{text}</text>')


def main():
    add(f'<rect x="0" y="0" width="{W}" height="{H}" fill="#ffffff"/>')

    # Reflector: a round plate seen from a little above, with its edge below.
    rx, ry = R_PX / 2, TILT * R_PX / 2
    add(f'<path d="M{CX - rx:.1f} {PLATE_Y:.1f} L{CX - rx:.1f} {PLATE_Y + 4:.1f} '
        f'A{rx:.1f} {ry:.1f} 0 0 0 {CX + rx:.1f} {PLATE_Y + 4:.1f} L{CX + rx:.1f} {PLATE_Y:.1f} Z" '
        f'fill="#78909c" stroke="#37474f" stroke-width="1"/>')
    add(f'<ellipse cx="{CX:.1f}" cy="{PLATE_Y:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="#cfd8dc" '
        f'stroke="#37474f" stroke-width="1"/>')
    # Coaxial connector under the plate, at the feed.
    feed_x = CX + D_PX / 2
    rim = PLATE_Y + 4 + ry * math.sqrt(1 - ((feed_x - CX) / rx) ** 2)
    add(f'<rect x="{feed_x - 5:.1f}" y="{rim - 1:.1f}" width="10" height="8" fill="#b0bec5" '
        f'stroke="#37474f" stroke-width="1"/>')

    # Axis, then the strands behind it, the feed and the strands in front.
    add(f'<path d="M{CX:.1f} {PLATE_Y - 2:.1f} V{TOP - 12:.1f}" stroke="#9e9e9e" stroke-width="0.8" '
        f'stroke-dasharray="8,3,2,3"/>')
    strands(front=False)
    polyline([(feed_x, PLATE_Y), (feed_x, Y0)], COPPER, 3.2)
    strands(front=True)

    # D: across the coil, above it.
    left, right = CX - D_PX / 2, CX + D_PX / 2
    extension(left, TOP - 6, left, TOP - 26)
    extension(right, TOP - 6, right, TOP - 26)
    arrow_line(left, TOP - 22, right, TOP - 22)
    label(CX, TOP - 27, "D")

    # L: from the first turn to the last, along the axis, on the left.
    lx = CX - R_PX / 2 - 22
    extension(left - 4, Y0, lx - 4, Y0)
    extension(left - 4, TOP, lx - 4, TOP)
    arrow_line(lx, TOP, lx, Y0)
    label(lx - 8, (TOP + Y0) / 2 + 4, "L", anchor="end")

    # S: one winding step, between two turns on the right.
    sx = right + 22
    k = 6
    ya, yb = Y0 - k * S_PX, Y0 - (k + 1) * S_PX
    extension(right + 4, ya, sx + 4, ya)
    extension(right + 4, yb, sx + 4, yb)
    arrow_line(sx, yb, sx, ya)
    label(sx + 8, (ya + yb) / 2 + 4, "S", anchor="start")

    # d: the conductor itself, pointed at on a front strand.
    px, py = point(2 * math.pi * 8 + 1.2)
    extension(px + 2, py - 2, right + 30, TOP + 14)
    label(right + 33, TOP + 18, "d", anchor="start")

    # a: the adapter section's gap between the reflector and the first turn,
    # measured beside the plate's right edge.
    ax = CX + rx + 10
    extension(feed_x + 3, Y0, ax + 4, Y0)
    extension(CX + rx + 2, PLATE_Y, ax + 4, PLATE_Y)
    arrow_line(ax, Y0 - 14, ax, Y0)
    arrow_line(ax, PLATE_Y + 14, ax, PLATE_Y)
    label(ax + 6, (Y0 + PLATE_Y) / 2 + 4, "a", anchor="start")

    # R: the reflector's diameter, below it.
    ry_dim = PLATE_Y + 4 + ry + 17
    extension(CX - rx, PLATE_Y + 6, CX - rx, ry_dim + 4)
    extension(CX + rx, PLATE_Y + 6, CX + rx, ry_dim + 4)
    arrow_line(CX - rx, ry_dim, CX + rx, ry_dim)
    label(CX + rx + 8, ry_dim + 4, "R", anchor="start")

    comment = ("<!-- Axial-mode helix antenna over its reflector, drawn by tools/drawings/helix_antenna.py: "
               f"{TURNS} turns, helix diameter D, conductor diameter d, winding step S, adapter gap a, "
               "reflector diameter R, total length L; fed from the connector under the reflector -->")
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="{W}" '
                f'height="{H}" viewBox="0 0 {W} {H}">\n  {comment}\n')
        for item in items:
            f.write("  " + item + "\n")
        f.write("</svg>\n")


if __name__ == "__main__":
    main()
