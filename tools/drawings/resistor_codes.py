#!/usr/bin/env python3
"""Writes the three reference charts of the resistor-codes page,
sys/electronics/resistor/resistenceColorCode_1.svg, markingCode.svg and
markingCode_1.svg (rendered to PNG by the build).

Each chart is WIDTH pixels wide: the width its pane offers at the window's
start size, so that nothing hides behind a sideways scroll bar (the charts may
be taller than the pane). Column widths and line breaks follow the text widths
of the DejaVu fonts (fontmetrics.py).

Run from the repository root: python3 tools/drawings/resistor_codes.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from fontmetrics import text_width, wrap  # noqa: E402

OUT = os.path.join("sys", "electronics", "resistor")
WIDTH = 570
TITLE = "#102a80"
INK = "#202020"
NOTE = "#404040"
HEAD = "#dde4f0"
RULE = "#606060"
FONT = 'font-family="DejaVu Sans"'
MONO = 'font-family="DejaVu Sans Mono"'


def esc(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


class Chart:
    def __init__(self, title):
        self.items = []
        self.title = title
        self.text(WIDTH / 2, 34, title, 22, TITLE, anchor="middle", bold=True)

    def text(self, x, y, text, size, fill, anchor="start", bold=False, mono=False):
        weight = ' font-weight="bold"' if bold else ""
        family = MONO if mono else FONT
        self.items.append(f'<text x="{x:g}" y="{y:g}" {family} font-size="{size}" fill="{fill}" '
                          f'text-anchor="{anchor}"{weight}>{esc(text)}</text>')

    def rect(self, x, y, w, h, fill, stroke="none", width=1.0, rx=0):
        corner = f' rx="{rx:g}"' if rx else ""
        self.items.append(f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}"{corner} fill="{fill}" '
                          f'stroke="{stroke}" stroke-width="{width:g}"/>')

    def line(self, x0, y0, x1, y1, stroke, width):
        self.items.append(f'<line x1="{x0:g}" y1="{y0:g}" x2="{x1:g}" y2="{y1:g}" stroke="{stroke}" '
                          f'stroke-width="{width:g}" stroke-linecap="butt"/>')

    def write(self, name, height):
        assert all(w <= WIDTH for w in self.widths()), name
        head = (f'<?xml version="1.0" encoding="UTF-8"?>\n'
                f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="{WIDTH}" '
                f'height="{height}" viewBox="0 0 {WIDTH} {height}">\n'
                f'  <rect x="0" y="0" width="{WIDTH}" height="{height}" fill="#ffffff"/>\n')
        body = "".join("  " + item + "\n" for item in self.items)
        with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
            f.write(head + body + "</svg>\n")

    def widths(self):
        return [text_width(self.title, 22, True) + 20]


def centred_lines(chart, lines, y, size, fill, step):
    for line in lines:
        chart.text(WIDTH / 2, y, line, size, fill, anchor="middle")
        y += step
    return y


# ---------------------------------------------------------------- colour code

BANDS = [  # name, fill, ink, digit, multiplier, tolerance, temperature coefficient (IEC 60062)
    ("Black", "#000000", "#ffffff", "0", "× 1", "", "250 ppm/K"),
    ("Brown", "#8b4513", "#ffffff", "1", "× 10", "± 1 %", "100 ppm/K"),
    ("Red", "#e00000", "#ffffff", "2", "× 100", "± 2 %", "50 ppm/K"),
    ("Orange", "#ff8c00", "#000000", "3", "× 1 K", "", "15 ppm/K"),
    ("Yellow", "#ffe000", "#000000", "4", "× 10 K", "", "25 ppm/K"),
    ("Green", "#00a000", "#ffffff", "5", "× 100 K", "± 0.5 %", "20 ppm/K"),
    ("Blue", "#0050e0", "#ffffff", "6", "× 1 M", "± 0.25 %", "10 ppm/K"),
    ("Violet", "#8a2be2", "#ffffff", "7", "× 10 M", "± 0.1 %", "5 ppm/K"),
    ("Grey", "#909090", "#000000", "8", "× 100 M", "± 0.05 %", "1 ppm/K"),
    ("White", "#ffffff", "#000000", "9", "× 1 G", "", ""),
    ("Gold", "#d4af37", "#000000", "", "× 0.1", "± 5 %", ""),
    ("Silver", "#c0c0c0", "#000000", "", "× 0.01", "± 10 %", ""),
    ("None", "#f4f0e0", "#000000", "", "", "± 20 %", ""),
]
BAND_COLOUR = {name: fill for name, fill, *_ in BANDS}


def resistor(chart, x0, y, bands, tolerance_band, words, value):
    """An axial resistor 260 px long with its bands, its colours and value below."""
    chart.line(x0, y, x0 + 260, y, "#808080", 3)
    chart.rect(x0 + 40, y - 28, 180, 56, "#e8d5a8", "#8a7a5a", 1.5, rx=22)
    for i, band in enumerate(bands):
        chart.rect(x0 + 63 + 23 * i, y - 27, 12, 54, BAND_COLOUR[band])
    chart.rect(x0 + 182, y - 27, 12, 54, BAND_COLOUR[tolerance_band])
    chart.text(x0 + 130, y + 50, words, 12, INK, anchor="middle")
    chart.text(x0 + 130, y + 66, value, 12, INK, anchor="middle")


def colour_code():
    chart = Chart("Resistor colour code")
    resistor(chart, 12, 100, ["Yellow", "Violet", "Red"], "Gold", "yellow violet red gold",
             "47 × 100 Ω = 4.7 KΩ ± 5 %")
    resistor(chart, WIDTH - 272, 100, ["Brown", "Black", "Black", "Brown"], "Brown",
             "brown black black brown brown", "100 × 10 Ω = 1 KΩ ± 1 %")
    y = 196
    for note in ["4 bands: two digits, multiplier, tolerance.", "5 bands: three digits, multiplier, tolerance.",
                 "A 6th band gives the temperature coefficient."]:
        y = centred_lines(chart, wrap(note, 12, WIDTH - 20), y, 12, NOTE, 16)

    headers = [["Colour"], ["1st", "digit"], ["2nd", "digit"], ["3rd", "digit"], ["Multiplier"], ["Tolerance"],
               ["Temp.", "coeff."]]
    texts = [[b[0] for b in BANDS]] + [[b[3] for b in BANDS]] * 3 + [[b[i] for b in BANDS] for i in (4, 5, 6)]
    widths = []
    for header, cells in zip(headers, texts):
        need = max([text_width(h, 13, True) for h in header] + [text_width(t, 13) for t in cells])
        widths.append(int(need + 18))
    spare = WIDTH - 24 - sum(widths)
    widths = [w + spare // len(widths) for w in widths]
    x0 = (WIDTH - sum(widths)) / 2
    top = y - 4
    head_h, row_h = 38, 26
    x = x0
    for header, w in zip(headers, widths):
        chart.rect(x, top, w, head_h, HEAD, RULE)
        first = top + (head_h - 16 * (len(header) - 1)) / 2 + 5
        for i, h in enumerate(header):
            chart.text(x + w / 2, first + 16 * i, h, 13, "#000000", anchor="middle", bold=True)
        x += w
    y = top + head_h
    for name, fill, ink, digit, multiplier, tolerance, tc in BANDS:
        cells = [(name, fill, ink)]
        for _ in range(3):
            cells.append((digit, fill, ink) if digit else ("", "#ffffff", "#000000"))
        cells += [(multiplier, "#ffffff", "#000000"), (tolerance, "#ffffff", "#000000"), (tc, "#ffffff", "#000000")]
        x = x0
        for (text, cell_fill, cell_ink), w in zip(cells, widths):
            chart.rect(x, y, w, row_h, cell_fill, RULE)
            if text:
                chart.text(x + w / 2, y + 18, text, 13, cell_ink, anchor="middle")
            x += w
        y += row_h
    chart.write("resistenceColorCode_1.svg", int(y + 20))


# -------------------------------------------------------- 3 and 4 digit codes

def chip(chart, cx, y, code, caption):
    chart.rect(cx - 70, y, 20, 56, "#c8ccd2", "#707070", 1, rx=2)
    chart.rect(cx + 50, y, 20, 56, "#c8ccd2", "#707070", 1, rx=2)
    chart.rect(cx - 50, y, 100, 56, INK)
    chart.text(cx, y + 37, code, 24, "#ffffff", anchor="middle", mono=True)
    for i, line in enumerate(caption):
        chart.text(cx, y + 78 + 16 * i, line, 13, INK, anchor="middle")


def examples(text, room):
    """Breaks a list of examples "a  ·  b  ·  c" between its items, evenly."""
    items = text.split("  ·  ")
    lines, line = [], ""
    for item in items:
        trial = item if not line else line + "  ·  " + item
        if line and text_width(trial, 13) > room:
            lines.append(line)
            line = item
        else:
            line = trial
    lines.append(line)
    # as many items on each line as the others
    per_line = -(-len(items) // len(lines))
    return ["  ·  ".join(items[i:i + per_line]) for i in range(0, len(items), per_line)]


def marking_code():
    chart = Chart("SMD resistor marking: 3 and 4 digit codes")
    step = WIDTH / 3
    chip(chart, step / 2, 62, "472", ["47 × 10² Ω = 4.7 KΩ"])
    chip(chart, step * 1.5, 62, "4702", ["470 × 10² Ω = 47 KΩ"])
    chip(chart, step * 2.5, 62, "4R7", ["R marks the decimal point:", "4.7 Ω"])
    sections = [
        ("3 digits (E24, 2 % .. 10 %)", "two digits, then the power of ten",
         "101 = 100 Ω  ·  221 = 220 Ω  ·  102 = 1 KΩ  ·  103 = 10 KΩ  ·  104 = 100 KΩ  ·  105 = 1 MΩ"),
        ("4 digits (E96, 1 %)", "three digits, then the power of ten",
         "1000 = 100 Ω  ·  4701 = 4.7 KΩ  ·  1002 = 10 KΩ  ·  1003 = 100 KΩ  ·  1004 = 1 MΩ"),
        ("Decimal point R", "R is the decimal point below 10 Ω (3 digits) or 100 Ω (4 digits)",
         "R10 = 0.1 Ω  ·  1R0 = 1 Ω  ·  2R2 = 2.2 Ω  ·  10R0 = 10 Ω  ·  47R5 = 47.5 Ω"),
        ("Milliohms", "R005 = 0.005 Ω = 5 mΩ (some makers write 5m0)", None),
        ("Jumper", "0, 00 or 000 = 0 Ω link", None),
        ("EIA-96 (1 %)", "two digits for the E96 value and a multiplier letter (next chart)", None),
    ]
    left = 16
    column = left + max(text_width(h, 14, True) for h, _, _ in sections) + 16
    room = WIDTH - column - 12
    y = 196
    for heading, description, example in sections:
        chart.text(left, y, heading, 14, TITLE, bold=True)
        # a value keeps its unit on its line
        lines = wrap(description.replace(" Ω", "\u00a0Ω"), 13, room)
        for i, line in enumerate(lines):
            chart.text(column, y + 18 * i, line, 13, INK)
        y += 18 * len(lines) + 6
        if example:
            for line in examples(example, WIDTH - 36 - 12):
                chart.text(36, y + 4, line, 13, INK)
                y += 20
        y += 14
    chart.write("markingCode.svg", int(y))


# ------------------------------------------------------------------ EIA-96

E96 = [100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143, 147, 150, 154, 158, 162, 165,
       169, 174, 178, 182, 187, 191, 196, 200, 205, 210, 215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280,
       287, 294, 301, 309, 316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453, 464, 475,
       487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665, 681, 698, 715, 732, 750, 768, 787, 806,
       825, 845, 866, 887, 909, 931, 953, 976]
LETTERS = [("Z", "× 0.001"), ("Y or R", "× 0.01"), ("X or S", "× 0.1"), ("A", "× 1"), ("B or H", "× 10"),
           ("C", "× 100"), ("D", "× 1 000"), ("E", "× 10 000"), ("F", "× 100 000")]


def eia96():
    chart = Chart("EIA-96 marking code (1 % resistors)")
    note = ["Two digits give the value, a letter the multiplier:",
            "01C = 100 × 100 = 10 KΩ,  68X = 499 × 0.1 = 49.9 Ω"]
    y = centred_lines(chart, note, 60, 13, NOTE, 17)
    groups, rows = 6, 16
    code_w, value_w = 40, 50
    group_w = code_w + value_w
    x0 = (WIDTH - groups * group_w) / 2
    top = y - 6
    for g in range(groups):
        x = x0 + g * group_w
        chart.rect(x, top, code_w, 24, HEAD, RULE)
        chart.rect(x + code_w, top, value_w, 24, HEAD, RULE)
        chart.text(x + code_w / 2, top + 17, "code", 12, "#000000", anchor="middle", bold=True)
        chart.text(x + code_w + value_w / 2, top + 17, "value", 12, "#000000", anchor="middle", bold=True)
        for r in range(rows):
            n = g * rows + r
            ry = top + 24 + 24 * r
            fill = "#ffffff" if r % 2 == 0 else "#f3f5f9"
            chart.rect(x, ry, group_w, 24, fill, "#a0a0a0", 0.8)
            chart.text(x + code_w / 2, ry + 17, f"{n + 1:02d}", 13, TITLE, anchor="middle", bold=True, mono=True)
            chart.text(x + code_w + value_w / 2, ry + 17, str(E96[n]), 13, "#000000", anchor="middle", mono=True)
    y = top + 24 * (rows + 1) + 34
    chart.text(x0, y, "Multiplier letters", 15, TITLE, bold=True)
    y += 10
    for letter, factor in LETTERS:
        chart.rect(x0, y, 120, 24, HEAD, RULE)
        chart.rect(x0 + 120, y, 120, 24, "#ffffff", RULE)
        chart.text(x0 + 60, y + 17, letter, 13, "#000000", anchor="middle", bold=True)
        chart.text(x0 + 180, y + 17, factor, 13, "#000000", anchor="middle")
        y += 24
    chart.write("markingCode_1.svg", int(y + 20))


if __name__ == "__main__":
    colour_code()
    marking_code()
    eia96()
