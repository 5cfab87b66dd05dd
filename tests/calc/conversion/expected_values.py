#!/usr/bin/env python3
"""Expected figures of the converter tests, worked out from the unit
definitions (NIST SP 811 appendix B, SI 2019 exact constants) in exact
rational arithmetic, with logarithms and trigonometry in 40-digit decimals.
Run it to redo the tables in the tests beside it."""

from decimal import Decimal, getcontext
from fractions import Fraction as F
import math

getcontext().prec = 40

# Definitions (exact unless noted)
inch = F(254, 10000)                 # m
foot = 12 * inch
yard = 3 * foot
mile = 5280 * foot
rod = F(33, 2) * foot
pound = F(45359237, 100000000)       # kg
g0 = F(980665, 100000)               # m/s2, standard gravity
lbf = pound * g0                     # N
btu = F(105505585262, 100000000)     # J, International Table
mmHg = F(133322387415, 10**9)        # Pa, conventional
hp = 550 * foot * lbf                # W, mechanical horsepower
c = 299792458
h = F(662607015, 10**42)             # J s
e = F(1602176634, 10**28)            # J
from wien import wien_constant  # noqa: E402

wien = wien_constant()               # m K


def dec(fr):
    return Decimal(fr.numerator) / Decimal(fr.denominator)


def show(label, fr):
    print(f"{label:40s} {dec(fr):.17g}" if isinstance(fr, F) else f"{label:40s} {fr:.17g}")


print("# SI size of each unit")
for name, v in [("hp(I) W", hp), ("BTU/hr W", btu / 3600), ("psi Pa", lbf / inch**2),
                ("psf Pa", lbf / foot**2), ("inHg Pa", 254 * mmHg / 10),
                ("inH2O Pa", inch * 1000 * g0), ("kgf/cm2 Pa", g0 * 10000),
                ("mile m", mile), ("rod m", rod), ("oz kg", pound / 16),
                ("CFM m3/s", foot**3 / 60), ("LFM m/s", foot / 60), ("MPH m/s", mile / 3600)]:
    show(name, v)

print("# cross conversions")
atm = F(101325)
show("1 atm in psi", atm / (lbf / inch**2))
show("1 atm in inHg", atm / (254 * mmHg / 10))
show("1 bar in kgf/cm2", F(100000) / (g0 * 10000))
show("1 psi in mmH2O", (lbf / inch**2) / g0)
show("1 kWh in BTU", 3600000 / btu)
show("1 GJ in kBTU", 10**9 / (btu * 1000))
show("1 W in hp(I)", 1 / hp)
show("1 W in BTU/hr", 3600 / btu)
show("1 hp(I) in dBm", 10 * (Decimal(hp.numerator) / Decimal(hp.denominator) * 1000).log10())
show("0.0004 W in dBm", 10 * Decimal("0.4").log10())
show("0.000001 hp(E) in dBm", 10 * Decimal("0.746").log10())
show("1 atm in mmH2O", atm / g0)
show("1000 GJ in Wh", F(10**12, 3600))
show("1 BTU/hr in mW", btu / 3600 * 1000)
show("1 mile in km", mile / 1000)
show("1 km in ft", F(1000) / foot)
show("1 mil in m", inch / 1000)
show("1 rod in yd", rod / yard)
show("1 um in mil", F(1, 10**6) / (inch / 1000))
cape_foot = F(1033, 1000) * foot     # the Cape foot: 1.033 English feet
show("1 Cape foot in m", cape_foot)
show("1e6 m in Cape feet", F(10**6) / cape_foot)

print("# length factors of the page (metres per unit) against their definitions")
page_length = [("km", F(1000), F(1000)), ("m", F(1), F(1)), ("cm", F(1, 100), F(1, 100)),
               ("mm", F(1, 1000), F(1, 1000)), ("um", F(1, 10**6), F(1, 10**6)),
               ("mi", F("1609.344"), mile), ("rd", F("5.0292"), rod), ("yd", F("0.9144"), yard),
               ("cf", F("0.3148584"), cape_foot), ("ft", F("0.3048"), foot),
               ("in", F("0.0254"), inch), ("mil", F("2.54e-5"), inch / 1000)]
for name, used, definition in page_length:
    print(f"{name:4s} {dec(used):.17g} {'agrees' if used == definition else 'DIFFERS from ' + str(dec(definition))}")
print("(the page's earlier Cape foot, 0.314856 m:",
      "DIFFERS" if F("0.314856") != cape_foot else "agrees", ")")

print("# frequency page")
for f, what in [(10**9, "1 GHz"), (500 * 10**12, "500 THz"), (1, "1 Hz")]:
    lam = F(c, f)
    E = h * f
    print(what, "m %g" % float(lam), "nm %g" % float(lam * 10**9), "J %g" % float(E),
          "eV %g" % float(E / e), "keV %g" % float(E / e / 1000), "K %g" % float(wien / lam),
          "au %g" % float(lam / 149597870700))

