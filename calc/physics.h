#pragma once
// Exact SI constants (2019 definitions), kept once for the calculators, the
// expression calculator and the converters.

namespace physics {

constexpr double speedOfLight = 299792458.0;         // m/s
constexpr double planck = 6.62607015e-34;            // J s
constexpr double boltzmann = 1.380649e-23;          // J/K
constexpr double elementaryCharge = 1.602176634e-19; // C
constexpr double zeroCelsius = 273.15;               // K
constexpr double standardGravity = 9.80665;          // m/s² (by definition)
// Boltzmann's constant in eV/K.
constexpr double boltzmannEv = boltzmann / elementaryCharge;

} // namespace physics
