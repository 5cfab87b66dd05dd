#!/usr/bin/env python3
"""Expected figures of the amplifier stages, from ngspice and from hand analysis.

    python3 bjt_reference.py > bjt_reference.txt      (needs ngspice on the PATH)

Each case simulates the stage's own circuit with ngspice: a Gummel-Poon NPN (or an
N-channel JFET) whose saturation current is tuned until its base-emitter voltage
at the operating point equals the Vbe the page is given, at the temperature where
kT/q is 25 mV, with constant junction capacitances (Cπ from fT, Cμ = Ccb), no base
or Early resistance, and coupling and bypass capacitors of 1 F. From the operating
point (.op) come the node voltages and currents; from an AC sweep the mid-band
gain at 1 kHz (signed by its phase) and the upper -3 dB frequency.

The differential pair's fP1 and the cascode's bandwidth are that -3 dB frequency
of the whole drawn circuit too (both transistors with their Cπ and Cμ; the
cascode's upper transistor has the Cπ of its own current, α·Ic, from the same
fT). The figures that are single-pole estimates by definition (the pair's fP2,
the cascode's f1, f2 and Miller capacitance) are worked out below from their
textbook formulas, and the JFET design rule (RS from the square law, RD putting
the drain midway between VDD and the edge of saturation) is worked out by hand
and then checked in ngspice: the designed resistors must give back the wanted
point.

Output: one block per case, "case <name>", then "in <field> <value>" lines (SI
units, as the page's input record holds them), "mode divider|series" for the
single stage, "tolerance <relative> <absolute>" where the page's model differs
from the simulated one (a saturated transistor: VCE = 0 on the page, some tens of
millivolts in ngspice), and "out <field> <value>" lines in the units of the
result record.
"""

import math
import os
import subprocess
import sys
import tempfile

Q = 1.6021766208e-19  # ngspice's elementary charge
K = 1.38064852e-23    # ngspice's Boltzmann constant
VT = 0.025
TEMP_C = VT * Q / K - 273.15
TWO_PI = 2.0 * math.pi


def par(a, b):
    return 0.0 if a + b == 0 else a * b / (a + b)


def run(netlist, control):
    """Runs ngspice in batch mode; returns the printed scalars and written data rows."""
    with tempfile.TemporaryDirectory() as tmp:
        data = os.path.join(tmp, "ac.txt")
        text = ".title amplifier\n.options temp=%.9f tnom=%.9f reltol=1e-9 abstol=1e-18 vntol=1e-12\n%s\n.control\nset numdgt=12\n%s\n.endc\n.end\n" % (
            TEMP_C, TEMP_C, netlist, control.replace("@DATA@", data))
        path = os.path.join(tmp, "c.cir")
        with open(path, "w") as f:
            f.write(text)
        result = subprocess.run(["ngspice", "-b", path], capture_output=True, text=True)
        if result.returncode != 0 and "No. of Data Rows" not in result.stdout:
            sys.exit("ngspice failed on:\n" + text + result.stdout + result.stderr)
        out = result.stdout
        values = {}
        for line in out.splitlines():
            if " = " in line:
                name, _, value = line.partition(" = ")
                try:
                    values[name.strip()] = float(value.split()[0])
                except ValueError:
                    pass
        rows = []
        if os.path.exists(data):
            with open(data) as f:
                for line in f:
                    parts = line.split()
                    if len(parts) >= 3:
                        rows.append((float(parts[0]), complex(float(parts[1]), float(parts[2]))))
        return values, rows


def transistor(IS, hfe, cje, cjc):
    return ".model QN NPN(IS=%.12e BF=%g BR=1 NF=1 CJE=%.12e MJE=0 CJC=%.12e MJC=0 TF=0)" % (IS, hfe, cje, cjc)


