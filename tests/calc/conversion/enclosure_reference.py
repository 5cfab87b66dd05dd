#!/usr/bin/env python3
"""10^x and log10(x) to 70 significant digits (python's decimal, correctly
rounded at 90), for UnitConvertersTest::enclosures_data: each enclosure the
converters work from must hold the true value, and be about as close as the
bits asked for.

Run: python3 enclosure_reference.py   (prints the rows)
"""
from decimal import Context, Decimal, getcontext

getcontext().prec = 90
Context70 = Context(prec=70)

cases = [
    # (row name, function, argument)
    ("10^8.17032, 81.7032 dBW in W", "pow", "8.17032"),
    ("10^0.5", "pow", "0.5"),
    ("10^-0.0000001", "pow", "-0.0000001"),
    ("10^-7.3", "pow", "-7.3"),
    ("10^399.99", "pow", "399.99"),
    ("10^-399.5", "pow", "-399.5"),
    ("log10 2", "log", "2"),
    ("log10 0.999999", "log", "0.999999"),
    ("log10 1.000001", "log", "1.000001"),
    ("log10 9999999999999", "log", "9999999999999"),
    ("log10 2.5e-301", "log", "2.5e-301"),
    ("log10 293.07107017222", "log", "293.07107017222"),
]

for name, function, argument in cases:
    x = Decimal(argument)
    v = Decimal(10) ** x if function == "pow" else x.log10()
    print(f'    QTest::newRow("{name}") << {str(function == "pow").lower()} << "{argument}"\n'
          f'        << "{format(+v.normalize(Context70), "e")}";')
