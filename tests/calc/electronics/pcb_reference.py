#!/usr/bin/env python3
"""Reference figures for the PCB, cable and power-supply tests, worked out by
other routes than the program's closed forms: physical constants instead of the
rounded factors, Hammerstad-Jensen for the microstrip, Cohn's exact conformal
map and Wheeler's thick-strip formula for the stripline, the crosstalk model in
SI units, the exact two-wire line, the AWG definition, and the supply formulas
by hand. Run it to print the figures the tests hold."""

import decimal
from decimal import Decimal, ROUND_HALF_UP
import math

import mpmath

# A mil is a thousandth of an inch, and an inch 25.4 mm by definition.
MIL_PER_MM = 1000 / 25.4

C0 = 299792458.0
MU0 = 4e-7 * math.pi
EPS0 = 1.0 / (MU0 * C0 * C0)
mpmath.mp.dps = 30
ETA0 = MU0 * C0                      # free-space impedance, 376.73 ohm


def printed(v, decimals=4):
    """v as the report prints it: rounded once, halves away from zero."""
    q = Decimal(1).scaleb(-decimals)
    return str(Decimal(mpmath.nstr(v, 40, strip_zeros=False)).quantize(q, rounding=ROUND_HALF_UP))


def agm(a, b):
    while abs(a - b) > 1e-15 * a:
        a, b = (a + b) / 2, math.sqrt(a * b)
    return a


def ellipk(k):
    """Complete elliptic integral of the first kind, modulus k."""
    return math.pi / (2 * agm(1.0, math.sqrt(1 - k * k)))


# --------------------------------------------------------------- coax, exact
def coax(d, D, er):
    """C' pF/m, L' nH/m, Z0 ohm, fc GHz, in 40-digit decimals from mu0 = 4 pi 1e-7
    H/m and c = 299792458 m/s (eps0 = 1 / (mu0 c^2)): the five printed decimals
    of each are the exact figure's."""
    with decimal.localcontext() as ctx:
        ctx.prec = 40
        pi = decimal.Decimal("3.141592653589793238462643383279502884197169399375")
        c0 = decimal.Decimal(299792458)
        mu0 = 4 * pi / decimal.Decimal(10) ** 7
        eps0 = 1 / (mu0 * c0 * c0)
        d, D, er = (decimal.Decimal(str(v)) for v in (d, D, er))
        ln = (D / d).ln()
        c = 2 * pi * eps0 * er / ln             # F/m
        l = mu0 / (2 * pi) * ln                 # H/m
        z = (l / c).sqrt()
        fc = c0 / (pi * (D + d) / 2000 * er.sqrt()) / 10 ** 9   # TE11, GHz
        return c * 10 ** 12, l * 10 ** 9, z, fc


# ---------------------------------------------- microstrip, Hammerstad-Jensen
def hj_z0_air(u):
    f = 6 + (2 * math.pi - 6) * math.exp(-(30.666 / u) ** 0.7528)
    return ETA0 / (2 * math.pi) * math.log(f / u + math.sqrt(1 + (2 / u) ** 2))


def hj_eeff(u, er):
    a = 1 + math.log((u ** 4 + (u / 52) ** 2) / (u ** 4 + 0.432)) / 49 + math.log(1 + (u / 18.1) ** 3) / 18.7
    b = 0.564 * ((er - 0.9) / (er + 3)) ** 0.053
    return (er + 1) / 2 + (er - 1) / 2 * (1 + 10 / u) ** (-a * b)


def hj_microstrip(w, h, t, er):
    """Z0 and the effective permittivity of the thin strip of width ur, with the
    thickness correction of Hammerstad-Jensen."""
    u = w / h
    tn = t / h
    if tn > 0:
        du1 = tn / math.pi * math.log(1 + 4 * math.e / (tn / math.tanh(math.sqrt(6.517 * u)) ** 2))
        dur = 0.5 * (1 + 1 / math.cosh(math.sqrt(er - 1))) * du1
    else:
        du1 = dur = 0
    u1, ur = u + du1, u + dur
    ee = hj_eeff(ur, er)
    z = hj_z0_air(ur) / math.sqrt(ee)
    return z, ee


def hj_line(w, h, t, er):
    """The whole line of Hammerstad and Jensen (1980): Z0 = Z01(ur)/sqrt(ee(ur)),
    the thick strip's permittivity ee(ur)*(Z01(u1)/Z01(ur))^2, and from them the
    delay sqrt(eeff)/c in ps/inch and the capacitance delay/Z0 in pF/inch."""
    u = w / h
    tn = t / h
    if tn > 0:
        du1 = tn / math.pi * math.log(1 + 4 * math.e / (tn / math.tanh(math.sqrt(6.517 * u)) ** 2))
        dur = 0.5 * (1 + 1 / math.cosh(math.sqrt(er - 1))) * du1
    else:
        du1 = dur = 0
    u1, ur = u + du1, u + dur
    z = hj_z0_air(ur) / math.sqrt(hj_eeff(ur, er))
    ee = hj_eeff(ur, er) * (hj_z0_air(u1) / hj_z0_air(ur)) ** 2
    tpd = math.sqrt(ee) / C0 * 0.0254 * 1e12
    return z, ee, tpd, tpd / z


