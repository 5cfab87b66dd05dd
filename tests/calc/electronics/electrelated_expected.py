#!/usr/bin/env python3
"""Expected figures of the thermoelectric-cooler and step-motor tests, worked out
by another route than the library: the cooler's heat balances are solved together
by Newton's method in two unknowns (mpmath, 40 digits) instead of the library's
fixed point on the hot side, and the step motor from the step time and the
angular speed.

Needs mpmath (python3-mpmath). Run: python3 electrelated_expected.py   (prints the rows
pasted into the tests)
"""
import math
from decimal import Decimal, localcontext
from fractions import Fraction

from mpmath import mp, mpf, findroot


def solve_linear(a, b):
    n = len(b)
    m = [row[:] + [b[i]] for i, row in enumerate(a)]
    for col in range(n):
        piv = next(r for r in range(col, n) if m[r][col] != 0)
        m[col], m[piv] = m[piv], m[col]
        for r in range(n):
            if r != col and m[r][col] != 0:
                f = m[r][col] / m[col][col]
                m[r] = [x - f * y for x, y in zip(m[r], m[col])]
    return [m[i][n] / m[i][i] for i in range(n)]


def cooler(qmax, r, i, imax, qload, g, k, rs, ta):
    """Unknowns Th, Tc (degC), found by Newton's method in two dimensions
    (mpmath.findroot) on the balances as they stand:
    Qc = S I - I^2 R / 2 - K (Th - Tc)       cold junction pumping
    Qc = Qload + G (Ta - Tc)                 the load's heat and its leak from the ambient
    Qh = Qc + I^2 R + alpha I (Th - Tc)      heat sink receives the cold heat plus V I,
                                             alpha = S / Th, Th in kelvin
    Th = Ta + Rs Qh                          heat sink to ambient
    """
    mp.dps = 40
    qmax, r, i, imax, qload, g, k, rs, ta = map(mpf, map(str, (qmax, r, i, imax, qload, g, k, rs, ta)))
    s = (imax * imax * r / 2 + qmax) / imax

    def balances(th, tc):
        qc = qload + g * (ta - tc)
        pumped = s * i - i * i * r / 2 - k * (th - tc)
        qh = qc + i * i * r + s / (th + mpf('273.15')) * i * (th - tc)
        return [pumped - qc, ta + rs * qh - th]

    th, tc = findroot(balances, (ta + 10, ta - 10))
    qh = qload + g * (ta - tc) + i * i * r + s / (th + mpf('273.15')) * i * (th - tc)
    return float(tc), float(th), float(th - tc), float(qh)


def half_up(q, decimals):
    """The decimal text of q (a Fraction or a Decimal) rounded once to
    `decimals` decimals, halves away from zero."""
    scaled = abs(Fraction(q)) * 10 ** decimals
    whole = int(scaled)
    if scaled - whole >= Fraction(1, 2):
        whole += 1
    text = f'{whole // 10 ** decimals}.{whole % 10 ** decimals:0{decimals}d}'
    return ('-' if q < 0 and whole else '') + text


def shown_exact(q, decimals):
    """q as the labels show it: rounded once to `decimals`, halves away from
    zero; a figure that is not 0 but rounds to 0 there shows three significant
    digits, rounded the same way and laid out as "%#.3g" lays them out."""
    q = Fraction(q)
    text = half_up(q, decimals)
    if q == 0 or text.strip('-0.') != '':
        return text
    first = 0                      # the power of ten of the first digit
    while abs(q) < Fraction(10) ** first:
        first -= 1
    scaled = abs(q) / Fraction(10) ** (first - 2)
    whole = int(scaled) + (scaled - int(scaled) >= Fraction(1, 2))
    if whole == 1000:              # 9.995e-06 went up to 1.00e-05
        whole, first = 100, first + 1
    digits = str(whole)
    sign = '-' if q < 0 else ''
    if first < -4:
        return f'{sign}{digits[0]}.{digits[1:]}e-{-first:02d}'
    return f'{sign}0.{"0" * (-first - 1)}{digits}'


def step_motor_exact(v, i, l_mh, n):
    """The step motor's five figures from the typed decimals (texts), exactly: the
    step 2 L I / V, the speed its reciprocal over n steps, the power V I; the
    torque P / (2 pi rev/s) with pi to 50 digits. Each to the labels' three decimals."""
    v, i, l_mh = Fraction(v), Fraction(i), Fraction(l_mh)
    step = 2 * (l_mh / 1000) * i / v
    rev_per_s = 1 / (n * step)
    power = v * i
    with localcontext() as ctx:
        ctx.prec = 60
        pi = Decimal('3.1415926535897932384626433832795028841971693993751')
        torque = Decimal(power.numerator) / Decimal(power.denominator) / (
            2 * pi * Decimal(rev_per_s.numerator) / Decimal(rev_per_s.denominator))
    return [shown_exact(x, 3) for x in (rev_per_s, rev_per_s * 60, step * 1000, power, torque)]


def step_motor(v, i, l_mh, n):
    step = 2 * (l_mh * 1e-3) * i / v        # s: current up to I and back at V/L
    rev_per_s = 1 / (n * step)
    omega = 2 * math.pi * rev_per_s         # rad/s
    power = v * i
    return rev_per_s, rev_per_s * 60, step * 1e3, power, power / omega


