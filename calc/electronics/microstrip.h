#pragma once
// Microstrip lines: a strip of width w and thickness t over a ground plane, on
// a substrate of height h (same unit) and relative permittivity er, air above.

#include "calc/enclosedfigure.h"

// Hammerstad's short closed form of the effective permittivity:
//   (er + 1)/2 + (er - 1)/2 * F,  F = 1/sqrt(1 + 12 h/w)  [+ 0.04 (1 - w/h)^2 when w/h < 1].
// The result lies between 1 and er for any sensible geometry.
double microstripEffectivePermittivity(double er, double w, double h);

// Impedance and effective permittivity of one line from one model:
// Hammerstad and Jensen's quasi-static equations with their thickness
// correction (the strip is widened by du1 in air and by dur in the dielectric).
// Published accuracy for a thin strip: the air impedance within 0.03 % for
// w/h up to 1000, the effective permittivity within 0.2 % for 0.01 <= w/h <= 100
// and er <= 128. The line's delay is sqrt(eeff)/c and its capacitance
// sqrt(eeff)/(c z0), so all four figures describe the same line.
//
// The line is worked from the decimals typed, as enclosures (enclosedfigure.h)
// to `bits`: its logarithms of arguments close to 1 (a strip far wider than
// its substrate) keep every digit, where doubles lost the digits of a
// capacitance of eight and more.
struct MicrostripLine
{
    Enclosure z0;      // ohm
    Enclosure eeff;    // effective relative permittivity, thickness included
};

// er must be 1 or more, w and h above 0, t 0 or more.
MicrostripLine hammerstadJensen(const ExactNumber &w, const ExactNumber &h, const ExactNumber &t,
                                const ExactNumber &er, int bits);
