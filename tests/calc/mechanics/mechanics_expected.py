#!/usr/bin/env python3
"""Expected figures of the mechanics tests, worked out by other routes than the
program's formulas:

- falling body: the stopping force from work and energy (F s = m g h), the
  stopping time from the mean speed v / 2;
- vibration: the amplitude as the static deflection F / k times the
  magnification 1 / |1 - r^2|, r = f / fn;
- beams: the second moment of area integrated numerically over the section
  (rectangles: strips of width b(y) at height y; rings: in polar
  co-ordinates), the tip deflection by the moment-area
  method (the integral of M(x) x / (E I) along the beam, M = P x), the stress
  as M c / I at the clamp;
- metal weight: volume from the section's geometry (hexagon and octagon by the
  shoelace formula on their corners) times a published density.

Run: python3 mechanics_expected.py
"""
import math

g = 9.80665


def falling(m, h, s):
    v = math.sqrt(2 * g * h)
    t = s / (v / 2)                 # mean speed while stopping
    F = m * g * h / s               # work of the stopping force = potential energy
    print(f"falling m={m} h={h} s={s}: v={v:.9g} m/s {v*3.6:.9g} km/h t={t:.9g} s "
          f"F={F:.9g} N {F/g:.9g} kgf a/g={h/s:.9g}")


def impact(m, v, t):
    F = m * v / t                   # impulse = change of momentum
    print(f"impact m={m} v={v} t={t}: F={F:.9g} N {F/g:.9g} kgf a/g={v/t/g:.9g}")


def vibration(m, k, F, f):
    fn = math.sqrt(k / m) / (2 * math.pi)
    r = f / fn
    A = (F / k) / abs(1 - r * r)
    print(f"vibration m={m} k={k} F={F} f={f}: fn={fn:.9g} Hz A={A:.9g} m")


def integrate(fn, a, b, n=20000):
    """Composite Simpson rule."""
    h = (b - a) / n
    s = fn(a) + fn(b)
    for i in range(1, n):
        s += fn(a + i * h) * (4 if i % 2 else 2)
    return s * h / 3


def rect_inertia(W, H, T=None):
    """Strips of width b(y) at height y, integrated piece by piece between the
    heights where the width changes (flanges and side walls)."""
    if T is None:
        return integrate(lambda y: y * y * W, -H / 2, H / 2)
    flange = integrate(lambda y: y * y * W, H / 2 - T, H / 2)
    walls = integrate(lambda y: y * y * 2 * T, -(H / 2 - T), H / 2 - T)
    return 2 * flange + walls


def round_inertia(D, d=0.0):
    """Over the ring in polar co-ordinates: the integral of (r sin t)^2 r dr dt."""
    return integrate(lambda t: math.sin(t) ** 2, 0.0, 2 * math.pi) * \
        integrate(lambda r: r ** 3, d / 2, D / 2)


# The inch, the pound and standard gravity as defined (0.0254 m, 0.45359237
# kg, 9.80665 m/s^2); a psi is a pound-force on a square inch.
INCH_PER_M = 1 / 0.0254
LBF_PER_KG = 1 / 0.45359237
PA_PER_PSI = 0.45359237 * 9.80665 / 0.0254 ** 2


def beam(label, E, L, P, I, c):
    # tip deflection, moment-area: integral of (P x / E I) x dx from 0 to L
    delta = integrate(lambda x: P * x / (E * I) * x, 0.0, L, 2000)
    sigma = P * L * c / I
    print(f"beam {label}: I={I:.9g} in^4 delta={delta*25.4:.9g} mm {delta:.9g} in "
          f"sigma={sigma*PA_PER_PSI/1000:.9g} KPa {sigma*PA_PER_PSI/101325:.9g} atm {sigma:.9g} psi")


LB_PER_KG = 1 / 0.45359237


def polygon_area(n, across_flats):
    R = across_flats / 2 / math.cos(math.pi / n)      # corner radius
    pts = [(R * math.cos(2 * math.pi * i / n), R * math.sin(2 * math.pi * i / n)) for i in range(n)]
    return 0.5 * abs(sum(pts[i][0] * pts[(i + 1) % n][1] - pts[(i + 1) % n][0] * pts[i][1] for i in range(n)))


def metal(label, area_m2, length_m, qty, density):
    kg = area_m2 * length_m * qty * density
    print(f"metal {label}: {kg*LB_PER_KG:.9g} lb {kg:.9g} kg")


