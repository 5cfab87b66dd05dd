#include "calc/conversion/unitconverters.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "calc/physics.h"
#include "calc/textformat.h"

namespace conversion {

namespace {

template <std::size_t N>
bool inside(int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < N;
}

// The power, energy, pressure and length pages work in the widest floating
// type at hand, so that the one rounding to a box's decimals sees the exact
// conversion to well beyond the digits a box shows.
using wide = long double;

// International foot, inch and pound-force, the base of the imperial units
// below, with the BTU and standard gravity, in that type.
constexpr wide wideFoot = 0.3048L;                  // m
constexpr wide wideInch = 0.0254L;                  // m
constexpr wide widePoundForce = 4.4482216152605L;   // N (0.45359237 kg x 9.80665 m/s2)
constexpr wide wideBtu = 1055.05585262L;            // J, International Table BTU
constexpr wide wideGravity = 9.80665L;              // m/s2
static_assert(physics::standardGravity == 9.80665, "the wide gravity is the standard one");

// Milliwatts per unit: the decibel figures come from milliwatts, in which the
// decimal units are exact (1 mW is exactly 0 dBm, 1 W exactly 30).
const std::array<wide, powerUnitCount> wideMilliwatts = {
    1.0L, 1e3L, 1e6L, 1e9L, 1e12L,                  // mW, W, kW, MW, GW
    0.0L, 0.0L,                                     // dBm, dBW: logarithmic, see powerEntries
    550.0L * wideFoot * widePoundForce * 1000.0L,   // mechanical horsepower, 550 ft lbf/s = 745.69987158... W
    746000.0L,                                      // electrical horsepower
    wideBtu / 3.6L,                                 // BTU (IT) per hour = 0.29307107017... W
};
// Joules per unit.
const std::array<wide, energyUnitCount> wideJoules = {
    3600.0L, 3.6e6L, 3.6e9L,                        // Wh, kWh, MWh
    wideBtu, wideBtu * 1000.0L,                     // BTU, kBTU
    1.0L, 1e3L, 1e6L, 1e9L,                         // J, kJ, MJ, GJ
};
// Pascals per unit.
const std::array<wide, pressureUnitCount> widePascals = {
    1.0L,                                           // Pa
    1e5L,                                           // bar
    wideGravity * 1e4L,                             // kgf/cm2 = 98066.5 Pa
    wideInch * 1000.0L * 133.322387415L,            // inHg, conventional (mmHg 133.322387415 Pa) = 3386.38864 Pa
    widePoundForce / (wideInch * wideInch),         // psi = 6894.757293168 Pa
    widePoundForce / (wideFoot * wideFoot),         // psf = 47.880258980 Pa
    wideGravity,                                    // mmH2O, conventional (1000 kg/m3 under standard gravity)
    wideInch * 1000.0L * wideGravity,               // inH2O, conventional = 249.08891 Pa
    101325.0L,                                      // standard atmosphere
};
// Metres per unit.
const std::array<wide, lengthUnitCount> wideMetres = {
    1000.0L, 1.0L, 0.01L, 0.001L, 1e-6L,    // km, m, cm, mm, um
    1609.344L,                              // international mile
    5.0292L,                                // rod, 16.5 ft
    0.9144L,                                // yard
    1.033L * wideFoot,                      // Cape foot, 1.033 English feet = 0.3148584 m
    wideFoot,
    wideInch,
    wideInch / 1000.0L,                     // mil
};

// boxFigure, keeping a result that is not zero but would round to 0.
double shownFigure(wide v, int decimals)
{
    const double r = boxFigure(v, decimals);
    return (r == 0.0 && std::isfinite(v) && v != 0.0) ? static_cast<double>(v) : r;
}

// Every entry x * perUnit[from] / perUnit[to]; the entry `from` is x. With
// decimals, every other entry as its box shows it.
template <std::size_t N>
std::array<double, N> linearRow(const std::array<wide, N> &perUnit, int from, double x,
                                const std::array<int, N> *decimals)
{
    std::array<double, N> row{};
    if (!inside<N>(from))
        return row;
    const wide si = typedDecimal(x) * perUnit[from];
    for (std::size_t i = 0; i < N; ++i) {
        const wide v = si / perUnit[i];
        if (static_cast<int>(i) == from)
            row[i] = x;
        else
            row[i] = decimals ? shownFigure(v, (*decimals)[i]) : static_cast<double>(v);
    }
    return row;
}

// Every entry of the power page; the entry `from` is x.
std::array<double, powerUnitCount> powerEntries(int from, double x, const std::array<int, powerUnitCount> *decimals)
{
    std::array<double, powerUnitCount> row{};
    if (!inside<powerUnitCount>(from))
        return row;

    // The power in milliwatts, and the two decibel figures straight from the
    // typed value where it is one of them; dBm and dBW stay exactly 30 apart.
    const wide typed = typedDecimal(x);
    wide milliwatts, dbm, dbw;
    if (from == powerDbm) {
        dbm = typed;
        dbw = typed - 30.0L;
        milliwatts = std::pow(10.0L, typed / 10.0L);
    } else if (from == powerDbw) {
        dbw = typed;
        dbm = typed + 30.0L;
        milliwatts = std::pow(10.0L, typed / 10.0L) * 1e3L;
    } else {
        milliwatts = typed * wideMilliwatts[from];
        // ten times the decimal logarithm (minus infinity for 0)
        dbm = 10.0L * std::log10(milliwatts);
        dbw = dbm - 30.0L;
    }
    // At exactly 1 mW or 1 W a decibel figure is the logarithm's rounding
    // noise, some 1e-18 dB; no power the boxes hold gives a figure within
    // 1e-12 dB of 0 but those two, which are 0 dB.
    for (wide *db : {&dbm, &dbw})
        if (std::fabs(*db) < 1e-12L)
            *db = 0.0L;

    for (int i = 0; i < powerUnitCount; ++i) {
        wide v;
        if (i == powerDbm)
            v = dbm;
        else if (i == powerDbw)
            v = dbw;
        else
            v = milliwatts / wideMilliwatts[i];
        if (i == from)
            row[i] = x;
        else
            row[i] = decimals ? shownFigure(v, (*decimals)[i]) : static_cast<double>(v);
    }
    return row;
}

} // namespace

std::array<double, powerUnitCount> powerRow(int from, double x)
{
    return powerEntries(from, x, nullptr);
}

std::array<double, powerUnitCount> powerRow(int from, double x, const std::array<int, powerUnitCount> &decimals)
{
    return powerEntries(from, x, &decimals);
}

std::array<double, energyUnitCount> energyRow(int from, double x)
{
    return linearRow<energyUnitCount>(wideJoules, from, x, nullptr);
}

std::array<double, energyUnitCount> energyRow(int from, double x, const std::array<int, energyUnitCount> &decimals)
{
    return linearRow(wideJoules, from, x, &decimals);
}

std::array<double, pressureUnitCount> pressureRow(int from, double x)
{
    return linearRow<pressureUnitCount>(widePascals, from, x, nullptr);
}

std::array<double, pressureUnitCount> pressureRow(int from, double x,
                                                  const std::array<int, pressureUnitCount> &decimals)
{
    return linearRow(widePascals, from, x, &decimals);
}

std::array<double, lengthUnitCount> lengthRow(int from, double x)
{
    return linearRow<lengthUnitCount>(wideMetres, from, x, nullptr);
}

std::array<double, lengthUnitCount> lengthRow(int from, double x, const std::array<int, lengthUnitCount> &decimals)
{
    return linearRow(wideMetres, from, x, &decimals);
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

double boxFigure(long double v, int decimals)
{
    if (!std::isfinite(v) || decimals < 0 || decimals > 27)
        return static_cast<double>(v);
    wide scale = 1.0L;   // 10^decimals, exact
    for (int i = 0; i < decimals; ++i)
        scale *= 10.0L;
    const wide scaled = std::fabs(v) * scale;
    // Beyond 2^63 the figure holds no fraction to round away.
    if (!(scaled < 9223372036854775808.0L))
        return static_cast<double>(v);
    const wide whole = std::floor(scaled);
    const wide fraction = scaled - whole;
    // A few units of the last place: how far the typed value's and the unit
    // factors' binary forms can move an exact half-way point.
    const wide slack = 16.0L * scaled * LDBL_EPSILON;
    // Where the box's last decimal lies at that noise, no half-way point can be
    // told from its neighbours: the figure rounds as it stands.
    const wide half = slack < 0.25L ? 0.5L - slack : 0.5L;
    const wide rounded = fraction >= half ? whole + 1.0L : whole;
    // The decimal figure read back as the nearest double (digits and a power of
    // ten, without a decimal point, read the same in every locale).
    char text[64];
    std::snprintf(text, sizeof text, "%s%.0Lfe-%d", v < 0 ? "-" : "", rounded, decimals);
    return std::strtod(text, nullptr);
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
