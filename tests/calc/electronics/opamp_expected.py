#!/usr/bin/env python3
"""Expected figures of the op-amp design test, worked out independently of the
code under test: each circuit is solved by modified nodal analysis with an ideal
op-amp (exact fractions), the resistor values being the textbook designs for the
requested gains.

  * gains: output for 1 V on one input, 0 V on the other;
  * noise gain: output for a 1 V source in series with the non-inverting input;
  * resistor noise: every resistor gets its own noise source in series, its
    transfer to the output is solved, and the output powers are summed
    (superposition), then referred to the input by the noise gain;
  * noise bandwidth, the same for the op-amp's noise and the resistors': the
    band F min..F max taken as first-order edges (a high-pass pole at F min, a
    low-pass pole at F max; a single low-pass pole at F max when the two are
    equal), its |H(f)|^2 integrated numerically from 0 to infinity (mpmath.quad).

Run: python3 opamp_expected.py   (prints the rows of tst_opampdesign.cpp)
"""
from fractions import Fraction as F
import math

from mpmath import mp, quad, inf

FOUR_K = 4 * 1.380649e-23  # 4 x Boltzmann's constant (exact SI), J/K


def noise_bandwidth(f_min, f_max):
    """Hz, for the band in kHz."""
    mp.dps = 30
    lo, hi = (0, f_max * 1e3) if f_min == f_max else (f_min * 1e3, f_max * 1e3)

    def h2(f):
        high_pass = 1 if lo == 0 else (f / lo) ** 2 / (1 + (f / lo) ** 2)
        return high_pass / (1 + (f / hi) ** 2)

    return float(quad(h2, [0, lo or hi, hi, 10 * hi, inf]))


def solve(a, b):
    """Gaussian elimination on fractions."""
    n = len(b)
    m = [row[:] + [b[i]] for i, row in enumerate(a)]
    for c in range(n):
        p = next(r for r in range(c, n) if m[r][c] != 0)
        m[c], m[p] = m[p], m[c]
        for r in range(n):
            if r != c and m[r][c] != 0:
                f = m[r][c] / m[c][c]
                m[r] = [x - f * y for x, y in zip(m[r], m[c])]
    return [m[i][n] / m[i][i] for i in range(n)]


def simulate(resistors, sources, opamp, out):
    """resistors: (name, node a, node b, ohms); sources: (node +, node -, volts)
    (node 0 is ground); opamp: (plus, minus, output). Returns V(out)."""
    nodes = sorted({n for _, a, b, _ in resistors for n in (a, b)}
                   | {n for a, b, _ in sources for n in (a, b)} | set(opamp))
    nodes = [n for n in nodes if n != 0]
    idx = {n: i for i, n in enumerate(nodes)}
    nv, ns = len(nodes), len(sources)
    size = nv + ns + 1
    A = [[F(0)] * size for _ in range(size)]
    z = [F(0)] * size

    def stamp(r, c, v):
        if r is not None and c is not None:
            A[r][c] += v

    for _, a, b, ohms in resistors:
        g = 1 / F(ohms)
        ia, ib = idx.get(a), idx.get(b)
        stamp(ia, ia, g); stamp(ib, ib, g); stamp(ia, ib, -g); stamp(ib, ia, -g)
    for k, (p, m, volts) in enumerate(sources):
        row = nv + k
        ip, im = idx.get(p), idx.get(m)
        stamp(ip, row, 1); stamp(im, row, -1)
        stamp(row, ip, 1); stamp(row, im, -1)
        z[row] = F(volts)
    plus, minus, o = opamp
    row = nv + ns
    stamp(idx[o], row, 1)                 # the output drives whatever current it needs
    stamp(row, idx.get(plus), 1)          # and holds its two inputs equal
    stamp(row, idx.get(minus), -1)
    return float(solve(A, z)[idx[out]])


def circuit(config, r1, r2, r3):
    """Nodes: 1 input 1, 2 input 2, 3 inverting input, 4 non-inverting input,
    5 output. Returns the resistor list."""
    r2 = r2 or 1e-9            # a zero-ohm feedback is a wire
    if config == 0:
        return [("R1", 1, 3, r1), ("R2", 5, 3, r2), ("Rg", 4, 0, 1e-9)]
    if config == 1:
        return [("R1", 3, 0, r1), ("R2", 5, 3, r2), ("Rs", 1, 4, 1e-9)]
    if config == 2:
        return [("R3", 1, 3, r3), ("R2", 2, 3, r2), ("R1", 5, 3, r1), ("Rg", 4, 0, 1e-9)]
    return [("R2", 2, 3, r2), ("R1f", 5, 3, r1), ("R3", 1, 4, r3), ("R1g", 4, 0, r1)]


