#!/usr/bin/env python3
"""Expected coil figures for tst_coils, by routes independent of the program:

- mutual inductance of two coaxial circles from the complete elliptic integrals
  (Maxwell's formula) instead of the arithmetic-geometric-mean series;
- Nagaoka's coefficient from the elliptic-integral form with modulus
  k = 1/sqrt(1 + (l/D)^2);
- a multi-layer coil as the plain double sum over every ordered pair of turns
  (no symmetry weights), each self term taken at the wire's geometric mean
  distance;
- the skin effect on a round wire's internal inductance from the exact Bessel
  function solution instead of the closed-form fit.

Needs mpmath (python3-mpmath). Run: python3 coil_reference.py
"""
from mpmath import mp, mpf, ellipk, ellipe, sqrt, pi, exp, besselj, j as J

mp.dps = 30
mu0 = 4 * pi * mpf('1e-7')


def mutual(r1, r2, z):
    r1, r2, z = mpf(r1), mpf(r2), mpf(z)
    k2 = 4 * r1 * r2 / ((r1 + r2) ** 2 + z ** 2)
    k = sqrt(k2)
    # mpmath takes the parameter m = k^2
    return mu0 * sqrt(r1 * r2) * ((2 / k - k) * ellipk(k2) - 2 / k * ellipe(k2))


def nagaoka(x):
    # x = D / l; k^2 = D^2 / (D^2 + l^2)
    x = mpf(x)
    m = x * x / (1 + x * x)
    k = sqrt(m)
    kp = sqrt(1 - m)
    K, E = ellipk(m), ellipe(m)
    return 4 / (3 * pi * kp) * ((kp * kp / (k * k)) * (K - E) + E - k)


def multilayer(d, NL, NT, r0, pa, pr):
    g = exp(mpf('-0.25')) * mpf(d) / 2
    turns = [(r0 + u * pr, v * pa) for u in range(NL) for v in range(NT)]
    total = mpf(0)
    for a, (ra, za) in enumerate(turns):
        for b, (rb, zb) in enumerate(turns):
            if a == b:
                total += mutual(ra, ra, g)
            else:
                total += mutual(ra, rb, abs(za - zb))
    return total


def skin(q):
    """Internal inductance per metre of a round wire at skin depth / diameter
    q, less its direct-current value mu0/(8 pi), from Z = k J0(ka) / (2 pi a
    sigma J1(ka)), k = (1 - j)/delta. Only the ratio matters: take d = 1."""
    q = mpf(q)
    a = mpf(1) / 2
    k = (1 - J) / q
    z = k * besselj(0, k * a) / besselj(1, k * a)
    # omega L = Im Z and sigma mu0 omega = 2 / delta^2
    return mu0 * z.imag / (2 * pi * a * 2 / q ** 2) - mu0 / (8 * pi)


if __name__ == '__main__':
    print('mutual r1=r2=0.5 z=1      ', mutual(0.5, 0.5, 1))
    print('mutual r1=0.1 r2=0.2 z=0.05', mutual(0.1, 0.2, 0.05))
    print('mutual r1=0.05 r2=0.03 z=0', mutual(0.05, 0.03, 0))
    print('loop r=0.05 wire 1 mm      ', mutual(0.05, 0.05, exp(mpf('-0.25')) * mpf('0.0005')))
    for x in ['0.1', '0.5', '1', '2', '10']:
        print('nagaoka', x, nagaoka(x))
    print('multi 3x10 r0=5mm p=0.5mm', multilayer(mpf('0.0005'), 3, 10, mpf('0.005'), mpf('0.0005'), mpf('0.0005')))
    print('multi 1x10 r0=5mm p=0.5mm', multilayer(mpf('0.0005'), 1, 10, mpf('0.005'), mpf('0.0005'), mpf('0.0005')))
    print('multi 4x1  r0=5mm p=0.5mm', multilayer(mpf('0.0005'), 4, 1, mpf('0.005'), mpf('0.0005'), mpf('0.0005')))
    print('multi 1x1  r0=5mm        ', multilayer(mpf('0.0005'), 1, 1, mpf('0.005'), mpf('0.0005'), mpf('0.0005')))
    print('multi 3x10 r0=5.3mm p=1mm', multilayer(mpf('0.0005'), 3, 10, mpf('0.0053'), mpf('0.001'), mpf('0.001')))
    print('single 10 turns D=10mm p=1mm (NL=1)', multilayer(mpf('0.0005'), 1, 10, mpf('0.005'), mpf('0.001'), 0))
    for q in ['0.01', '0.1', '0.5', '1', '2']:
        print('skin', q, skin(q))
