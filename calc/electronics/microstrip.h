#pragma once
// Effective relative permittivity of a microstrip line, for the PCB trace
// impedance calculator. (The patch antenna's design rule uses the square-root
// term alone, without the narrow-strip term, so it does not call this.)

// Hammerstad's closed form for a strip of width w over a substrate of height h
// (same unit) and relative permittivity er:
//   (er + 1)/2 + (er - 1)/2 * F,  F = 1/sqrt(1 + 12 h/w)  [+ 0.04 (1 - w/h)^2 when w/h < 1].
// The result lies between 1 and er for any sensible geometry.
double microstripEffectivePermittivity(double er, double w, double h);
