#!/usr/bin/env python3
"""Every printed digit of the coaxial cable, the twisted pair and the wire's
resistance, where two typed values lie close together (a shield a thousandth
of a millimetre wider than its conductor) and at the far ends of the boxes:
the figures
worked in mpmath at 60 digits from the decimals typed, mu0 = 4 pi 1e-7 H/m,
c = 299792458 m/s, the inch 25.4 mm and the foot 0.3048 m, then rounded once
(halves away from zero) and laid out as the report lines lay them out.

Run: python3 last_digit_reference.py   (prints the test rows of
tst_cablecalc.cpp)
"""
import mpmath
from mpmath import mpf

mpmath.mp.dps = 60

C = mpf(299792458)
MU0 = 4 * mpmath.pi * mpf(10) ** -7
EPS0 = 1 / (MU0 * C * C)
MM_CM_INCH = [mpf(1), mpf(10), mpf("25.4")]          # the cable pages' units, to mm
M_CM_FT_INCH = [mpf(1), mpf("0.01"), mpf("0.3048"), mpf("0.0254")]   # the wire's lengths, to m


# ------------------------------------------------------------------ layouts
def rounded(v, decimals):
    """|v| 10^decimals rounded to a whole number, halves away from zero"""
    return int(mpmath.floor(abs(v) * mpf(10) ** decimals + mpf("0.5")))


def fixed(v, decimals):
    n = rounded(v, decimals)
    digits = str(n).rjust(decimals + 1, "0")
    text = digits[:len(digits) - decimals] + ("." + digits[len(digits) - decimals:] if decimals else "")
    return ("-" if v < 0 and n else "") + text


def exponent_text(v, significant):
    """printf's %.{significant - 1}e, rounded once"""
    power = int(mpmath.floor(mpmath.log10(abs(v))))
    n = rounded(v / mpf(10) ** power, significant - 1)
    if n >= 10 ** significant:
        power += 1
        n = rounded(v / mpf(10) ** power, significant - 1)
    s = str(n)
    return ("-" if v < 0 else "") + s[0] + "." + s[1:] + "e%s%02d" % ("-" if power < 0 else "+", abs(power))


def result_text(v, decimals, width):
    """a report's result: `decimals` decimals, three significant digits where
    those read as zero, powers of ten below 1e-12"""
    text = fixed(v, decimals)
    if v != 0 and not any(ch in "123456789" for ch in text):
        if abs(v) < mpf("1e-12"):
            text = exponent_text(v, 3)
        else:
            text = fixed(v, 2 - int(mpmath.floor(mpmath.log10(abs(v)))))
    return text.rjust(width)


def q(text):
    return '"' + text + '"'


def real(text):
    """a typed decimal as a C++ double literal"""
    return text if "." in text else text + ".0"


# --------------------------------------------------------------------- coax
def coax(d, du, D, Du, er):
    """C' pF/m, L' nH/m, Z0 ohm, fc GHz (TE11) and the delay of 1 m in ns"""
    d, D, er = mpf(d) * MM_CM_INCH[du], mpf(D) * MM_CM_INCH[Du], mpf(er)
    ln = mpmath.log(D / d)
    figures = [2 * mpmath.pi * EPS0 * er / ln * mpf(10) ** 12,
               MU0 / (2 * mpmath.pi) * ln * mpf(10) ** 9,
               MU0 * C / (2 * mpmath.pi) * ln / mpmath.sqrt(er),
               2 * C / (mpmath.pi * (D + d) / 1000 * mpmath.sqrt(er)) / mpf(10) ** 9,
               mpmath.sqrt(er) / C * mpf(10) ** 9]
    return [result_text(v, 5, 9) for v in figures]


# ------------------------------------------------------------- twisted pair
def twisted(d, du, s, su, er):
    """Z, then per cm and per inch the delay ns, L nH and C pF of the exact
    two-wire line, acosh(S/D)"""
    d, s, er = mpf(d) * MM_CM_INCH[du], mpf(s) * MM_CM_INCH[su], mpf(er)
    x = mpmath.acosh(s / d)
    inch = mpf("0.0254")
    l = MU0 / mpmath.pi * x * inch * mpf(10) ** 9
    c = mpmath.pi * EPS0 * er / x * inch * mpf(10) ** 12
    z = MU0 * C / (mpmath.pi * mpmath.sqrt(er)) * x
    delay = mpmath.sqrt(er) / C * inch * mpf(10) ** 9
    cm = mpf("2.54")
    return [result_text(v, 3, 7) for v in (z, delay / cm, l / cm, c / cm, delay, l, c)]


