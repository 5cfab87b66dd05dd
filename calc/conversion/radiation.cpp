#include "calc/conversion/radiation.h"

#include <algorithm>
#include <cmath>

#include "calc/exactnumber.h"
#include "calc/textformat.h"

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

ExactNumber exact(const char *decimal)
{
    return ExactNumber::decimal(decimal);
}

// Hertz, metres and joules per unit, in the order of the unit boxes.
const std::array<ExactNumber, 5> hertzPerUnit = {
    exact("1"), exact("1e3"), exact("1e6"), exact("1e9"), exact("1e12"),
};
const std::array<ExactNumber, 8> metresPerWaveUnit = {
    exact("1e-12"), exact("1e-9"), exact("1e-6"), exact("1e-3"), exact("1e-2"), exact("1"), exact("1e3"),
    exact("149597870700"),   // astronomical unit
};
// The constants are decimals written out (physics.h), and the shortest decimal
// of each double gives that decimal back.
const ExactNumber exactElectronVolt = ExactNumber::typed(electronVolt);
const std::array<ExactNumber, 7> joulesPerEnergyUnit = {
    exact("1e-12"), exact("1e-9"), exact("1e-6"), exact("1e-3"), exact("1"),
    exactElectronVolt, exactElectronVolt * exact("1e3"),   // eV, keV
};

template <std::size_t N>
ExactNumber factor(const std::array<ExactNumber, N> &table, int index)
{
    return (index >= 0 && static_cast<std::size_t>(index) < N) ? table[static_cast<std::size_t>(index)]
                                                                : ExactNumber(1);
}

} // namespace

std::array<std::string, 3> frequencyTexts(double value, int freqUnit, int waveUnit, int energyUnit)
{
    // (the box stops at 0.001: no frequency of 0 comes here)
    if (!usable(value))
        return {"\u2014", "\u2014", "\u2014"};
    const ExactNumber f = ExactNumber::typed(value) * factor(hertzPerUnit, freqUnit);
    const ExactNumber lambda = ExactNumber::typed(speedOfLight) / f;
    return {significantText(lambda / factor(metresPerWaveUnit, waveUnit), 6),
            significantText(ExactNumber::typed(planck) * f / factor(joulesPerEnergyUnit, energyUnit), 6),
            significantText(ExactNumber::typed(wien) / lambda, 6)};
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
    return caption + " is " + figure + " " + unit + ", more than the field takes (0 to " + formatText("%g", top) + " "
           + unit + "): typed in, it would be refused.";
}

} // namespace conversion
