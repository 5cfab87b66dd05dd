#pragma once
// Mass and weight in six mass units, and the local acceleration of gravity.
// A weight is written in the same units: its value is mass x g, the mass unit
// times m/s2, so a mass of 1 kg weighs 9.80665 (kg m/s2, that is newtons) under
// standard gravity, and a weight of 9.80665 in lb is a mass of 1 lb.

#include <array>
#include <string>

#include "calc/conversion/unitconverters.h"
#include "calc/physics.h"
#include "calc/units.h"

namespace conversion {

// The page's mass units, in the order of its two unit lists, in kilograms: the
// one table both conversions below read. No list shows a unit index outside
// it (units::unitPosition), and one would never be read as a kilogram.
constexpr int massUnitCount = 6;
const std::array<units::ExactUnit, massUnitCount> &massUnits();

struct WeightMassInput
{
    double value = 0;
    bool inputIsWeight = false;
    int inputUnit = 5;
    double gravity = physics::standardGravity.value;   // m/s2
    bool outputIsWeight = false;
    int outputUnit = 5;
};

// The converted value. A weight wanted from a weight is a change of unit only;
// a mass from a weight under no gravity has no finite value (infinity, or NaN
// for a weight of 0).
double convertWeightMass(const WeightMassInput &in);
// The page as its boxes hold it: the value and the gravity as the decimals
// typed or shown, with every digit.
struct TypedWeightMass
{
    std::string value = "0";
    bool inputIsWeight = false;
    int inputUnit = 5;
    std::string gravity = physics::standardGravity.decimal;   // m/s2
    bool outputIsWeight = false;
    int outputUnit = 5;
};

// The converted value as a box with `decimals` decimals shows it: the exact
// conversion of the digits typed under the gravity's digits, rounded once and
// written out with every digit, more than a double holds (see BoxFigure; a
// value that is not zero but rounds to 0 has no text). A mass from a weight
// under no gravity has no finite value and no text, as above.
BoxFigure convertWeightMass(const TypedWeightMass &in, int decimals);

// Acceleration of gravity (m/s2) at a latitude (degrees) and a height above sea
// level (metres): the 1980 international gravity formula at sea level, and
// the inverse-square law (R / (R + h))^2 for the height, R the mean radius of
// that formula's ellipsoid. It holds at any height above the ground.
double localGravity(double latitudeDegrees, double heightMetres);

// Mean radius (2a + b) / 3 of the GRS80 ellipsoid, in metres.
constexpr double earthMeanRadius = 6371008.8;

constexpr double standardGravity = physics::standardGravity.value;
// The units of the height box of the local gravity, to metres.
inline constexpr units::Unit gravityHeightUnits[] = {{"m", 1.0}, {"ft", units::metresPerFoot}};

} // namespace conversion
