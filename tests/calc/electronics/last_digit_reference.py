#!/usr/bin/env python3
"""Every printed digit of the coaxial cable, the twisted pair, the wire's
resistance and the trace impedance, where two typed values lie close together
(a shield a thousandth of a millimetre wider than its conductor, a trace as
wide as the formula allows) and at the far ends of the boxes: the figures
worked in mpmath at 60 digits from the decimals typed, mu0 = 4 pi 1e-7 H/m,
c = 299792458 m/s, the inch 25.4 mm and the foot 0.3048 m, then rounded once
(halves away from zero) and laid out as the report lines lay them out.

Run: python3 last_digit_reference.py   (prints the test rows of
tst_cablecalc.cpp and tst_pcbcalc.cpp)
"""
import mpmath
from mpmath import mpf

mpmath.mp.dps = 60

C = mpf(299792458)
MU0 = 4 * mpmath.pi * mpf(10) ** -7
EPS0 = 1 / (MU0 * C * C)
MM_CM_INCH = [mpf(1), mpf(10), mpf("25.4")]          # the cable pages' units, to mm
MM_MIL = [mpf(1), mpf("0.0254")]                     # the impedance page's, to mm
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


def ohm_text(z, width=10, decimals=4):
    """a resistance with its prefix, pOhm to TOhm, as the reports choose it"""
    small = ["Ω", "mΩ", "uΩ", "nΩ", "pΩ"]
    large = ["Ω", "KΩ", "MΩ", "GΩ", "TΩ"]

    def whole(v):
        return fixed(v, 3).split(".")[0]
    k = 0
    if len(whole(z)) <= 3:
        while k < 4 and int(whole(z * mpf(10) ** (3 * k))) == 0:
            k += 1
        text = fixed(z * mpf(10) ** (3 * k), decimals)
        if not any(ch in "123456789" for ch in text):
            return exponent_text(z, decimals + 1).rjust(width) + " Ω"
        return text.rjust(width) + " " + small[k]
    while k < 4 and len(whole(z * mpf(10) ** (-3 * k))) >= 4:
        k += 1
    if len(whole(z * mpf(10) ** (-3 * k))) > 6:
        return exponent_text(z, decimals + 1).rjust(width) + " Ω"
    return fixed(z * mpf(10) ** (-3 * k), decimals).rjust(width) + " " + large[k]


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


# ---------------------------------------------------------------- impedance
def hammerstad_jensen(w, h, t, er):
    """Z0 and Eeff of the page's microstrip model (microstrip.cpp), its fitted
    decimals as they stand, e and pi themselves, and the impedance of free
    space mu0 c with mu0 = 4 pi 1e-7 H/m as the other pages take it"""
    pi = mpmath.pi
    eta0 = MU0 * C

    def air(u):
        f = 6 + (2 * pi - 6) * mpmath.exp(-(mpf("30.666") / u) ** mpf("0.7528"))
        return eta0 / (2 * pi) * mpmath.log(f / u + mpmath.sqrt(1 + (2 / u) ** 2))

    def thin(u):
        a = (1 + mpmath.log((u ** 4 + (u / 52) ** 2) / (u ** 4 + mpf("0.432"))) / 49
             + mpmath.log(1 + (u / mpf("18.1")) ** 3) / mpf("18.7"))
        b = mpf("0.564") * ((er - mpf("0.9")) / (er + 3)) ** mpf("0.053")
        return (er + 1) / 2 + (er - 1) / 2 * (1 + 10 / u) ** (-a * b)
    u = w / h
    du1 = dur = mpf(0)
    if t > 0:
        tn = t / h
        coth = 1 / mpmath.tanh(mpmath.sqrt(mpf("6.517") * u))
        du1 = tn / pi * mpmath.log(1 + 4 * mpmath.e / (tn * coth * coth))
        dur = (1 + 1 / mpmath.cosh(mpmath.sqrt(er - 1))) / 2 * du1
    zr = air(u + dur)
    er_r = thin(u + dur)
    return zr / mpmath.sqrt(er_r), er_r * (air(u + du1) / zr) ** 2


def impedance(kind, t, tu, w, wu, h, hu, h1, h1u, er):
    """the figure lines of the trace impedance report: Z, C0 per inch and cm,
    Tpd per inch and cm, Eeff of the microstrips; the bound note first where
    the embedded microstrip's cover fit falls below the bare trace"""
    t, w, h, h1 = (mpf(v) * MM_MIL[u] for v, u in ((t, tu), (w, wu), (h, hu), (h1, h1u)))
    er = mpf(er)
    strip = mpf("0.8") * w + t
    ps_per_inch = mpf("25.4") / mpf("0.299792458")
    lines, eeff = [], None
    if kind == 0:
        z, eeff = hammerstad_jensen(w, h, t, er)
    elif kind == 1:
        fit = er * (1 - mpmath.exp(mpf("-1.55") * h / h1))
        bare = hammerstad_jensen(w, h1, t, er)[1]
        eeff = max(fit, bare)
        if fit < bare:
            if fixed(fit, 4) == fixed(bare, 4):
                # printed alike: the note says the fit lies below, by less than the last decimal
                said = "Note: the cover fit gives an Eeff below the %s of the same trace uncovered, by less than " \
                       "its last decimal" % fixed(bare, 4)
            else:
                said = "Note: the cover fit gives Eeff = %s, below the %s of the same trace uncovered" % (
                    fixed(fit, 4), fixed(bare, 4))
            lines.append(said + "; a cover can only slow the wave, so Eeff is taken as %s" % fixed(bare, 4))
        z = 60 / mpmath.sqrt(eeff) * mpmath.log(mpf("5.98") * h1 / strip)
    elif kind == 2:
        z = 60 / mpmath.sqrt(er) * mpmath.log(4 * (2 * h + t) / (mpf("0.67") * mpmath.pi * strip))
    else:
        above = h - h1 - t
        near, far = (above, h1) if above < h1 else (h1, above)
        z = 80 / mpmath.sqrt(er) * mpmath.log(mpf("1.9") * (2 * near + t) / strip) * (1 - near / (4 * far))
    tpd = mpmath.sqrt(eeff if eeff is not None else er) * ps_per_inch
    c0 = tpd / z
    lines += ["\\tCharacteristic impedance    Z = " + ohm_text(z),
              "\\tCapacitance per unit length C = %s pF/inch" % result_text(c0, 4, 10),
              "\\tCapacitance per unit length C = %s pF/cm" % result_text(c0 / mpf("2.54"), 4, 10),
              "\\tPropagation delay        Tpd  = %s ps/inch" % result_text(tpd, 4, 10),
              "\\tPropagation delay        Tpd  = %s ps/cm" % result_text(tpd / mpf("2.54"), 4, 10)]
    if eeff is not None:
        lines.append("\\tEffective dielectric     Eeff = %s" % fixed(eeff, 4).rjust(10))
    return lines