def ipc_surface(w, h, t, er):
    """IPC-2141's surface microstrip as published: the thickness once, in 0.8W + T."""
    return 87 / math.sqrt(er + 1.41) * math.log(5.98 * h / (0.8 * w + t))


# ------------------------------------------------------------------ crosstalk
def crosstalk(tr_ns, vs, lp_mm, h_mm, s_mm, er):
    """The page's model in SI units: the microstrip delay, the formula's
    1.017 ns per foot (light's, a foot over c) times sqrt(0.475 er + 0.67),
    taken per metre as 1/c; the coupling-length factor is twice the run's
    delay over the rise time, capped at 1; Y = 1 + (S/H)^2. Returns K, dB,
    volts and the run where K reaches 1 (mm)."""
    delay_s_per_m = 1 / C0 * math.sqrt(0.475 * er + 0.67)
    k = 2 * delay_s_per_m * lp_mm * 1e-3 / (tr_ns * 1e-9)
    y = 1 + (s_mm / h_mm) ** 2
    kk = min(k, 1.0)
    saturation_mm = tr_ns * 1e-9 / (2 * delay_s_per_m) * 1e3
    return k, 20 * math.log10(kk / y), vs * kk / y, saturation_mm


# ---------------------------------------------------------- two-wire line
def two_wire(d, s, er):
    """The exact line of two round wires of diameter d, centres s apart
    (Ramo, Whinnery and Van Duzer, table of transmission lines):
    L = mu0/pi acosh(s/d), C = pi eps0 er / acosh(s/d), Z = sqrt(L/C).
    Per inch: Z ohm, delay ns, L nH, C pF."""
    x = mpmath.acosh(mpmath.mpf(s) / d)
    inch = mpmath.mpf("0.0254")
    l = MU0 / mpmath.pi * x
    c = mpmath.pi * EPS0 * er / x
    z = mpmath.sqrt(l / c)
    return float(z), float(mpmath.sqrt(l * c) * inch * 1e9), float(l * inch * 1e9), float(c * inch * 1e12)


# ------------------------------------------------------------------ stripline
def cohn_stripline(w, b, er):
    """Zero-thickness strip centred between planes b apart, exact."""
    k = 1 / math.cosh(math.pi * w / (2 * b))
    kp = math.tanh(math.pi * w / (2 * b))
    return 30 * math.pi / math.sqrt(er) * ellipk(k) / ellipk(kp)


def wheeler_stripline(w, b, t, er):
    """Thick strip centred between planes b apart (Wheeler 1978)."""
    x = t / b
    m = 6 / (3 + 2 * x / (1 - x))
    dw = x / (math.pi * (1 - x)) * (1 - 0.5 * math.log((x / (2 - x)) ** 2 + (0.0796 * x / (w / b + 1.1 * x)) ** m)) if t > 0 else 0
    wp = w / (b - t) + dw
    mm = 4 / (math.pi * wp)
    return 30 / math.sqrt(er) * math.log(1 + mm * (2 * mm + math.sqrt((2 * mm) ** 2 + 6.27)))


# ------------------------------------------------------------------------ AWG
def awg_mm(n):
    return 0.127 * 92 ** ((36 - n) / 39)


# ------------------------------------------------- wire current by material
def wire_current(d_mm, rho, gauge):
    """Copper's published fit gives the current of a copper wire of that gauge;
    another conductor may carry the current that makes the same heat per metre,
    I^2 R' with R' = rho / A. Copper is annealed copper at 100 % IACS."""
    i_cu = 0.847754 ** gauge * 167.3296
    area = math.pi / 4 * (d_mm * 1e-3) ** 2           # m^2
    heat = i_cu ** 2 * (1 / 58 * 1e-6) / area         # W/m in copper
    return math.sqrt(heat / (rho * 1e-8 / area))


# ------------------------------------------------ wire resistance and temperature
def wire_resistance(gauge, length_m, rho, alpha, t):
    """rho L / A of a round wire from the AWG definition, times the linear law."""
    area = math.pi / 4 * (awg_mm(gauge) * 1e-3) ** 2
    return rho * 1e-8 * length_m / area * (1 + alpha * (t - 20))


