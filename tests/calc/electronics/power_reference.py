#!/usr/bin/env python3
"""Every printed figure of the three power-supply pages (unregulated supply,
voltage multiplier, zener regulator), worked exactly from the decimals typed:
each figure is a + b*sqrt(2) with a and b exact fractions (b is 0 but for the
figures that carry a peak voltage), compared and rounded by whole-number
arithmetic, never in binary, and rounded once to its printed decimals, halves
away from zero. A figure that is not 0 but rounds to 0 prints three significant
digits ("%#.3g"), as the reports do.

Run:  python3 power_reference.py                 rewrites power_reference.txt
      python3 power_reference.py --sweep N FILE  N random cases a page into FILE

power_reference.txt holds the named cases, the random cases whose figures a
double rounds otherwise (halves that fall below in binary, sums that miss), and
a few plain random ones. tst_powercalc reads it, or the file named by the
environment variable POWER_REFERENCE (a sweep), and counts the figures that
differ.

One case a line, fields separated by '|', tabs and newlines in texts written
\\t and \\n:
  U|vin|hz|va|vout|capUf|load|ambient|diode name|VRRM|IF|VF|RthJA|locked|ratio|box|
    diode ratings|cap voltage|peak|minimum|ripple|diode power|junction|status|report lines...
      (locked: "-", or the mains voltage at which the ratio was locked with vout;
       the page then runs at vin; box: the secondary box after it)
  M|stages|vin|hz|load|cap|unit index (pF, nF, uF)|VF|label|report lines...
  Z|vin max|vin min|vz|load mA|report lines...
"""

import math
import os
import random
import sys
from decimal import Decimal
from fractions import Fraction as F

HERE = os.path.dirname(os.path.abspath(__file__))


# ------------------------------------------------------------ a + b sqrt(2)
class Q2:
    """a + b sqrt(2), a and b fractions."""

    def __init__(self, a, b=0):
        self.a, self.b = F(a), F(b)

    def __add__(self, o):
        o = q2(o)
        return Q2(self.a + o.a, self.b + o.b)

    __radd__ = __add__

    def __neg__(self):
        return Q2(-self.a, -self.b)

    def __sub__(self, o):
        return self + -q2(o)

    def __rsub__(self, o):
        return q2(o) - self

    def __mul__(self, o):
        o = q2(o)
        return Q2(self.a * o.a + 2 * self.b * o.b, self.a * o.b + self.b * o.a)

    __rmul__ = __mul__

    def __truediv__(self, o):
        o = q2(o)
        assert o.b == 0, "only quotients by a rational"
        return Q2(self.a / o.a, self.b / o.a)

    def sign(self):
        a, b = self.a, self.b
        if a >= 0 and b >= 0:
            return 0 if a == 0 and b == 0 else 1
        if a <= 0 and b <= 0:
            return -1
        d = a * a - 2 * b * b          # never 0: sqrt(2) is irrational
        return (1 if d > 0 else -1) if a > 0 else (1 if d < 0 else -1)

    def __lt__(self, o):
        return (self - o).sign() < 0

    def __le__(self, o):
        return (self - o).sign() <= 0

    def __gt__(self, o):
        return (self - o).sign() > 0

    def __ge__(self, o):
        return (self - o).sign() >= 0

    def floor(self):
        """The largest whole n with n <= value, exactly."""
        s = 10 ** 60
        approx = self.a + self.b * F(math.isqrt(2 * s * s), s)
        n = math.floor(approx)
        while (self - n).sign() < 0:
            n -= 1
        while (self - (n + 1)).sign() >= 0:
            n += 1
        return n


def q2(x):
    return x if isinstance(x, Q2) else Q2(x)


SQRT2 = Q2(0, 1)


def minimum(x, y):
    return x if q2(x) <= q2(y) else y


# ------------------------------------------------------------------ printing
def rounded(x, decimals):
    """|x| 10^decimals rounded to a whole number, halves away from zero."""
    x = q2(x)
    if x.sign() < 0:
        x = -x
    return (x * F(10) ** decimals + F(1, 2)).floor()