def tune(build, vbe, probe):
    """Finds the saturation current that gives Vbe at the operating point."""
    IS = 1e-15
    for _ in range(30):
        values, _ = run(build(IS), "op\nprint " + probe)
        got = values[probe.split()[0]] - values[probe.split()[1]]
        if abs(got - vbe) < 1e-9:
            break
        IS *= math.exp((got - vbe) / VT)
    return IS


def ac_figures(rows):
    """Mid-band gain (signed) at the first point and the -3 dB frequency above it."""
    f0, h0 = rows[0]
    mid = abs(h0)
    gain = mid if abs(math.atan2(h0.imag, h0.real)) < math.pi / 2 else -mid
    target = mid / math.sqrt(2.0)
    for (fa, ha), (fb, hb) in zip(rows, rows[1:]):
        if abs(ha) >= target > abs(hb):
            # Interpolate in log frequency and dB.
            la, lb = math.log(fa), math.log(fb)
            da, db = 20 * math.log10(abs(ha)), 20 * math.log10(abs(hb))
            dt = 20 * math.log10(target)
            return gain, math.exp(la + (lb - la) * (da - dt) / (da - db))
    return gain, float("nan")


def cpi(ic, ft, ccb, cbe, typed=False, shown=True):
    """Cπ as the pages take it: the typed Cbe where one was typed (typed), else
    its default gm/(2π·fT) - Ccb when both are given. A default the page shows
    in its Cbe box (shown) is the box's number: whole picofarads, 1 pF at least."""
    if not typed and ccb != 0 and ft != 0:
        c = ic / VT / (TWO_PI * ft) - ccb
        if shown:
            return max(math.floor(c * 1e12 + 0.5), 1) * 1e-12
        return max(c, 0.0)
    return cbe


def emit(name, inputs, outputs, mode=None, tolerance=None):
    """tolerance: (relative, absolute) the page's figures may differ by; by default
    the simulation stands for the same model and they agree to printing precision."""
    print("case %s" % name)
    if mode:
        print("mode %s" % mode)
    if tolerance:
        print("tolerance %g %g" % tolerance)
    for k, v in inputs.items():
        print("in %s %.12g" % (k, v))
    for k, v in outputs.items():
        print("out %s %.12g" % (k, v))
    print()


# ------------------------------------------------------------------ single stage

def single(name, p, divider, sweep="1k 100G", coupling="1"):
    """Common emitter (RL at the collector) and common collector (RL at the emitter).

    sweep: the AC sweep's ends; its first point is the mid-band. coupling: the
    coupling and bypass capacitors. Up to 100 GHz they are 1 F; a sweep to
    10 THz (where the page's search ends) takes 10 mF from 100 kHz, since the
    admittance of 1 F there (some 6e13 S beside the circuit's millisiemens)
    leaves ngspice's solution without its last digits: one case "fell" 3 dB
    at 1.5 THz with 1 F, at 34 GHz with 100 F and not at all with 10 mF, as the
    hybrid-π model of the circuit does not (its emitter follower levels off)."""
    bias = ("R1 vcc b %(r1).12g\nR2 b 0 %(r2).12g\n" if divider else
            "VIN vin 0 %(vin).12g\nRB vin b %(rb).12g\n") % p
    core = ("VCC vcc 0 %.12g\nRC vcc c %.12g\nRE1 e x %.12g\nRE2 x 0 %.12g\nCE e x %s\nQ1 c b e QN\n"
            % (p["vp"], p["rc"], p["re1"], p["re2"], coupling)) + bias
    source = "VS s 0 DC 0 AC 1\nRS s s1 %.12g\nC1 s1 b %s\n" % (p["rs"], coupling)
    ccb = p["ccb"]

    def dc(IS, cje=0.0):
        return transistor(IS, p["hfe"], cje, ccb) + "\n" + core
    IS = tune(dc, p["vbe"], "v(b) v(e)")
    values, _ = run(dc(IS), "op\nprint v(b) v(e) v(c) v(x)")
    vb, ve, vc = values["v(b)"], values["v(e)"], values["v(c)"]
    ic = (p["vp"] - vc) / p["rc"]
    ie = ve / (p["re1"] + p["re2"])
    ib = ie - ic
    cje = cpi(ic, p["ft"], ccb, p["cbe"], p.get("cbeTyped", 0))
    out = {"vc": vc, "ve": ve, "vb": vb, "ic": ic * 1e3, "ib": ib * 1e3, "cbe": cje * 1e12}
    sweep = "op\nac dec 2000 %s\nwrdata @DATA@ v(o)" % sweep
    load = "C2 %%s o %s\nRL o 0 %.12g\n" % (coupling, p["rl"])
    _, rows = run(dc(IS, cje) + source + load % "c", sweep)
    out["ceGain"], f3 = ac_figures(rows)
    out["ceBandwidth"] = f3 / 1e6
    _, rows = run(dc(IS, cje) + source + load % "e", sweep)
    out["ccGain"], f3 = ac_figures(rows)
    out["ccBandwidth"] = f3 / 1e6
    emit(name, p, out, "divider" if divider else "series")