if __name__ == "__main__":
    falling(1, 1, 0.1)
    falling(800, 2, 0.05)
    falling(75, 0.5, 0.002)
    impact(1, 1, 0.1)
    impact(750, 5, 0.2)
    impact(1200, 13.9, 0.08)
    vibration(1, 10, 10, 1.5)
    vibration(2, 5000, 50, 2)
    vibration(0.5, 200, 3, 5)

    # Solid round aluminium bar: 10 in, 0.5 in, 10 lb
    beam("round Al", 10.5e6, 10, 10, round_inertia(0.5), 0.25)
    # Round steel tube: 1 m, 20 mm, wall 2 mm, 10 kg
    D, T = 0.02 * INCH_PER_M, 0.002 * INCH_PER_M
    beam("tube steel", 30e6, INCH_PER_M, 10 * LBF_PER_KG, round_inertia(D, D - 2 * T), D / 2)
    # Solid rectangle, initial values: steel 1 m cube, 1 kg
    a = INCH_PER_M
    beam("rect steel cube", 30e6, a, LBF_PER_KG, rect_inertia(a, a), a / 2)
    # Solid rectangle of wood, 2 m, 40 x 120 mm (height 120), 25 kg
    W, H = 0.04 * INCH_PER_M, 0.12 * INCH_PER_M
    beam("rect wood", 1.7e6, 2 * INCH_PER_M, 25 * LBF_PER_KG, rect_inertia(W, H), H / 2)
    # Hollow rectangle of aluminium, 1.5 m, 50 x 100 mm wall 3 mm, 40 kg
    W, H, T = 0.05 * INCH_PER_M, 0.1 * INCH_PER_M, 0.003 * INCH_PER_M
    beam("hollow Al", 10.5e6, 1.5 * INCH_PER_M, 40 * LBF_PER_KG, rect_inertia(W, H, T), H / 2)
    # Hollow rectangle in inches and pounds: nylon 20 in, 2 x 1 in (height 1), wall 0.25 in, 5 lb
    beam("hollow nylon", 300e3, 20, 5, rect_inertia(2, 1, 0.25), 0.5)
    # Walls of exactly half a side: the hole closes, the section is the solid
    # bar (steel, 1 m, 1 kg). Tube 20 mm with a 10 mm wall; boxes 100 x 50 mm
    # (height 50) with a 25 mm wall and 40 x 100 mm (height 100) with 20 mm.
    D = 0.02 * INCH_PER_M
    beam("tube wall half", 30e6, INCH_PER_M, LBF_PER_KG, round_inertia(D, 0.0), D / 2)
    W, H, T = 0.1 * INCH_PER_M, 0.05 * INCH_PER_M, 0.025 * INCH_PER_M
    beam("box wall half the height", 30e6, INCH_PER_M, LBF_PER_KG, rect_inertia(W, H, T), H / 2)
    W, H, T = 0.04 * INCH_PER_M, 0.1 * INCH_PER_M, 0.02 * INCH_PER_M
    beam("box wall half the width", 30e6, INCH_PER_M, LBF_PER_KG, rect_inertia(W, H, T), H / 2)

    # Published densities, kg/m^3: aluminium 6061 2700, stainless 304 8000,
    # copper 8960, gold 19320, titanium 4510, lead 11340, brass 8500
    inch = 0.0254
    metal("6061 round 1in x 1ft", math.pi / 4 * inch ** 2, 0.3048, 1, 2700)
    metal("304 flat 10x100mm x 1m x2", 0.010 * 0.100, 1.0, 2, 8000)
    metal("copper tube 22x1.5mm x 3m", math.pi / 4 * (0.022 ** 2 - 0.019 ** 2), 3.0, 1, 8960)
    metal("gold square 10mm x 10cm x3", 0.01 ** 2, 0.1, 3, 19320)
    metal("titanium hexagon 1in x 2ft", polygon_area(6, inch), 0.6096, 1, 4510)
    metal("lead octagon 50mm x 0.5m", polygon_area(8, 0.05), 0.5, 1, 11340)
    metal("brass round 2cm x 1yd x10", math.pi / 4 * 0.02 ** 2, 0.9144, 10, 8500)

    # The flat as the page opens it: 1 cm wide, 1 mm thick, 1 m long, one
    # piece of "Aluminum 1100", from the volume and the stock tables' basis
    # (carbon steel 0.2836 lb/in^3 times the material's factor 0.3462).
    vol_in3 = 0.010 * 0.001 * 1.0 / inch ** 3
    lb = vol_in3 * 0.2836 * 0.3462
    print(f"metal flat at page start: {lb:.9g} lb {lb/LB_PER_KG:.9g} kg {lb/LB_PER_KG*1000:.9g} g")


# The falling and impact reports through the page, every figure rounded once
# (halves away from zero) from its exact value: m g h / s and the other
# quotients in fractions, the speed sqrt(2 g h) in 50-digit decimals (exact
# where 2 g h is a square). Rows of MechanicsLiveTest::motionFiguresRoundOnce_data.
from decimal import Decimal, ROUND_HALF_UP, getcontext
from fractions import Fraction as Fr

