#include "calc/conversion/weightmass.h"

#include <cmath>

#include "calc/exactnumber.h"
#include "calc/units.h"

namespace conversion {

namespace {

constexpr double pound = 0.45359237;   // kg, international avoirdupois pound

double kilograms(int unit)
{
    return units::factor(kilogramsPerMassUnit, unit);
}

// The same sizes, exactly.
ExactNumber exactKilograms(int unit)
{
    static const ExactNumber exactPound = ExactNumber::decimal("0.45359237");
    static const ExactNumber table[6] = {
        exactPound / ExactNumber(16), exactPound,
        ExactNumber::decimal("1e-9"), ExactNumber::decimal("1e-6"), ExactNumber::decimal("1e-3"), ExactNumber(1),
    };
    return unit >= 0 && unit < 6 ? table[unit] : ExactNumber(1);
}

} // namespace

const double kilogramsPerMassUnit[6] = {
    pound / 16.0,   // ounce = 28.349523125 g
    pound,
    1e-9, 1e-6, 1e-3, 1.0,
};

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
    const double a = latitudeDegrees * 3.141592653589793 / 180.0;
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
