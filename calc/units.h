#pragma once
// Unit factor tables shared by the calculator pages. A page reads a spin box and
// multiplies its value by the factor that the current index of the box's unit
// combo box selects, which gives the value in SI units; a result shown in a box
// is divided by its box's factor. Each table holds its units in the order of the
// combo box's items, each with its name as the box shows it, so that the form's
// test holds every list against the table its page reads, name by name.
// Page-specific tables live beside their calculator.

#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string>

#include "calc/constantcheck.h"
#include "calc/exactnumber.h"
#include "calc/physics.h"

namespace units {

// The defined units (physics.h) in the prefixes the pages convert with, each
// the double nearest its value, checked as the constants are while compiling.
inline constexpr double metresPerInch = physics::inch.value;                   // 0.0254
inline constexpr double centimetresPerInch = physics::inch.timesTenTo(2);      // 2.54
inline constexpr double millimetresPerInch = physics::inch.timesTenTo(3);      // 25.4
// a mil is a thousandth of an inch
inline constexpr double metresPerMil = physics::inch.timesTenTo(-3);           // 2.54e-5
inline constexpr double millimetresPerMil = physics::inch.timesTenTo(0);       // 0.0254
// the quotient rounds once, to the double nearest 1000 / 25.4
inline constexpr double milsPerMillimetre = constantcheck::checkedNearest(
    constantcheck::quotient(constantcheck::decimal("1000"),
                            constantcheck::timesTen(constantcheck::decimal(physics::inch.decimal), 3)),
    1000.0 / millimetresPerInch);   // 39.37007874...
inline constexpr double metresPerFoot = physics::foot.value;                   // 0.3048
inline constexpr double centimetresPerFoot = physics::foot.timesTenTo(2);      // 30.48
inline constexpr double kilogramsPerPound = physics::pound.value;              // 0.45359237

// The same sizes exactly, for the pages that work from the decimals typed (an
// inch and a foot in metres are physics::inch.exact() and foot.exact()).
inline const ExactNumber &exactCentimetresPerInch()
{
    static const ExactNumber size = physics::inch.exact() * ExactNumber::powerOfTen(2);   // 2.54
    return size;
}
inline const ExactNumber &exactMillimetresPerInch()
{
    static const ExactNumber size = physics::inch.exact() * ExactNumber::powerOfTen(3);   // 25.4
    return size;
}
inline const ExactNumber &exactMillimetresPerMil()
{
    static const ExactNumber size = physics::inch.exact();                                // 0.0254
    return size;
}

// One unit of a list: its name as the list shows it, and its size in the unit
// the page works in.
struct Unit
{
    const char *name;
    double size;
};

// The same for a page that works from the decimals typed: the unit's size
// exactly.
struct ExactUnit
{
    const char *name;
    ExactNumber size;
};

// The position of a list's unit in the table that reads it. No pick reaches
// a position the table has no unit for: every unit list is fixed in the form,
// not editable, and holds its table's units in their order (tst_unitlists
// holds each list against its table, and its page's reading against each
// unit). Such a position would mean that a list and its table disagree (a
// unit added to one of them only), a fault of the program: it is never read
// as some other unit, but throws std::out_of_range, which no caller catches,
// so that the program ends there.
template <typename Table>
std::size_t unitPosition(const Table &table, int index)
{
    const std::size_t count = std::size(table);
    if (index < 0 || static_cast<std::size_t>(index) >= count)
        throw std::out_of_range("no unit at position " + std::to_string(index) + " of a table of "
                                + std::to_string(count) + " units");
    return static_cast<std::size_t>(index);
}

template <typename Table>
const auto &unitAt(const Table &table, int index)
{
    return table[unitPosition(table, index)];
}

// The size of the unit at a list's position (see unitPosition).
template <std::size_t N>
double factor(const Unit (&table)[N], int index)
{
    return unitAt(table, index).size;
}
template <std::size_t N>
const ExactNumber &factor(const std::array<ExactUnit, N> &table, int index)
{
    return unitAt(table, index).size;
}

// A unit's name as its list shows it, whatever the table holds beside it.
inline const char *unitName(const char *name)
{
    return name;
}
template <typename Entry>
const char *unitName(const Entry &unit)
{
    return unit.name;
}

inline constexpr Unit picoVolt[] = {
    {"pV", 1e-12}, {"nV", 1e-9}, {"uV", 1e-6}, {"mV", 1e-3}, {"V", 1.0}, {"KV", 1e3},
};
inline constexpr Unit milliVolt[] = {{"mV", 1e-3}, {"V", 1.0}, {"KV", 1e3}};
inline constexpr Unit femtoAmp[] = {
    {"fA", 1e-15}, {"pA", 1e-12}, {"nA", 1e-9}, {"uA", 1e-6}, {"mA", 1e-3}, {"A", 1.0},
};
inline constexpr Unit milliOhm[] = {{"m\u03a9", 1e-3}, {"\u03a9", 1.0}, {"K\u03a9", 1e3}, {"M\u03a9", 1e6}};
// to metres
inline constexpr Unit mmInch[] = {{"mm", 1e-3}, {"inch", metresPerInch}};
inline constexpr Unit hertz[] = {{"Hz", 1.0}, {"KHz", 1e3}, {"MHz", 1e6}};
inline constexpr Unit picoFarad[] = {{"pF", 1e-12}, {"nF", 1e-9}, {"uF", 1e-6}, {"mF", 1e-3}, {"F", 1.0}};

// American Wire Gauge 36 is 5 mil, 0.127 mm, by the gauge's definition; every
// other gauge n (0000 is -3) is that times 92^((36 - n)/39).
inline constexpr physics::Constant awg36Diameter{"0.000127", 0.000127};          // m
inline const ExactNumber &exactAwg36DiameterMm()
{
    static const ExactNumber size = awg36Diameter.exact() * ExactNumber::powerOfTen(3);   // 0.127
    return size;
}

// Diameter in metres of American Wire Gauge n.
inline double awgDiameter(double gauge)
{
    return awg36Diameter.value * std::pow(92.0, (36.0 - gauge) / 39.0);
}

} // namespace units
