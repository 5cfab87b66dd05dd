#!/usr/bin/env python3
"""Reference figures of tst_constants that are no published definition: pi to
72 significant digits, and the doubles nearest the constants in the prefixes
the pages use and nearest mu0 = 4 pi 1e-7 H/m (exact fractions, rounded once
to a double by Python's float())."""

from fractions import Fraction

import mpmath

mpmath.mp.dps = 100
pi72 = mpmath.nstr(mpmath.pi, 72, strip_zeros=False)
print("pi to 72 digits:", pi72)

pi = Fraction(pi72)
inch, foot = Fraction("0.0254"), Fraction("0.3048")
c = Fraction(299792458)
for name, value in [
    ("mu0 = 4 pi 1e-7", Fraction(4, 10**7) * pi),
    ("cm per inch", inch * 100),
    ("mm per inch", inch * 1000),
    ("m per mil", inch / 1000),
    ("mm per mil", inch),
    ("cm per foot", foot * 100),
    ("m per ns of light", c / 10**9),
    ("1e-8 feet", foot / 10**8),
    ("mils per mm", Fraction(1000) / (inch * 1000)),
]:
    print(f"{name}: {float(value)!r}")