def three_significant(x):
    """"%#.3g" of x, rounded once, halves away from zero."""
    x = q2(x)
    neg = x.sign() < 0
    m = -x if neg else x
    e = 0
    while m >= F(10) ** (e + 1):
        e += 1
    while m < F(10) ** e:
        e -= 1
    digits = rounded(m, 2 - e)
    if digits >= 1000:
        e += 1
        digits //= 10
    sign = '-' if neg else ''
    if e < -4 or e >= 3:
        d = str(digits)
        return f"{sign}{d[0]}.{d[1:]}e{'-' if e < 0 else '+'}{abs(e):02d}"
    return sign + point(digits, 2 - e)


def point(digits, decimals):
    text = str(digits).rjust(decimals + 1, '0')
    return text[:len(text) - decimals] + ('.' + text[len(text) - decimals:] if decimals else '')


def fixed(x, decimals, width=0):
    """"%{width}.{decimals}lf" of x as the reports print it: rounded once; a
    figure that is not 0 but rounds to 0 with three significant digits."""
    x = q2(x)
    digits = rounded(x, decimals)
    if digits == 0 and x.sign() != 0:
        text = three_significant(x)
    else:
        text = ('-' if x.sign() < 0 and digits else '') + point(digits, decimals)
    return text.rjust(width)


def outside(x, low, high, decimals):
    """The figure of a value outside [low, high] with as many decimals as keep
    its text outside too (5.9995 below 6 prints 5.9995, not 6.00)."""
    text = fixed(x, decimals)
    d = decimals
    while low <= F(text) <= high and d < 16:
        d += 1
        text = fixed(x, d)
    return text


# -------------------------------------------------------- unregulated supply
def as_given(x):
    return format(Decimal(x.numerator) / Decimal(x.denominator), 'f').rstrip('0').rstrip('.') \
        if x.denominator != 1 else str(x.numerator)


def diodes():
    out = []
    with open(os.path.join(HERE, '..', '..', '..', 'sys', 'electronics', 'rectifier.dat')) as f:
        for line in f:
            if line.startswith('//') or not line.strip():
                continue
            fields = [s.strip() for s in line.split(',')]
            out.append((fields[0], fields[1], fields[2], fields[3], fields[5]))
    return out


def unregulated(vin, hz, va, vout, cap_uf, load, ambient, diode, locked):
    """The page's texts; locked: the mains voltage at which the ratio was locked
    with vout (the page then runs at vin), or None."""
    name, vrrm, imax, vf, rth = diode
    vin, hz, va, vout, cap_uf = (F(int(x)) for x in (vin, hz, va, vout, cap_uf))
    load, ambient, vrrm, imax, vf, rth = (F(x) for x in (load, ambient, vrrm, imax, vf, rth))
    ratio_text = fixed((F(int(locked)) if locked else vin) / vout, 3)
    box = int(vout)
    secondary = vout
    refused = None
    lock_known = locked is not None
    if locked:
        ratio = F(ratio_text)
        secondary = vin / ratio
        slack = vin * F(5, 10000) / ratio ** 2
        if 6 - slack <= secondary <= 100 + slack:
            box = min(max(rounded(secondary, 0), 6), 100)
        else:
            below = secondary < 6 - slack
            refused = (f"The locked ratio {ratio_text} gives {outside(secondary, 6, 100, 2)} V rms at {int(vin)} V,\n"
                       f"{'below the lowest' if below else 'above the highest'} secondary of "
                       f"{6 if below else 100} V: no figures.\nUnlock the ratio or {'raise' if below else 'lower'} Vin.")
    # the table's ratings as it gives them: 0.5 A, 1000 V
    ratings = f"{as_given(vrrm)} V : {as_given(imax)} A"
    report = ["Unregulated power", "Params:",
              f"1) AC Vin              : {int(vin):9d} Vrms",
              f"2) AC Vout             : {fixed(secondary, 2, 9)} Vrms" if lock_known
              else f"2) AC Vout             : {int(vout):9d} Vrms",
              f"3) Transformer power   : {int(va):9d} VA",
              f"4) AC line frequency   : {int(hz):9d} Hz",
              f"5) Ambient temperature : {fixed(ambient, 1, 9)} °C",
              f"6) Bridge rectifier    : {name:>9s}",
              f"7) Supply current      : {fixed(load, 3, 9)} A"]
    if refused:
        labels = [ratings, "Cf - VL : N.D.", "N.D.", "N.D.", "N.D.", "N.D.", "N.D.", refused]
        return [ratio_text, str(box)] + labels, report + ["\tNote: " + refused.replace('\n', ' ')]

    peak = secondary * SQRT2 - 2 * vf
    ripple = minimum(load / (2 * hz) / (cap_uf / 10 ** 6), peak)
    low = peak - ripple
    power = vf * load / 2
    junction = ambient + rth * power
    status = []
    if junction >= 150:
        status.append("With this current the diodes burn out!")
    elif junction > 45:
        status.append("The diodes are hot!")
    if low < secondary:
        status.append("Ripple is very high! Increase C1 value.")
    if load > imax:
        status.append("Current to high for this diode!")
    cap = fixed(F(3, 2) * peak, 0)
    ripple_text = (fixed(ripple * 1000, 0) + " mV") if ripple < 1 else (fixed(ripple, 3) + " V")
    labels = [ratings, "Cf - VL : " + cap + " V", fixed(peak, 2) + " V", fixed(low, 2) + " V", ripple_text,
              fixed(power, 3) + " W", fixed(junction, 0) + " °C", "\n".join(status)]
    report += [f"\tMax output voltage   : {labels[2]:>9s}",
               f"\tMin output voltage   : {labels[3]:>9s}",
               f"\tRipple on output     : {labels[4]:>9s}",
               f"\tDiode power          : {labels[5]:>9s}",
               f"\tDiode Junction Temp. : {fixed(junction, 0, 9)} °C",
               f"\tFilter capacitor  Cf : {int(cap_uf):9d} uF {cap} V"]
    return [ratio_text, str(box)] + labels, report


