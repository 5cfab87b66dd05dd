#!/usr/bin/env python3
"""Expected antenna and microstrip figures for tst_antennas, written out from
the published design equations (not from the program):

- patch: the transmission-line model (width for efficient radiation, effective
  permittivity, Hammerstad's fringing extension dL, L = lambda_eff/2 - 2 dL);
  the published worked example (er 2.2, h 1.588 mm, 10 GHz) gives W = 11.86 mm,
  eeff = 1.972, dL = 0.81 mm, L = 9.06 mm;
- helix: Kraus's axial-mode dimensions, Emerson's gain fit written with the
  pitch angle (tan 12.5 deg / tan alpha) and the half-power beam width
  52 / (C_lambda sqrt(N S_lambda)) degrees;
- Yagi: reflector, dipole and equal directors 0.2 wavelength apart; dipole
  0.482 lambda, reflector (0.4593 - 0.005 ln(d/lambda)) lambda and never
  shorter than the dipole, directors from the fit in d/lambda plus the boom
  correction (0.5 D/lambda + 0.002) lambda; element ratio d/lambda held in
  0.001 .. 0.04 and boom ratio D/lambda in 0.002 .. 0.04 around 5 mm / lambda;
  every length as computed, in mm;
- microstrip: Hammerstad's effective permittivity
  (er + 1)/2 + (er - 1)/2 (1 + 12 h/w)^-1/2 (+ 0.04 (1 - w/h)^2 for w < h).
Run: python3 antenna_reference.py
"""
import math

c = 299792458.0
inch_mm = 25.4


def wavelength_mm(f_mhz):
    return c / (f_mhz * 1e6) * 1e3


def patch(h, er, f_mhz):
    f = f_mhz * 1e6
    W = c / (2 * f) * math.sqrt(2 / (er + 1)) * 1e3               # mm
    eeff = (er + 1) / 2 + (er - 1) / 2 * (1 + 12 * h / W) ** -0.5
    dL = 0.412 * h * (eeff + 0.3) * (W / h + 0.264) / ((eeff - 0.258) * (W / h + 0.8))
    L = c / (2 * f * math.sqrt(eeff)) * 1e3 - 2 * dL
    return W, eeff, dL, L


def helix(N, S, f_mhz):
    lam = wavelength_mm(f_mhz)
    C = 1.066 + 0.003 * (N - 5)
    alpha = math.atan(S / C)
    G = 10 * math.log10(8.3 * C ** (math.sqrt(N + 2) - 1) * (N * S) ** 0.8
                        * (math.tan(math.radians(12.5)) / math.tan(alpha)) ** (math.sqrt(N) / 2))
    r1 = 1.07 * (0.91 * G / (G - 1)) ** (1.33 / math.sqrt(N))
    r3 = 1.07 * (0.91 * G / (G - 3)) ** (1.33 / math.sqrt(N))
    hpbw = 52 / (C * math.sqrt(N * S))
    D = C * lam / math.pi
    cond = N * math.hypot(S * lam, math.pi * D)
    return lam, D, G, cond, r1, f_mhz * math.sqrt(r1), f_mhz / math.sqrt(r1), r3, \
        f_mhz * math.sqrt(r3), f_mhz / math.sqrt(r3), hpbw


def yagi(f_mhz, elements):
    lam = wavelength_mm(f_mhz)
    r = 5 / lam
    D = min(max(r, 0.002), 0.04)
    d = min(max(r, 0.001), 0.04)
    dipole = 0.482 * lam
    reflector = max((0.4593 - 0.005 * math.log(d)) * lam, dipole)
    director = (0.4675 - 3.1463 * d + 23.178 * d ** 2 + 2008.3 * d ** 3 - 44674 * d ** 4) * lam \
        + (0.5 * D + 0.002) * lam
    positions = [0.2 * lam * k for k in range(2, int(elements))]
    return lam, (elements - 1) * 0.2 * lam, reflector, dipole, 0.2 * lam, director, positions


def eeff(er, w, h):
    u = w / h
    F = (1 + 12 * h / w) ** -0.5
    if u < 1:
        F += 0.04 * (1 - u) ** 2
    return (er + 1) / 2 + (er - 1) / 2 * F


if __name__ == '__main__':
    print('patch FR-4 2.4 GHz      W=%.4f eeff=%.5f dL=%.4f L=%.4f' % patch(1.6, 4.4, 2400))
    print('patch er 2.2 10 GHz     W=%.4f eeff=%.5f dL=%.4f L=%.4f' % patch(1.588, 2.2, 10000))
    print('patch 63 mil            W=%.4f eeff=%.5f dL=%.4f L=%.4f' % patch(63 * inch_mm / 1000, 4.4, 2400))
    print('helix 10 turns 0.25 1 GHz', ['%.4f' % v for v in helix(10, 0.25, 1000)])
    print('helix 6 turns 0.2 433 MHz', ['%.4f' % v for v in helix(6, 0.2, 433)])
    for f, n in [(433, 3), (144, 5), (24000, 5), (100000, 5), (1000, 3)]:
        lam, boom, refl, dip, dpos, dirl, pos = yagi(f, n)
        print('yagi %g MHz %d elements: lambda %.3f boom %.3f reflector %.3f dipole %.3f at %.3f director %.3f at %s'
              % (f, n, lam, boom, refl, dip, dpos, dirl, ' '.join('%.3f' % p for p in pos)))
    for er, w, h in [(4.4, 1.9, 1), (4.4, 0.5, 1), (10.2, 3, 1), (2.2, 1, 1), (4.4, 100, 0.1)]:
        print('eeff er=%g w=%g h=%g: %.10f' % (er, w, h, eeff(er, w, h)))
