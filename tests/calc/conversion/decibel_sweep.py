#!/usr/bin/env python3
"""Expected box figures of the power converter for 3000 typed powers, half
typed in decibels with one to six decimals (60 to 125 dBm, where the boxes
show up to 16 digits), half typed in the other units (1 uW to 10 GW), so that
every figure of a row goes through a power of ten or a logarithm: 27,000
figures. The first row is 81.7032 dBW. The figures are worked
as tests/live_conversion/expected_box_figures.py works them (decimals of 50
and of 80 digits, which must agree), rounded once to each box's decimals,
halves away from zero. Seeded, so the file is the same on every run.

Writes decibel_sweep.txt beside this script, read by
UnitConvertersTest::decibelSweep: the page's "box 0 <index> <decimals>
<minimum> <maximum>" lines, then "0 <from> <typed text> <figure of box 0> ..."
lines, each figure as its box shows it ("below" and "out" for below range and
out of range, "=" for the typed box itself).
Run: python3 decibel_sweep.py
"""
import os
import random
import sys
from decimal import Decimal
from fractions import Fraction as F

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "live_conversion"))
from expected_box_figures import pages, figures, to_dec  # noqa: E402

random.seed(79011)
power = pages[0]
lines = [f"box 0 {i} {decimals} {low} {high}" for i, (name, decimals, low, high, unit) in enumerate(power)]
rows = [(6, "81.7032")]
for n in range(2999):
    if n % 2 == 0:
        # up to 16 digits in a box (a power of 1e8 to 1e9 BTU/hr from 75 dBW
        # on), where a figure worked in the widest floating type is not
        # always right in its last digit
        frm = random.choice((5, 6))
        low = 60.0 if frm == 5 else 30.0
        places = random.randint(1, 6)
        rows.append((frm, f"{random.uniform(low, low + 65):.{places}f}"))
    else:
        frm = random.choice((0, 1, 2, 3, 4, 7, 8, 9))
        name, decimals, low, high, unit = power[frm]
        # a power from 1 uW to 10 GW, in the box's unit at the box's decimals
        watts = F(10) ** random.randint(-6, 9) * F(random.randint(1000, 9999), 1000)
        text = str(to_dec(watts / unit).quantize(Decimal(1).scaleb(-decimals)))
        if Decimal(text) == 0 or Decimal(text) > high:
            text = str(random.randint(1, 999))
        rows.append((frm, text))

for frm, text in rows:
    shown = {s.split("=")[0]: s.split("=")[1] for s in figures(0, power[frm][0], text)}
    out = []
    for box in power:
        t = shown.get(box[0], "=")
        out.append({"below range": "below", "out of range": "out"}.get(t, t))
    lines.append(f"0 {frm} {text} " + " ".join(out))

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "decibel_sweep.txt"), "w") as f:
    f.write("\n".join(lines) + "\n")