def bloch_gruneisen(t, theta):
    """The phonon resistivity of a metal (Bloch-Grueneisen), in arbitrary units."""
    x = theta / t
    return (t / theta) ** 5 * mpmath.quad(lambda z: z ** 5 / ((mpmath.e ** z - 1) * (1 - mpmath.e ** -z)), [0, x])


def linear_law_error(theta, factor):
    """How far the linear law, the line through the 20 degC value with the slope
    there, reads from Bloch-Grueneisen where it has fallen to factor x R20."""
    t0, h = 293.15, 0.01
    r0 = bloch_gruneisen(t0, theta)
    alpha = (bloch_gruneisen(t0 + h, theta) - bloch_gruneisen(t0 - h, theta)) / (2 * h) / r0
    t = t0 - (1 - factor) / alpha
    return float(alpha), t, float(factor * r0 / bloch_gruneisen(t, theta) - 1)


def wire_temperature():
    print("wire AWG 20, 1 m (rho 1e-8 ohm m, alpha 1/K, degC): R ohm, or the factor below 0.2")
    for name, rho, alpha, t in [("annealed copper", 1.72, 0.00393, 20), ("annealed copper", 1.72, 0.00393, -100),
                                ("annealed copper", 1.72, 0.00393, -183), ("annealed copper", 1.72, 0.00393, -184),
                                ("annealed copper", 1.72, 0.00393, 200), ("nickel", 6.99, 0.006, -113),
                                ("nickel", 6.99, 0.006, -114), ("cobalt", 6.24, 0.007, -94),
                                ("cobalt", 6.24, 0.007, -95), ("nickel", 6.99, 0.006, -150),
                                ("annealed copper", 1.72, 0.00393, -250), ("annealed copper", 1.72, 0.00393, -273)]:
        f = 1 + alpha * (t - 20)
        print("  %-16s %5d: factor %.5f, %s" % (name, t, f, "R %.6f" % wire_resistance(20, 1, rho, alpha, t)
                                                  if f >= 0.2 else "note"))
    print("the linear law against Bloch-Grueneisen (Debye temperature, alpha, then at factor 0.45, 0.2, 0.1):")
    for theta in (240, 343, 428):
        cells = [linear_law_error(theta, f) for f in (0.45, 0.2, 0.1)]
        print("  %d K: alpha %.5f" % (theta, cells[0][0]),
              ", ".join("%.2f at %.0f K: %+.0f %%" % (f, c[1], 100 * c[2]) for f, c in zip((0.45, 0.2, 0.1), cells)))


# Where the wire's law stops: the metal's state and the wire's thickness.
# Melting (and boiling) points, degC, CRC Handbook of Chemistry and Physics for
# the elements; alloys from their makers, the lower end of a range.
STATE = {"Annealed copper": (1084.62, None), "Tungsten": (3422, None), "Gallium": (29.76, None),
         "Lithium": (180.50, None), "Mercury": (-38.83, 356.73), "Galinstan": (-19, 1300)}
RHO_ALPHA = {"Annealed copper": (1.72, 0.00393), "Tungsten": (5.6, 0.0045), "Gallium": (14, 0.000001),
             "Lithium": (9.28, 0.006), "Mercury": (98, 0.0009), "Galinstan": (28.9, 0.000001)}


def wire_state(name, t):
    """The resistance of 1 m of AWG 20 at t degC, or the word for the state the
    metal is in there (a coefficient of 0 is the box's 0.000001)."""
    melt, boil = STATE[name]
    if boil is None and t >= melt:
        return "melts"
    if boil is not None and t <= melt:
        return "freezes"
    if boil is not None and t >= boil:
        return "boils"
    rho, alpha = RHO_ALPHA[name]
    return "%.6f" % wire_resistance(20, 1, rho, alpha, t)


def wire_thinnest():
    """The gauge of a 1 um wire by the AWG definition, d = 0.127 mm x 92^((36 - n)/39),
    and Dingle's size effect there: rho/rho_bulk = 1 + 3/4 l/d for a round wire
    with diffuse surfaces, l the electrons' mean free path (copper 39.9 nm,
    silver 53.3 nm, Gall 2016)."""
    n = 36 + 39 * math.log(0.127 / 0.001) / math.log(92)
    print("thinnest wire 1 um: AWG %.4f; Dingle: copper %+.1f %%, silver %+.1f %%"
          % (n, 75 * 0.0399, 75 * 0.0533))
    # the gauge law underflows: the diameter in mil falls below the smallest double
    print("AWG where the diameter underflows to 0 in doubles: about %.0f"
          % (36 + 39 * (math.log(5) - math.log(5e-324)) / math.log(92)))
    for n in (77, 77.78, 20):
        d = awg_mm(n)
        print("  AWG %g: %.7f mm, 1 m annealed copper %.6g ohm" % (n, d, wire_resistance(n, 1, 1.72, 0.00393, 20)))
    print("  0.001 mm: 1 m annealed copper %.7g ohm" % (1.72e-8 / (math.pi / 4 * 1e-12)))