# -------------------------------------------------------- voltage multiplier
UNITS = [("pF", F(1, 10 ** 12)), ("nF", F(1, 10 ** 9)), ("uF", F(1, 10 ** 6))]


def multiplier(n, vin, hz, load, cap, unit, vf):
    unit_name, factor = UNITS[int(unit)]
    n, vin, hz = int(n), int(vin), int(hz)
    load_f, cap_f, vf_f = F(load), F(cap), F(vf)
    peak = vin * SQRT2
    report = ["Voltage Multiplier", "Parameters:",
              f"1) Stages       : {n}",
              f"2) Vin (RMS)    : {vin:9d} V",
              f"3) Capacitor    : {fixed(cap_f, 3, 9)} {unit_name}",
              f"4) Frequency    : {hz:9d} Hz",
              f"5) Diode forward: {fixed(vf_f, 3, 9)} V",
              f"6) Current load : {fixed(load_f, 6, 9)} A"]
    if not vf_f < peak:
        label = f"No diode conducts : Vf reaches the input's peak of {fixed(peak, 2)} V"
        return label, report + ["\t" + label]
    k = load_f / (hz * cap_f * factor)
    ladder = k * (F(2, 3) * n ** 3 + F(n ** 2, 2) - F(n, 6))
    across = 2 * n * vf_f
    drop = ladder + across
    ripple = k * n * (n + 1) / 2
    no_load = 2 * n * peak
    out = no_load - drop - ripple
    usable = out > 0
    label = (f"Eout = {fixed(out, 1)} V : Edrop = {fixed(drop, 1)} V : Eripple = {fixed(ripple, 3)} V" if usable
             else "Cannot deliver the load : Dec. Iload or Inc. C or f")
    report += ["\t" + label,
               f"\tEdrop = {fixed(ladder, 1)} V of the capacitors under load + {fixed(across, 1)} V across "
               f"the {2 * n} diodes"]
    if not usable:
        report.append(f"\tEdrop = {fixed(drop, 1)} V and Eripple = {fixed(ripple, 3)} V take all of the "
                      f"{fixed(no_load, 1)} V of ideal diodes at no load")
    return label, report


