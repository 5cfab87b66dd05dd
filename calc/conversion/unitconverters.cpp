#include "calc/conversion/unitconverters.h"

#include <cmath>

#include "calc/physics.h"

namespace conversion {

namespace {

// International foot and pound-force, the base of the imperial units below.
constexpr double foot = 0.3048;                     // m
constexpr double inch = 0.0254;                     // m
constexpr double poundForce = 4.4482216152605;      // N (0.45359237 kg x 9.80665 m/s2)
constexpr double btu = 1055.05585262;               // J, International Table BTU
constexpr double standardGravity = physics::standardGravity;

template <std::size_t N>
bool inside(int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < N;
}

// v rounded to `decimals`; a value that is not zero but would round to 0 is
// kept as it is, so that its box can show it is below its range instead of 0.
double roundedResult(double v, int decimals)
{
    const double r = roundDecimals(v, decimals);
    return (r == 0.0 && std::isfinite(v) && v != 0.0) ? v : r;
}

// Every entry x * perUnit[from] / perUnit[to], rounded to `decimals` (none when
// decimals is negative); the entry `from` is x.
template <std::size_t N>
std::array<double, N> linearRow(const std::array<double, N> &perUnit, int from, double x, int decimals)
{
    std::array<double, N> row{};
    if (!inside<N>(from))
        return row;
    const double si = x * perUnit[from];
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<int>(i) == from)
            row[i] = x;
        else
            row[i] = decimals < 0 ? si / perUnit[i] : roundedResult(si / perUnit[i], decimals);
    }
    return row;
}

// Ten times the decimal logarithm: decibels of a power ratio (minus infinity for 0).
double decibels(double ratio)
{
    return 10.0 * std::log10(ratio);
}

} // namespace

const std::array<double, powerUnitCount> wattsPerUnit = {
    1e-3, 1.0, 1e3, 1e6, 1e9,
    0.0, 0.0,                       // dBm, dBW: logarithmic, see powerRow
    550.0 * foot * poundForce,      // mechanical horsepower, 550 ft lbf/s = 745.69987158... W
    746.0,                          // electrical horsepower
    btu / 3600.0,                   // BTU (IT) per hour = 0.29307107017... W
};

const std::array<double, energyUnitCount> joulesPerUnit = {
    3600.0, 3.6e6, 3.6e9,           // Wh, kWh, MWh
    btu, btu * 1000.0,              // BTU, kBTU
    1.0, 1e3, 1e6, 1e9,             // J, kJ, MJ, GJ
};

const std::array<double, pressureUnitCount> pascalsPerUnit = {
    1.0,                            // Pa
    1e5,                            // bar
    standardGravity * 1e4,          // kgf/cm2 = 98066.5 Pa
    inch * 1000.0 * 133.322387415,  // inHg, conventional (mmHg 133.322387415 Pa) = 3386.38864 Pa
    poundForce / (inch * inch),     // psi = 6894.757293168 Pa
    poundForce / (foot * foot),     // psf = 47.880258980 Pa
    standardGravity,                // mmH2O, conventional (1000 kg/m3 under standard gravity)
    inch * 1000.0 * standardGravity, // inH2O, conventional = 249.08891 Pa
    101325.0,                       // standard atmosphere
};

const std::array<double, lengthUnitCount> metresPerUnit = {
    1000.0, 1.0, 0.01, 0.001, 1e-6,         // km, m, cm, mm, um
    1609.344,                               // international mile
    5.0292,                                 // rod, 16.5 ft
    0.9144,                                 // yard
    1.033 * foot,                           // Cape foot, 1.033 English feet = 0.3148584 m
    foot,
    inch,
    inch / 1000.0,                          // mil
};

std::array<double, powerUnitCount> powerRow(int from, double x)
{
    std::array<double, powerUnitCount> row{};
    if (!inside<powerUnitCount>(from))
        return row;

    // The power in watts, and the two decibel figures straight from the typed
    // value where it is one of them (so dBm and dBW stay exactly 30 apart).
    double watts, dbm, dbw;
    if (from == powerDbm) {
        dbm = x;
        dbw = x - 30.0;
        watts = std::pow(10.0, x / 10.0) * 1e-3;
    } else if (from == powerDbw) {
        dbw = x;
        dbm = x + 30.0;
        watts = std::pow(10.0, x / 10.0);
    } else {
        watts = x * wattsPerUnit[from];
        dbm = decibels(watts * 1000.0);
        dbw = decibels(watts);
    }

    for (int i = 0; i < powerUnitCount; ++i) {
        double v;
        if (i == from)
            v = x;
        else if (i == powerDbm)
            v = dbm;
        else if (i == powerDbw)
            v = dbw;
        else
            v = watts / wattsPerUnit[i];
        row[i] = i == from ? v : roundedResult(v, 12);
    }
    return row;
}

std::array<double, energyUnitCount> energyRow(int from, double x)
{
    return linearRow(joulesPerUnit, from, x, 10);
}

std::array<double, pressureUnitCount> pressureRow(int from, double x)
{
    return linearRow(pascalsPerUnit, from, x, 12);
}

std::array<double, lengthUnitCount> lengthRow(int from, double x)
{
    return linearRow(metresPerUnit, from, x, -1);
}

std::array<double, temperatureUnitCount> temperatureRow(int from, double x)
{
    std::array<double, temperatureUnitCount> row{};
    // Through kelvin; x 9 / 5 and x 5 / 9 keep whole-degree steps exact where
    // a multiplication by 1.8 would not.
    double kelvin;
    switch (from) {
    case 0: kelvin = x; break;
    case 1: kelvin = x + 273.15; break;
    case 2: kelvin = (x + 459.67) * 5.0 / 9.0; break;
    case 3: kelvin = x * 5.0 / 9.0; break;
    default: return row;
    }
    const double rankine = kelvin * 9.0 / 5.0;
    row = {kelvin, kelvin - 273.15, rankine - 459.67, rankine};
    // The boxes carry two decimals, so no typed temperature lies within 1e-9
    // of zero in another scale: such a figure is the binary noise of the
    // offsets 273.15 and 459.67, and is 0 (not a value below the box's range).
    for (double &v : row)
        if (std::fabs(v) < 1e-9)
            v = 0.0;
    row[from] = x;
    return row;
}

double roundDecimals(double v, int decimals)
{
    const double p = std::pow(10.0, decimals);
    const double scaled = v * p;
    // Beyond 2^53 a double holds no fraction to round away.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 9007199254740992.0)
        return v;
    return std::round(scaled) / p;
}

bool belowBoxResolution(double v, int decimals)
{
    return std::isfinite(v) && v != 0.0 && roundDecimals(v, decimals) == 0.0;
}

bool fitsBox(double v, int decimals, double minimum, double maximum)
{
    if (!std::isfinite(v))
        return false;
    const double shown = roundDecimals(v, decimals);
    return shown >= minimum && shown <= maximum;
}

} // namespace conversion