def wire_resistance_digits():
    """rho L / (pi/4 d^2) of a diameter typed in mm, in 40-digit decimals, to the
    report's five decimals: thin wires reach ten thousand ohms and more, where a
    factor rounded to ten digits moves the last decimal."""
    with decimal.localcontext() as ctx:
        ctx.prec = 40
        pi = decimal.Decimal("3.141592653589793238462643383279502884197169399375")
        for rho, d_mm, length_m in [("1.724", "0.001", "1"), ("110", "0.001", "1"), ("1.72", "0.001", "10")]:
            d = decimal.Decimal(d_mm) / 1000
            r = decimal.Decimal(rho) / 10 ** 8 * decimal.Decimal(length_m) / (pi / 4 * d * d)
            print("wire %s mm, %s m, rho %s: %s ohm" % (d_mm, length_m, rho, format(r, ".5f")))


def wire_states():
    print("wire AWG 20, 1 m, at the state bounds:")
    for name, t in [("Annealed copper", 1084), ("Annealed copper", 1085), ("Annealed copper", 10000),
                    ("Tungsten", 3421), ("Tungsten", 3422), ("Gallium", 29), ("Gallium", 30),
                    ("Lithium", 180), ("Lithium", 181), ("Mercury", -38), ("Mercury", -39),
                    ("Mercury", 356), ("Mercury", 357), ("Galinstan", -18), ("Galinstan", -19),
                    ("Galinstan", 1299), ("Galinstan", 1300)]:
        print("  %-16s %6d: %s" % (name, t, wire_state(name, t)))


# ------------------------------------------- the program's closed forms, by hand
def ipc2221(i, dt, t_mm, l_cm, ta, k):
    a = (i / (k * dt ** 0.44)) ** (1 / 0.725)          # square mils
    acm = a * 2.54 * 2.54 / 1e6
    w = acm / (0.01 * t_mm)
    r = 1.7e-6 * l_cm / acm * (1 + 0.0039 * (ta + dt - 25))
    return w, w * MIL_PER_MM, r, r * i, i * i * r


def fixed(v, decimals):
    """v rounded once to `decimals` decimals, halves away from zero, every digit written out."""
    n = int(mpmath.floor(abs(v) * mpmath.mpf(10) ** decimals + mpmath.mpf("0.5")))
    digits = str(n).rjust(decimals + 1, "0")
    return ("-" if v < 0 and n else "") + digits[:len(digits) - decimals] + "." + digits[len(digits) - decimals:]


def via(d, t, l, i, rho):
    """The via from the decimals typed (strings; a length "x mm" or "x mil", the
    mil 0.0254 mm by definition), in 60-digit arithmetic: resistance, drop and
    loss to ten decimals, ampacity and thermal resistance to two (a figure
    that reads 0 there with three significant digits)."""
    with mpmath.workdps(60):
        def mil(text):
            value, unit = text.split()
            return mpmath.mpf(value) / (mpmath.mpf("0.0254") if unit == "mm" else 1)
        d_mil, t_mil, l_mil, i, rho = mil(d), mil(t), mil(l), mpmath.mpf(i), mpmath.mpf(rho)
        a = (d_mil + t_mil) * mpmath.pi * t_mil
        r = rho * mpmath.mpf("1e-6") * 1000 / mpmath.mpf("2.54") * l_mil / a
        figures = [(r, 10), (r * i, 10), (r * i * i, 10),
                   (10 ** mpmath.mpf("0.44") * mpmath.mpf("0.048") * a ** mpmath.mpf("0.725"), 2), (l_mil * 98 / a, 2)]
        return [fixed(v, n) if abs(v) * 10 ** n >= mpmath.mpf("0.5") else mpmath.nstr(v, 3) for v, n in figures]


def ipc_embedded(w, h, h1, t, er):
    """IPC-2141 as published: the thickness once, in 0.8W + T; the delay of
    the covered strip's permittivity, sqrt(er')/c."""
    e1 = er * (1 - math.exp(-1.55 * h / h1))
    z = 60 / math.sqrt(e1) * math.log(5.98 * h1 / (0.8 * w + t))
    tpd = math.sqrt(e1) / C0 * 0.0254 * 1e12
    return z, tpd / z, tpd, e1


