#include "calc/electronics/microstrip.h"

#include <cmath>

double microstripEffectivePermittivity(double er, double w, double h)
{
    const double u = w / h;
    double f = std::sqrt(w / (w + 12.0 * h));
    if (u < 1.0)
        f += 0.04 * (1.0 - u) * (1.0 - u);
    return (er + 1.0) * 0.5 + (er - 1.0) * 0.5 * f;
}