def single_saturated(name, p, divider):
    """Operating point only: the page's model holds VCE at 0 where ngspice keeps
    its saturation voltage of some tens of millivolts."""
    bias = ("R1 vcc b %(r1).12g\nR2 b 0 %(r2).12g\n" if divider else
            "VIN vin 0 %(vin).12g\nRB vin b %(rb).12g\n") % p
    core = ("VCC vcc 0 %(vp).12g\nRC vcc c %(rc).12g\nRE1 e x %(re1).12g\nRE2 x 0 %(re2).12g\n"
            "Q1 c b e QN\n" % p) + bias

    def dc(IS):
        return transistor(IS, p["hfe"], 0, 0) + "\n" + core
    IS = tune(dc, p["vbe"], "v(b) v(e)")
    values, _ = run(dc(IS), "op\nprint v(b) v(e) v(c)")
    vb, ve, vc = values["v(b)"], values["v(e)"], values["v(c)"]
    ic = (p["vp"] - vc) / p["rc"]
    ie = ve / (p["re1"] + p["re2"])
    emit(name, p, {"vc": vc, "ve": ve, "vb": vb, "ic": ic * 1e3, "ib": (ie - ic) * 1e3},
         "divider" if divider else "series", (0.01, 0.05))


# ------------------------------------------------------------- differential pair

def differential(name, p):
    core = ("VCC vcc 0 %(vp).12g\n"
            "R1A vcc b1 %(r1).12g\nR2A b1 0 %(r2).12g\nR1B vcc b2 %(r1).12g\nR2B b2 0 %(r2).12g\nCB b2 0 1\n"
            "RCA vcc c1 %(rc).12g\nRCB vcc c2 %(rc).12g\nRE e 0 %(re).12g\n"
            "Q1 c1 b1 e QN\nQ2 c2 b2 e QN\n" % p)
    ccb = p["ccb"]

    def dc(IS, cje=0.0):
        return transistor(IS, p["hfe"], cje, ccb) + "\n" + core
    IS = tune(dc, p["vbe"], "v(b1) v(e)")
    values, _ = run(dc(IS), "op\nprint v(b1) v(e) v(c2)")
    vb, ve, vc = values["v(b1)"], values["v(e)"], values["v(c2)"]
    ic = (p["vp"] - vc) / p["rc"]
    ie = ve / p["re"] / 2.0
    cje = cpi(ic, p["ft"], ccb, p["cbe"], p.get("cbeTyped", 0))
    out = {"vc": vc, "ve": ve, "vb": vb, "ic": ic * 1e3, "ie": ie * 1e3, "ib": (ie - ic) * 1e3,
           "cbe": cje * 1e12}
    source = "VS s 0 DC 0 AC 1\nRS s s1 %(rs).12g\nC1 s1 b1 1\nC2 c2 o 1\nRL o 0 %(rl).12g\n" % p
    _, rows = run(dc(IS, cje) + source, "op\nac dec 2000 1k 100G\nwrdata @DATA@ v(o)")
    out["gain"], f3 = ac_figures(rows)
    out["fp1"] = f3 / 1e6
    # Hand estimate of the output pole: the second Cμ across RC ‖ RL.
    hfe = p["hfe"]
    gm = ic / VT
    rpi = hfe / gm
    re_i = rpi / (hfe + 1)
    zb = rpi + (hfe + 1) * par(p["re"], re_i)
    rth = par(p["r1"], p["r2"])
    out["fp2"] = 1 / (TWO_PI * par(p["rc"], p["rl"]) * ccb) / 1e6
    out["rin"] = par(rth, zb)
    emit(name, p, out)