def embedded_bounded(w, h, h1, t, er):
    """The embedded microstrip with its permittivity kept where a real line's
    lies: dielectric added over a trace only raises its capacitance, so the
    covered trace is at least as slow as the same trace bare on H1, whose
    effective permittivity Hammerstad-Jensen gives (1 for er = 1, light's
    speed). Where the IPC-2141 cover fit falls below that, the bare trace's
    figure is taken. Returns Z, C0 pF/in, Tpd ps/in, Eeff and whether the
    bound acted; Tpd is never below 1/c, 84.7253 ps/in."""
    fit = er * (1 - math.exp(-1.55 * h / h1))
    bare = hj_line(w, h1, t, er)[1]
    ee = max(fit, bare)
    z = 60 / math.sqrt(ee) * math.log(5.98 * h1 / (0.8 * w + t))
    tpd = math.sqrt(ee) / C0 * 0.0254 * 1e12
    return z, tpd / z, tpd, ee, fit < bare


def embedded_in_vacuum():
    """The embedded microstrip at er 1 (W, H, H1, T in mm): the bare trace is
    in vacuum, its Eeff 1 exactly, and the cover fit 1 - e^(-1.55 H/H1) lies
    below it for every cover, so Eeff is 1 and Z = 60 ln(5.98 H1/(0.8W + T));
    the fit as the note prints it, Z, and C = Tpd / Z in pF/inch (Tpd light's,
    84.7253 ps/inch): the rows of PcbCalcTest::embeddedInVacuum."""
    print("embedded microstrip at er 1 (W, H, H1, T): fit, Z, C pF/in")
    for w, h, h1, t in [("0.5", "200", "1", "0.035"), ("1", "200", "1", "0.035"), ("3", "200", "1", "0.035"),
                        ("1", "200", "1", "0"), ("1", "1.6", "1", "0.035"), ("0.001", "10000", "0.001", "0"),
                        ("0.001", "10000", "0.001", "0.001")]:
        with mpmath.workdps(40):
            w, h, h1, t = (mpmath.mpf(v) for v in (w, h, h1, t))
            fit = 1 - mpmath.exp(-mpmath.mpf("1.55") * h / h1)
            z = 60 * mpmath.log(mpmath.mpf("5.98") * h1 / (mpmath.mpf("0.8") * w + t))
            print("  ", [mpmath.nstr(v, 8) for v in (w, h, h1, t)], printed(fit), printed(z),
                  printed(stripline_delay(1) / z))


def stripline_delay(er):
    """A stripline lies wholly in its dielectric: its wave runs at c / sqrt(er),
    the delay in ps/inch (an inch 0.0254 m, c 299792458 m/s by definition)."""
    with mpmath.workdps(30):
        return mpmath.sqrt(mpmath.mpf(er)) * mpmath.mpf("0.0254") / 299792458 * mpmath.mpf(10) ** 12


def ipc_symmetric(w, h, t, er, narrowing=None):
    """IPC-2141's symmetric stripline as published, 0.67 pi (0.8W + T) with pi
    itself (or `narrowing` in place of 0.67 pi), its delay sqrt(er)/c and
    C0 = Tpd / Z; mm, Z ohm, C0 pF/in, Tpd ps/in."""
    with mpmath.workdps(40):
        w, h, t, er = (mpmath.mpf(str(v)) for v in (w, h, t, er))
        k = mpmath.mpf("0.67") * mpmath.pi if narrowing is None else mpmath.mpf(narrowing)
        z = 60 / mpmath.sqrt(er) * mpmath.log(4 * (2 * h + t) / (k * (mpmath.mpf("0.8") * w + t)))
        tpd = stripline_delay(er)
        return z, tpd / z, tpd


def symmetric_last_digits():
    """The report's Z and C (pF/inch) of the symmetric stripline over common
    geometries (T, W, H in mm, er; those the formula gives an impedance of
    1 ohm or more), with 0.67 pi worked from pi, and
    those of them whose printed digits 0.67 pi cut to 2.1048653 moved: the
    rows of PcbCalcTest::symmetricStriplineDigits."""
    moved = []
    count = 0
    for t in ("0.018", "0.035", "0.07"):
        for w in ("0.1", "0.15", "0.2", "0.25", "0.3", "0.4", "0.5", "0.6", "0.8", "1"):
            for h in ("0.2", "0.3", "0.5", "0.8", "1.0"):
                for er in ("3.0", "4.2", "4.6", "10.2"):
                    z, c, _ = ipc_symmetric(w, h, t, er)
                    if z < 1:   # too wide for the formula, or milliohms
                        continue
                    zc, cc, _ = ipc_symmetric(w, h, t, er, "2.1048653")
                    count += 1
                    if (printed(z), printed(c)) != (printed(zc), printed(cc)):
                        moved.append((t, w, h, er, printed(z), printed(c), printed(zc), printed(cc)))
    print("symmetric stripline, %d geometries: %d print otherwise with 0.67 pi cut to 2.1048653" % (count, len(moved)))
    print("// PcbCalcTest::symmetricStriplineDigits_data: T, W, H, er; Z, C pF/inch (cut: Z, C)")
    rows = [(t, w, h, er, z, c, "%s, %s" % (zc, cc)) for t, w, h, er, z, c, zc, cc in moved[::10]]
    for t, w, h, er in [("0.032", "0.797", "1.988", "1.8"), ("0.035", "1", "1.6", "4.6")]:
        z, c, _ = ipc_symmetric(w, h, t, er)
        zc, cc, _ = ipc_symmetric(w, h, t, er, "2.1048653")
        rows.append((t, w, h, er, printed(z), printed(c), "%s, %s" % (printed(zc), printed(cc))))
    seen = set()
    for t, w, h, er, z, c, cut in rows:
        if (z, c) in seen:   # (2H = 0.8W: the same line for any T)
            continue
        seen.add((z, c))
        real = [v if "." in v else v + ".0" for v in (t, w, h, er)]
        print('    QTest::newRow("T %s W %s H %s er %s") << %s << %s << %s << %s << "%s" << "%s";   // %s'
              % tuple([t, w, h, er] + real + [z, c, cut]))


