#!/usr/bin/env python3
"""Expected figures of the start-state table (tst_startstate.cpp): what each page
must show for the inputs it opens with, worked out by hand from the physics and
the unit definitions (NIST SP 811, SI 2019 exact constants), not from the
program. Run it to redo the table's figures."""

from fractions import Fraction as F
import math
import os
import sys

inch = F(254, 10000)                 # m
foot = 12 * inch
mile = 5280 * foot
rod = F(33, 2) * foot
cape_foot = F(314856, 10**6)         # m, Cape foot (1.033 English feet)
g0 = F(980665, 100000)               # m/s2
pound = F(45359237, 10**8)           # kg
lbf = pound * g0                     # N
btu = F(105505585262, 10**8)         # J
hp = 550 * foot * lbf                # W
c = 299792458
h = F(662607015, 10**42)
e = F(1602176634, 10**28)
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "calc", "conversion"))
from wien import wien_constant  # noqa: E402
sys.path.pop(0)

wien = wien_constant()               # m K
mu0 = 4e-7 * math.pi                 # H/m


def fx(v, d):
    """A spin box or a printf "%.df" figure."""
    return "%.*f" % (d, float(v))


def g6(v):
    """QString::number(v, 'g', 6) after the air-flow rounding."""
    return "%g" % v


print("# Power: 1 mW")
w = F(1, 1000)
print("W", fx(w, 3), "kW", fx(w / 1000, 6), "MW", fx(w / 10**6, 6), "GW", fx(w / 10**9, 6))
print("dBm", fx(10 * math.log10(1), 6), "dBW", fx(10 * math.log10(float(w)), 6))
print("hp(I)", fx(w / hp, 6), "hp(E)", fx(w / 746, 6), "BTU/hr", fx(w * 3600 / btu, 6))

print("# Length: 1 m")
for name, unit, d in [("km", 1000, 6), ("cm", F(1, 100), 4), ("mm", F(1, 1000), 3), ("um", F(1, 10**6), 1),
                      ("mi", mile, 6), ("rd", rod, 4), ("yd", 3 * foot, 3), ("cf", cape_foot, 3),
                      ("ft", foot, 3), ("in", inch, 2), ("mil", inch / 1000, 1)]:
    print(name, fx(1 / F(unit), d))

print("# Temperature: 293.15 K")
K = F(29315, 100)
print("C", fx(K - F(27315, 100), 2), "F", fx(K * 9 / 5 - F(45967, 100), 2), "R", fx(K * 9 / 5, 2))

print("# Air flow: 1 m/s through a 1 in x 1 in duct")
speed = 1.0
flow = float(inch * inch) * speed                     # m3/s
lfm = float(foot / 60)
cfm = float(foot**3 / 60)
print("LFM", g6(round(speed / lfm, 2)), "m/s", g6(round(speed, 2)), "MPH", g6(round(speed / float(mile / 3600), 1)),
      "CFM", g6(round(flow / cfm, 2)), "m3/hr", g6(round(flow * 3600, 2)), "L/s", g6(round(flow * 1000, 2)))

print("# Frequency: 1 GHz")
lam = F(c, 10**9)
print("m %g" % float(lam), "J %g" % float(h * 10**9), "K %g" % float(wien / lam))

print("# Photon: 450 nm, 1 uW")
E = h * c / F(450, 10**9)
print("eV %.12g" % float(E / e), "ph/s %.12g" % float(F(1, 10**6) / E))

print("# Solenoid: 100 turns, 1 A, 0.785 cm2, 0.5 cm gap; F = (N I)^2 mu0 A / (2 g^2)")
force = (100 * 1.0) ** 2 * mu0 * 0.785e-4 / (2 * 0.5e-2 ** 2)
print("N", fx(force, 8), "kgf", fx(force / float(g0), 8), "lbf", fx(force / float(lbf), 8))

print("# Voltage multiplier: 2 stages, 12 V rms, 50 Hz, 1 mA, 10 uF, 0.7 V diodes")
n, vin, f, i, cap, vf = 2, 12, 50, 1e-3, 10e-6, 0.7
k = i / (f * cap)
drop = k * (2 * n**3 / 3 + n**2 / 2 - n / 6) + 2 * n * vf   # the capacitors' drop and the 2n diodes'
ripple = k * n * (n + 1) / 2
out = 2 * n * vin * math.sqrt(2) - drop - ripple      # no-load 2n Vpk, less drop and ripple
print("Eout = %.1f V : Edrop = %.1f V : Eripple = %.3f V" % (out, drop, ripple))

