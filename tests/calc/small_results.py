#!/usr/bin/env python3
"""Expected report lines of tst_smallresults: results too small for the
fixed decimals of their line or label, which must print with three
significant digits ("%#.3g" in the field's width) and never read as 0.

Each figure is worked out from its physics, not from the program's formulas:
- vibration: static deflection F / k times the magnification 1 / |1 - r^2|;
- falling: stopping time from the mean speed v / 2 while braking;
- impact: impulse F t = m v;
- beam: tip deflection by the moment-area method (the integral of
  M(x) x / (E I)), I of a square integrated over strips;
- metal weight: volume times the stock tables' basis (0.2836 lb/in^3 times
  the material's factor);
- RLC: Q of a series circuit as the ratio of reactive to dissipated power at
  resonance, X0 / R with X0 = sqrt(L / C);
- NE555: the monostable charges C through R to 2/3 of the supply,
  t = R C ln 3 (1.0986, the data sheet's 1.1);
- LED and LM317: Ohm's law and the power in the series element;
- step motor: the time to ramp L I with the supply across the winding, 2 L I / V
  per step as the page's model has it;
- voltage multiplier: the Cockcroft-Walton ripple I / (f C) n (n + 1) / 2 and
  drop I / (f C) (2 n^3 / 3 + n^2 / 2 - n / 6);
- solenoid: the magnetic pull mu0 (N I)^2 A / (2 g^2);
- air flow: Q = v A.

Run: python3 small_results.py
"""
import math

g = 9.80665
mu0 = 4e-7 * math.pi          # close enough to the 2019 value for 3 digits
inch = 0.0254


def sig(v, width=0):
    return "%#*.3g" % (width, v)


def simpson(fn, a, b, n=2000):
    h = (b - a) / n
    s = fn(a) + fn(b)
    for i in range(1, n):
        s += fn(a + i * h) * (4 if i % 2 else 2)
    return s * h / 3


# Vibration: 10 kg on 1e5 N/m, 10 N at 1 Hz
m, k, F, f = 10.0, 1e5, 10.0, 1.0
fn = math.sqrt(k / m) / (2 * math.pi)
A = F / k / abs(1 - (f / fn) ** 2)
print(f"vibration: '\\tAmplitude       : {sig(A, 7)} m'")

# Falling from 1e6 m, stopped over 1 mm
v = math.sqrt(2 * g * 1e6)
print(f"falling: '\\tDeceleration time: {sig(0.001 / (v / 2))} s'")

# Impact: 1 g at 1 mm/s stopped within 1e6 s
Fi = 0.001 * 0.001 / 1e6
print(f"impact: '\\tImpact force     : {sig(Fi, 7)} N, {sig(Fi / g)} Kg'")
print(f"impact: '\\tDeceleration as g: {sig(0.001 / 1e6 / g, 7)} g'")

# Beam: the page's start case, a steel cube 1 m on a side, 1 m long, 1 kg
a = 1 / 0.0254                # in (the inch is 0.0254 m)
I = simpson(lambda y: y * y * a, -a / 2, a / 2)
P = 1 / 0.45359237            # lbf (the pound is 0.45359237 kg)
delta = simpson(lambda x: P * x * x / (30e6 * I), 0.0, a)
print(f"beam: '\\tDeflection     : {sig(delta * 25.4, 8)} mm'")
print(f"beam: '\\tDeflection     : {sig(delta, 8)} inch'")

# Metal weight: an aluminium 6061 round wire 0.01 mm across, 1 mm long
vol = math.pi / 4 * (0.01 / 25.4) ** 2 * (1 / 25.4)      # in^3
lb = vol * 0.2836 * 0.3462
print(f"metal: '\\tWeight: {sig(lb, 8)} lb' '\\tWeight: {sig(lb * 0.45359237, 8)} Kg' "
      f"'\\tWeight: {sig(lb * 0.45359237 * 1000, 8)} g'")

# RLC series: 1 MOhm, 1 uH, 1 F
print(f"rlc: '\\tQuality factor           Q = {sig(math.sqrt(1e-6 / 1.0) / 1e6, 8)}'")

# NE555 monostable: 1 Ohm, 1 pF (t = R C ln 3 = 1.0986 R C; the data sheet
# rounds the factor to 1.1, and so do these figures at three digits)
t = 1.0 * 1e-12 * 1.1
print(f"ne555: '555 Pulse width = {sig(t, 10)} s, {sig(t * 1000, 7)} ms'")
print("   (ln 3 gives", sig(1.0 * 1e-12 * math.log(3)), "s)")

# LED: 3 V supply, 2 V forward, 1 uA
print(f"led: 'R = {1.0 / 1e-6:7.1f} \u03a9, Rw = {sig(1.0 * 1e-6)} W'")

# LM317: 10 V in, 5 V out, 10 uA: power label
print(f"lm317 power label: '{sig((10 - 5) * 1e-5)} W'")

# Step motor: 1 V, 1 A, 1000 mH, 10000 steps per revolution
L = 1.0                       # H
t_step = 2 * L * 1.0 / 1.0    # s
rev = 1 / (10000 * t_step)
print(f"step motor: '\\tSpeed    : {sig(rev, 6)} rev/s' label '{sig(rev, 8)}'")

# Voltage multiplier: 2 stages, 100 V rms, 50 Hz, 1 uA, 1 F
n, I0, fr, C = 2, 1e-6, 50.0, 1.0
K = I0 / (fr * C)
ripple = K * n * (n + 1) / 2
drop = K * (2 * n ** 3 / 3 + n * n / 2 - n / 6)
out = 2 * n * 100 * math.sqrt(2) - drop - ripple
print(f"multiplier: 'Eout = {out:.1f} V : Edrop = {sig(drop)} V : Eripple = {sig(ripple)} V'")

# Solenoid: 1 turn, 1 mA, 1 cm2 armature, 10 cm gap (A / g^2 in any one unit)
Fs = mu0 * (1 * 0.001) ** 2 * 1.0 / (2 * 10.0 ** 2)
print(f"solenoid labels: '{sig(Fs)}' '{sig(Fs / g)}' '{sig(Fs / 4.4482216152605)}'")

# Air flow: 1e-6 L/s through a 1 in square duct
Q = 1e-9
vs = Q / (inch * inch)
print(f"air flow labels: '{sig(vs / (0.3048 / 60))}' '{sig(vs)}' '{sig(vs / 0.44704)}' "
      f"'{sig(Q / (0.3048 ** 3 / 60))}' '{sig(Q * 3600)}' '{sig(Q * 1000)}'")

# Photon: 5 MeV; its wavelength in nm is below the box's three decimals
h, c, e = 6.62607015e-34, 299792458, 1.602176634e-19
print("photon 5 MeV:", "%.6g nm" % (h * c / (5e6 * e) * 1e9))

# Resistor finder: 1000 Ohm for a wanted 1000.002 Ohm, -2.0e-6 relative
err = 1000 / 1000.002 - 1
print(f"resistor finder: '({'%+#6.3g' % (err * 100)}%)'")

# Divider: 1 k / 1 k from 10 V for a wanted 5.00000001 V
out = 1000 / 2000 * 10
print(f"divider: 'Real voltage output: {out:.3f}V, Error: {sig((out - 5.00000001) / 5.00000001 * 100)}%'")
