#!/usr/bin/env python3
"""What the power, energy, pressure and length converter pages must show, box
by box, for a value typed into one box: the exact conversion (rational
arithmetic on the unit definitions, decibels in 50-digit decimals) rounded once
to the box's decimals, halves away from zero. "below range" where a figure that
is not zero rounds to 0, "out of range" where it does not fit the box.

A box shows its figure with every digit, however many: a box holds the decimal
it shows (typed, or rounded once from the exact conversion), not only the
double nearest it; and a figure fits its box when that decimal lies within
the box's range. The weight and mass page alike.

Run: python3 expected_box_figures.py   (prints the rows of
ConversionLiveTest::figuresRoundOnce_data)
"""

from decimal import Decimal, ROUND_HALF_UP, getcontext, localcontext
from fractions import Fraction as F

getcontext().prec = 50

inch = F(254, 10000)                 # m
foot = 12 * inch
pound = F(45359237, 100000000)       # kg
g0 = F(980665, 100000)               # m/s2
lbf = pound * g0                     # N
btu = F(105505585262, 100000000)     # J, International Table
mmHg = F(133322387415, 10**9)        # Pa, conventional

# (box, decimals, minimum, maximum, size in SI units or a decibel reference)
power = [("pc1", 0, 0, 10**13, F(1, 1000)), ("pc2", 3, 0, 10**12, F(1)), ("pc3", 6, 0, 10**9, F(1000)),
         ("pc4", 6, 0, 10**9, F(10**6)), ("pc5", 6, 0, 10**9, F(10**9)),
         ("pc6", 6, -10**9, 10**9, "dBm"), ("pc7", 6, -10**9, 10**9, "dBW"),
         ("pc8", 6, 0, 10**9, 550 * foot * lbf), ("pc9", 6, 0, 10**9, F(746)),
         ("pc10", 6, 0, 10**9, btu / 3600)]
energy = [("ec1", 3, 0, 10**12, F(3600)), ("ec2", 6, 0, 10**11, F(3600000)), ("ec3", 6, 0, 10**9, F(3600000000)),
          ("ec4", 6, 0, 10**9, btu), ("ec5", 6, 0, 10**9, btu * 1000), ("ec6", 3, 0, 10**9, F(1)),
          ("ec7", 6, 0, 10**9, F(1000)), ("ec8", 6, 0, 10**9, F(10**6)), ("ec9", 6, 0, 10**9, F(10**9))]
pressure = [("ps1", 10, 0, 10**13, F(1)), ("ps2", 10, 0, 10**12, F(10**5)), ("ps3", 10, 0, 10**9, g0 * 10**4),
            ("ps4", 10, 0, 10**9, 1000 * inch * mmHg), ("ps5", 10, 0, 10**9, lbf / inch**2),
            ("ps6", 10, 0, 10**9, lbf / foot**2), ("ps7", 10, 0, 10**9, g0),
            ("ps8", 10, 0, 10**9, 1000 * inch * g0), ("ps9", 10, 0, 10**9, F(101325))]
length = [("lengthCnvMks_1", 6, 0, 10**9, F(1000)), ("lengthCnvMks_2", 6, 0, 10**18, F(1)),
          ("lengthCnvMks_3", 4, 0, 10**18, F(1, 100)), ("lengthCnvMks_4", 3, 0, 10**18, F(1, 1000)),
          ("lengthCnvMks_5", 1, 0, 10**18, F(1, 10**6)), ("lengthCnvImp_1", 6, 0, 10**9, 5280 * foot),
          ("lengthCnvImp_2", 4, 0, 10**18, F(33, 2) * foot), ("lengthCnvImp_3", 3, 0, 10**18, 3 * foot),
          ("lengthCnvImp_4", 3, 0, 10**18, F(1033, 1000) * foot), ("lengthCnvImp_5", 3, 0, 10**18, foot),
          ("lengthCnvImp_6", 2, 0, 10**18, inch), ("lengthCnvImp_7", 1, 0, 10**18, inch / 1000)]
