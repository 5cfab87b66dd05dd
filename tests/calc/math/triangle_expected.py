#!/usr/bin/env python3
"""Right triangles whose figures a double computation gets wrong: thin ones
(the other leg from a hypotenuse and a leg of nearly its length), angles near
90 degrees, and results of 17 digits. Each is worked from the decimals as
typed, in 50-digit arithmetic (mpmath), and printed as the rows of
TriangleTest::digitsOfTheTypedTriangle_data: the computed side R as the
nearest double (repr) and as the page's "%.3f" text, and the two angles.

Run: python3 triangle_expected.py
"""
from decimal import Decimal, ROUND_HALF_UP

from mpmath import mp, mpf, sqrt, sin, cos, tan, atan2, pi

mp.dps = 50


def deg(x):
    return x * 180 / pi


def rad(x):
    return x * pi / 180


# (row name, equation, A, B, C, alpha, beta as typed; None where not given)
cases = [
    ("thin: B by A & C", 5, "1000000000", None, "999999999.999", None, None),
    ("thin: C by A & B", 10, "98765432.1", "98765432.099", None, None, None),
    ("thin, small: B by A & C", 5, "0.002", None, "0.001", None, None),
    ("A by B & 0.001 deg", 1, None, "1000000000", None, "0.001", None),
    ("C by B & 0.001 deg", 13, None, "1000000000", None, "0.001", None),
    ("A by B & beta 89.999 deg", 2, None, "1000000000", None, None, "89.999"),
    ("C by A & alpha 89.999 deg", 11, "1000000000", None, None, "89.999", None),
    ("B by C & alpha 89.999 deg", 8, None, None, "1000000000", "89.999", None),
    ("C by B & beta 89.999 deg", 14, None, "999999999.999", None, None, "89.999"),
]


def solve(eq, A, B, C, al, be):
    if al is not None:
        be = 90 - al
    if be is not None and al is None:
        al = 90 - be
    if eq == 5:
        B = sqrt(A * A - C * C)
    elif eq == 10:
        C = sqrt(A * A - B * B)
    elif eq == 1:
        A = B / sin(rad(al)); C = B / tan(rad(al))
    elif eq == 13:
        C = B / tan(rad(al)); A = C / cos(rad(al))
    elif eq == 2:
        A = B / cos(rad(be)); C = B * tan(rad(be))
    elif eq == 11:
        C = A * cos(rad(al)); B = A * sin(rad(al))
    elif eq == 8:
        B = C * tan(rad(al)); A = C / cos(rad(al))
    elif eq == 14:
        C = B * tan(rad(be)); A = C / sin(rad(be))
    if al is None:
        al = deg(atan2(B, C)); be = deg(atan2(C, B))
    R = A if eq < 5 else B if eq < 10 else C
    return R, al, be


for name, eq, a, b, c, al, be in cases:
    v = [mpf(t) if t else None for t in (a, b, c, al, be)]
    R, alpha, beta = solve(eq, *v)
    given = [t if t else "unused" for t in (a, b, c, al, be)]
    print(f'    QTest::newRow("{name}") << {eq} << Given{{{", ".join(given)}}}')
    text = Decimal(mp.nstr(R, 40, min_fixed=-50, max_fixed=60)).quantize(Decimal("0.001"), ROUND_HALF_UP)
    print(f'        << {float(R)!r} << "{text}"')
    print(f'        << {float(alpha)!r} << {float(beta)!r};')


# The page's boxes and result line show one figure for each side, rounded once
# to three decimals, halves away from zero. sin 30 = cos 60 = 1/2 exactly, so a
# leg of A / 2 is worked in fractions; the other figures in 50 digits. Rows of
# MathToolsPagesTest::trigOneFigure_data (tests/live_mathtools): the computed
# boxes' texts and the whole result.
from fractions import Fraction


def three(x):
    if isinstance(x, Fraction):
        x = Decimal(x.numerator) / Decimal(x.denominator)
    else:
        x = Decimal(mp.nstr(x, 40, min_fixed=-50, max_fixed=60))
    return str(x.quantize(Decimal("0.001"), ROUND_HALF_UP))


one_figure = [
    # (row name, equation, given box texts, computed box: exact or mpmath value)
    ("B by A & alpha 30", 6, {"trigA": "0.821", "trigAlpha": "30"},
     {"trigB": Fraction("0.821") / 2, "trigC": mpf("0.821") * sqrt(3) / 2, "trigBeta": Fraction(60)}, "trigB"),
    ("C by A & alpha 60", 11, {"trigA": "999999999.999", "trigAlpha": "60"},
     {"trigC": Fraction("999999999.999") / 2, "trigB": mpf("999999999.999") * sqrt(3) / 2,
      "trigBeta": Fraction(30)}, "trigC"),
    ("B by A & beta 60, a true half", 7, {"trigA": "0.003", "trigBeta": "60"},
     {"trigB": Fraction("0.003") / 2, "trigC": mpf("0.003") * sqrt(3) / 2, "trigAlpha": Fraction(30)}, "trigB"),
]

print()
for name, eq, given, computed, result in one_figure:
    typed = ", ".join(f'"{k}={v}"' for k, v in given.items())
    shown = ", ".join(f'"{k}={three(v)}"' for k, v in computed.items())
    print(f'    QTest::newRow("{name}") << {eq} << QStringList{{{typed}}}')
    print(f'        << QStringList{{{shown}}} << "{three(computed[result])}";')
