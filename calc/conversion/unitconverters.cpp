#include "calc/conversion/unitconverters.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "calc/exactnumber.h"
#include "calc/fulllist.h"
#include "calc/physics.h"
#include "calc/textformat.h"
#include "calc/typednumber.h"

namespace conversion {

namespace {

template <std::size_t N>
bool inside(int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < N;
}

// The power, energy, pressure and length pages build each figure exactly from
// the decimal typed and the units' definitions, so that it is rounded once to
// its box's decimals; a decibel figure, or a power typed in decibels that is
// not a whole power of ten, is enclosed as closely as its rounding needs.
ExactNumber exact(const char *decimal)
{
    return ExactNumber::decimal(decimal);
}

// International foot, inch and pound-force, the base of the imperial units
// below, with the BTU and standard gravity.
const ExactNumber foot = physics::foot.exact();               // m
const ExactNumber inch = physics::inch.exact();               // m
const ExactNumber poundForce = physics::poundForce.exact();   // N (0.45359237 kg x 9.80665 m/s2)
const ExactNumber btu = exact("1055.05585262");               // J, International Table BTU
const ExactNumber gravity = physics::standardGravity.exact(); // m/s2
const ExactNumber thousand = exact("1000");

// Milliwatts per unit: the decibel figures come from milliwatts, in which the
// decimal units are powers of ten (1 mW is exactly 0 dBm, 1 W exactly 30).
const std::array<ExactNumber, powerUnitCount> milliwattsPerUnit = fullList<powerUnitCount>({
    exact("1"), exact("1e3"), exact("1e6"), exact("1e9"), exact("1e12"),   // mW, W, kW, MW, GW
    ExactNumber(), ExactNumber(),                                           // dBm, dBW: see powerEntries
    exact("550") * foot * poundForce * thousand,   // mechanical horsepower, 550 ft lbf/s = 745.69987158... W
    exact("746000"),                               // electrical horsepower
    btu / exact("3.6"),                            // BTU (IT) per hour = 0.29307107017... W
});
// Joules per unit.
const std::array<ExactNumber, energyUnitCount> joulesPerUnit = fullList<energyUnitCount>({
    exact("3600"), exact("3.6e6"), exact("3.6e9"),          // Wh, kWh, MWh
    btu, btu * thousand,                                    // BTU, kBTU
    exact("1"), exact("1e3"), exact("1e6"), exact("1e9"),   // J, kJ, MJ, GJ
});
// Pascals per unit.
const std::array<ExactNumber, pressureUnitCount> pascalsPerUnit = fullList<pressureUnitCount>({
    exact("1"),                                     // Pa
    exact("1e5"),                                   // bar
    gravity * exact("1e4"),                         // kgf/cm2 = 98066.5 Pa
    inch * thousand * exact("133.322387415"),       // inHg, conventional (mmHg 133.322387415 Pa) = 3386.38864 Pa
    poundForce / (inch * inch),                     // psi = 6894.757293168 Pa
    poundForce / (foot * foot),                     // psf = 47.880258980 Pa
    gravity,                                        // mmH2O, conventional (1000 kg/m3 under standard gravity)
    inch * thousand * gravity,                      // inH2O, conventional = 249.08891 Pa
    physics::standardAtmosphere.exact(),            // atm
});
// Metres per unit.
const std::array<ExactNumber, lengthUnitCount> metresPerUnit = fullList<lengthUnitCount>({
    exact("1000"), exact("1"), exact("0.01"), exact("0.001"), exact("1e-6"),   // km, m, cm, mm, um
    physics::mile.exact(),                  // international mile
    exact("16.5") * foot,                   // rod, 16.5 ft = 5.0292 m
    exact("3") * foot,                      // yard, 3 ft = 0.9144 m
    exact("1.033") * foot,                  // Cape foot, 1.033 English feet = 0.3148584 m
    foot,
    inch,
    inch / thousand,                        // mil
});

// An entry as its box shows it (with decimals) or unrounded.
template <std::size_t N>
double entry(const Figure &v, const std::array<int, N> *decimals, std::size_t i)
{
    return decimals ? roundedFigure(v, (*decimals)[i]) : v.nearest();
}

// Every entry x * perUnit[from] / perUnit[to], exactly; the entry `from` is x.
template <std::size_t N>
std::array<Figure, N> linearFigures(const std::array<ExactNumber, N> &perUnit, int from, const ExactNumber &x)
{
    std::array<Figure, N> row{};
    if (!inside<N>(from))
        return row;
    const ExactNumber si = x * perUnit[from];
    for (std::size_t i = 0; i < N; ++i)
        row[i] = static_cast<int>(i) == from ? Figure(x) : Figure(si / perUnit[i]);
    return row;
}

// The same for a double x, as doubles; the entry `from` is x. With decimals,
// every other entry as its box shows it.
template <std::size_t N>
std::array<double, N> linearRow(const std::array<ExactNumber, N> &perUnit, int from, double x,
                                const std::array<int, N> *decimals)
{
    std::array<double, N> row{};
    if (!inside<N>(from) || !std::isfinite(x))
        return row;
    const std::array<Figure, N> figures = linearFigures(perUnit, from, ExactNumber::typed(x));
    for (std::size_t i = 0; i < N; ++i)
        row[i] = static_cast<int>(i) == from ? x : entry(figures[i], decimals, i);
    return row;
}

// A figure as its box shows it (only an exact one has a text).
BoxFigure shownFigure(const Figure &v, int decimals)
{
    if (v.isExact())
        return boxFigure(v.exact(), decimals);
    BoxFigure shown;
    shown.value = roundedFigure(v, decimals);
    return shown;
}

// Each figure of a row as its box shows it.
template <std::size_t N>
std::array<BoxFigure, N> shownFigures(const std::array<Figure, N> &row, const std::array<int, N> &decimals)
{
    std::array<BoxFigure, N> shown{};
    for (std::size_t i = 0; i < N; ++i)
        shown[i] = shownFigure(row[i], decimals[i]);
    return shown;
}

// The term a row of the power page goes through past a power of ten or a
// logarithm: 10^(x / 10) of a typed decibel figure, or the decimal logarithm
// of a typed power in milliwatts. Enclosed as closely as a figure asks (see
// powerOfTenEnclosure), each enclosure worked once for the whole row.
class DecibelTerm
{
public:
    DecibelTerm() = default;
    DecibelTerm(bool power, const ExactNumber &argument) : power(power), argument(argument) {}