pages = {0: power, 1: energy, 6: length, 8: pressure}


def to_dec(v):
    return v if isinstance(v, Decimal) else Decimal(v.numerator) / Decimal(v.denominator)


def db(watts, reference):
    return Decimal(10) * (to_dec(watts) / to_dec(reference)).log10()


def figures(page, typed, text):
    """The page's boxes as they show `text` typed into box `typed`. Worked at
    50 and again at 80 digits: a decibel figure is known only as closely as
    its digits are worked, and the two must agree to the last digit shown."""
    shown = []
    for digits in (50, 80):
        with localcontext() as context:
            context.prec = digits
            shown.append(worked_figures(page, typed, text))
    assert shown[0] == shown[1], (text, shown)
    return shown[0]


def worked_figures(page, typed, text):
    boxes = pages[page]
    size = next(b[4] for b in boxes if b[0] == typed)
    x = F(Decimal(text))
    if size == "dBm":
        watts = F(Decimal(10) ** (to_dec(x) / 10)) / 1000
    elif size == "dBW":
        watts = F(Decimal(10) ** (to_dec(x) / 10))
    else:
        watts = x * size
    shown = []
    for name, decimals, low, high, unit in boxes:
        if name == typed:
            continue
        if unit == "dBm":
            v = db(watts, F(1, 1000)) if watts else None
        elif unit == "dBW":
            v = db(watts, F(1)) if watts else None
        else:
            v = watts / unit
        if v is None:
            shown.append(f"{name}=out of range")
            continue
        if not low - 1 <= v <= high + 1:
            shown.append(f"{name}=out of range")
            continue
        r = to_dec(v).quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_UP)
        if r == 0 and v != 0:
            shown.append(f"{name}=below range")
        elif not low <= r <= high:
            shown.append(f"{name}=out of range")
        else:
            shown.append(f"{name}={r:f}")
    return shown


cases = [
    # (row name, page, box, typed text)
    ("82.9747849764 Pa", 8, "ps1", "82.9747849764"),
    ("33 Pa", 8, "ps1", "33"),
    ("220 inHg", 8, "ps4", "220"),
    ("0.3 mmH2O", 8, "ps7", "0.3"),
    ("27 J", 1, "ec6", "27"),
    ("0.5 J", 1, "ec6", "0.5"),
    ("412.5 Wh", 1, "ec1", "412.5"),
    ("0.534 kBTU", 1, "ec5", "0.534"),
    ("1.5775 kW", 0, "pc3", "1.5775"),
    ("1250 hp(E)", 0, "pc9", "1250"),
    ("0.5 W", 0, "pc2", "0.5"),
    # More digits than a double holds: every digit of the exact figure.
    ("607485.18 kg/cm2", 8, "ps3", "607485.18"),
    ("98765.4321 bar", 8, "ps2", "98765.4321"),
    ("987654321.123456 km", 6, "lengthCnvMks_1", "987654321.123456"),
    ("123456789012.5 ft", 6, "lengthCnvImp_5", "123456789012.5"),
    ("98765432.123456 MWh", 1, "ec3", "98765432.123456"),
    # Typed figures of 16 and 17 digits, converted from the digits typed, not
    # from the double nearest them (…007.064 and …046250 before).
    ("9209698497007.065 mm", 6, "lengthCnvMks_4", "9209698497007.065"),
    ("16506010945.046249 kWh", 1, "ec2", "16506010945.046249"),
    # Halves of the length page, rounded once.
    ("0.381 mm", 6, "lengthCnvMks_4", "0.381"),
    ("799.973 mm", 6, "lengthCnvMks_4", "799.973"),
    ("457.2 um", 6, "lengthCnvMks_5", "457.2"),
    # A hair below a half-way point rounds down (…6025 4982 psf).
    ("50000 inH2O", 8, "ps8", "50000"),
    ("916.452 atm", 8, "ps9", "916.452"),
    ("7360 inHg", 8, "ps4", "7360"),
    # Past 2^63 units of the last decimal the figure is still rounded once.
    ("45363002298692000 rd", 6, "lengthCnvImp_2", "45363002298692000"),
    # A figure typed with an exponent, every digit of it (the double nearest
    # it gave 1234567890123.456800 m).
    ("12345678901234.56789e-1 m", 6, "lengthCnvMks_2", "12345678901234.56789e-1"),
    # A whole number of milliwatts written with a point and an exponent.
    ("4.9E1 mW", 0, "pc1", "4.9E1"),
    ("2.5e2 mW", 0, "pc1", "2.5e2"),
    # A figure past a box's top whose nearest double is the top itself.
    ("101971621.2977928243 kg/cm2", 8, "ps3", "101971621.2977928243"),
    # Decibels past a power of ten: 81.7032 dBW is 505064739.50082149897...
    # BTU/hr, …821 (the widest floating type gave …822); and the other way,
    # through a logarithm.
    ("81.7032 dBW", 0, "pc7", "81.7032"),
    ("-20.123456 dBm", 0, "pc6", "-20.123456"),
    ("12345.678 BTU/hr", 0, "pc10", "12345.678"),
    # Far below and above the boxes' range in decibels.
    ("-3300 dBm", 0, "pc6", "-3300"),
    ("-3301.5 dBW", 0, "pc7", "-3301.5"),
    ("3300 dBm", 0, "pc6", "3300"),
]

