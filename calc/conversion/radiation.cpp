#include "calc/conversion/radiation.h"

#include <algorithm>
#include <cmath>

#include "calc/exactnumber.h"
#include "calc/fulllist.h"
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

// Wien's displacement constant, m K: the spectrum of a black body peaks at
// b / T, b = h c / (k x) with x the root of (x - 5) e^x + 5 = 0 (x = 5 +
// W(-5 e^-5)), here to 60 digits; h, c and k are exact. (CODATA's
// 2.897771955e-3 is this cut to ten digits.)
const ExactNumber &wien()
{
    static const ExactNumber b =
        physics::planck.exact() * physics::speedOfLight.exact()
        / (physics::boltzmann.exact() * exact("4.96511423174427630369875913132289394405558498679725097281445"));
    return b;
}

} // namespace

const std::array<units::ExactUnit, 5> &frequencyUnits()
{
    static const std::array<units::ExactUnit, 5> table = fullList<5, units::ExactUnit>({
        {"Hz", exact("1")}, {"kHz", exact("1e3")}, {"MHz", exact("1e6")}, {"GHz", exact("1e9")},
        {"THz", exact("1e12")},
    });
    return table;
}

const std::array<units::ExactUnit, 8> &wavelengthUnits()
{
    static const std::array<units::ExactUnit, 8> table = fullList<8, units::ExactUnit>({
        {"pm", exact("1e-12")}, {"nm", exact("1e-9")}, {"um", exact("1e-6")}, {"mm", exact("1e-3")},
        {"cm", exact("1e-2")}, {"m", exact("1")}, {"km", exact("1e3")},
        {"au", exact("149597870700")},   // astronomical unit
    });
    return table;
}

const std::array<units::ExactUnit, 7> &photonEnergyUnits()
{
    static const ExactNumber electronVolt = physics::elementaryCharge.exact();
    static const std::array<units::ExactUnit, 7> table = fullList<7, units::ExactUnit>({
        {"pJ", exact("1e-12")}, {"nJ", exact("1e-9")}, {"uJ", exact("1e-6")}, {"mJ", exact("1e-3")},
        {"J", exact("1")}, {"eV", electronVolt}, {"keV", electronVolt * exact("1e3")},
    });
    return table;
}

std::array<std::string, 3> frequencyTexts(double value, int freqUnit, int waveUnit, int energyUnit)
{
    // (the box stops at 0.001: no frequency of 0 comes here)
    if (!usable(value))
        return {"\u2014", "\u2014", "\u2014"};
    const ExactNumber f = ExactNumber::typed(value) * units::factor(frequencyUnits(), freqUnit);
    const ExactNumber lambda = physics::speedOfLight.exact() / f;
    return {significantText(lambda / units::factor(wavelengthUnits(), waveUnit), 6),
            significantText(physics::planck.exact() * f / units::factor(photonEnergyUnits(), energyUnit), 6),
            significantText(wien() / lambda, 6)};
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