getcontext().prec = 50
G = Fr("9.80665")


def fixed(x, decimals, width=0):
    d = x if isinstance(x, Decimal) else Decimal(x.numerator) / Decimal(x.denominator)
    text = str(d.quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_UP))
    if d != 0 and not text.strip("-0."):
        # not zero, but below the last decimal: three significant digits
        text = "%#.3g" % float(d)
    # a square root (Decimal) is known to 50 digits: more than the rows need
    assert isinstance(x, Fr) or len(text.replace(".", "").lstrip("-0")) <= 17, "more digits than known"
    return text.rjust(width)


def falling_lines(m, h, s):
    m, h, s = Fr(m), Fr(h), Fr(s)
    two_gh = 2 * G * h
    v = (Decimal(two_gh.numerator) / Decimal(two_gh.denominator)).sqrt()
    t = Decimal(2 * s.numerator) / Decimal(s.denominator) / v
    return [f"\tSpeed            : {fixed(v, 2)} m/s, {fixed(v * Decimal('3.6'), 4)} Km/h",
            f"\tDeceleration time: {fixed(t, 3)} s",
            f"\tImpact force     : {fixed(m * G * h / s, 1)} N, {fixed(m * h / s, 3)} Kg",
            f"\tDeceleration as g: {fixed(h / s, 1)} g"]


def impact_lines(m, v, t):
    m, v, t = Fr(m), Fr(v), Fr(t)
    return [f"\tSpeed            : {fixed(v * Fr('3.6'), 4, 7)} Km/h",
            f"\tImpact force     : {fixed(m * v / t, 1, 7)} N, {fixed(m * v / t / G, 3)} Kg",
            f"\tDeceleration as g: {fixed(v / t / G, 1, 7)} g"]


motion_cases = [
    ("falling 1000000 kg, 31314 m onto 0.001 m", "Falling", ("1000000", "31314", "0.001"), falling_lines),
    ("falling from 49033.25 m: 980.665 m/s, a true half", "Falling", ("1", "49033.25", "1"), falling_lines),
    ("impact 0.5 kg at 0.5 m/s in 1 s: 0.25 N, a true half", "Impact", ("0.5", "0.5", "1"), impact_lines),
    # m h / s of 18 digits: every one of them the figure's own (the double
    # nearest gave ...375.440 and ...447.600)
    ("falling 443300.705 kg, 981513.724 m onto 0.001 m", "Falling", ("443300.705", "981513.724", "0.001"),
     falling_lines),
    ("falling 930671.005 kg, 634046.127 m onto 0.001 m", "Falling", ("930671.005", "634046.127", "0.001"),
     falling_lines),
    ("impact 999999.999 kg at 999999.999 m/s in 0.001 s", "Impact", ("999999.999", "999999.999", "0.001"),
     impact_lines),
]
print()
for name, page, typed, lines in motion_cases:
    print(f'    QTest::newRow("{name}") << int({page}) << QStringList{{{", ".join(chr(34) + t + chr(34) for t in typed)}}}')
    print("        << QStringList{" + ",\n                       ".join(
        '"' + line.replace("\t", "\\t") + '"' for line in lines(*typed)) + "};")


# One quantity, one value: the pound, the inch and standard gravity as defined,
# in exact fractions. Square aluminium 1100, 10 in, 1000 ft, 1000 pieces: the
# stock table's 3.4032 lb per foot and square inch of steel times the metal's
# factor 0.3462, then the pounds in kilograms (0.453592 gave 53441657.872). A
# steel cantilever 1 m long, 10 x 10 mm, 1 kg at its end: the stress 6 F L /
# (b h^2) with F = 9.80665 N (39.3701 in/m gave 58839.836 KPa).
LB = Fr("0.45359237")
IN = Fr("0.0254")
lb = 10 * 10 * Fr("3.4032") * Fr("0.3462") * 1000 * 1000
print()
print("metal square Al 1100 10in x 1000ft x1000: %s lb %s kg %s g"
      % (fixed(lb, 3), fixed(lb * LB, 3), fixed(lb * LB * 1000, 0)))
F, L, b, h = G, Fr(1), Fr("0.01"), Fr("0.01")
E = 30000000 * LB * G / IN ** 2                      # 30e6 psi in Pa
I = b * h ** 3 / 12
deflection = F * L ** 3 / (3 * E * I)                # m
stress = 6 * F * L / (b * h ** 2)                    # Pa
print("beam steel 1m x 10 x 10 mm, 1 kg: %s mm %s inch %s KPa %s atm %s psi"
      % (fixed(deflection * 1000, 1), fixed(deflection / IN, 3), fixed(stress / 1000, 3),
         fixed(stress / 101325, 3), fixed(stress / (LB * G / IN ** 2), 3)))
