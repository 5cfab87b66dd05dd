#!/usr/bin/env python3
"""Expected figures of tst_rlc at the ends of the RLC calculator's boxes, where
they run past the 17 digits of a double: the exact value of each (mpmath at 60
digits), rounded once to the report's three decimals, halves away from zero.

- R-L series at 1e9 MHz: omega = 2 pi 1e15 rad/s;
- R-L-C series, R 0.001 mOhm, L 1e9 H, C 0.001 pF: Q = sqrt(L/C) / R = 1e18,
  f0 = 1 / (2 pi sqrt(L C));
- R-L-C parallel, R 1e9 MOhm, L 0.001 nH, C 1e9 F: Q = R sqrt(C/L);
- R-C in DC, R 1e9 MOhm, C 1e9 F, V 1e9 KV: tau = R C, 5 tau, E = C V^2 / 2,
  I = V / R, Q = C V.

Run: python3 rlc_reference.py
"""
from mpmath import mp, mpf, pi, sqrt, floor

mp.dps = 60


def three(v):
    whole = int(floor(v * 1000 + mpf('0.5')))
    return '%d.%03d' % (whole // 1000, whole % 1000)


print('omega at 1e15 Hz:', three(2 * pi * mpf(10) ** 15))
R, L, C = mpf('1e-6'), mpf('1e9'), mpf('1e-15')
print('series Q:', three(sqrt(L / C) / R), ' f0:', three(1 / (2 * pi * sqrt(L * C))))
R, L, C = mpf('1e15'), mpf('1e-12'), mpf('1e9')
print('parallel Q:', three(R * sqrt(C / L)))
R, C, V = mpf('1e15'), mpf('1e9'), mpf('1e12')
print('DC: tau', three(R * C), ' 5 tau', three(5 * R * C), ' E', three(C * V * V / 2), ' I (mA)',
      three(V / R * 1000), ' Q', three(C * V))