# --------------------------------------------------------------------- wire
def wire_resistance(size, awg, length, lu, t, rho, alpha):
    """rho L / (pi/4 d^2) (1 + alpha (T - 20)); d typed in mm, or 0.127 mm x
    92^((36 - n)/39) of a gauge"""
    d = mpf("0.127e-3") * mpf(92) ** ((36 - mpf(size)) / 39) if awg else mpf(size) / 1000
    resistance = mpf(rho) * mpf("1e-8") * mpf(length) * M_CM_FT_INCH[lu] / (mpmath.pi / 4 * d * d)
    return result_text(resistance * (1 + mpf(alpha) * (t - 20)), 5, 0)


def main():
    print("// CableCalcTest::coaxToTheLastDigit_data: d, unit, D, unit, er; C', L', Z0, fc, delay")
    for name, case in [
            ("99.999 m in 100 m of air", ("99999.999", 0, "100000", 0, "1")),
            ("50 m in 50.000001 m, er 100000", ("50000", 0, "50000.001", 0, "100000")),
            ("1 mm in 1.001 mm, er 4.6", ("1", 0, "1.001", 0, "4.6")),
            ("3937.008 inch in 10000.001 cm", ("3937.008", 2, "10000.001", 1, "2.3")),
            ("0.001 mm in 100000 inch, er 100000", ("0.001", 0, "100000", 2, "100000"))]:
        print('    QTest::newRow("%s") << %s << %d << %s << %d << %s\n        << QStringList{%s};'
              % (name, real(case[0]), case[1], real(case[2]), case[3], real(case[4]),
                 ", ".join(q(v.strip()) for v in coax(*case))))

    print("// CableCalcTest::twistedToTheLastDigit_data: D, unit, S, unit, er; Z, per cm, per inch")
    for name, case in [
            ("99.999 m wires 100 m apart", ("99999.999", 0, "100000", 0, "1")),
            ("1 mm wires 1.001 mm apart, er 2.3", ("1", 0, "1.001", 0, "2.3")),
            ("3937.007 inch wires 10000 cm apart, er 100000", ("3937.007", 2, "10000", 1, "100000"))]:
        print('    QTest::newRow("%s") << %s << %d << %s << %d << %s\n        << QStringList{%s};'
              % (name, real(case[0]), case[1], real(case[2]), case[3], real(case[4]),
                 ", ".join(q(v.strip()) for v in twisted(*case))))

    print("// CableCalcTest::wireResistanceToTheLastDigit_data: size, AWG?, length, unit, T, rho, alpha; ohms")
    for name, case in [
            ("0.010 mm, 9999999.9 m, 600 °C", ("0.010", False, "9999999.9", 0, 600, "1.724", "0.00393")),
            ("0.010 mm, 9999999.9 m, 800 °C", ("0.010", False, "9999999.9", 0, 800, "1.724", "0.00393")),
            ("0.010 mm, 9999999.9 m, 333 °C", ("0.010", False, "9999999.9", 0, 333, "1.724", "0.00393")),
            ("AWG 61.694, 509840.4 ft", ("61.694", True, "509840.4", 2, 167, "196.26", "0.005641")),
            ("AWG 57.311, 4855252.1 inches", ("57.311", True, "4855252.1", 3, 838, "27.268", "0.002366")),
            ("AWG 73.846, 1337041.9 ft", ("73.846", True, "1337041.9", 2, 994, "185.014", "0.004578")),
            ("0.001 mm, 10000000 m, 100000 at 1084 °C", ("0.001", False, "10000000", 0, 1084, "100000", "100000")),
            ("at the floor, 0.004/K at -180 °C", ("0.5", False, "1", 0, -180, "1.72", "0.004"))]:
        print('    QTest::newRow("%s") << %s << %s << %s << %d << %d << %s << %s << %s;'
              % (name, real(case[0]), "true" if case[1] else "false", real(case[2]), case[3], case[4], real(case[5]),
                 real(case[6]), q(wire_resistance(*case))))


if __name__ == "__main__":
    main()
