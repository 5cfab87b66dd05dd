#include "calc/conversion/weightmass.h"

#include <cmath>

#include "calc/exactnumber.h"
#include "calc/fulllist.h"
#include "calc/units.h"

namespace conversion {

namespace {

const ExactNumber &exactKilograms(int unit)
{
    return units::factor(massUnits(), unit);
}

double kilograms(int unit)
{
    return exactKilograms(unit).nearest();
}

} // namespace

const std::array<units::ExactUnit, massUnitCount> &massUnits()
{
    static const ExactNumber pound = physics::pound.exact();   // international avoirdupois pound
    static const std::array<units::ExactUnit, massUnitCount> table = fullList<massUnitCount, units::ExactUnit>({
        {"oz - ounce", pound / ExactNumber(16)},   // 28.349523125 g
        {"lb - pound", pound},
        {"ug - microgram", ExactNumber::powerOfTen(-9)},
        {"mg - milligram", ExactNumber::powerOfTen(-6)},
        {"g - gram", ExactNumber::powerOfTen(-3)},
        {"kg - kilogram", ExactNumber(1)},
    });
    return table;
}

double convertWeightMass(const WeightMassInput &in)
{
    double v = in.value * kilograms(in.inputUnit);
    if (in.inputIsWeight != in.outputIsWeight) {
        if (in.inputIsWeight)
            v /= in.gravity;
        else
            v *= in.gravity;
    }
    return v / kilograms(in.outputUnit);
}

BoxFigure convertWeightMass(const TypedWeightMass &in, int decimals)
{
    const bool throughGravity = in.inputIsWeight != in.outputIsWeight;
    ExactNumber v = ExactNumber::decimal(in.value) * exactKilograms(in.inputUnit);
    if (throughGravity) {
        const ExactNumber g = ExactNumber::decimal(in.gravity);
        if (in.inputIsWeight && g.isZero()) {
            BoxFigure none;
            none.value = v.isZero() ? std::nan("") : HUGE_VAL;
            return none;
        }
        v = in.inputIsWeight ? v / g : v * g;
    }
    return boxFigure(v / exactKilograms(in.outputUnit), decimals);
}

double localGravity(double latitudeDegrees, double heightMetres)
{
    const double a = latitudeDegrees * physics::pi.value / 180.0;
    const double s1 = std::sin(a);
    const double s2 = std::sin(2.0 * a);
    const double atSeaLevel = 9.780327 * (1.0 + 0.0053024 * s1 * s1 - 0.0000058 * s2 * s2);
    // Gravity falls with the square of the distance from the centre. The
    // linear free-air term (-3.086e-6 per metre) is only its first-order form,
    // good near the ground and far off beyond it (6.717 against 7.324 at 1000 km).
    const double ratio = earthMeanRadius / (earthMeanRadius + heightMetres);
    return atSeaLevel * ratio * ratio;
}

} // namespace conversion