def ipc_asymmetric(w, h, h1, t, er):
    hp = h - h1 - t
    near, far = min(hp, h1), max(hp, h1)
    z = 80 / math.sqrt(er) * math.log(1.9 * (2 * near + t) / (0.8 * w + t)) * (1 - near / (4 * far))
    tpd = float(stripline_delay(er))
    return z, tpd / z, tpd


def main():
    print("coax (d, D, er): C' pF/m, L' nH/m, Z0, fc GHz")
    for d, D, er in [(1, 3.5, 2.3), (1, 5, 1.0), (1, 5, 2.3), (0.5, 3.0, 2.1), (2.0, 4.6, 1.4)]:
        print(d, D, er, [format(v, ".5f") for v in coax(d, D, er)])
    print("coax delay 1 m at VF 65.94: %.5f ns" % (1e9 / (C0 * 0.6594)))
    # one dielectric: VF = 1/sqrt(er), the delay of 1 m sqrt(er)/c
    for er in [1.0, 2.3, 4.0]:
        print("coax delay 1 m in er %g: %.5f ns, VF %.2f %%" % (er, math.sqrt(er) / C0 * 1e9, 100 / math.sqrt(er)))

    print("crosstalk (tr, Vs, Lp, H, S, er): K, dB, V, K = 1 from (mm)")
    for case in [(10, 5, 50, 1.6, 0.1, 4.6), (10, 5, 50, 1.6, 0.125, 4.6), (10, 5, 1000, 1.6, 1.6, 4.6),
                 (1, 3.3, 25.4, 0.2, 0.2, 4.2)]:
        print(case, "%.6f %.4f %.4f %.2f" % crosstalk(*case))

    print("surface microstrip (W, H, T, er): Hammerstad-Jensen Z0, eeff, Tpd ps/in, C0 pF/in; IPC-2141 as published")
    for w, h, t, er in [(0.3, 0.2, 0.035, 4.3), (1, 1.6, 0.035, 4.6), (20, 1.6, 0.035, 4.6), (0.5, 1.0, 0.0, 3.0)]:
        print(w, h, t, er, "%.4f %.4f %.4f %.4f" % hj_line(w, h, t, er), "IPC %.4f" % ipc_surface(w, h, t, er))

    print("two-wire line (D, S, er) per inch: Z, delay ns, L nH, C pF; per cm")
    for d, s_, er in [(1, 1.2, 1), (0.51, 0.95, 2), (1, 5, 1), (1, 50, 1)]:
        z, t, l, c = two_wire(d, s_, er)
        print(d, s_, er, "%.4f %.5f %.4f %.5f | %.5f %.4f %.5f" % (z, t, l, c, t / 2.54, l / 2.54, c / 2.54))

    print("surface microstrip (W, H, T, er): Hammerstad-Jensen Z0, eeff of the thin strip of width ur")
    for w, h, t, er in [(1, 1.6, 0.035, 4.6), (3.0, 1.6, 0.035, 4.6), (0.3, 0.2, 0.018, 4.2), (0.5, 0.25, 0.035, 3.5),
                        (2.0, 1.0, 0.035, 10.2), (0.5, 1.0, 0.0, 3.0)]:
        z, ee = hj_microstrip(w, h, t, er)
        print(w, h, t, er, "%.4f %.4f" % (z, ee))

    print("symmetric stripline (W, H, T, er): Cohn (T = 0) or Wheeler")
    for w, h, t, er in [(0.2, 0.2, 0.0, 4.2), (0.3, 0.4, 0.0, 3.6), (0.15, 0.25, 0.018, 4.3), (1, 1.6, 0.035, 4.6)]:
        b = 2 * h + t
        z = cohn_stripline(w, b, er) if t == 0 else wheeler_stripline(w, b, t, er)
        print(w, h, t, er, "%.4f" % z)

    print("AWG diameters, mm")
    for n in [-3, 0, 10, 18, 20, 24, 30, 36]:
        print(n, "%.5f" % awg_mm(n), "mil %.5f" % (awg_mm(n) / 0.0254))
    d = 1.0 / 0.0254
    print("gauge of 1 mm: %.4f" % (36 - 39 * math.log(d / 5) / math.log(92)))

    print("wire current (1 mm, 10 AWG) by resistivity, 1e-8 ohm m:")
    g1 = 36 - 39 * math.log(1.0 / 0.0254 / 5) / math.log(92)
    for rho in [1.724, 1.72, 1.68, 2.65, 110, 144]:
        i1 = wire_current(1.0, rho, g1)
        i10 = wire_current(awg_mm(10), rho, 10)
        print("  %7.3f: 1 mm %.4f A (bundle of 8 %.4f, of 15 %.4f), 10 AWG %.4f A"
              % (rho, i1, i1 * 21 / 28, i1 * 14 / 28, i10))

    # Unregulated supply, by hand: Vin 230, 50 Hz, 60 VA, Vout 12, 2200 uF, 0.1 A, Vf 1.0
    vpk = 12 * math.sqrt(2) - 2 * 1.0
    vr = 0.1 / (2 * 50 * 2200e-6)
    print("supply: ratio %.3f peak %.2f cap %.0f ripple %.0f mV min %.2f max load %.1f"
          % (230 / 12, vpk, 1.5 * vpk, vr * 1000, vpk - vr, 60 / 12))

    # The ratio locked (read back from its three-decimal text), then the mains
    # changed: the transformer gives Vin / ratio, whatever whole volts the box shows.
    # Vf 1.0 V (tst_powercalc) and 1.1 V (1N4007 x 4 of rectifier.dat, the live page)
    # The secondary has a place on the page while it lies within the box's 6 to
    # 100 V; the ratio's text is exact to half a unit of its third decimal, so
    # the secondary to Vin * 0.0005 / ratio^2, and within that a bound is met.
    for vin, ratio in [(230, 19.167), (115, 19.167), (253, 19.167), (240, 19.167), (110, 19.167), (110, 20.0),
                       (108, 19.167), (105, 19.167), (100, 16.667), (266, 45.0), (90, 2.3), (90, 2.308)]:
        vout = vin / ratio
        vr = 0.1 / (2 * 50 * 2200e-6)
        slack = vin * 0.0005 / ratio ** 2
        if not 6 - slack <= vout <= 100 + slack:
            print("locked %s at %d V: secondary %.4f V, outside 6 to 100 V (by more than %.6f V): no figures"
                  % (ratio, vin, vout, slack))
            continue
        print("locked %s at %d V: secondary %.4f V (box %d), peak %.2f (Vf 1.0) %.2f (Vf 1.1), min %.2f,"
              " max load %.4f A, cap %.0f V"
              % (ratio, vin, vout, math.floor(vout + 0.5), vout * math.sqrt(2) - 2.0, vout * math.sqrt(2) - 2.2,
                 vout * math.sqrt(2) - 2.0 - vr, 60 / vout, 1.5 * (vout * math.sqrt(2) - 2.0)))

    # The lock let go: the secondary box is the transformer again, Vin / Vout
    # its ratio (230 / 100 locked, then 90 V, shows 39 V)
    for vin, vout in [(90, 39)]:
        vr = 0.1 / (2 * 50 * 2200e-6)
        print("unlocked %d / %d V: ratio %.3f, peak %.2f (Vf 1.0) %.2f (Vf 1.1), min %.2f (Vf 1.0) %.2f (Vf 1.1),"
              " max load %.4f A" % (vin, vout, vin / vout, vout * math.sqrt(2) - 2.0, vout * math.sqrt(2) - 2.2,
                                    vout * math.sqrt(2) - 2.0 - vr, vout * math.sqrt(2) - 2.2 - vr, 60 / vout))

    # Cockcroft-Walton ladder: n stages, no-load 2n Vpk; drop and ripple of Kuffel and Zaengl;
    # each of the 2n diodes drops Vf (the ladder conducts only while Vf < Vpk);
    # multiplier_spice.py simulates the same ladder
    for n, vin, f, c, i, vf in [(2, 12, 50, 10e-6, 0.001, 0), (2, 12, 50, 10e-6, 0.001, 0.6),
                                (2, 12, 50, 10e-6, 0.001, 0.7), (2, 12, 50, 10e-6, 0.001, 2),
                                (3, 100, 1000, 100e-9, 0.0001, 0.7), (5, 10, 50, 1e-6, 0, 0.7),
                                (2, 12, 50, 10e-6, 0, 16.9), (2, 12, 50, 10e-6, 0.001, 12),
                                (2, 12, 50, 10e-6, 0.001, 17), (2, 12, 50, 10e-6, 0.01, 0.7),
                                (2, 12, 50, 10e-9, 0.001, 0.7)]:
        vpk = vin * math.sqrt(2)
        if vf >= vpk:
            print("multiplier n=%d Vf=%g: no diode conducts (Vpk %.2f)" % (n, vf, vpk))
            continue
        k = i / (f * c)
        v0 = 2 * n * vpk
        ladder = k * (2 * n ** 3 / 3 + n ** 2 / 2 - n / 6)
        drop = ladder + 2 * n * vf
        ripple = k * n * (n + 1) / 2
        print("multiplier n=%d Vf=%g: no load %.4f drop %.4f (capacitors %.4f, diodes %.4f) ripple %.4f out %.4f%s"
              % (n, vf, v0, drop, ladder, 2 * n * vf, ripple, v0 - drop - ripple,
                 "" if v0 > drop + ripple else "  (cannot deliver the load)"))

    # Zener shunt regulator: Rs carries the load plus 10 mA at the lowest input
    for vmax, vmin, vz, il in [(12, 10, 5.1, 100), (12, 5.5, 5.1, 100), (12, 10, 5.15, 100)]:
        rs = (vmin - vz) / ((il + 10) / 1000)
        print("zener %g..%g V, %g V, %g mA: Rs %.3f ohm, resistor %.3f W, zener %.3f W"
              % (vmin, vmax, vz, il, rs, (vmax - vz) ** 2 / rs, (vmax - vz) / rs * vz))


