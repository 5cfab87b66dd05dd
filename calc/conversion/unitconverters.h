#pragma once
// The column converters of the Conversion tab: power, energy, pressure, length
// and temperature. Each page shows one quantity in several units, one box per
// unit; a value typed into any box gives the values of all the others. Every
// unit is defined by its size in SI units (exact definitions where there is one),
// and every value is computed from the typed value alone: temperatures in
// double precision; power, energy, pressure and length exactly from the typed
// decimal and the units' definitions (see ExactNumber), decibel figures (and
// powers typed in decibels) enclosed as closely as it takes to decide their
// last digit (see Enclosure), so that each is rounded once to its box's
// decimals.
//
// The rows are indexed by box, in the page's order (written beside each table).
// A result can be non-finite (0 W in dBm) or too large for its box: see fitsBox,
// and boxHolds (typednumber.h).

#include <array>
#include <optional>
#include <string>

#include "calc/exactnumber.h"

namespace conversion {

// "mW", "W", "kW", "MW", "GW", "dBm", "dBW", "hp(I)", "hp(E)", "BTU/hr"
constexpr int powerUnitCount = 10;
constexpr int powerDbm = 5;
constexpr int powerDbw = 6;
// "Wh", "kWh", "MWh", "BTU", "kBTU", "J", "kJ", "MJ", "GJ"
constexpr int energyUnitCount = 9;
// "Pa", "Bar", "kg/cm2", "in Hg", "psi", "psf", "mm H2O", "in H2O", "atm"
constexpr int pressureUnitCount = 9;
// "km", "m", "cm", "mm", "um", "mi", "rd", "yd", "cf" (Cape foot), "ft", "in", "mil"
constexpr int lengthUnitCount = 12;
// "K", "°C", "°F", "°R"
constexpr int temperatureUnitCount = 4;

// The whole page for x typed in unit `from` (the entry `from` is x itself),
// unrounded. A `from` outside the page gives a row of zeros.
std::array<double, powerUnitCount> powerRow(int from, double x);
std::array<double, energyUnitCount> energyRow(int from, double x);
std::array<double, pressureUnitCount> pressureRow(int from, double x);

// The same page as its boxes show it: every entry but `from` rounded once, to
// decimals[i], the decimals of its own box (see roundedFigure). A result that
// is not zero but would round to 0 stays as it is (at least the smallest
// double, with its sign), so that its box can show that it is below its range.
std::array<double, powerUnitCount> powerRow(int from, double x, const std::array<int, powerUnitCount> &decimals);
std::array<double, energyUnitCount> energyRow(int from, double x, const std::array<int, energyUnitCount> &decimals);
std::array<double, pressureUnitCount> pressureRow(int from, double x,
                                                  const std::array<int, pressureUnitCount> &decimals);

// Lengths, the same way: unrounded, or as the boxes show them.
std::array<double, lengthUnitCount> lengthRow(int from, double x);
std::array<double, lengthUnitCount> lengthRow(int from, double x, const std::array<int, lengthUnitCount> &decimals);

// A figure as a box of the page shows it: rounded once to the box's decimals,
// as the double nearest that figure (see roundedFigure) and written out with
// every digit (see ExactNumber::decimalText), so that a box can show more
// digits than a double holds. The text is empty for a figure that is not zero
// but rounds to 0, and for minus infinity decibels (a power of 0). Beside
// them the figure itself, unrounded, where it has a finite value: the one
// the page holds behind the box (a step moves it, and the page converts it
// again); a decibel figure past its logarithm as closely as its rounding was
// decided.
struct BoxFigure
{
    double value = 0.0;
    std::string text;
    std::optional<ExactNumber> figure;
};

// An exact figure as a box with `decimals` decimals shows it.
BoxFigure boxFigure(const ExactNumber &v, int decimals);

// The whole page for the figure `entry` in unit `from` (its own box shows
// it as it is), each other entry converted exactly from it and rounded once,
// to decimals[i]. The entry is the figure its box holds: the decimal typed
// there, with every digit (ExactNumber::decimal of the box's text), or the
// figure a step moved to from one the page held.
std::array<BoxFigure, powerUnitCount> powerFigures(int from, const ExactNumber &entry,
                                                   const std::array<int, powerUnitCount> &decimals);
std::array<BoxFigure, energyUnitCount> energyFigures(int from, const ExactNumber &entry,
                                                     const std::array<int, energyUnitCount> &decimals);
std::array<BoxFigure, pressureUnitCount> pressureFigures(int from, const ExactNumber &entry,
                                                         const std::array<int, pressureUnitCount> &decimals);
std::array<BoxFigure, lengthUnitCount> lengthFigures(int from, const ExactNumber &entry,
                                                     const std::array<int, lengthUnitCount> &decimals);

// True when the figure, as its box shows it, lies within [minimum, maximum]:
// checked on its digits where it has them, since a figure of more digits than
// a double holds can lie past a bound that its nearest double sits on
// (10000000000000.0000042160 Pa in a box that ends at 1e13); else as every
// box weighs a figure (boxHolds, typednumber.h).
bool fitsBox(const BoxFigure &figure, int decimals, double minimum, double maximum);

// Temperatures are not rounded: their boxes round them.
std::array<double, temperatureUnitCount> temperatureRow(int from, double x);

} // namespace conversion
