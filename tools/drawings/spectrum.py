#!/usr/bin/env python3
"""Writes the picture of the photon converter, resources/images/spectrum.svg
(732 x 139, rendered to PNG by the build): the electromagnetic spectrum on a
logarithmic scale, and below it the visible band from 380 to 780 nm in the
colours of its wavelengths.

Colour of a wavelength: Dan Bruton's approximation (hue changing linearly
between violet, blue, cyan, green, yellow and red at 380, 440, 490, 510, 580
and 645 nm, dimmed towards the ends of the band, gamma 0.8). Its own fade of
the red end starts at 700 nm, which would leave 645 .. 700 nm one pure red;
here it starts at 645 nm, where the hue stops changing, so that the colour
follows the wavelength over the whole band.

The band is drawn as flat strips BAND_STEP pixels wide, each in the colour of
its middle wavelength, on whole pixels: the build writes palette pictures (at
most 256 colours) and keeps every strip's colour exactly, where a gradient
would be cut into a few flat bands of its most frequent colours.

Run from the repository root: python3 tools/drawings/spectrum.py
"""
import math
import os

OUT = os.path.join("resources", "images", "spectrum.svg")
W, H = 732, 139

# Visible band: 380 .. 780 nm over x = BAND_X .. BAND_X + BAND_W.
LOW, HIGH = 380.0, 780.0
BAND_X, BAND_W = 36, 660
BAND_Y, BAND_H = 78, 32
BAND_STEP = 3

# Logarithmic scale of the whole spectrum: 1 pm .. 1 km over the same width.
LOG_X0, DECADE = 36.0, 44.0     # x of 1 pm, pixels per decade


def bruton(nm):
    """Red, green and blue (0..1) of a wavelength: Bruton's piecewise-linear
    path through the spectral hues, with the eye's fading sensitivity at the
    ends and a gamma of 0.8."""
    if nm < 440:
        r, g, b = (440 - nm) / (440 - 380), 0.0, 1.0
    elif nm < 490:
        r, g, b = 0.0, (nm - 440) / (490 - 440), 1.0
    elif nm < 510:
        r, g, b = 0.0, 1.0, (510 - nm) / (510 - 490)
    elif nm < 580:
        r, g, b = (nm - 510) / (580 - 510), 1.0, 0.0
    elif nm < RED_FROM:
        r, g, b = 1.0, (RED_FROM - nm) / (RED_FROM - 580), 0.0
    else:
        r, g, b = 1.0, 0.0, 0.0
    if nm < 420:
        fade = 0.3 + 0.7 * (nm - 380) / (420 - 380)
    elif nm > RED_FROM:
        # The hue stops changing at RED_FROM: from there the red darkens
        # towards the end of the band, so no stretch of it is one colour.
        fade = 0.3 + 0.7 * (780 - nm) / (780 - RED_FROM)
    else:
        fade = 1.0
    return tuple((c * fade) ** 0.8 if c > 0 else 0.0 for c in (r, g, b))


RED_FROM = 645.0


def colour(nm):
    return "#%02x%02x%02x" % tuple(round(255 * c) for c in bruton(nm))


def band_x(nm):
    return BAND_X + (nm - LOW) / (HIGH - LOW) * BAND_W


def log_x(metres):
    return LOG_X0 + DECADE * (math.log10(metres) + 12)


def text(x, y, s, size=11, anchor="middle"):
    return (f'<text x="{x:.1f}" y="{y}" font-family="DejaVu Sans" font-size="{size}" '
            f'text-anchor="{anchor}">{s}</text>')


def main():
    out = [f'<rect width="{W}" height="{H}" fill="#ffffff"/>']

    # The whole spectrum on a logarithmic scale.
    vis_lo, vis_hi = log_x(LOW * 1e-9), log_x(HIGH * 1e-9)
    regions = [("gamma", LOG_X0, log_x(1e-11), "#6a3d9a"), ("X-ray", log_x(1e-11), log_x(1e-8), "#8e6cc0"),
               ("UV", log_x(1e-8), vis_lo, "#b8a6e0"), ("infrared", vis_hi, log_x(1e-3), "#e9a3a3"),
               ("microwave", log_x(1e-3), log_x(1e-1), "#f3cf8c"), ("radio", log_x(1e-1), log_x(1e3), "#cfe3a0")]
    for name, x0, x1, fill in regions:
        out.append(f'<rect x="{x0:.1f}" y="8" width="{x1 - x0:.1f}" height="24" fill="{fill}"/>')
        out.append(text((x0 + x1) / 2, 24, name))
    # the visible slice of the scale, one pixel column a colour
    x = math.floor(vis_lo)
    while x < vis_hi:
        left, right = max(x, vis_lo), min(x + 1, vis_hi)
        nm = LOW + ((left + right) / 2 - vis_lo) / (vis_hi - vis_lo) * (HIGH - LOW)
        out.append(f'<rect x="{left:.2f}" y="8" width="{right - left:.2f}" height="24" fill="{colour(nm)}"/>')
        x += 1
    out.append(f'<rect x="{LOG_X0:.0f}" y="8" width="{15 * DECADE:.0f}" height="24" fill="none" stroke="#000" '
               f'stroke-width="1"/>')
    for metres, name in [(1e-12, "1 pm"), (1e-9, "1 nm"), (1e-6, "1 μm"), (1e-3, "1 mm"), (1, "1 m"), (1e3, "1 km")]:
        x = log_x(metres)
        out.append(f'<line x1="{x:.1f}" y1="32" x2="{x:.1f}" y2="36" stroke="#000" stroke-width="1"/>')
        out.append(text(x, 46, name, 10))

    # The visible band, enlarged.
    out.append(f'<path d="M{vis_lo:.1f} 32 L{BAND_X} {BAND_Y} L{BAND_X + BAND_W} {BAND_Y} L{vis_hi:.1f} 32 Z" '
               f'fill="#f2f2f2" stroke="#999" stroke-width="1"/>')
    for x in range(BAND_X, BAND_X + BAND_W, BAND_STEP):
        w = min(BAND_STEP, BAND_X + BAND_W - x)
        nm = LOW + (x + w / 2 - BAND_X) / BAND_W * (HIGH - LOW)
        out.append(f'<rect x="{x}" y="{BAND_Y}" width="{w}" height="{BAND_H}" fill="{colour(nm)}"/>')
    out.append(f'<rect x="{BAND_X}" y="{BAND_Y}" width="{BAND_W}" height="{BAND_H}" fill="none" stroke="#000" '
               f'stroke-width="1"/>')
    axis = BAND_Y + BAND_H
    for nm in range(int(LOW), int(HIGH) + 1, 10):
        x = band_x(nm)
        major = nm % 50 == 0
        out.append(f'<line x1="{x:.1f}" y1="{axis}" x2="{x:.1f}" y2="{axis + (4 if major else 2)}" stroke="#000" '
                   f'stroke-width="1"/>')
        if major:
            out.append(text(x, axis + 15, str(nm), 10))
    out.append(text(W - 4, axis + 15, "nm", 10, anchor="end"))
    out.append(f'<text x="{W / 2:.0f}" y="72" font-family="DejaVu Sans" font-size="11" text-anchor="middle">'
               f'visible light  <tspan font-family="DejaVu Serif" font-style="italic">λ</tspan> = '
               f'{LOW:.0f} … {HIGH:.0f} nm</text>')

    with open(OUT, "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="{W}" '
                f'height="{H}" viewBox="0 0 {W} {H}">\n')
        f.write("\n".join(out) + "\n</svg>\n")


if __name__ == "__main__":
    main()