def closed_forms():
    print("trace width, form values, inner then external:")
    for k in (0.024, 0.048):
        print(["%.4f" % v for v in ipc2221(0.5, 10, 0.035, 10, 25, k)])
    print("trace width 2 A, 20 degC rise, 0.07 mm, 5 inch = 12.7 cm, 40 degC:")
    for k in (0.024, 0.048):
        print(["%.4f" % v for v in ipc2221(2, 20, 0.07, 12.7, 40, k)])
    print("via (hole, plating, length, A, 1e-6 ohm cm): resistance, drop, loss, ampacity, thermal resistance")
    for case in [("0.5 mm", "0.035 mm", "1.6 mm", "0.5", "1.96"), ("12 mil", "1 mil", "62 mil", "2", "1.72"),
                 ("1.222 mm", "0.123 mil", "5.449 mm", "2461.010", "3242.014"),
                 ("0.1 mil", "0.001 mil", "10000 mm", "10000", "10000")]:
        print(" ", case, via(*case))
    print("embedded, form values:", ["%.4f" % v for v in ipc_embedded(1, 1.6, 1, 0.035, 4.6)])
    print("embedded, bounded by the bare trace (W, H, H1, T, er): Z, C0, Tpd, Eeff, bound; the fit's Eeff")
    for w, h, h1, t, er in [(1, 1.6, 1.0, 0.035, 1.0), (1, 1.6, 1.5, 0.1, 1.2), (1, 1.05, 1.0, 0.035, 2.0),
                            (1, 1.2, 1.0, 0.035, 2.0), (1, 1.6, 1.0, 0.035, 4.6)]:
        z, c, tpd, ee, bound = embedded_bounded(w, h, h1, t, er)
        print(" ", w, h, h1, t, er, "%.6f %.6f %.6f %.6f" % (z, c, tpd, ee), bound,
              "fit %.4f" % (er * (1 - math.exp(-1.55 * h / h1))))
    print("symmetric, form values:", ["%.4f" % v for v in ipc_symmetric(1, 1.6, 0.035, 4.6)])
    print("symmetric, H 63 mil = 1.6002 mm:", ["%.4f" % v for v in ipc_symmetric(1, "1.6002", 0.035, 4.6)])
    print("stripline delay ps/inch at er 1, 4.6, 10:", ["%.6f" % stripline_delay(er) for er in (1, 4.6, 10)])
    print("asymmetric, form values:", ["%.4f" % v for v in ipc_asymmetric(1, 1.6, 1, 0.035, 4.6)])
    print("asymmetric, flipped (H1 0.565):", ["%.4f" % v for v in ipc_asymmetric(1, 1.6, 0.565, 0.035, 4.6)])
    print("asymmetric, centred = symmetric h 0.4:", ["%.4f" % v for v in ipc_asymmetric(0.2, 0.835, 0.4, 0.035, 4.2)])
    print("symmetric h 0.4:", "%.4f" % (60 / math.sqrt(4.2) * math.log(4 * (0.835) / (0.67 * math.pi * (0.8 * 0.2 + 0.035)))))
    symmetric_last_digits()
    embedded_in_vacuum()


if __name__ == "__main__":
    main()
    closed_forms()
    wire_temperature()
    wire_thinnest()
    wire_resistance_digits()
    wire_states()