# --------------------------------------------------------------------- zener
def zener(vin_max, vin_min, vz, load_ma):
    vmax, vmin, vz_f, il = F(vin_max), F(vin_min), F(vz), F(load_ma)
    lines = []
    if vz_f + F(8, 10) > vmin:
        lines.append("Zener Calculator: Minimum Input Voltage is too low!")
    if vmin <= vz_f:
        return lines
    if vmax < vmin:
        return ["Zener Calculator: Maximum Input Voltage is below the minimum!"]
    rs = (vmin - vz_f) / (il + 10) * 1000
    across = vmax - vz_f
    return lines + ["Zener Calculator", "Parameters:",
                    f"1) Max. input voltage  : {fixed(vmax, 1, 7)} V",
                    f"2) Min. input voltage  : {fixed(vmin, 1, 7)} V",
                    f"3) Output voltage Vout : {fixed(vz_f, 2, 7)} V",
                    f"4) Output current   Il : {fixed(il, 1, 7)} mA",
                    f"\tZener resistance  Rs : {fixed(rs, 3, 9)} Ω - {fixed(across * across / rs, 3, 3)} W",
                    f"\tZener power          : {fixed(across / rs * vz_f, 3, 9)} W"]


# ---------------------------------------------- what doubles would have shown
def binary_differs(kind, args, texts):
    """Whether the plain double formulas, printed as printf prints a double,
    give other texts than the exact figures: the cases worth keeping."""
    try:
        if kind == 'U':
            vin, hz, va, vout, cap_uf, load, ambient, diode, locked = args
            vf, rth = float(diode[3]), float(diode[4])
            sec = float(vout)
            ratio = (float(locked) if locked else float(vin)) / float(vout)
            got = ['%.3f' % ratio]
            if locked:
                sec = float(vin) / float('%.3f' % ratio)
                got.append('%.2f' % sec)
            peak = sec * math.sqrt(2) - 2 * vf
            rip = min(1 / (2 * float(hz)) * float(load) / (float(cap_uf) * 1e-6), peak)
            pd = vf * float(load) / 2
            if texts[4] == 'N.D.':
                got = got[:2]
            else:
                got += ['%.0f' % (1.5 * peak), '%.2f' % peak, '%.2f' % (peak - rip),
                        ('%.0f' % (rip * 1000)) if rip < 1 else ('%.3f' % rip), '%.3f' % pd,
                        '%.0f' % (float(ambient) + rth * pd), '%.0f' % float(diode[2])]
        elif kind == 'M':
            n, vin, hz, load, cap, unit, vf = args
            n = int(n)
            pk = int(vin) * 1.4142135623730951
            got = ['%.2f' % pk]
            k = float(load) / (int(hz) * float(cap) * [1e-12, 1e-9, 1e-6][int(unit)])
            lad = k * (n * 0.6666666666666666 * n * n + n * n * 0.5 - n / 6.0)
            dd = 2.0 * n * float(vf)
            rip = k * n * (n + 1.0) * 0.5
            if texts[0].startswith('No diode'):
                pass
            elif texts[0].startswith('Cannot'):
                got = ['%.1f' % (lad + dd), '%.3f' % rip, '%.1f' % lad, '%.1f' % dd, '%.1f' % (2.0 * n * pk)]
            else:
                got = ['%.1f' % (2.0 * n * pk - lad - dd - rip), '%.1f' % (lad + dd), '%.3f' % rip, '%.1f' % lad,
                       '%.1f' % dd]
        else:
            if not any('Zener resistance' in t for t in texts):
                return False
            vmax, vmin, vz, il = (float(x) for x in args)
            rs = (vmin - vz) / (il + 10.0) * 1000.0
            acr = vmax - vz
            got = ['%.3f' % rs, '%.3f' % (acr * acr / rs), '%.3f' % (acr / rs * vz)]
    except ZeroDivisionError:
        return False
    joined = ' '.join(texts)
    return any(g not in joined for g in got if not g.lstrip('-').replace('.', '').strip('0') == '')


# ------------------------------------------------------------------- cases
def decimal_text(x, decimals):
    return point(x, decimals) if decimals else str(x)


