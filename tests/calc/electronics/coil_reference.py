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
  function solution instead of the closed-form fit;
- the single-layer coil's report figures worked out in 30 digits, and the same
  coils as filament sums with the turns on their centres (former diameter plus
  one wire diameter), which the round-wire corrected current sheet must meet.

Needs mpmath (python3-mpmath). Run: python3 coil_reference.py
"""
from mpmath import mp, mpf, ellipk, ellipe, sqrt, pi, exp, log, atan, cos, besselj, j as J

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


def skin_fit(q):
    """The closed-form fit of the internal-inductance change that the program
    uses, worked here in mpmath (30 digits, so 1 - exp(-y) keeps its digits)."""
    q = mpf(q)
    base = 1 / (q * mpf('5.104'))
    diff = base ** mpf('0.036') - base ** mpf('-0.72')
    c = (1 - exp(-(mpf('0.25') / q) ** mpf('3.8'))) ** (1 / mpf('3.8'))
    return c * (q * mpf('2e-7')) * (1 - mpf('0.0239') / (1 + mpf('1.67') * diff ** 2) ** 4) - mpf('5e-8')


def single_layer(D, di, dc, N, p, f=0):
    """The single-layer page's model, with the current sheet on the turns'
    centres, D + di: Nagaoka's coefficient from the elliptic integrals, Rosa's
    round-wire corrections, the skin-effect fit over the helix's wire length.
    Sizes in metres; returns the report's figures (lengths in mm, L in uH)."""
    D, di, dc, p = mpf(D), mpf(di), mpf(dc), mpf(p)
    Dw = D + di
    if N == 1:
        p = l = dc
        Ls = mutual(Dw / 2, Dw / 2, exp(mpf('-0.25')) * dc / 2)
        Ks = Km = Lrw = mpf(0)
        psi = mpf(0)
    else:
        s = di / (pi * Dw)
        p = max(p, di / sqrt(1 - s * s))          # close wound at the least
        l = p * N
        Ls = mu0 / (4 * pi) * (N * pi * Dw) ** 2 * nagaoka(Dw / l) / l
        Ks = mpf('1.25') - log(2 * p / dc)
        n = mpf(N)
        Km = (log(2 * pi) - mpf('1.5') - log(n) / (6 * n) - mpf('0.33084236') / n - 1 / (120 * n ** 3)
              + 1 / (504 * n ** 5) - mpf('0.0011923') / n ** 7 + mpf('0.0005068') / n ** 9)
        Lrw = -mu0 / 2 * Dw * N * (Km + Ks)
        psi = atan(p / (pi * Dw))
    lw = N * pi * Dw / cos(psi)
    if f > 0:
        q = sqrt(mpf('1.72e-8') / (pi * mu0 * f)) / dc
        Li = skin_fit(q) * lw
    else:
        q, Li = mpf(1), mpf(0)
    field = mu0 * N / sqrt(l * l + Dw * Dw) * 10000
    u = mpf(10) ** 6
    return dict(p=p * 1000, l=l * 1000, lw=lw, x=q, Ks=Ks, Km=Km, Ls=Ls * u, Lrw=Lrw * u, Li=Li * u,
                L=(Ls + Lrw + Li) * u, B=field)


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
    for q in ['10', '10000']:
        print('skin', q, skin(q))
    m = mpf('0.001')
    single = [
        ('10 turns on 10 mm, 1 mm pitch, 0.5/0.6 mm wire', 10 * m, mpf('0.6') * m, mpf('0.5') * m, 10, 1 * m),
        ('20 turns on 5 mm, 0.6 mm pitch, 0.5/0.55 mm wire', 5 * m, mpf('0.55') * m, mpf('0.5') * m, 20, mpf('0.6') * m),
        ('30 turns on 20 mm, 1 mm pitch, 0.3/0.35 mm wire', 20 * m, mpf('0.35') * m, mpf('0.3') * m, 30, 1 * m),
        ('5 turns on 2 mm, 1.2 mm pitch, 1.0/1.1 mm wire', 2 * m, mpf('1.1') * m, 1 * m, 5, mpf('1.2') * m),
    ]
    for name, D, di, dc, N, p in single:
        r = single_layer(D, di, dc, N, p)
        fil = multilayer(dc, 1, N, (D + di) / 2, r['p'] / 1000, 0) * 10 ** 6
        print('single', name, ': Ls + Lrw %.6f uH, filament sum at the wire centres %.9f uH, former %.6f uH'
              % (r['Ls'] + r['Lrw'], fil, multilayer(dc, 1, N, D / 2, r['p'] / 1000, 0) * 10 ** 6))
    for name, args in [('report 10 turns 10 mm', (10 * m, mpf('0.6') * m, mpf('0.5') * m, 10, 1 * m)),
                       ('report at 1 MHz', (10 * m, mpf('0.6') * m, mpf('0.5') * m, 10, 1 * m, 10 ** 6)),
                       ('close wound 0.3 mm pitch', (10 * m, mpf('0.6') * m, mpf('0.5') * m, 10, mpf('0.3') * m)),
                       ('one turn', (10 * m, mpf('0.6') * m, mpf('0.5') * m, 1, 1 * m)),
                       ('20 mm, 10 turns, 8 mm, 0.01 mm wire, 1 Hz', (20 * m, mpf('0.01') * m, mpf('0.01') * m, 10,
                                                                      mpf('0.8') * m, 1))]:
        r = single_layer(*args)
        print('single', name, ' '.join('%s %.6f' % (k, float(v)) for k, v in r.items()))

    # One turn per layer: three coplanar loops on a 10 mm form, 1 mm wire (1 mm
    # insulated), 2 mm radial pitch, at radii 5.5, 7.5 and 9.5 mm. There is no
    # axial run, so no axial pitch can change the figures. The inductance: the
    # loops' self inductances (at the wire's geometric mean distance, and by the
    # thin-wire formula mu0 R (ln(8R/a) - 7/4) as a second route) plus Maxwell's
    # mutual inductances; both round to 0.1551 uH. The wire: the three
    # circumferences, 2 pi 22.5 mm, 0.141 m, 5.57 inch (a close-wound helix,
    # pitch one wire width, would read the same here).
    radii = [mpf('0.0055'), mpf('0.0075'), mpf('0.0095')]
    a = mpf('0.0005')
    mutuals = sum(mutual(x, y, 0) for x in radii for y in radii if x != y)
    gmd = sum(mutual(R, R, exp(mpf('-0.25')) * a) for R in radii) + mutuals
    thin = sum(mu0 * R * (log(8 * R / a) - mpf(7) / 4) for R in radii) + mutuals
    loops = 2 * pi * sum(radii)
    s = 2 * a / (pi * 2 * radii[0])
    pitch = 2 * a / sqrt(1 - s * s)
    mean = pi * (2 * radii[0] + 2 * radii[-1]) / 2
    helix = 3 * mean / cos(atan(pitch / mean))
    print('one turn per layer, 3 layers: L %.6f uH (thin-wire self terms %.6f uH), wire %.6f m %.4f inch, '
          'close wound %.6f m %.4f inch' % (gmd * 10 ** 6, thin * 10 ** 6, loops, loops / mpf('0.0254'),
                                            helix, helix / mpf('0.0254')))

    # One turn per layer with wire as thick as the winding: two layers, the
    # inner one 1 mm across centre to centre, 3 mm wire (3 mm insulated), 3 mm
    # radial pitch: loops of radius 0.5 and 3.5 mm, 10 mm over the outer wire,
    # one wire (3 mm) long. The wire is the two loops, 2 pi (0.5 + 3.5) mm;
    # the inductance the filament sum.
    radii = [mpf('0.0005'), mpf('0.0035')]
    loops = 2 * pi * sum(radii)
    L = multilayer(mpf('0.003'), 2, 1, radii[0], 0, radii[1] - radii[0])
    print('one turn per layer, 2 layers of 3 mm wire: L %.6f uH, wire %.6f m %.4f inch'
          % (L * 10 ** 6, loops, loops / mpf('0.0254')))

    # A multi-layer coil whose insulated diameter was typed below the bare
    # conductor's: the wire's own width, the larger, sets the close-wound
    # pitches, as on the single-layer page. 10 turns x 3 layers of 2 mm wire
    # (0.6 mm "insulated") on a 10 mm form, 1 mm asked both ways: the inner
    # winding on 12 mm, the radial pitch raised to 2 mm, the axial one to the
    # close-wound helix's 2 / sqrt(1 - (2 / 12 pi)^2) mm; 9 pitches and one
    # wire long, 12 + 2 x 2 x 2 + 2 mm across; the wire the helices over the
    # mean circumference, the inductance the filament sum.
    d, D, NT, NL = 2 * m, 10 * m, 10, 3
    Din = D + d
    Pr = 2 * m
    s = d / (pi * Din)
    Pa = d / sqrt(1 - s * s)
    Dout = Din + 2 * (NL - 1) * Pr
    Cm = pi * (Din + Dout) / 2
    wire = NL * NT * Cm / cos(atan(Pa / Cm))
    L = multilayer(d, NL, NT, Din / 2, Pa, Pr)
    print('multi-layer, 2 mm wire typed 0.6 mm insulated: axial pitch %.6f mm, length %.6f mm, outside %.6f mm, '
          'wire %.6f m %.4f inch, L %.6f uH'
          % (Pa * 1000, ((NT - 1) * Pa + d) * 1000, (Dout + d) * 1000, wire, wire / mpf('0.0254'), L * 10 ** 6))
    # 100 turns x 5 layers of the same wire on a 100 mm form, pitch 1 mm:
    # the geometry alone (the filament sum of 500 turns is long to work here).
    d, D, NT, NL = 2 * m, 100 * m, 100, 5
    Din = D + d
    s = d / (pi * Din)
    Pa = d / sqrt(1 - s * s)
    print('multi-layer 100 x 5, 2 mm wire typed 0.6 mm: axial pitch %.6f mm, length %.6f mm, outside %.6f mm'
          % (Pa * 1000, ((NT - 1) * Pa + d) * 1000, (Din + 2 * (NL - 1) * 2 * m + d) * 1000))

    # The solenoid's pull, mu0 (N I)^2 A / (2 g^2) with mu0 = 4 pi 1e-7, from
    # the decimals typed, in N, kgf (9.80665 N) and lbf (4.4482216152605 N),
    # each rounded once to 8 decimals, halves away from zero (the page's
    # labels). At 60 digits every one of the up to 49 digits printed is exact.
    mp.dps = 60
    for turns, current, area, gap in [('100', '1', '0.785', '0.5'), ('1000', '100', '100', '0.1'),
                                      ('10000000', '1000000000', '1000000000', '0.001'),
                                      ('333', '0.003', '0.007', '999999.999')]:
        F = (mpf(turns) * mpf(current)) ** 2 * 4 * pi * mpf('1e-7') * mpf(area) / (2 * mpf(gap) ** 2)
        texts = []
        for v in (F, F / mpf('9.80665'), F / mpf('4.4482216152605')):
            scaled = v * 10 ** 8
            whole = int(mp.floor(scaled + mpf('0.5')))
            texts.append('%d.%08d' % (whole // 10 ** 8, whole % 10 ** 8) if whole else mp.nstr(v, 3))
        print('solenoid', turns, current, area, gap, ':', ' | '.join(texts))
    mp.dps = 30
