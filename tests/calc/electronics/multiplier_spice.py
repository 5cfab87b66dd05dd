#!/usr/bin/env python3
"""Circuit simulation of the voltage multiplier page's ladder (ngspice), beside
the page's closed form, for the multiplier rows of tst_powercalc.

The ladder: n stages of two capacitors Cs and two diodes (a half-wave
Cockcroft-Walton cascade), fed by Vin rms at f, loaded by a constant current I.
Each diode is a sharp junction (N = 0.05: about 40 mV at the currents here) in
series with a source of Vf, so that it conducts with a forward drop of Vf as
the page's input means it. The output is measured over the last tenth of the
run, once the ladder has settled (the mean of the tenth before agrees).

The page's closed form: Eout = 2n (Vpk - Vf) - Edrop - Eripple, the lowest
output, with Edrop = k (2n^3/3 + n^2/2 - n/6) and Eripple = k n (n + 1) / 2,
k = I / (f Cs): every one of the 2n diodes costs Vf. The simulation agrees: the
output falls by 2n times any rise of Vf (4.00 V per volt at n = 2, 6.00 at
n = 3). The closed form's capacitor drop is the larger, so the page's Eout
lies a little below the simulated lowest output: 45.1 V against 46.9 V for 2
stages at 1 mA with 0.7 V diodes (mean 49.6 V), 816.3 V against 818.0 V for
the 3-stage row (mean 820.9 V).

Printed (ngspice 39):
n=2 Vin=12 f=50 C=1e-05 I=0.001 Vf=0.0: simulated mean 52.43 V, lowest 49.71 V, highest 54.93 V; page Eout 47.88 V
n=2 Vin=12 f=50 C=1e-05 I=0.001 Vf=0.6: simulated mean 50.03 V, lowest 47.31 V, highest 52.53 V; page Eout 45.48 V
n=2 Vin=12 f=50 C=1e-05 I=0.001 Vf=0.7: simulated mean 49.63 V, lowest 46.91 V, highest 52.13 V; page Eout 45.08 V
n=2 Vin=12 f=50 C=1e-05 I=0.001 Vf=2.0: simulated mean 44.43 V, lowest 41.71 V, highest 46.93 V; page Eout 39.88 V
n=3 Vin=100 f=1000 C=1e-07 I=0.0001 Vf=0.0: simulated mean 825.15 V, lowest 822.19 V, highest 828.02 V; page Eout 820.53 V
n=3 Vin=100 f=1000 C=1e-07 I=0.0001 Vf=0.7: simulated mean 820.94 V, lowest 817.98 V, highest 823.81 V; page Eout 816.33 V
n=3 Vin=100 f=1000 C=1e-07 I=0.0001 Vf=2.0: simulated mean 813.14 V, lowest 810.20 V, highest 816.00 V; page Eout 808.53 V

Run: python3 multiplier_spice.py   (needs ngspice; about a minute)
"""

import math
import re
import subprocess
import tempfile


def deck(n, vin, f, c, i, vf, run):
    lines = [f"* Cockcroft-Walton ladder, {n} stages",
             f"VS a0 0 SIN(0 {vin * math.sqrt(2):.9f} {f})"]
    # a(k): the stage's pumping column, b(k): its smoothing column; b0 = ground
    for k in range(1, n + 1):
        a_prev, b_prev = f"a{k - 1}", ("0" if k == 1 else f"b{k - 1}")
        lines += [f"CA{k} {a_prev} a{k} {c}",
                  f"DA{k} {b_prev} xa{k} DI", f"VA{k} xa{k} a{k} {vf}",
                  f"DB{k} a{k} xb{k} DI", f"VB{k} xb{k} b{k} {vf}",
                  f"CB{k} {b_prev} b{k} {c}"]
    step = 1 / f / 1000
    # the load comes up over the first fifth of the run: a full current drawn
    # from the uncharged ladder at once stalls the simulator
    lines += [f"IL b{n} 0 PWL(0 0 {0.2 * run} {i})",
              ".model DI D(IS=1e-15 N=0.05)",
              ".options reltol=1e-5",
              f".tran {step} {run} 0 {step}",
              ".control", "run",
              f"meas tran avg AVG v(b{n}) from={0.9 * run} to={run}",
              f"meas tran earlier AVG v(b{n}) from={0.8 * run} to={0.9 * run}",
              f"meas tran lo MIN v(b{n}) from={0.9 * run} to={run}",
              f"meas tran hi MAX v(b{n}) from={0.9 * run} to={run}",
              ".endc", ".end"]
    return "\n".join(lines) + "\n"


def simulate(*args):
    with tempfile.NamedTemporaryFile("w", suffix=".cir") as f:
        f.write(deck(*args))
        f.flush()
        out = subprocess.run(["ngspice", "-b", f.name], capture_output=True, text=True).stdout
    return {m.group(1): float(m.group(2)) for m in re.finditer(r"^(\w+)\s+=\s+([-+0-9.e]+)", out, re.M)}


def closed_form(n, vin, f, c, i, vf):
    vpk = vin * math.sqrt(2)
    k = i / (f * c)
    drop = k * (2 * n ** 3 / 3 + n ** 2 / 2 - n / 6) + 2 * n * vf
    ripple = k * n * (n + 1) / 2
    return 2 * n * vpk - drop - ripple, drop, ripple


if __name__ == "__main__":
    for n, vin, f, c, i, run in [(2, 12, 50, 10e-6, 1e-3, 6.0), (3, 100, 1000, 100e-9, 1e-4, 0.3)]:
        for vf in (0.0, 0.6, 0.7, 2.0):
            s = simulate(n, vin, f, c, i, vf, run)
            out, drop, ripple = closed_form(n, vin, f, c, i, vf)
            print(f"n={n} Vin={vin} f={f} C={c:g} I={i:g} Vf={vf}: simulated mean {s['avg']:.2f} V "
                  f"(before {s['earlier']:.2f}), lowest {s['lo']:.2f} V, highest {s['hi']:.2f} V; "
                  f"page Eout {out:.2f} V, Edrop {drop:.2f} V, Eripple {ripple:.3f} V")