    const Enclosure &at(int bits) const
    {
        for (const auto &w : worked)
            if (w.first == bits)
                return w.second;
        worked.emplace_back(bits, power ? powerOfTenEnclosure(argument, bits) : log10Enclosure(argument, bits));
        return worked.back().second;
    }

private:
    bool power = false;
    ExactNumber argument;
    mutable std::vector<std::pair<int, Enclosure>> worked;
};

// An entry of the power page: a figure (exact, or past the logarithm of 0
// minus infinity), or scale t + offset of the row's term t, scale > 0.
struct PowerEntry
{
    Figure figure;
    bool throughTerm = false;
    ExactNumber scale, offset;
};

struct PowerFigureRow
{
    DecibelTerm term;
    std::array<PowerEntry, powerUnitCount> entries{};
};

// The bits a term is first worked to, and the most it is ever worked to:
// a figure of 16 digits is decided at the first but for about one in 10^13,
// the figures of the digits the boxes take long before the most, which
// keeps the work of one closer still to a half-way point to a few
// milliseconds (at 16384 bits, seconds).
constexpr int firstBits = 96;
constexpr int mostBits = 1536;

// scale t + offset rounded once to `decimals`, with t enclosed ever more
// closely until both ends of its enclosure round alike, on the same side of
// 0. Such a figure is never a half-way point nor 0 (10 to a power that is not
// whole, and the logarithm of a power that is not a power of ten, have no
// finite decimal), so a closer enclosure decides it; one still undecided at
// the most bits lies within 2^-1536 of a half-way point of its last decimal
// and is rounded as one on it, its half away from zero.
BoxFigure termFigure(const DecibelTerm &term, const PowerEntry &e, int decimals)
{
    for (int bits = firstBits;; bits *= 2) {
        const Enclosure &t = term.at(bits);
        const ExactNumber middle = e.scale * t.value + e.offset;
        const ExactNumber spread = e.scale * t.error;
        const ExactNumber low = middle - spread, high = middle + spread;
        const bool oneSide = !low.isZero() && !high.isZero() && low.isNegative() == high.isNegative();
        if (oneSide && low.roundedDigits(decimals) == high.roundedDigits(decimals))
            return boxFigure(middle, decimals);
        if (bits >= mostBits)
            return boxFigure(middle.isNegative() ? low : high, decimals);
    }
}

// An entry as its box shows it.
BoxFigure shownEntry(const PowerFigureRow &row, std::size_t i, int decimals)
{
    const PowerEntry &e = row.entries[i];
    if (e.throughTerm)
        return termFigure(row.term, e, decimals);
    return shownFigure(e.figure, decimals);
}

// An entry unrounded, as the double nearest it (near enough).
double nearestEntry(const PowerFigureRow &row, std::size_t i)
{
    const PowerEntry &e = row.entries[i];
    if (!e.throughTerm)
        return e.figure.nearest();
    return (e.scale * row.term.at(firstBits).value + e.offset).nearest();
}

// Every entry of the power page for `typed` in unit `from`; the entry `from`
// is typed itself. The power in milliwatts, and the two decibel figures
// straight from the typed value where it is one of them; dBm and dBW stay
// exactly 30 apart.
//
// A power typed in decibels is exact where it is a whole multiple of 10 dB (a
// power of ten: 1 mW is exactly 0 dBm, 1 W exactly 30). Beyond 4000 dB either
// way no box and no double holds the power: it is held as 10^400 or 10^-400
// times the reference, which every box shows as out of or below its range, as
// it shows the power itself. A power in decibels is never 0. The other way, a
// power of 0 is minus infinity decibels.
PowerFigureRow powerFigureRow(int from, const ExactNumber &typed)
{
    PowerFigureRow row;
    if (!inside<powerUnitCount>(from))
        return row;
    const ExactNumber thirty(30);
    const auto exactEntry = [](const Figure &f) {
        PowerEntry e;
        e.figure = f;
        return e;
    };
    const auto termEntry = [](const ExactNumber &scale, const ExactNumber &offset) {
        PowerEntry e;
        e.throughTerm = true;
        e.scale = scale;
        e.offset = offset;
        return e;
    };
    auto &entries = row.entries;

    if (from == powerDbm || from == powerDbw) {
        const ExactNumber dbm = from == powerDbm ? typed : typed + thirty;
        entries[powerDbm] = exactEntry(dbm);
        entries[powerDbw] = exactEntry(dbm - thirty);
        const double near = dbm.nearest();
        std::optional<ExactNumber> milliwatts;
        if (std::fabs(near) > 4000.0)
            milliwatts = ExactNumber::powerOfTen(near > 0 ? 400 : -400);
        else if (std::fmod(near, 10.0) == 0.0 && ExactNumber(static_cast<long long>(near)) == dbm)
            milliwatts = ExactNumber::powerOfTen(static_cast<int>(near / 10.0));
        else
            row.term = DecibelTerm(true, dbm / ExactNumber(10));
        for (std::size_t i = 0; i < powerUnitCount; ++i)
            if (i != powerDbm && i != powerDbw)
                entries[i] = milliwatts ? exactEntry(*milliwatts / milliwattsPerUnit[i])
                                        : termEntry(ExactNumber(1) / milliwattsPerUnit[i], ExactNumber());
    } else {
        const ExactNumber milliwatts = typed * milliwattsPerUnit[static_cast<std::size_t>(from)];
        for (std::size_t i = 0; i < powerUnitCount; ++i)
            if (i != powerDbm && i != powerDbw)
                entries[i] = exactEntry(milliwatts / milliwattsPerUnit[i]);
        int n = 0;
        if (milliwatts.isPowerOfTen(n)) {
            entries[powerDbm] = exactEntry(ExactNumber(10LL * n));
            entries[powerDbw] = exactEntry(ExactNumber(10LL * n) - thirty);
        } else if (milliwatts.isZero()) {
            const Figure minusInfinity(-std::numeric_limits<long double>::infinity());
            entries[powerDbm] = exactEntry(minusInfinity);
            entries[powerDbw] = exactEntry(minusInfinity);
        } else {
            row.term = DecibelTerm(false, milliwatts);
            entries[powerDbm] = termEntry(ExactNumber(10), ExactNumber());
            entries[powerDbw] = termEntry(ExactNumber(10), -thirty);
        }
    }
    entries[static_cast<std::size_t>(from)] = exactEntry(typed);
    return row;
}

// The same for a double x, as doubles; the entry `from` is x.
std::array<double, powerUnitCount> powerEntries(int from, double x, const std::array<int, powerUnitCount> *decimals)
{
    std::array<double, powerUnitCount> row{};
    if (!inside<powerUnitCount>(from) || !std::isfinite(x))
        return row;
    const PowerFigureRow figures = powerFigureRow(from, ExactNumber::typed(x));
    for (std::size_t i = 0; i < powerUnitCount; ++i) {
        if (static_cast<int>(i) == from)
            row[i] = x;
        else
            row[i] = decimals ? shownEntry(figures, i, (*decimals)[i]).value : nearestEntry(figures, i);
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
    return linearRow<energyUnitCount>(joulesPerUnit, from, x, nullptr);
}

std::array<double, energyUnitCount> energyRow(int from, double x, const std::array<int, energyUnitCount> &decimals)
{
    return linearRow(joulesPerUnit, from, x, &decimals);
}

std::array<double, pressureUnitCount> pressureRow(int from, double x)
{
    return linearRow<pressureUnitCount>(pascalsPerUnit, from, x, nullptr);
}

std::array<double, pressureUnitCount> pressureRow(int from, double x,
                                                  const std::array<int, pressureUnitCount> &decimals)
{
    return linearRow(pascalsPerUnit, from, x, &decimals);
}

std::array<double, lengthUnitCount> lengthRow(int from, double x)
{
    return linearRow<lengthUnitCount>(metresPerUnit, from, x, nullptr);
}

std::array<double, lengthUnitCount> lengthRow(int from, double x, const std::array<int, lengthUnitCount> &decimals)
{
    return linearRow(metresPerUnit, from, x, &decimals);
}

BoxFigure boxFigure(const ExactNumber &v, int decimals)
{
    BoxFigure shown;
    shown.value = roundedFigure(v, decimals);
    shown.figure = v;
    // (a figure that rounds to 0 but is not 0 has no text: its box shows
    // that it is below its range)
    if (v.isZero() || v.roundedDigits(decimals) != "0")
        shown.text = v.decimalText(decimals);
    return shown;
}

std::array<BoxFigure, powerUnitCount> powerFigures(int from, const ExactNumber &entry,
                                                   const std::array<int, powerUnitCount> &decimals)
{
    const PowerFigureRow row = powerFigureRow(from, entry);
    std::array<BoxFigure, powerUnitCount> shown{};
    for (std::size_t i = 0; i < powerUnitCount; ++i)
        shown[i] = shownEntry(row, i, decimals[i]);
    return shown;
}

std::array<BoxFigure, energyUnitCount> energyFigures(int from, const ExactNumber &entry,
                                                     const std::array<int, energyUnitCount> &decimals)
{
    return shownFigures(linearFigures(joulesPerUnit, from, entry), decimals);
}

std::array<BoxFigure, pressureUnitCount> pressureFigures(int from, const ExactNumber &entry,
                                                         const std::array<int, pressureUnitCount> &decimals)
{
    return shownFigures(linearFigures(pascalsPerUnit, from, entry), decimals);
}

std::array<BoxFigure, lengthUnitCount> lengthFigures(int from, const ExactNumber &entry,
                                                     const std::array<int, lengthUnitCount> &decimals)
{
    return shownFigures(linearFigures(metresPerUnit, from, entry), decimals);
}

bool fitsBox(const BoxFigure &figure, int decimals, double minimum, double maximum)
{
    if (figure.text.empty())
        return boxHolds(figure.value, decimals, minimum, maximum);
    // (each bound as the box shows it: a figure of 0.001 fits a box that
    // starts at the double of 0.001, a hair above it)
    const ExactNumber shown = ExactNumber::decimal(figure.text);
    if (std::isfinite(minimum) && shown < ExactNumber::shown(minimum, decimals))
        return false;
    return !(std::isfinite(maximum) && ExactNumber::shown(maximum, decimals) < shown);
}

std::array<double, temperatureUnitCount> temperatureRow(int from, double x)
{
    std::array<double, temperatureUnitCount> row{};
    // Through kelvin; x 9 / 5 and x 5 / 9 keep whole-degree steps exact where
    // a multiplication by 1.8 would not.
    // 0 °F is 459.67 °R: 32 °F below 0 °C, which is 273.15 x 9/5 = 491.67 °R
    constexpr double rankineAtZeroFahrenheit = 459.67;
    double kelvin;
    switch (from) {
    case 0: kelvin = x; break;
    case 1: kelvin = x + physics::zeroCelsius.value; break;
    case 2: kelvin = (x + rankineAtZeroFahrenheit) * 5.0 / 9.0; break;
    case 3: kelvin = x * 5.0 / 9.0; break;
    default: return row;
    }
    const double rankine = kelvin * 9.0 / 5.0;
    row = {kelvin, kelvin - physics::zeroCelsius.value, rankine - rankineAtZeroFahrenheit, rankine};
    // The boxes carry two decimals, so no typed temperature lies within 1e-9
    // of zero in another scale: such a figure is the binary noise of the
    // offsets 273.15 and 459.67, and is 0 (not a value below the box's range).
    for (double &v : row)
        if (std::fabs(v) < 1e-9)
            v = 0.0;
    row[from] = x;
    return row;
}

} // namespace conversion