# ---------------------------------------------------------------- crosstalk
def crosstalk(rise, volts, run, ru, height, hu, spacing, su, er):
    """20 log10(K / Y) dB and Vs K / Y, K = 2 delay run / rise at most 1, the
    delay that of light (the formula's 1.017 ns per foot: a foot over c) times
    sqrt(0.475 er + 0.67), Y = 1 + (S/H)^2"""
    inch = [1 / mpf("25.4"), mpf("0.001")]
    run, height, spacing = mpf(run) * inch[ru], mpf(height) * inch[hu], mpf(spacing) * inch[su]
    light_ns_per_inch = mpf("0.0254") / C * mpf(10) ** 9
    k = 2 * light_ns_per_inch * mpmath.sqrt(mpf("0.475") * mpf(er) + mpf("0.67")) * run / mpf(rise)
    k = min(k, mpf(1))
    y = 1 + (spacing / height) ** 2
    return [result_text(20 * mpmath.log10(k / y), 3, 0), result_text(mpf(volts) * k / y, 3, 0)]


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

    print("// PcbCalcTest::impedanceToTheLastDigit_data: type, T, unit, W, unit, H, unit, H1, unit, er; lines")
    for name, case in [
            ("symmetric, W 0.0008 mm inside the edge", (2, "0.035", 0, "7.640", 0, "1.6", 0, "1", 0, "4.6")),
            ("symmetric in mil, a hair inside", (2, "1.055", 0, "186.419", 0, "38.989", 0, "27.582", 1, "53.54")),
            # 8H = 0.536 pi W to 3.1e-14 (a convergent of 0.067 pi): 0.67 pi cut
            # to 2.1048653 gave 23.6296 uOhm
            ("symmetric, 3.1e-14 inside the edge", (2, "0", 0, "5622.203", 0, "1183.399", 0, "1", 0, "4.6")),
            ("asymmetric near the edge", (3, "0.724", 0, "2577.235", 1, "6140.943", 1, "141.646", 0, "1")),
            ("embedded near the edge", (1, "1.406", 1, "3189.535", 1, "472.592", 1, "10.844", 0, "48.54")),
            ("embedded, bound, near the edge", (1, "0.035", 0, "7.431", 0, "1.05", 0, "1", 0, "4.6")),
            ("surface, a strip 3 million times its height", (0, "0", 1, "146.839", 0, "0.002", 1, "0.277", 0,
                                                             "99.7"))]:
        print('    QTest::newRow("%s") << %d << %s << %d << %s << %d << %s << %d << %s << %d << %s\n'
              '        << QStringList{%s};'
              % (name, case[0], real(case[1]), case[2], real(case[3]), case[4], real(case[5]), case[6], real(case[7]),
                 case[8], real(case[9]), ",\n                       ".join(q(v) for v in impedance(*case))))


def crosstalk_rows():
    print("// PcbCalcTest::crosstalkToTheLastDigit_data: rise, V, run, unit, H, unit, S, unit, er; dB, V")
    for name, case in [
            ("saturated, 0.001 mil apart over 9654.1 mm", ("107.0", "5.0", "3358.4", 0, "9654.1", 0, "0.001", 1,
                                                           "46.69")),
            ("0.004 mil apart over 8892.6 mm", ("0.4", "5.0", "94972.4", 0, "8892.6", 0, "0.004", 1, "28.56")),
            # K = 1 - 3.3e-12: 318125.1 mm / 3586 ns lies that far below the
            # 88.71307863944538 mm/ns where K reaches 1
            ("K a hair below 1", ("3586.0", "5.0", "318125.1", 0, "10000", 0, "0.001", 0, "4.6"))]:
        print('    QTest::newRow("%s") << %s << %s << %s << %d << %s << %d << %s << %d << %s\n'
              '        << QStringList{%s};'
              % (name, real(case[0]), real(case[1]), real(case[2]), case[3], real(case[4]), case[5], real(case[6]),
                 case[7], real(case[8]), ", ".join(q(v) for v in crosstalk(*case))))


if __name__ == "__main__":
    main()
    crosstalk_rows()