# The weight and mass page: (row name, input is a weight, input unit, output
# is a weight, output unit, typed text, gravity text); units oz, lb, ug, mg,
# g, kg. Its output box has three decimals.
kilograms = [pound / 16, pound, F(1, 10**9), F(1, 10**6), F(1, 1000), F(1)]
weight_cases = [
    ("16763.624 kg in ug", False, 5, False, 2, "16763.624", "9.80665"),
    ("8229.029 lb weighs in mg", False, 1, True, 3, "8229.029", "9.80665"),
    ("72041.704 oz in lb", False, 0, False, 1, "72041.704", "9.80665"),
    ("1 kg weighs 9.80665 kg", False, 5, True, 5, "1", "9.80665"),
    ("2.5 kg weight under 3.7", True, 5, False, 0, "2.5", "3.7"),
    # More digits than a double holds (…546.440 and …333.332 before).
    ("999999999.999 lb in mg", False, 1, False, 3, "999999999.999", "9.80665"),
    ("100000000 g weight under 3 in ug", True, 4, False, 2, "100000000", "3"),
]


def weight_figure(in_weight, in_unit, out_weight, out_unit, text, gravity):
    v = F(Decimal(text)) * kilograms[in_unit]
    if in_weight and not out_weight:
        v /= F(Decimal(gravity))
    elif out_weight and not in_weight:
        v *= F(Decimal(gravity))
    r = to_dec(v / kilograms[out_unit]).quantize(Decimal("0.001"), rounding=ROUND_HALF_UP)
    return f"{r:f}"


if __name__ == "__main__":
    for row in weight_cases:
        name, iw, iu, ow, ou, text, g = row
        print(f'    QTest::newRow("{name}") << {str(iw).lower()} << {iu} << {str(ow).lower()} << {ou} << "{text}" '
              f'<< "{g}" << "{weight_figure(iw, iu, ow, ou, text, g)}";')
    for name, page, typed, text in cases:
        shown = figures(page, typed, text)
        print(f'    QTest::newRow("{name}") << {page} << "{typed}" << "{text}"')
        line = "        << Shown{"
        for n, item in enumerate(shown):
            piece = f'"{item}"' + ("};" if n == len(shown) - 1 else ", ")
            if len(line) + len(piece.rstrip()) > 112:
                print(line.rstrip())
                line = " " * 17
            line += piece
        print(line)
