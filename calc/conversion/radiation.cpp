#include "calc/conversion/radiation.h"

#include <algorithm>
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

std::string photonText(double v, int decimals)
{
    // Twelve digits at most, as the page always wrote; fewer where the field
    // would refuse the decimals ("2.75520440963" has eleven).
    std::string text;
    for (int digits = 12; digits >= 1; --digits) {
        text = formatText("%.*g", digits, v);
        const std::size_t point = text.find('.');
        const std::size_t end = std::min(text.find('e'), text.size());
        if (point == std::string::npos || static_cast<int>(end - point - 1) <= decimals)
            break;
    }
    return text;
}

std::string photonFieldNote(const std::string &caption, const std::string &figure, const std::string &unit,
                            double top)
{
    return caption + " is " + figure + " " + unit + ", more than the field takes (0 to " + formatG(top) + " "
           + unit + "): typed in, it would be refused.";
}

} // namespace conversion
