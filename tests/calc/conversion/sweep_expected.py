#!/usr/bin/env python3
"""Expected box figures of the power, energy, pressure and length converters
for many typed values (seeded, so the file is the same on every run): the
exact conversion rounded once to each box's decimals, halves away from zero,
as tests/live_conversion/expected_box_figures.py works it out for the window.

Writes sweep.txt beside this script, read by UnitConvertersTest::sweep:
  "box <page> <index> <decimals> <minimum> <maximum>" lines, then
  "<page> <from> <typed text> <figure of box 0> <figure of box 1> ..." lines,
  each figure as its box shows it ("below" and "out" for below range and out
  of range, "=" for the typed box itself).
Run: python3 sweep_expected.py
"""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "live_conversion"))
from expected_box_figures import pages, figures  # noqa: E402

random.seed(20261214)
here = os.path.dirname(os.path.abspath(__file__))
lines = []
for page, boxes in sorted(pages.items()):
    for i, (name, decimals, low, high, unit) in enumerate(boxes):
        lines.append(f"box {page} {i} {decimals} {low} {high}")

for _ in range(1500):
    page = random.choice(sorted(pages))
    boxes = pages[page]
    frm = random.randrange(len(boxes))
    name, decimals, low, high, unit = boxes[frm]
    # A decimal of the box's decimals, 1 to 13 significant digits, at a
    # magnitude the box holds.
    digits = random.randint(1, 13)
    # (decibels up to some thousands: a power beyond that is out of every box)
    magnitude = random.randint(-decimals, 3 if isinstance(unit, str) else 9)
    whole = random.randint(10 ** (digits - 1), 10 ** digits - 1)
    exponent = max(magnitude - digits + 1, -decimals)
    text = str(whole) if exponent >= 0 else f"{whole // 10 ** -exponent}.{whole % 10 ** -exponent:0{-exponent}d}"
    if exponent > 0:
        text += "0" * exponent
    if low < 0 and random.random() < 0.5:
        text = "-" + text
    shown = {s.split("=")[0]: s.split("=")[1] for s in figures(page, name, text)}
    out = []
    for box in boxes:
        t = shown.get(box[0], "=")
        out.append({"below range": "below", "out of range": "out"}.get(t, t))
    lines.append(f"{page} {frm} {text} " + " ".join(out))

with open(os.path.join(here, "sweep.txt"), "w") as f:
    f.write("\n".join(lines) + "\n")
