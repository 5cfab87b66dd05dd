#!/usr/bin/env python3
"""Writes the four drawings of the Heat Sink page, resources/images/hsnf.svg,
hsnfHot.svg, hswf.svg and hswfHot.svg (860 x 620, shown at the page's origin).

The page lays its widgets over the drawing, so the drawing leaves room for them:
the fan box (top left) and the parameter box (top right, 440..861 x 10..201)
stand on blank page; the thermal model sits in the left column under the fan
box, above the chosen heat sink's name and picture (10..271 x 340..581); the
device's junction temperature is written on the device body, the mounting
method, the heat sink's length and its temperature on the solid base of the
heat sink, never on the fins.

Run from the repository root: python3 tools/drawings/heatsink_page.py
"""
import os

OUT = os.path.join("resources", "images")
W, H = 860, 620

SINK_X0, SINK_X1 = 300, 860
BASE_Y0, BASE_Y1 = 324, 478
FIN_Y1 = 570
FINS, FIN_W = 23, 12


def schematic():
    """Thermal model: the device's power P through Rjc, Rcs and Rsa to ambient."""
    x, left = 150, 70
    top, bottom = 100, 318
    parts = [
        '  <g fill="none" stroke="#000000" stroke-width="1.5">',
        f'    <path d="M{left} {top} H{x} V120 M{x} 160 V190 M{x} 230 V250 M{x} 290 V{bottom} H{left} V{top + 126} M{left} {top + 98} V{top}"/>',
        f'    <circle cx="{left}" cy="{top + 112}" r="14"/>',
        f'    <path d="M{left} {top + 122} V{top + 102} M{left - 6} {top + 108} L{left} {top + 100} L{left + 6} {top + 108}"/>',
        f'    <rect x="{x - 7}" y="120" width="14" height="40" fill="#ffffff"/>',
        f'    <rect x="{x - 7}" y="190" width="14" height="40" fill="#ffffff"/>',
        f'    <rect x="{x - 7}" y="250" width="14" height="40" fill="#ffffff"/>',
        f'    <path d="M{x} {bottom} V{bottom + 6} M{x - 12} {bottom + 6} H{x + 12} M{x - 8} {bottom + 10} H{x + 8} M{x - 4} {bottom + 14} H{x + 4}"/>',
        '  </g>',
    ]
    for y in (top, 175, 240, bottom):
        parts.append(f'  <circle cx="{x}" cy="{y}" r="3" fill="#000000"/>')
    labels = [(top + 4, "T", "J", "#000000"), (144, "R", "JC", "#1a237e"), (179, "T", "C", "#000000"),
              (214, "R", "CS", "#1a237e"), (244, "T", "S", "#000000"), (274, "R", "SA", "#1a237e"),
              (bottom + 4, "T", "A", "#000000")]
    for y, main, sub, colour in labels:
        parts.append(f'  <text x="{x + 14}" y="{y}" font-family="DejaVu Sans" font-size="12" fill="{colour}">'
                     f'{main}<tspan dy="3" font-size="9">{sub}</tspan></text>')
    parts.append(f'  <text x="{left - 28}" y="{top + 116}" font-family="DejaVu Sans" font-size="12" fill="#1a237e">P</text>')
    return parts


def device(hot):
    body = "#6d1414" if hot else "#1f2226"
    edge = "#e53935" if hot else "#3a3f45"
    parts = []
    for px in (550, 580, 610):
        parts.append(f'  <rect x="{px - 3}" y="212" width="6" height="40" fill="#c9ced4" stroke="#4d545d" stroke-width="1"/>')
    parts += [
        f'  <rect x="470" y="250" width="220" height="58" rx="4" fill="{body}" stroke="{edge}" stroke-width="1.5"/>',
        # mounting tab with its two screws, the insulating pad under it
        '  <rect x="440" y="308" width="280" height="10" fill="#b8bec6" stroke="#4d545d" stroke-width="1"/>',
        '  <rect x="447" y="298" width="20" height="10" rx="2" fill="#d5d9de" stroke="#4d545d" stroke-width="1"/>',
        '  <rect x="693" y="298" width="20" height="10" rx="2" fill="#d5d9de" stroke="#4d545d" stroke-width="1"/>',
        '  <rect x="436" y="318" width="288" height="6" fill="#d7a7a0" stroke="#9c6f68" stroke-width="0.8"/>',
    ]
    if hot:
        for x0 in (496, 520, 640, 664):
            parts.append(f'  <path d="M{x0} 244 q-7 -6 0 -12 t0 -12 t0 -12" fill="none" stroke="#e53935" stroke-width="2.5" stroke-linecap="round"/>')
    return parts


def heat_sink():
    parts = [
        f'  <rect x="{SINK_X0}" y="{BASE_Y0}" width="{SINK_X1 - SINK_X0}" height="{BASE_Y1 - BASE_Y0}" fill="#2e343c"/>',
        f'  <rect x="{SINK_X0}" y="{BASE_Y0}" width="{SINK_X1 - SINK_X0}" height="3" fill="#5d6672"/>',
    ]
    pitch = (SINK_X1 - SINK_X0 - FIN_W) / (FINS - 1)
    for i in range(FINS):
        x = SINK_X0 + i * pitch
        parts.append(f'  <rect x="{x:.1f}" y="{BASE_Y1}" width="{FIN_W}" height="{FIN_Y1 - BASE_Y1}" fill="#2e343c"/>')
    return parts


def fan():
    """An axial fan under the fins, blowing up into the channels."""
    parts = [
        '  <rect x="420" y="582" width="320" height="30" rx="4" fill="#455a64" stroke="#263238" stroke-width="1.5"/>',
        '  <ellipse cx="580" cy="597" rx="22" ry="9" fill="#90a4ae" stroke="#263238" stroke-width="1"/>',
    ]
    for cx in (480, 530, 630, 680):
        parts.append(f'  <ellipse cx="{cx}" cy="597" rx="26" ry="6" fill="#78909c" stroke="#263238" stroke-width="1"/>')
    pitch = (SINK_X1 - SINK_X0 - FIN_W) / (FINS - 1)
    for i in range(6, 16):
        x = SINK_X0 + i * pitch + FIN_W + (pitch - FIN_W) / 2
        parts.append(f'  <path d="M{x:.1f} 578 V512 M{x - 5:.1f} 520 L{x:.1f} 510 L{x + 5:.1f} 520" fill="none" stroke="#4fc3f7" stroke-width="2.5" stroke-linecap="round"/>')
    return parts


def drawing(fan_on, hot):
    state = ("cooled by a fan" if fan_on else "in still air") + (", junction too hot" if hot else "")
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
             f'  <!-- Power device on a finned heat sink {state}, with its thermal model. -->']
    parts += schematic()
    parts += device(hot)
    parts += heat_sink()
    if fan_on:
        parts += fan()
    parts.append('</svg>')
    parts.append('')
    return "\n".join(parts)


def main():
    for name, fan_on, hot in (("hsnf", False, False), ("hsnfHot", False, True), ("hswf", True, False), ("hswfHot", True, True)):
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(drawing(fan_on, hot))


if __name__ == "__main__":
    main()