print("# photon page")
hc = h * c
for nm in (450, 1000):
    E = hc / (F(nm) * F(1, 10**9))
    print(nm, "nm: eV %.12g" % float(E / e), "flux at 1 uW %.12g" % float(F(1, 10**6) / E))
E2 = 2 * e
print("2 eV: nm %.12g" % float(hc / E2 * 10**9), "flux at 1 uW %.12g" % float(F(1, 10**6) / E2))
E450 = hc / (F(450, 10**9))
print("3 uW at 450 nm: flux %.12g" % float(F(3, 10**6) / E450))
print("1e12 ph/s at 450 nm: uW %.12g" % float(10**12 * E450 * 10**6))
for keV in (100, 5000):
    E = keV * 1000 * e
    print("%d keV: nm %.12g" % (keV, float(hc / E * 10**9)),
          "flux at 1 uW %.12g" % float(F(1, 10**6) / E), "at 2 uW %.12g" % float(F(2, 10**6) / E),
          "uW at 1e6 ph/s %.12g" % float(10**6 * E * 10**6))

# The photon fields take 0 to 1e15 with at most 8 decimals: a figure is
# written "%g" with the most digits, up to twelve, that keep to 8 decimals.
def field_text(fr, decimals=8):
    for digits in range(12, 0, -1):
        text = "%.*g" % (digits, float(fr))
        mantissa = text.split("e")[0]
        if "." not in mantissa or len(mantissa.split(".")[1]) <= decimals:
            return text
print("photon field texts: 450 nm eV", field_text(hc / F(450, 10**9) / e),
      "| flux at 1 uW", field_text(F(1, 10**6) / E450),
      "| 1000 nm eV", field_text(hc / F(1000, 10**9) / e),
      "| 1e12 ph/s uW", field_text(10**12 * E450 * 10**6),
      "| 100 keV flux at 1 uW", field_text(F(1, 10**6) / (100000 * e)),
      "| 1e6 ph/s of 100 keV uW", field_text(10**6 * 100000 * e * 10**6),
      "| 1 mm eV", field_text(hc / F(1, 10**3) / e),
      "| 532 nm flux at 1000 uW", field_text(F(1000, 10**6) / (hc / F(532, 10**9))),
      "| 532 nm eV", field_text(hc / F(532, 10**9) / e))

print("# air flow")
def duct(value_si, speed, area):
    if speed:
        v, q = value_si, value_si * area
    else:
        q, v = value_si, value_si / area
    return [float(v / (foot / 60)), float(v), float(v / (mile / 3600)),
            float(q / (foot**3 / 60)), float(q * 3600), float(q * 1000)]
print("1 LFM 1x1 in", duct(foot / 60, True, inch * inch))
# Figures that round to 0 at their label's decimals are written with three
# significant digits ("%#.3g").
def labels(values, decimals=(2, 2, 1, 2, 2, 2)):
    return ["%#.3g" % v if round(v, d) == 0 and v != 0 else "%.6g" % round(v, d)
            for v, d in zip(values, decimals)]
print("1 LFM 1x1 in, labels", labels(duct(foot / 60, True, inch * inch)))
print("1e-6 L/s 1x1 in, labels", labels(duct(F(1, 10**9), False, inch * inch)))
print("1000 CFM 12x12 in", duct(1000 * foot**3 / 60, False, foot * foot))
pi = Decimal("3.141592653589793238462643383279502884197")
r = Decimal("0.1")
area = pi * r * r
v = Decimal(1)
print("1 m/s r 10 cm", [float(v / dec(foot / 60)), 1.0, float(v / dec(mile / 3600)),
      float(v * area / dec(foot**3 / 60)), float(v * area * 3600), float(v * area * 1000)])
v = Decimal("0.01") / (pi * Decimal("0.05") ** 2)
print("10 L/s r 5 cm", [float(v / dec(foot / 60)), float(v), float(v / dec(mile / 3600)),
      float(Decimal("0.01") / dec(foot**3 / 60)), 36.0, 10.0])
print("3 m/s, no area", [float(3 / (foot / 60)), 3.0, float(3 / (mile / 3600)), 0, 0, 0])
print("3 L/s, no area: no speed;", [float(F(3, 1000) / (foot**3 / 60)), 10.8, 3.0])

print("# weight and mass")
show("1 kg in lb", 1 / pound)
show("1 lb in oz", F(16))
show("1000 oz in kg", 1000 * pound / 16)
show("1 kg mass as weight in kg", g0)
show("1 lb weight (g0) as mass in g", pound / g0 * 1000)


def gravity(lat, height):
    a = Decimal(lat) * pi / 180
    s1 = Decimal(math.sin(float(a)))   # double trigonometry is ample for 7 digits
    s2 = Decimal(math.sin(float(2 * a)))
    return Decimal("9.780327") * (1 + Decimal("0.0053024") * s1 * s1 - Decimal("0.0000058") * s2 * s2) \
        - Decimal("3.086e-6") * Decimal(height)