def analyse(config, r1, r2, r3, en, gbw, tc, f_min, f_max):
    base = circuit(config, r1, r2, r3)
    # Zero-ohm links are written as 1e-9 ohm; leave them out of the noise sum.
    real = [r for r in base if r[3] > 1e-6]
    grounded = [(1, 0, 0), (2, 0, 0)]

    def out_for(sources, resistors, plus=4):
        return simulate(resistors, sources, (plus, 3, 5), 5)

    gain1 = out_for([(1, 0, 1), (2, 0, 0)], base)
    gain2 = out_for([(1, 0, 0), (2, 0, 1)], base)
    # noise gain: 1 V in series with the non-inverting input (node 4 -> new node 6)
    ng = out_for(grounded + [(6, 4, 1)], base, plus=6)
    b = noise_bandwidth(f_min, f_max)
    t = tc + 273.15
    out2 = 0.0
    for name, a, bnode, ohms in real:
        # split the resistor: a - source - node 7 - resistor - b
        others = [r for r in base if r[0] != name]
        h = out_for(grounded + [(7, a, 1)], others + [(name, 7, bnode, ohms)])
        out2 += FOUR_K * t * ohms * b * h * h
    thermal_out = math.sqrt(out2) * 1e6
    amp = en * math.sqrt(b) / 1000
    total = math.sqrt(thermal_out ** 2 + (amp * ng) ** 2)
    return gain1, gain2, ng, gbw / ng, thermal_out / ng, amp, total


cases = [
    # name, config, R1, R2, R3, Vin1 span, Vin2 span, Vout span, Fmin, Fmax, T, en, gbw
    ("inverting x10", 0, 10e3, 100e3, None, 0.2, 0.2, 2, 10, 100, 25, 20, 1),
    ("non-inverting x10", 1, 10e3, 90e3, None, 0.2, 0.2, 2, 10, 100, 25, 20, 1),
    ("follower", 1, 10e3, 0.0, None, 2, 2, 2, 10, 100, 25, 20, 1),
    ("inverting x0.5 one frequency", 0, 2e3, 1e3, None, 4, 4, 2, 50, 50, 85, 8, 3),
    ("summer x10 x2", 2, 10e3, 5e3, 1e3, 0.2, 1, 2, 0.02, 20, 25, 5, 10),
    ("difference x10 balanced", 3, 10e3, 1e3, 1e3, 0.2, 0.2, 2, 10, 100, 25, 20, 1),
    ("difference x5 x10", 3, 10e3, 1e3, 12e3, 0.4, 0.2, 2, 1, 10, 40, 3, 8),
]

for name, cfg, r1, r2, r3, s1, s2, so, fmin, fmax, tc, en, gbw in cases:
    g1, g2, ng, bw, th, amp, tot = analyse(cfg, r1, r2, r3 or 0, en, gbw, tc, fmin, fmax)
    sr = 2 * math.pi * fmax * 1000 * (so / 2) / 1e6
    print(f'    row("{name}", {cfg}, {r1:g}, {s1:g}, {s2:g}, {so:g}, {fmin:g}, {fmax:g}, {tc:g}, {en:g}, {gbw:g})')
    print(f'        << {r2:.10g} << {(r3 if r3 is not None else -1):.10g} << {g1:.10g} << {g2:.10g}'
          f' << {bw:.10g} << {sr:.10g} << {amp:.10g} << {th:.10g} << {tot:.10g};')


# Slew rate. A sine of peak Vp at f needs a slope of 2 pi f Vp; an op-amp that
# slews SR follows it at full size up to f = SR / (2 pi Vp), the full-power
# bandwidth. Checked here on a time-stepped follower whose output moves at
# 2 pi GBW (vin - v), clipped to +-SR: below that frequency it is the linear
# response to the sample, above it it departs, and far above it is a triangle.
def slew_limited_follower(sr, gbw, vp, f, periods=30, steps=4000):
    """sr V/us, gbw MHz, vp V, f Hz: the output's peaks over the last three
    periods and its largest departure from the unclipped response, / Vp."""
    rate, wu, dt = sr * 1e6, 2 * math.pi * gbw * 1e6, 1 / f / steps
    v = lin = 0.0
    hi, lo, off = -1e9, 1e9, 0.0
    for k in range(periods * steps):
        vin = vp * math.sin(2 * math.pi * f * k * dt)
        v += max(-rate, min(rate, wu * (vin - v))) * dt
        lin += wu * (vin - lin) * dt
        if k >= (periods - 3) * steps:
            hi, lo, off = max(hi, v), min(lo, v), max(off, abs(v - lin))
    return hi, lo, off / vp


