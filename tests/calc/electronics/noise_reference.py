#!/usr/bin/env python3
"""Expected figures of tst_noise.cpp, worked with mpmath (python3-mpmath) from the
exact SI constants (k = 1.380649e-23 J/K, e = 1.602176634e-19 C, 0 degC =
273.15 K), not from the library.

Thermal noise: sqrt(4 k T R B).
Dark current: the figure of merit D (pA/cm^2, at 300 K) on a pixel of A um^2 is
D * A * 1e-20 A, so D * A * 1e-20 / e electrons per second at 300 K; other
temperatures scale it by T^1.5 exp(-Eg(T) / 2kT), Eg from Varshni's relation
for silicon, relative to the same at 300 K.
Quantisation: LSB = FS / 2^n, error LSB / sqrt(12); the SNR of a full-scale
sine, its power (FS/2)^2/2 over the error's LSB^2/12: 10 log10(1.5 x 4^n) dB
(the rule of thumb's 6.02 n + 1.76 is this rounded).

Run: python3 noise_reference.py
"""
from mpmath import mp, mpf, sqrt, log10, exp, findroot

mp.dps = 40
k = mpf('1.380649e-23')
e = mpf('1.602176634e-19')
k_ev = k / e


def thermal(t_c, r, b):
    v = sqrt(4 * k * (mpf(t_c) + mpf('273.15')) * r * b)
    return v, 20 * log10(v) if v > 0 else None


def band_gap(t):
    return mpf('1.1557') - mpf('0.0007021') * t * t / (t + 1108)


def dark(t_c, area_um2, figure_pa):
    t = mpf(str(t_c)) + mpf('273.15')
    at300 = mpf(str(figure_pa)) * mpf(str(area_um2)) * mpf('1e-20') / e
    s = at300 * (t / 300) ** mpf('1.5') * exp(band_gap(mpf(300)) / (2 * k_ev * 300) - band_gap(t) / (2 * k_ev * t))
    return t, band_gap(t), s, sqrt(s)


def quant(fs, n):
    lsb = mpf(fs) / mpf(2) ** n
    return lsb, lsb / sqrt(12), 10 * log10(mpf(3) / 2 * mpf(4) ** n)


if __name__ == '__main__':
    for case in [(25, 1000, 1e4), (20, 1000, 1e4), (85, 50, 1e6), (-40, 1e7, 1), (-273, 1, 1), (-273, 1000, 1000)]:
        v, db = thermal(*case)
        print('thermal', case, mp.nstr(v * 10**6, 12), 'uV', mp.nstr(v * 10**9, 12), 'nV', db and mp.nstr(db, 12))
    # Silicon melts at 1414 degC (CRC Handbook): 1413.9 degC is the last solid
    # temperature the page computes; above it the fit even turns negative (Eg
    # below 0 from about 2130 degC).
    for case in [(26.85, 100, 1000), (-10, 144, 10), (0, 144, 10), (26.85, 1, 0.01), (1413.9, 144, 10)]:
        t, eg, s, shot = dark(*case)
        print('dark', case, 'T', mp.nstr(t, 8), 'Eg', mp.nstr(eg, 8), 'S', mp.nstr(s, 10), 'shot', mp.nstr(shot, 10))
    print('band gap zero at', mp.nstr(findroot(lambda t: band_gap(t), 2400) - mpf('273.15'), 8), 'degC')
    for case in [(10, 16), (1, 32), (10, 24)]:
        lsb, err, snr = quant(*case)
        print('quant', case, 'lsb', mp.nstr(lsb, 10), 'err', mp.nstr(err, 10), 'snr', mp.nstr(snr, 10), 'dB')