def random_unregulated(rnd, table):
    vout = rnd.randint(6, 100)
    va = rnd.randint(6, 3000)
    most = min(100000, va * 1000 // vout)
    load = rnd.randint(0, most) if rnd.random() < 0.5 else rnd.randint(0, min(most, 3000))
    ambient = rnd.randint(0, 600) if rnd.random() < 0.8 else rnd.randint(0, 10000)
    cap = max(1, int(10 ** rnd.uniform(0, math.log10(9000000))))
    locked = str(rnd.randint(90, 270)) if rnd.random() < 0.3 else None
    return (str(rnd.randint(90, 270)), str(rnd.randint(30, 100)), str(va), str(vout), str(cap),
            decimal_text(load, 3), decimal_text(ambient, 1), rnd.choice(table), locked)


def random_multiplier(rnd):
    n = rnd.randint(2, 10)
    vin = max(1, int(10 ** rnd.uniform(0, 6)))
    hz = max(10, int(10 ** rnd.uniform(1, 8)))
    load = min(100000000, int(10 ** rnd.uniform(0, 8)) if rnd.random() < 0.9 else 0)
    cap = max(1, min(1000000000, int(10 ** rnd.uniform(0, 9))))
    vf = max(1, min(100000, int(10 ** rnd.uniform(0, 5))))
    return (str(n), str(vin), str(hz), decimal_text(load, 6), decimal_text(cap, 3), str(rnd.randint(0, 2)),
            decimal_text(vf, 3))


def random_zener(rnd):
    scale = 1 if rnd.random() < 0.95 else 10 ** rnd.randint(2, 8)
    vz = rnd.randint(0, 5000) * scale
    vmin = max(0, (vz // 10) + rnd.randint(-20, 400))
    vmax = max(0, vmin + rnd.randint(-30, 400))
    il = rnd.randint(0, 20000) * (1 if rnd.random() < 0.9 else scale)
    return (decimal_text(vmax, 1), decimal_text(vmin, 1), decimal_text(vz, 2), decimal_text(il, 1))


def line(kind, args, texts):
    flat = []
    for a in args:
        if isinstance(a, tuple):
            flat += [a[0], a[1], a[2], a[3], a[4]]
        else:
            flat.append('-' if a is None else a)
    fields = [kind] + flat + [t.replace('\t', '\\t').replace('\n', '\\n') for t in texts]
    return '|'.join(fields)


def case(kind, args):
    if kind == 'U':
        labels, report = unregulated(*args)
        return labels + report
    if kind == 'M':
        label, report = multiplier(*args)
        return [label] + report
    return zener(*args)


# Cases worth a name (tst_livepcb types them too): binary rounding showed 0.923 W,
# 93 / 16 = 5.812 and 26.5 degC as 26, 1.25 V as 1.2, and 0.937 ohm.
NAMED = [
    ('U', ('230', '50', '60', '12', '2200', '1.847', '25.0', ('MB6S', '600', '0.5', '1.0', '85'), None)),
    ('U', ('93', '50', '60', '16', '2200', '0.050', '25.0', ('TEST x 4', '1000', '1', '1.0', '60'), None)),
    ('M', ('5', '12', '50', '0.000010', '10.000', '2', '0.125')),
    ('Z', ('21.3', '17.1', '16.26', '886.0')),
]


def sweep(rnd, count):
    table = diodes()
    out = []
    for _ in range(count):
        out.append(('U', random_unregulated(rnd, table)))
    for _ in range(count):
        out.append(('M', random_multiplier(rnd)))
    for _ in range(count):
        out.append(('Z', random_zener(rnd)))
    return out


def main():
    if len(sys.argv) == 4 and sys.argv[1] == '--sweep':
        rnd = random.Random(int(os.environ.get('SEED', '7')))
        with open(sys.argv[3], 'w') as f:
            for kind, args in NAMED + sweep(rnd, int(sys.argv[2])):
                f.write(line(kind, args, case(kind, args)) + '\n')
        return
    # The table kept beside the test: the named cases, then from a sweep of 3000
    # cases a page those whose figures doubles print otherwise (at most 40 a
    # page) and the first 10 a page.
    rnd = random.Random(79)
    kept, plain, tricky = list(NAMED), {}, {}
    for kind, args in sweep(rnd, 3000):
        texts = case(kind, args)
        if binary_differs(kind, args, texts):
            if len(tricky.setdefault(kind, [])) < 40:
                tricky[kind].append((kind, args))
        elif len(plain.setdefault(kind, [])) < 10:
            plain[kind].append((kind, args))
    for kind in 'UMZ':
        kept += plain.get(kind, []) + tricky.get(kind, [])
    with open(os.path.join(HERE, 'power_reference.txt'), 'w') as f:
        f.write('# Made by power_reference.py: exact figures of the power-supply pages (see there).\n')
        for kind, args in kept:
            f.write(line(kind, args, case(kind, args)) + '\n')


if __name__ == '__main__':
    main()