# --------------------------------------------------------------------- cascode

def cascode(name, p):
    core = ("VCC vcc 0 %(vp).12g\nR1 vcc b2 %(r1).12g\nR2 b2 b1 %(r2).12g\nR3 b1 0 %(r3).12g\nCB b2 0 1\n"
            "RC vcc c2 %(rc).12g\nRE1 e1 x %(re1).12g\nRE2 x 0 %(re2).12g\nCE e1 x 1\n"
            "Q1 c1 b1 e1 QN\nQ2 c2 b2 c1 QN2\n" % p)
    ccb = p["ccb"]

    def dc(IS, cje=0.0, cje2=0.0):
        return (transistor(IS, p["hfe"], cje, ccb) + "\n"
                + transistor(IS, p["hfe"], cje2, ccb).replace("QN NPN", "QN2 NPN") + "\n" + core)
    IS = tune(dc, p["vbe"], "v(b1) v(e1)")
    values, _ = run(dc(IS), "op\nprint v(b1) v(e1) v(c1) v(b2) v(c2)")
    vb1, ve1, vc1 = values["v(b1)"], values["v(e1)"], values["v(c1)"]
    vb2, vc2 = values["v(b2)"], values["v(c2)"]
    ie1 = ve1 / (p["re1"] + p["re2"])
    hfe = p["hfe"]
    ic1 = ie1 * hfe / (hfe + 1)
    # a typed Cbe is both transistors' (the same type)
    cje = cpi(ic1, p["ft"], ccb, p["cbe"], p.get("cbeTyped", 0))
    # the upper transistor's default is on no box
    cje2 = cpi(ic1 * hfe / (hfe + 1), p["ft"], ccb, p["cbe"], p.get("cbeTyped", 0), shown=False)
    out = {"vb1": vb1, "ve1": ve1, "vc1": vc1, "vb2": vb2, "ve2": vc1, "vc2": vc2,
           "ic": ic1 * 1e3, "ib": ie1 / (hfe + 1) * 1e3, "cbe": cje * 1e12}
    source = "VS s 0 DC 0 AC 1\nRS s s1 %(rs).12g\nC1 s1 b1 1\nC2 c2 o 1\nRL o 0 %(rl).12g\n" % p
    _, rows = run(dc(IS, cje, cje2) + source, "op\nac dec 2000 1k 100G\nwrdata @DATA@ v(o)")
    out["gain"], f3 = ac_figures(rows)
    out["bandwidth"] = f3 / 1e6
    # Hand estimates of the single poles: the input pole with the lower
    # transistor's Miller capacitance (its collector sees the upper emitter,
    # rπ2/(hfe + 1)) and the output pole.
    gm1 = ic1 / VT
    rpi1 = hfe / gm1
    rpi2 = hfe / (gm1 * hfe / (hfe + 1))
    zb1 = rpi1 + (hfe + 1) * p["re2"]
    r23 = par(p["r2"], p["r3"])
    miller = ccb * (1 + hfe * (rpi2 / (hfe + 1)) / zb1)
    f1 = 1 / (TWO_PI * par(par(p["rs"], r23), zb1) * (cje * rpi1 / zb1 + miller)) / 1e6
    f2 = 1 / (TWO_PI * par(p["rc"], p["rl"]) * ccb) / 1e6
    out.update({"rin": par(r23, zb1), "millerCap": miller * 1e12, "f1": f1, "f2": f2})
    emit(name, p, out)


