#!/usr/bin/env python3
"""ln x, e^x and the square root of x to 70 significant digits (python's
decimal, correctly rounded at 90), for EnclosedFigureTest::functions_data:
each enclosure the pages work from must hold the true value, and be about as
close as the bits asked for.

Run: python3 enclosed_figures_reference.py   (prints the rows)
"""
from decimal import Context, Decimal, getcontext

getcontext().prec = 90
Context70 = Context(prec=70)

cases = [
    # (row name, function, argument)
    ("ln 1.00000001, a ratio close to 1", "ln", "1.00000001"),
    ("ln 0.99999999", "ln", "0.99999999"),
    ("ln 2", "ln", "2"),
    ("ln 92", "ln", "92"),
    ("ln 2.5e-301", "ln", "2.5e-301"),
    ("ln 1e300", "ln", "1e300"),
    ("e^1", "exp", "1"),
    ("e^-1.55", "exp", "-1.55"),
    ("e^20.5", "exp", "20.5"),
    ("e^-0.0000001", "exp", "-0.0000001"),
    ("e^0.6931471805599453, next to ln 2", "exp", "0.6931471805599453"),
    ("e^-745.2, below every bound asked for", "exp", "-745.2"),
    ("sqrt 2", "sqrt", "2"),
    ("sqrt 1e-21", "sqrt", "1e-21"),
    ("sqrt 12345678901234567890", "sqrt", "12345678901234567890"),
    ("sqrt 0.000002000001", "sqrt", "0.000002000001"),
]

for name, function, argument in cases:
    x = Decimal(argument)
    v = {"ln": Decimal.ln, "exp": Decimal.exp, "sqrt": Decimal.sqrt}[function](x)
    print(f'    QTest::newRow("{name}") << "{function}" << "{argument}"\n'
          f'        << "{format(+v.normalize(Context70), "e")}";')


def gauss_legendre_pi(digits):
    """pi by the Gauss-Legendre iteration (each step doubles its digits), in
    decimal at `digits` + 20 digits: another route than the program's
    arctangent series."""
    with __import__("decimal").localcontext() as ctx:
        ctx.prec = digits + 20
        a, b, t, p = Decimal(1), Decimal(1) / Decimal(2).sqrt(), Decimal(1) / 4, Decimal(1)
        for _ in range(12):
            a, b, t, p = (a + b) / 2, (a * b).sqrt(), t - p * ((a - b) / 2) ** 2, 2 * p
        v = (a + b) ** 2 / (4 * t)
        ctx.prec = digits
        return +v


# EnclosedFigureTest::piToTheBitsAsked: pi to 400 digits
print('    static const char *const pi400 = "%s";' % gauss_legendre_pi(400))
