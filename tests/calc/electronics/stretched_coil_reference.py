#!/usr/bin/env python3
"""Coils drawn out far along their axis, for tst_coils (stretchedCoils): what
their wire is, against what a sum over the turns as loops counts.

- The wire of N turns of diameter D (the turns' centres) at pitch p is a
  helix N sqrt((pi D)^2 + p^2) long; its turns are N pi D round the axis.
- Such a wire is nearly straight. A straight round wire of length l and
  radius a (Rosa; Grover, Inductance Calculations, ch. 6):
  L = mu0 l / (2 pi) (ln(2 l / a) - 1) at high frequency (no internal
  inductance; - 3/4 in place of - 1 with it, at direct current).
- The turns alone as coaxial loops: each mu0 R (ln(8 R / a) - 7/4), every
  pair coupled by Maxwell's M = mu0 sqrt(r1 r2) ((2/k - k) K(k) - 2/k E(k)),
  k^2 = 4 r1 r2 / ((r1 + r2)^2 + z^2) (mpmath's complete elliptic integrals,
  parameter m = k^2).

The loop sum is a few percent of the wire's own inductance for these coils,
so a figure built on it says nothing of the coil. The pitch at which the wire
is twice as long as its turns is sqrt(3) pi D.

Run: python3 stretched_coil_reference.py   (mpmath)
"""
from mpmath import mp, mpf, sqrt, log, pi, ellipk, ellipe

mp.dps = 30
MU0 = 4 * pi * mpf('1e-7')
mm = mpf('1e-3')


def maxwell(r1, r2, z):
    m = 4 * r1 * r2 / ((r1 + r2) ** 2 + z * z)
    k = sqrt(m)
    return MU0 * sqrt(r1 * r2) * ((2 / k - k) * ellipk(m) - 2 / k * ellipe(m))


def loops(D, a, n, p):
    R = D / 2
    return n * MU0 * R * (log(8 * R / a) - mpf('1.75')) + 2 * sum((n - j) * maxwell(R, R, j * p) for j in range(1, n))


def straight(l, a):
    return MU0 * l / (2 * pi) * (log(2 * l / a) - 1)


def row(name, n, D, dc, p):
    wire = n * sqrt((pi * D) ** 2 + p ** 2)
    turns = n * pi * D
    print('%-44s wire %.4f m, turns %.4f m (x %.2f), straight wire %.4f uH, loop sum %.6f uH'
          % (name, wire, turns, wire / turns, straight(wire, dc / 2) * 1e6, loops(D, dc / 2, n, p) * 1e6))


if __name__ == '__main__':
    # single layer: the turns on the former plus the insulated wire
    row('2 on 5 mm, 0.3/0.4 mm wire, 1000 mm long', 2, 5.4 * mm, 0.3 * mm, 500 * mm)
    row('3 on 2 mm, 0.3/0.4 mm wire, 300 mm long', 3, 2.4 * mm, 0.3 * mm, 100 * mm)
    # multi layer, one layer: the inner winding on the form plus the insulated wire
    row('2 x 1 on 5 mm form, 0.5/0.6 mm, pitch 500 mm', 2, 5.6 * mm, 0.5 * mm, 500 * mm)
    # either side of the limit: 10 turns of 1 mm wire on 20 mm
    print('limit pitch for 10 turns of 1 mm on 20 mm: %.4f mm' % (sqrt(3) * pi * 21))
    row('10 on 20 mm, 1 mm wire, pitch 114 mm', 10, 21 * mm, 1 * mm, 114 * mm)
    row('10 on 20 mm, 1 mm wire, pitch 115 mm', 10, 21 * mm, 1 * mm, 115 * mm)