# ------------------------------------------------------------------------ JFET

def jfet(name, p):
    """Hand design, then ngspice on the designed circuit (RS bypassed, rds as a
    resistor beside an ideal square-law device)."""
    vp, vgs, idss, vdd = p["vp"], p["vgs"], p["idss"], p["vdd"]
    id0 = idss * (1 - vgs / vp) ** 2
    rs = -vgs / id0
    edge = id0 * rs + (vgs - vp)  # Vs + (Vgs - Vp): the drain's lowest voltage in saturation
    vd = (vdd + edge) / 2
    rd = (vdd - vd) / id0
    # rds is the small-signal output resistance, so it joins drain and source
    # through a capacitor; a source resistor of 0 is a 0 V source.
    source = ("RS s 0 %.12g\nCS s 0 1\n" % rs) if rs > 0 else "VRS s 0 0\n"
    netlist = (".model NJ NJF(VTO=%.12g BETA=%.12e LAMBDA=0)\nVDD vdd 0 %.12g\nRD vdd d %.12g\n"
               "RDS d t %.12g\nCT t s 1\n%sRG g 0 %.12g\nJ1 d g s NJ\n"
               "VS in 0 DC 0 AC 1\nC1 in g 1\nC2 d o 1\nRO o 0 1e15\n"
               % (vp, idss / vp ** 2, vdd, rd, p["rds"], source, p["rg"]))
    values, rows = run(netlist, "op\nprint v(d) v(s)\nac dec 10 1k 10k\nwrdata @DATA@ v(o)")
    current = (vdd - values["v(d)"]) / rd
    gain, _ = ac_figures(rows)
    emit(name, p, {"vd": values["v(d)"], "vs": values["v(s)"], "id": current * 1e3,
                   "rs": rs, "rd": rd, "gain": gain, "zo": par(rd, p["rds"])})


