#pragma once
// Ohm's law for one resistor: of voltage, current, resistance and power, two are
// known and the other two follow. Also the thermal figures of five SMD resistor
// packages and the page's one-line report.

#include <array>
#include <limits>
#include <string>
#include <vector>

// The four quantities, in the order of the page's "We want to calculate" list.
enum OhmQuantity { OhmCurrent = 0, OhmPower = 1, OhmResistance = 2, OhmVoltage = 3 };
constexpr int ohmQuantityCount = 4;
// The resistor packages of the page's package list.
constexpr int ohmPackageCount = 5;

// Values in SI units (A, W, Ω, V) indexed by OhmQuantity.
using OhmValues = std::array<double, 4>;
using OhmFlags = std::array<bool, 4>;

// Unit factors of the four unit lists, in item order, and their texts, from
// one table each (units.h's for current, resistance and voltage):
//   current "fA" .. "A", power "pW" .. "MW", resistance "mΩ" .. "MΩ", voltage "pV" .. "KV"
const std::vector<double> &ohmUnitFactors(OhmQuantity q);
const std::vector<const char *> &ohmUnitNames(OhmQuantity q);

// The three known pairs offered for a quantity to compute ("V and R", ...);
// empty for a measure outside 0..3.
std::vector<std::string> ohmKnownPairs(int measure);

// Which value boxes take input for the measure and its known pair: the two known
// quantities. The computed quantity is always off; a known index outside 0..2
// leaves only it off, a measure outside 0..3 leaves all on.
OhmFlags ohmEnabledBoxes(int measure, int known);

// The box that forms the known pair with an edited box: the first enabled one in
// the edited box's order (voltage: R, I, P; current: V, R, P; resistance: V, I,
// P; power: V, I, R); -1 when none is enabled.
int ohmPartner(OhmQuantity edited, const OhmFlags &enabled);

// All four quantities from a known pair, in double precision. A zero divisor
// gives an infinite (or, for 0/0, undefined) value for what depends on it.
OhmValues ohmFromPair(OhmQuantity a, double va, OhmQuantity b, double vb);

// The unit (index into factors) in which a result reads sensibly: the current
// one while the value shows there as at least 0.100 and at most 1000000, else the
// largest unit in which it is at least 1 (the smallest unit when none is).
// Zero and non-finite values keep the current unit.
int ohmSensibleUnit(double si, const std::vector<double> &factors, int current);

struct ResistorPackage
{
    const char *rating;       // text of the rating label, "0.1W"
    double thermalResistance; // °C/W
};
// Packages 0603, 0805, 1206, 2010, 2512 (indexes 0..4); null for other indexes.
const ResistorPackage *resistorPackage(int index);

struct OhmReportInput
{
    int measure = 0;           // quantity to compute (OhmQuantity)
    int known = 0;             // index of the known pair
    OhmValues values{};        // the four boxes in SI; NaN for a box without a value
    std::array<int, 4> unit{}; // current index of each unit list
    int package = 1;
    // °C/W for the power's temperature rise: the page's box, which the package
    // fills and the user may type over; NaN takes the package's.
    double thermalResistance = std::numeric_limits<double>::quiet_NaN();
};

// "I = %10.3lf uA : %g e-/s", "W = ... : dT %7.1lf °C" (power times the
// thermal resistance), "R = ... KΩ",
// "V = ... V"; the result comes from the known pair only and is shown in a
// sensible unit (starting from the one chosen on the page). When a known value
// that the result divides by is 0: "Note: I cannot be computed: R is 0"; when a
// known value is NaN (its box has no value): "Note: I cannot be computed: R has
// no value".
std::string ohmReport(const OhmReportInput &in);