if __name__ == "__main__":
    base = dict(qmax=50, r=1.5, i=6, imax=8, qload=0.001, g=0.000001, k=0.7, rs=1.5, ta=25)
    cases = {
        "form start": base,
        "drive 0.1 A": dict(base, i=0.1),
        # no current: the load's heat leaks through the module, the cold side
        # ends 0.00143 degC above the hot side
        "drive 0 A": dict(base, i=0),
        "drive 3 A": dict(base, i=3),
        "leaky load": dict(base, i=3, qload=2, g=0.4),
        "12706 class": dict(qmax=53, r=1.98, i=4, imax=6.1, qload=10, g=0.05, k=53 / 66, rs=0.4, ta=30),
        # TEC1-12706 of peltier.dat as the page's boxes hold it (K = 50.7 / 67
        # shown with six decimals), driven at 3 A
        "TEC1-12706 boxes": dict(base, qmax=50.7, r=1.98, i=3, imax=6.1, k=0.756716),
        # TEC1-12706 at 4 A with a 2 W load that leaks 0.3 W/degC, on a 1 degC/W sink
        "TEC1-12706 loaded": dict(qmax=50.7, r=1.98, i=4, imax=6.1, qload=2, g=0.3, k=0.76, rs=1.0, ta=25),
        # the data sheet's corners with an ideal heat sink: dTmax without load,
        # Qmax without temperature difference
        "corner dTmax": dict(qmax=50.7, r=1.98, i=6.1, imax=6.1, qload=0, g=0, k=50.7 / 67, rs=0, ta=25),
        "corner Qmax": dict(qmax=50.7, r=1.98, i=6.1, imax=6.1, qload=50.7, g=0, k=50.7 / 67, rs=0, ta=25),
    }
    for name, c in cases.items():
        tc, th, dt, qh = cooler(**c)
        print(f'cooler {name}: Tc {tc:.9f} Th {th:.9f} dT {dt:.9f} Qh {qh:.9f}')
    # Working points the page must not print as ordinary ones: which of the
    # three warnings applies (cold side at or below absolute zero, negative
    # jump, current above Imax).
    unusual = {
        # the form with a module that does not conduct heat (K = 0)
        "form, K 0": dict(base, k=0),
        # TEC1-12706 chosen, then 4 A and K 0.1 typed
        "TEC1-12706 4 A K 0.1": dict(base, qmax=50.7, r=1.98, i=4, imax=6.1, k=0.1),
        # TEC1-03104 with K = 8.2 / 67 to two decimals, 0.12, and 10 A
        "TEC1-03104 10 A": dict(base, qmax=8.2, r=0.78, i=10, imax=4.0, k=0.12),
        # a 40 W load on the start module at 3 A: the module cannot hold it
        # below the heat sink
        "overloaded": dict(base, i=3, qload=40, g=0.0),
        # data of no module: Qmax far below Imax^2 R / 2 (the tester's case,
        # which gave -272.5 degC; and TEC1-03104 with Imax typed as 1000 A,
        # which gave -240.5 degC at 0.1 A)
        "Qmax 1, R 10, Imax 10": dict(qmax=1, r=10, i=1, imax=10, qload=5, g=0.01, k=0.122, rs=0.1, ta=25),
        "TEC1-03104, Imax 1000": dict(base, qmax=8.2, r=0.78, i=0.1, imax=1000, k=0.122388),
        # data that pass the checks, driven far above Imax: the balance lifts
        # more heat than Carnot allows
        "above Carnot": dict(base, qmax=50, r=0.05, i=20, imax=8, qload=5, g=0.1, k=0.2),
    }
    for name, c in unusual.items():
        try:
            tc, th, dt, qh = cooler(**c)
        except (ValueError, ZeroDivisionError):
            # K = 0: the cold balance alone fixes Tc (no heat crosses the module
            # but what the load's conductance brings)
            s = (c['imax'] ** 2 * c['r'] / 2 + c['qmax']) / c['imax']
            tc = c['ta'] - (s * c['i'] - c['i'] ** 2 * c['r'] / 2 - c['qload']) / c['g']
            th = dt = float('nan')
        # the cold side's heat (load and leak) and the work V I the heat sink
        # receives on top of it
        qc = c['qload'] + c['g'] * (c['ta'] - tc)
        work = qh - qc if qh == qh else float('nan')
        carnot_cop = (tc + 273.15) / dt if dt > 0 else float('inf')
        flags = [f for f, on in (("below absolute zero", tc <= -273.15 or th <= -273.15),
                                  ("negative jump", dt < 0),
                                  ("above Imax", c['i'] > c['imax']),
                                  ("Qmax below Imax^2 R / 2", c['qmax'] < c['imax'] ** 2 * c['r'] / 2),
                                  ("above Carnot", qc > 0 and dt > 0 and qc / work > carnot_cop)) if on]
        print(f'unusual {name}: Tc {tc:.9f} Th {th:.9f} dT {dt:.9f} Qc {qc:.6g} W, work {work:.6g} W,'
              f' COP {qc / work if work else float("nan"):.6g}, Carnot {carnot_cop:.6g},'
              f' Imax^2 R / 2 {c["imax"] ** 2 * c["r"] / 2:.6g} W', flags)
    for args in [(12, 4, 2.2, 400), (24, 2.8, 3.6, 200), (5, 0.01, 100000, 51200)]:
        out = step_motor(*args)
        print('step', args, ' '.join(f'{x:.9g}' for x in out))
    # Exact halves at the third decimal: 38.65 x 33.33 = 1288.2045 W, 2 x 13.54 x
    # 11.8 / 16 = 19.9715 ms, 2500 / 64 = 39.0625 rev/s and 150000 / 768 =
    # 195.3125 rpm, which rounded in binary went to 1288.204, 19.971, 39.062, 195.312.
    for args in [('38.65', '33.33', '2.2', 400), ('16', '13.54', '11.8', 400), ('5', '1', '1', 64),
                 ('5', '1', '1', 768), ('12', '4', '2.2', 400), ('32', '0.01', '0.03', 400)]:
        print('step exact', args, ' '.join(step_motor_exact(*args)))
