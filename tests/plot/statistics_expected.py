#!/usr/bin/env python3
"""Expected cells of the plot window's statistics table, for data at the ends of
the double range too, in 60-digit arithmetic on the exact binary values of the
doubles (no overflow, no underflow), printed with six significant digits as
the table writes them ("%g" layout). Sigma is the population standard deviation
(divided by N).

Run: python3 statistics_expected.py
"""
from mpmath import mp, mpf, sqrt, nstr

mp.dps = 60


def g6(x):
    """Six significant digits in the %g layout (exponent of at least 2 digits)."""
    if x == 0:
        return "0"
    s = nstr(x, 6, min_fixed=-4, max_fixed=6, strip_zeros=True)
    mant, exp = (s.split("e") + [None])[:2]
    if "." in mant:
        mant = mant.rstrip("0").rstrip(".")
    s = mant
    if exp is not None:
        sign = "-" if exp.startswith("-") else "+"
        digits = exp.lstrip("+-").lstrip("0") or "0"
        s = f"{mant}e{sign}{digits.zfill(2)}"
    return s


def cells(ys):
    y = [mpf(v) for v in ys]          # the exact value of each double
    n = len(y)
    mean = sum(y) / n
    sigma = sqrt(sum((v - mean) ** 2 for v in y) / n)
    energy = sum(v * v for v in y)
    power = energy / n
    return [g6(min(y)), g6(max(y)), g6(mean), g6(sigma),
            g6(energy), g6(power), g6(sqrt(energy)), g6(sqrt(power))]


for data in ([1e308, 1e308, -1e308], [1e-310, -1e-310], [1.5e-160, 2.5e-160, 3.5e-160],
             [1, 2, 3, 4], [0, 1], [0, 1, 2, 3, 4, 5], [1, 3]):
    print(data, cells(data))