print()
print('full-power bandwidth SR / (2 pi Vp), kHz:')
for name, sr, vp in [('uA741 +-10 V', 0.5, 10), ('0.5 V/us +-1 V (uA741, LM324)', 0.5, 1),
                     ('MCP6002 +-1 V', 0.6, 1), ('LM358 +-1 V', 0.3, 1), ('TL082 +-10 V', 13, 10)]:
    print(f'  {name}: {sr / (2 * math.pi * vp) * 1e3:.4f} kHz')
print('slope needed by +-1 V at 79 and 80 kHz: %.4f, %.4f V/us' % (2 * math.pi * 79e3 * 1e-6,
                                                                   2 * math.pi * 80e3 * 1e-6))
# Just past the full-power bandwidth: 79.58 kHz needs 0.5000194 V/us, which
# three digits print as the uA741's own 0.500.
print('slope needed by +-1 V at 79.58 kHz: %.7f V/us' % (2 * math.pi * 79.58e3 * 1e-6))
print('uA741 follower, +-10 V (peaks, departure from the linear response):')
for f in (7.5e3, 7.9e3, 8.0e3, 8.5e3, 100e3):
    hi, lo, off = slew_limited_follower(0.5, 1, 10, f)
    print(f'  {f / 1e3:6.1f} kHz: {hi:+.3f} / {lo:+.3f} V, {100 * off:.2f} %')


# Resistor figures. Each resistor printed with four significant digits in its
# prefixed unit; the gains of the circuit built from the printed figures come
# from the nodal solution above and stay within 0.1 % of the request (one
# decimal, as printed before, gave -3.92 and -1.96 for the summer's -4 and -2).
def four_digits(ohms):
    if ohms == 0:
        return 0.0, '0 ohm'
    k = math.floor(math.log10(abs(ohms)) / 3)
    v = ohms / 1000 ** k
    d = 3 if abs(v) < 10 else 2 if abs(v) < 100 else 1
    if round(abs(v), d) >= 1000:
        k, v, d = k + 1, v / 1000, 3
    units = {-4: 'p', -3: 'n', -2: 'u', -1: 'm', 0: '', 1: 'K', 2: 'M', 3: 'G', 4: 'T'}
    shown = round(v, d)
    return shown * 1000 ** k, f'{shown:.{d}f} {units[k]}ohm'


print()
print('resistors to four digits (config, R1, spans): R2, R3 exact, printed; gains from the printed figures')
for cfg, r1, s1, s2, so in [(2, 4700, 0.5, 1, 2), (0, 10e3, 0.666, 0.666, 2), (1, 10e3, 2, 2, 2),
                            (1, 4700, 2, 2, 6.6), (0, 1000, 2, 2, 0.6), (0, 999.96, 2, 2, 2),
                            (3, 10e3, 1, 2, 2), (0, 1e6, 0.002, 0.002, 2), (0, 0.001, 200, 200, 2)]:
    g1, g2 = F(so) / F(s1), F(so) / F(s2)
    r1f = F(r1)
    if cfg == 0:
        r2, r3 = g1 * r1f, None
    elif cfg == 1:
        r2, r3 = (g1 - 1) * r1f, None
    elif cfg == 2:
        r2, r3 = r1f / g2, r1f / g1
    else:
        r2 = r1f / g2
        r3 = r1f * ((r1f / r2 + 1) / g1 - 1)
    p2, t2 = four_digits(float(r2))
    p3, t3 = four_digits(float(r3)) if r3 is not None else (0.0, '-')
    base = circuit(cfg, r1, p2, p3 or 1e-9)   # a zero-ohm R3 is a wire
    got1 = simulate(base, [(1, 0, 1), (2, 0, 0)], (4, 3, 5), 5)
    got2 = simulate(base, [(1, 0, 0), (2, 0, 1)], (4, 3, 5), 5)
    want1 = float(-g1 if cfg in (0, 2) else g1)
    want2 = float(-g2)
    print(f'  {cfg} {r1:g} {s1:g}/{s2:g}/{so:g}: R2 {float(r2):.10g} "{t2}", R3 '
          f'{float(r3) if r3 is not None else -1:.10g} "{t3}"; gain 1 {got1:.6f} ({100 * (got1 / want1 - 1):+.4f} %)'
          + (f', gain 2 {got2:.6f} ({100 * (got2 / want2 - 1):+.4f} %)' if cfg >= 2 else ''))
old1 = simulate(circuit(2, 4700, 2400, 1200), [(1, 0, 1), (2, 0, 0)], (4, 3, 5), 5)
old2 = simulate(circuit(2, 4700, 2400, 1200), [(1, 0, 0), (2, 0, 1)], (4, 3, 5), 5)
print(f'  the summer from "1.2 KOhm" and "2.4 KOhm": gains {old1:.4f}, {old2:.4f}')