print("# Unregulated supply: 230 V to 12 V, 0.1 A, 2200 uF, full wave at 50 Hz")
ripple_v = 0.1 / (2 * 50 * 2200e-6)
print("ratio %.3f" % (230 / 12), "ripple %.0f mV" % (ripple_v * 1000))
# 1N4007 x 4 (rectifier.dat): VF 1.1 V, RthJA 50 degC/W. Two diodes conduct in
# each half wave, so the peak loses two drops and each diode carries the load
# current half of the time.
vpk = 12 * math.sqrt(2) - 2 * 1.1
pd = 0.1 * 1.1 / 2
print("max %.2f V" % vpk, "min %.2f V" % (vpk - ripple_v), "diode %.3f W" % pd, "junction %.0f degC" % (25 + 50 * pd))

print("# LM317: 9 V in, 5 V out, 0.1 A, 25 C, R1 240 ohm, 70 C/W junction to air")
print("R2 %.0f" % (240 * (5 / 1.25 - 1)), "P %.3f W" % ((9 - 5) * 0.1), "T %.1f C" % (25 + (9 - 5) * 0.1 * 70))

print("# Heat sink: 10 W, Rjc 1.52, TO-3 on mica with paste 0.5, sink 2.5 C/W, 25 C")
print("sink %.1f C" % (25 + 10 * 2.5), "junction %.1f C" % (25 + 10 * (1.52 + 0.5 + 2.5)))

print("# Step motor: 12 V, 4 A, 2.2 mH, 400 steps (a step is the time L I / V, twice)")
t = 2 * 2.2e-3 * 4 / 12
rps = 1 / (400 * t)
print("rev/s %8.3f" % rps, "rpm %8.3f" % (rps * 60), "ms %8.3f" % (t * 1000), "W %8.3f" % (12 * 4),
      "Nm %8.3f" % (12 * 4 / (2 * math.pi * rps)))

print("# Trigonometry: B = C = 100")
print("A %.3f" % math.hypot(100, 100), "angles %.3f" % math.degrees(math.atan2(100, 100)))

print("# Numerical bases: 1024")
print("hex %X" % 1024, "roman MXXIV = 1000 + 10 + 10 + 4")

print("# BJT single stage: divider 120k/20k from 12 V, RE 250, RC 1k, hfe 100, Vbe 0.6")
rb = 120e3 * 20e3 / 140e3
vth = 12 * 20 / 140
ib = (vth - 0.6) / (rb + 100 * 250)
ic = 100 * ib
print("Ic %.3f mA" % (ic * 1000), "Ve %.3f V" % (ic * 250), "Vc %.3f V" % (12 - ic * 1000),
      "-> active: neither saturated nor cut off")

print("# Metal weight: round bar of aluminium 1100, 1 cm across, 1 m long")
# stock tables: a steel round bar 1 in across weighs pi/4 in2 * 12 in * 0.2836
# lb/in3 = 2.6729 lb per foot; aluminium 1100 weighs 0.3462 times steel
a = 1 / 2.54                                          # in
length = 100 / 2.54 / 12                              # ft
lb = a * 2.6729 * a * 0.3462 * length
kg = lb * float(pound)
print("\\tWeight: %8.3f lb" % lb, "\\tWeight: %8.3f Kg" % kg, "\\tWeight: %8.0f g" % (kg * 1000))
print("  cross-check from the density of 1100 (2.71 g/cm3): %.0f g" % (math.pi / 4 * 1 * 100 * 2.71))


print("# T.E.C.: TEC1-03104 as the page opens (K = 8.2 / 67 to the box's six decimals)")
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "calc", "electronics"))
from electrelated_expected import cooler
tc, th, dt, qh = cooler(qmax=8.2, r=0.78, i=0.1, imax=4, qload=0.001, g=0.000001, k=0.122388, rs=1.5, ta=25)
print("cold", fx(tc, 1), "hot", fx(th, 1), "delta", fx(dt, 1))
