#!/usr/bin/env python3
"""A single-layer coil with spaced turns, for tst_coils: the coil as the sum
over its turns, each a circular loop of round wire on the turns' diameter
(former plus one wire diameter), every pair of turns coupled by Maxwell's
mutual inductance of two coaxial circles.

- Maxwell: M = mu0 sqrt(r1 r2) ((2/k - k) K(k) - 2/k E(k)),
  k^2 = 4 r1 r2 / ((r1 + r2)^2 + z^2), with the complete elliptic integrals K
  and E by the arithmetic-geometric mean (E from the sum of 2^(n-1) c_n^2);
- a loop of radius R of round wire of radius a, uniform current:
  L = mu0 R (ln(8 R / a) - 7/4);
- N turns at pitch p: N L + 2 sum_{j=1}^{N-1} (N - j) M(R, R, j p).

It is checked first against four sums worked out before by the same route
(former 20 mm, 1 mm wire, 10 turns at a pitch of 10, 20, 40 and 100 mm:
0.5878, 0.4823, 0.4518 and 0.4457 uH), then gives the rows of singleLayerSpacedTurns, with the page's own model
(Nagaoka's current sheet with Rosa's round-wire corrections, the coil length
N p) beside it to show where the corrections leave the sum.

Standard library only. Run: python3 coil_spacing_reference.py
"""
import math

MU0 = 4e-7 * math.pi


def ellipke(k):
    """K(k) and E(k), modulus k, by the arithmetic-geometric mean."""
    a, b, c = 1.0, math.sqrt(1 - k * k), k
    s, w = 0.5 * c * c, 0.5
    for _ in range(64):
        if c <= 1e-16 * a:
            break
        a, b, c = (a + b) / 2, math.sqrt(a * b), (a - b) / 2
        w *= 2
        s += w * c * c
    K = math.pi / (2 * a)
    return K, K * (1 - s)


def maxwell(r1, r2, z):
    k = math.sqrt(4 * r1 * r2 / ((r1 + r2) ** 2 + z * z))
    K, E = ellipke(k)
    return MU0 * math.sqrt(r1 * r2) * ((2 / k - k) * K - 2 / k * E)


def loop(R, a):
    return MU0 * R * (math.log(8 * R / a) - 1.75)


def loop_sum(former, wire, n, pitch):
    """Henry; sizes in metres, the wire bare and insulated alike."""
    R = (former + wire) / 2
    return n * loop(R, wire / 2) + 2 * sum((n - j) * maxwell(R, R, j * pitch) for j in range(1, n))


def loop_sum_gmd(former, wire, n, pitch):
    """The same with each loop's self-inductance taken as Maxwell's mutual
    inductance of two filaments at the wire's geometric mean distance from
    itself, e^(-1/4) a (the page's single loop)."""
    R = (former + wire) / 2
    self_term = maxwell(R, R, math.exp(-0.25) * wire / 2)
    return n * self_term + 2 * sum((n - j) * maxwell(R, R, j * pitch) for j in range(1, n))


def nagaoka(x):
    m = x * x / (1 + x * x)
    k, kp = math.sqrt(m), math.sqrt(1 - m)
    K, E = ellipke(k)
    return 4 / (3 * math.pi * kp) * ((kp * kp / m) * (K - E) + E - k)


def rosa(former, wire, n, pitch):
    """The page's current sheet with Rosa's corrections, the turns on former + wire."""
    D = former + wire
    length = n * pitch
    ls = 1e-7 * (n * math.pi * D) ** 2 * nagaoka(D / length) / length
    ks = 1.25 - math.log(2 * pitch / wire)
    km = (math.log(2 * math.pi) - 1.5 - math.log(n) / (6 * n) - 0.33084236 / n - 1 / (120 * n ** 3)
          + 1 / (504 * n ** 5) - 0.0011923 / n ** 7 + 0.0005068 / n ** 9)
    return ls - 2e-7 * math.pi * D * n * (km + ks)


if __name__ == '__main__':
    mm = 1e-3
    published = {10: 0.5878, 20: 0.4823, 40: 0.4518, 100: 0.4457}
    for pitch, expected in published.items():
        got = loop_sum(20 * mm, 1 * mm, 10, pitch * mm) * 1e6
        assert abs(got - expected) < 5e-5, (pitch, got)
    print('the four sums agree')
    print('rows: turns, former mm, wire mm, pitch mm, pitch / turns\' diameter, loop sum uH, '
          'current sheet with Rosa\'s corrections uH (its error), loop sum with GMD self terms uH')
    for n, former, wire, pitch in [(10, 20, 1, 4), (10, 20, 1, 5.2), (10, 20, 1, 5.3), (10, 20, 1, 10),
                                   (10, 20, 1, 20), (10, 20, 1, 40), (10, 20, 1, 100), (2, 3.2, 0.8, 0.99),
                                   (2, 3.2, 0.8, 1.01), (50, 10, 0.5, 2.6), (50, 10, 0.5, 2.7)]:
        s = loop_sum(former * mm, wire * mm, n, pitch * mm) * 1e6
        r = rosa(former * mm, wire * mm, n, pitch * mm) * 1e6
        g = loop_sum_gmd(former * mm, wire * mm, n, pitch * mm) * 1e6
        print('  %3d %5g %4g %6g  %.4f  %.6f  %.6f (%+.2f %%)  %.6f' % (n, former, wire, pitch, pitch / (former + wire),
                                                                        s, r, 100 * (r / s - 1), g))