def main():
    print("# Written by bjt_reference.py (ngspice %s); do not edit by hand." %
          subprocess.run(["ngspice", "-v"], capture_output=True, text=True).stdout.split("\n")[1].strip())
    print()
    pF = 1e-12
    single("single-divider-page-defaults",
           dict(r1=120e3, r2=20e3, rb=50, rc=1000, re1=240, re2=10, rs=50, rl=500, vin=1, vp=12,
                vbe=0.6, hfe=100, ft=650e6, ccb=1 * pF, cbe=25 * pF), True)
    single("single-divider-unbypassed-1k",
           dict(r1=100e3, r2=22e3, rb=0, rc=4.7e3, re1=0, re2=1e3, rs=1e3, rl=10e3, vin=0, vp=12,
                vbe=0.7, hfe=100, ft=300e6, ccb=4 * pF, cbe=10 * pF), True)
    single("single-series",
           dict(r1=0, r2=0, rb=100e3, rc=2.2e3, re1=1e3, re2=100, rs=600, rl=10e3, vin=3, vp=12,
                vbe=0.65, hfe=150, ft=300e6, ccb=3 * pF, cbe=15 * pF), False)
    single_saturated("single-saturated",
                     dict(r1=20e3, r2=10e3, rb=0, rc=10e3, re1=500, re2=500, rs=50, rl=1e3, vin=0, vp=12,
                          vbe=0.6, hfe=100, ft=300e6, ccb=2 * pF, cbe=10 * pF), True)
    differential("differential-page-defaults",
                 dict(r1=18e3, r2=3.9e3, rc=3e3, re=3.4e3, rs=50, rl=470, vp=25, vbe=0.6, hfe=100,
                      ft=400e6, ccb=2 * pF, cbe=15 * pF))
    differential("differential-47k-10k",
                 dict(r1=47e3, r2=10e3, rc=4.7e3, re=1e3, rs=1e3, rl=10e3, vp=12, vbe=0.7, hfe=100,
                      ft=300e6, ccb=4 * pF, cbe=10 * pF))
    # An ideal source (RS of 1 µΩ, the page's stand-in for 0): the output and the
    # transistors alone set the bandwidth.
    differential("differential-ideal-source",
                 dict(r1=18e3, r2=3.9e3, rc=3e3, re=3.4e3, rs=1e-6, rl=470, vp=25, vbe=0.6, hfe=100,
                      ft=400e6, ccb=2 * pF, cbe=15 * pF))
    cascode("cascode-page-defaults",
            dict(r1=18e3, r2=4e3, r3=8e3, rc=2000, re1=1000, re2=1000, rs=50, rl=50, vp=24, vbe=0.6,
                 hfe=100, ft=600e6, ccb=1 * pF, cbe=25 * pF))
    cascode("cascode-re2-1k",
            dict(r1=33e3, r2=22e3, r3=15e3, rc=2.2e3, re1=0, re2=1e3, rs=50, rl=10e3, vp=12, vbe=0.7,
                 hfe=100, ft=300e6, ccb=4 * pF, cbe=10 * pF))
    cascode("cascode-re2-zero",
            dict(r1=33e3, r2=22e3, r3=15e3, rc=2.2e3, re1=1e3, re2=0, rs=50, rl=10e3, vp=12, vbe=0.7,
                 hfe=100, ft=300e6, ccb=4 * pF, cbe=10 * pF))
    # A Cbe typed over the page's default counts: the page defaults with 100 pF
    # (the default is 24.74, 15.85 and 23.5 pF)
    single("single-divider-page-defaults-cbe-typed",
           dict(r1=120e3, r2=20e3, rb=50, rc=1000, re1=240, re2=10, rs=50, rl=500, vin=1, vp=12,
                vbe=0.6, hfe=100, ft=650e6, ccb=1 * pF, cbe=100 * pF, cbeTyped=1), True)
    differential("differential-page-defaults-cbe-typed",
                 dict(r1=18e3, r2=3.9e3, rc=3e3, re=3.4e3, rs=50, rl=470, vp=25, vbe=0.6, hfe=100,
                      ft=400e6, ccb=2 * pF, cbe=100 * pF, cbeTyped=1))
    cascode("cascode-page-defaults-cbe-typed",
            dict(r1=18e3, r2=4e3, r3=8e3, rc=2000, re1=1000, re2=1000, rs=50, rl=50, vp=24, vbe=0.6,
                 hfe=100, ft=600e6, ccb=1 * pF, cbe=100 * pF, cbeTyped=1))
    # An emitter follower whose gain levels off above fT instead of falling by
    # 3 dB (out ccBandwidth nan): swept to 10 THz.
    single("single-divider-cc-levels-off",
           dict(r1=41209.3, r2=6575.5, rb=0, rc=1454.8, re1=850.2, re2=362.1, rs=117.1, rl=73996.4, vin=0,
                vp=17.578, vbe=0.71, hfe=150, ft=2000e6, ccb=1 * pF, cbe=150 * pF, cbeTyped=1), True,
           sweep="100k 10T", coupling="10m")
    jfet("jfet-page-defaults", dict(vdd=9, idss=0.01, vp=-4, vgs=-3, rg=1e6, rds=50e3))
    jfet("jfet-20V", dict(vdd=20, idss=0.01, vp=-4, vgs=-2, rg=1e6, rds=50e3))
    jfet("jfet-vgs-zero", dict(vdd=12, idss=0.005, vp=-2, vgs=0, rg=1e6, rds=100e3))


if __name__ == "__main__":
    sys.exit(main())
