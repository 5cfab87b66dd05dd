#pragma once
// Exact SI constants (2019 definitions) shared by the calculators that print
// figures to six or more significant digits.

namespace physics {

constexpr double boltzmann = 1.380649e-23;          // J/K
constexpr double elementaryCharge = 1.602176634e-19; // C
constexpr double zeroCelsius = 273.15;               // K
// Boltzmann's constant in eV/K.
constexpr double boltzmannEv = boltzmann / elementaryCharge;

} // namespace physics
