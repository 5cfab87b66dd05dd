#pragma once
// Electromagnetic radiation: a frequency as wavelength, photon energy and the
// temperature of the black body whose spectrum peaks at that wavelength; and a
// light source's photon energy, photon flux and emitted power.
// Constants are the exact SI values (2019); Wien's constant follows from them.

#include <array>
#include <optional>
#include <string>

#include "calc/physics.h"
#include "calc/units.h"

namespace conversion {

constexpr double speedOfLight = physics::speedOfLight.value;
constexpr double planck = physics::planck.value;
constexpr double electronVolt = physics::elementaryCharge.value; // J

// The frequency page's unit boxes, in their order, in hertz, metres and
// joules: "Hz", "kHz", "MHz", "GHz", "THz"; wavelengths "pm", "nm", "um", "mm",
// "cm", "m", "km", "au"; energies "pJ", "nJ", "uJ", "mJ", "J", "eV", "keV". No
// box shows an index outside its units (units::unitPosition). The frequency
// must be above 0 (the page's box stops at 0.001).
const std::array<units::ExactUnit, 5> &frequencyUnits();
const std::array<units::ExactUnit, 8> &wavelengthUnits();
const std::array<units::ExactUnit, 7> &photonEnergyUnits();

// The page's three texts for the frequency `value` in unit index freqUnit: the
// wavelength, the photon energy and the black-body temperature, in the units
// that waveUnit and energyUnit index. Each is worked exactly from the decimal
// typed and the exact constants and unit definitions, and rounded once to six
// significant digits, halves away from zero, in "%g" layout (significantText):
// 299792458 m/s over 262831.744 Hz is exactly 1140.625 m, shown 1140.63.
std::array<std::string, 3> frequencyTexts(double value, int freqUnit, int waveUnit, int energyUnit);

// The photon page. Wavelengths in nm, energies in eV, flux in photons per
// second, power in microwatts. Each gives no value where the figure does not
// exist: a wavelength or energy that is 0 (or negative, or not finite).
std::optional<double> photonEnergyFromWavelength(double nm);
std::optional<double> wavelengthFromPhotonEnergy(double eV);
// Photons per second that carry powerMicroWatts at wavelength nm.
std::optional<double> photonFlux(double powerMicroWatts, double nm);
// Microwatts carried by `flux` photons per second at wavelength nm.
std::optional<double> emittedPower(double flux, double nm);

// What the photon page's three text fields (energy, flux, power) take: 0 to
// 1e15 with at most 8 decimals.
constexpr double photonFieldTop = 1e15;
constexpr int photonFieldDecimals = 8;

// The number written into a photon field: "%g" with the most significant
// digits, up to twelve, that keep to `decimals` decimals (in the exponent form,
// those of the digits before the exponent), so that the field takes back
// what it shows: 2.75520441 eV, 2.26535246e+12 ph/s, 0.44143241 uW,
// 62415090.7446 ph/s.
std::string photonText(double v, int decimals);

// What a photon field says of a figure it shows but does not take (a flux
// beyond the field's top): "Photon Flux is 2.67815001e+15 ph/s, more than the
// field takes (0 to 1e+15 ph/s): typed in, it would be refused."
std::string photonFieldNote(const std::string &caption, const std::string &figure, const std::string &unit,
                            double top);

} // namespace conversion
