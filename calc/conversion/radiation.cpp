#include "calc/conversion/radiation.h"

#include <cmath>

#include "calc/textformat.h"
#include "calc/units.h"

namespace conversion {

namespace {

// Energy of one photon of wavelength nm, in joules.
double photonJoules(double nm)
{
    return planck * speedOfLight / (nm * 1e-9);
}

bool usable(double v)
{
    return std::isfinite(v) && v > 0.0;
}

} // namespace

const double hertzPerUnit[5] = {1.0, 1e3, 1e6, 1e9, 1e12};

const double metresPerWaveUnit[8] = {
    1e-12, 1e-9, 1e-6, 1e-3, 1e-2, 1.0, 1e3,
    149597870700.0,                 // astronomical unit
};

const double joulesPerEnergyUnit[7] = {
    1e-12, 1e-9, 1e-6, 1e-3, 1.0,
    electronVolt,
    electronVolt * 1e3,             // keV
};

FrequencyResult convertFrequency(double value, int freqUnit, int waveUnit, int energyUnit)
{
    const double f = value * units::factor(hertzPerUnit, freqUnit);
    const double lambda = speedOfLight / f;
    return {lambda / units::factor(metresPerWaveUnit, waveUnit),
            planck * f / units::factor(joulesPerEnergyUnit, energyUnit),
            wien / lambda};
}

std::string formatG(double v)
{
    return formatText("%g", v);
}

std::optional<double> photonEnergyFromWavelength(double nm)
{
    if (!usable(nm))
        return std::nullopt;
    return photonJoules(nm) / electronVolt;
}

std::optional<double> wavelengthFromPhotonEnergy(double eV)
{
    if (!usable(eV))
        return std::nullopt;
    return planck * speedOfLight / (eV * electronVolt) * 1e9;
}

std::optional<double> photonFlux(double powerMicroWatts, double nm)
{
    if (!usable(nm) || !std::isfinite(powerMicroWatts))
        return std::nullopt;
    return powerMicroWatts * 1e-6 / photonJoules(nm);
}

std::optional<double> emittedPower(double flux, double nm)
{
    if (!usable(nm) || !std::isfinite(flux))
        return std::nullopt;
    return flux * photonJoules(nm) * 1e6;
}

std::string photonText(double v)
{
    return formatText("%.12g", v);
}

} // namespace conversion
