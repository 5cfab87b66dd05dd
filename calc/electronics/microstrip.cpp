#include "calc/electronics/microstrip.h"

#include <cmath>

#include "calc/physics.h"

double microstripEffectivePermittivity(double er, double w, double h)
{
    const double u = w / h;
    double f = std::sqrt(w / (w + 12.0 * h));
    if (u < 1.0)
        f += 0.04 * (1.0 - u) * (1.0 - u);
    return (er + 1.0) * 0.5 + (er - 1.0) * 0.5 * f;
}

namespace {

// η0/2π: the impedance of free space η0 = µ0 c, µ0 = 4π·10^-7 H/m as every
// page takes it (physics.h), over 2π, which cancels its π: (µ0/π)·c/2 =
// 59.9584916 Ω exactly, η0 = 376.7303134617706… Ω.
Enclosure freeSpaceImpedanceOverTwoPi()
{
    static const Enclosure v =
        exactly(physics::magneticConstantOverPi.exact() * physics::speedOfLight.exact() / ExactNumber(2));
    return v;
}

// Impedance of a zero-thickness strip of normalised width u in air.
Enclosure airImpedance(const Enclosure &u, int bits)
{
    const Enclosure pi = piEnclosure(bits);
    const Enclosure f = whole(6) + (whole(2) * pi - whole(6))
                                       * expOf(-powerOf(exactly("30.666") / u, exactly("0.7528"), bits), bits);
    const Enclosure twoOverU = whole(2) / u;
    return freeSpaceImpedanceOverTwoPi() * lnOf(f / u + squareRootOf(whole(1) + twoOverU * twoOverU, bits), bits);
}

// Effective permittivity of a zero-thickness strip of normalised width u.
Enclosure thinPermittivity(const Enclosure &u, const Enclosure &er, int bits)
{
    const Enclosure u4 = u * u * u * u;
    const Enclosure u52 = u / whole(52), u181 = u / exactly("18.1");
    const Enclosure a = whole(1) + lnOf((u4 + u52 * u52) / (u4 + exactly("0.432")), bits) / whole(49)
                        + lnOf(whole(1) + u181 * u181 * u181, bits) / exactly("18.7");
    const Enclosure b = exactly("0.564") * powerOf((er - exactly("0.9")) / (er + whole(3)), exactly("0.053"), bits);
    return (er + whole(1)) / whole(2)
           + (er - whole(1)) / whole(2) * powerOf(whole(1) + whole(10) / u, -(a * b), bits);
}

} // namespace

MicrostripLine hammerstadJensen(const ExactNumber &w, const ExactNumber &h, const ExactNumber &t,
                                const ExactNumber &er, int bits)
{
    const Enclosure u = exactly(w / h), permittivity = exactly(er);
    // In vacuum the strip widens alike in air and in its dielectric (sech 0 =
    // 1: dur = du1), the thin strip's permittivity is (1 + 1)/2 and the line
    // is its own air line: Eeff is 1 exactly, where a ratio of two enclosures
    // of one impedance would only come close to it.
    const bool vacuum = er == ExactNumber(1);
    Enclosure du1, dur;
    if (ExactNumber() < t) {
        const Enclosure tn = exactly(t / h);
        // coth x = (1 + e^-2x) / (1 - e^-2x), sech x = 2 / (e^x + e^-x)
        const Enclosure fall = expOf(-(whole(2) * squareRootOf(exactly("6.517") * u, bits)), bits);
        const Enclosure coth = (whole(1) + fall) / (whole(1) - fall);
        const Enclosure e = expEnclosure(ExactNumber(1), bits);
        du1 = tn / piEnclosure(bits) * lnOf(whole(1) + whole(4) * e / (tn * coth * coth), bits);
        if (!vacuum) {
            const Enclosure s = squareRootEnclosure(er - ExactNumber(1), bits);
            const Enclosure sech = whole(2) / (expOf(s, bits) + expOf(-s, bits));
            dur = exactly("0.5") * (whole(1) + sech) * du1;
        }
    }
    const Enclosure u1 = u + du1;
    MicrostripLine line;
    if (vacuum) {
        line.z0 = airImpedance(u1, bits);
        line.eeff = whole(1);
        return line;
    }
    const Enclosure ur = u + dur;
    const Enclosure zr = airImpedance(ur, bits);
    const Enclosure erR = thinPermittivity(ur, permittivity, bits);
    line.z0 = zr / squareRootOf(erR, bits);
    const Enclosure ratio = airImpedance(u1, bits) / zr;
    line.eeff = erR * ratio * ratio;
    return line;
}