# The height by the inverse-square law, g0 (R / (R + h))^2, R the mean radius
# R1 = (2a + b) / 3 of the 1980 formula's own ellipsoid (GRS80: a = 6378137 m,
# b = 6356752.3141 m), 6371008.8 m. The linear free-air term -3.086e-6 h is
# its first-order form near the ground: at 1000 km it gives 6.717 where the
# inverse-square law gives 7.324.
a_grs80 = Decimal("6378137")
b_grs80 = Decimal("6356752.3141")
R = ((2 * a_grs80 + b_grs80) / 3).quantize(Decimal("0.1"))


def gravity(lat, height):
    a = Decimal(lat) * pi / 180
    s1 = Decimal(math.sin(float(a)))   # double trigonometry is ample for 7 digits
    s2 = Decimal(math.sin(float(2 * a)))
    g0 = Decimal("9.780327") * (1 + Decimal("0.0053024") * s1 * s1 - Decimal("0.0000058") * s2 * s2)
    return g0 * (R / (R + Decimal(height))) ** 2


print("R", R)
for lat, height in [(0, 0), (45, 0), (90, 0), (-90, 0), (42, 0), (42, 1000), (42, 304.8),
                    (42, 100000), (42, 1000000), (0, 35786000), (0, 10**8), (42, -10000), (42, 10**9)]:
    print("g at", lat, height, "%.6f" % gravity(lat, height))
g_far = round(gravity(0, 10**8), 6)     # as the page's box holds it
print("1 kg weight at the equator, 100000 km up, as mass in kg: %.3f" % (1 / g_far))


# Figures rounded once: the exact value rounded, halves away from zero, to six
# significant digits (and, on the air flow page, to no more than its label's
# decimals where that is coarser), written in printf's "%g" layout. A double
# worked figure rounded twice: 0.266065 m/s is exactly 52.375 LFM (shown
# 52.37), 10049.251 m/s went to 10049.25 and then to 10049.2 (ties to even),
# and 299792458 / 262831.744 Hz is exactly 1140.625 m (shown 1140.62).
def once(x, significant=6, decimals=None, keep=False):
    x = F(x)
    if x == 0:
        return "0"
    sign = "-" if x < 0 else ""
    x = abs(x)
    e = 0
    while x >= F(10) ** (e + 1):
        e += 1
    while x < F(10) ** e:
        e -= 1
    d = significant - 1 - e
    if decimals is not None:
        d = min(d, decimals)
    n = math.floor(x * F(10) ** d + F(1, 2))
    if n == 0:
        return "0"
    digits = str(n)
    first = len(digits) - 1 - d          # the power of ten of the first digit
    if first < -4 or first >= significant:
        mantissa = digits[0] + "." + digits[1:significant].ljust(significant - 1, "0")
        if not keep:
            mantissa = mantissa.rstrip("0").rstrip(".")
        return "%s%se%s%02d" % (sign, mantissa, "+" if first >= 0 else "-", abs(first))
    if d <= 0:
        whole, fraction = digits + "0" * -d, ""
    else:
        digits = digits.rjust(d + 1, "0")
        whole, fraction = digits[:-d], digits[-d:]
    places = significant - 1 - first
    fraction = fraction.ljust(places, "0")[:places] if keep else fraction.rstrip("0")
    return sign + whole + ("." + fraction if fraction else "")


def duct_labels(values, decimals=(2, 2, 1, 2, 2, 2)):
    out = []
    for v, d in zip(values, decimals):
        shown = once(v, 6, d)
        out.append(once(v, 3, keep=True) if shown == "0" and v != 0 else shown)
    return out


def duct_exact(value_si, speed, area):
    if speed:
        v, q = value_si, value_si * area
    else:
        q, v = value_si, value_si / area
    return [v / (foot / 60), v, v / (mile / 3600), q / (foot**3 / 60), q * 3600, q * 1000]


print("# figures rounded once")
print("0.266065 m/s, 1x1 in", duct_labels(duct_exact(F("0.266065"), True, inch * inch)))
print("10049.251 m/s, 1x1 in", duct_labels(duct_exact(F("10049.251"), True, inch * inch)))
print("1e-6 L/s 1x1 in", duct_labels(duct_exact(F(1, 10**9), False, inch * inch)))
for hz, unit in [(F("262831.744"), 1), (F("262831.744"), 1000)]:
    lam = F(c) / hz
    print("262831.744 Hz:", "m" if unit == 1 else "mm", once(lam * unit),
          "J", once(h * hz), "eV", once(h * hz / e), "K", once(wien / lam))
for what, hz in [("1 GHz", F(10**9)), ("500 THz", F(500 * 10**12)), ("1 Hz", F(1))]:
    lam = F(c) / hz
    print(what, "m", once(lam), "nm", once(lam * 10**9), "au", once(lam / 149597870700),
          "J", once(h * hz), "eV", once(h * hz / e), "keV", once(h * hz / e / 1000), "K", once(wien / lam))
# Wien's constant to ten digits (2.897771955e-3) moves the sixth digit here
hz = F(30411, 1000) * 10**9
lam = F(c) / hz
print("30.411 GHz: mm", once(lam * 1000), "eV", once(h * hz / e), "K", once(wien / lam),
      "(ten digits:", once(F(2897771955, 10**12) / lam) + ")")
