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

const double pi = physics::pi.value;
const double e = 2.718281828459045;
// the impedance of free space, mu0 * c
const double eta0 = 376.730313668;

// Impedance of a zero-thickness strip of normalised width u in air.
double airImpedance(double u)
{
    const double f = 6.0 + (2.0 * pi - 6.0) * std::exp(-std::pow(30.666 / u, 0.7528));
    return eta0 / (2.0 * pi) * std::log(f / u + std::sqrt(1.0 + (2.0 / u) * (2.0 / u)));
}

// Effective permittivity of a zero-thickness strip of normalised width u.
double thinPermittivity(double u, double er)
{
    const double u4 = u * u * u * u;
    const double a = 1.0 + std::log((u4 + (u / 52.0) * (u / 52.0)) / (u4 + 0.432)) / 49.0
                     + std::log(1.0 + std::pow(u / 18.1, 3.0)) / 18.7;
    const double b = 0.564 * std::pow((er - 0.9) / (er + 3.0), 0.053);
    return (er + 1.0) / 2.0 + (er - 1.0) / 2.0 * std::pow(1.0 + 10.0 / u, -a * b);
}

} // namespace

MicrostripLine hammerstadJensen(double w, double h, double t, double er)
{
    const double u = w / h;
    double du1 = 0, dur = 0;
    if (t > 0) {
        const double tn = t / h;
        const double coth = 1.0 / std::tanh(std::sqrt(6.517 * u));
        du1 = tn / pi * std::log(1.0 + 4.0 * e / (tn * coth * coth));
        dur = 0.5 * (1.0 + 1.0 / std::cosh(std::sqrt(er - 1.0))) * du1;
    }
    const double u1 = u + du1, ur = u + dur;
    const double zr = airImpedance(ur);
    const double er_r = thinPermittivity(ur, er);
    MicrostripLine line;
    line.z0 = zr / std::sqrt(er_r);
    const double ratio = airImpedance(u1) / zr;
    line.eeff = er_r * ratio * ratio;
    return line;
}
