#pragma once
// The constants the pages share, each written once: its decimal, and beside it
// the double nearest that decimal. A page that works in doubles takes the
// double (`value`), one that works from the decimals typed takes the exact
// number (`exact()`, with calc/exactnumber.h); unit factors in other prefixes
// come from the same decimal (`timesTenTo`, and calc/units.h).
//
// Each is checked where it is written, while the program is compiled, exactly
// (calc/constantcheck.h: on the decimal's digits and the double's bits, the
// same with any long double): a text that is not a decimal ("0,3048",
// "1,609.344"), or a double that is not the one nearest its decimal, stops the
// build at that line, and so does a multiple (timesTenTo) that is not worked
// exactly. A Constant and its multiples are worked only while compiling:
// declare each constexpr. A use the compiler would work while the program
// runs (a wrong one declared without constexpr, any worked inside a
// function) stops the build too, naming constantWorkedWhileTheProgramRuns
// (constantcheck.h says which uses a compiler takes, and on which compilers a
// wrong one stops the build only at the link).
//
// Defined exactly, so that their decimals are their values:
//   c, h, k, e        the SI's defining constants (2019)
//   0 °C              273.15 K
//   g0                standard gravity, 9.80665 m/s2 (CGPM 1901)
//   atm               the standard atmosphere, 101325 Pa (CGPM 1954)
//   inch, foot, mile,
//   pound             the international yard and pound (1959): 0.0254 m,
//                     0.3048 m, 1609.344 m, 0.45359237 kg
//   pound-force       the pound under standard gravity, 0.45359237 x 9.80665 N
// Not exact:
//   pi                to 72 significant digits: a figure worked with them is
//                     off by some 1e-72 of itself, far below the last digit of
//                     any figure a page prints (and widePi, the nearest in the
//                     widest floating type)
//   mu0               4 pi 1e-7 H/m, below.

#include "calc/constantcheck.h"

class ExactNumber;

namespace physics {

// A constant as it is defined, as a decimal, and the double nearest it.
struct Constant
{
    CONSTANTCHECK_ALWAYS_INLINE constexpr Constant(const char *decimal, double nearest)
        : decimal(decimal), value(nearest)
    {
        constantcheck::checkedNearest(constantcheck::decimal(decimal), nearest);
    }

    // The double nearest the constant times 10^n: the same definition in
    // another prefix (an inch is 25.4 mm, a mil 2.54e-5 m), rounded once.
    // Only where that is worked exactly (up to 16 digits, and 10^n with the
    // decimal's own exponent within 1e+-22); anything else stops the build.
    CONSTANTCHECK_ALWAYS_INLINE constexpr double timesTenTo(int n) const
    {
        return constantcheck::nearestTimesTenTo(decimal, n);
    }

    // The decimal, exactly (exactnumber.h).
    ExactNumber exact() const;

    const char *decimal;
    double value;
};

inline constexpr Constant speedOfLight{"299792458", 299792458.0};              // m/s
inline constexpr Constant planck{"6.62607015e-34", 6.62607015e-34};            // J s
inline constexpr Constant boltzmann{"1.380649e-23", 1.380649e-23};             // J/K
inline constexpr Constant elementaryCharge{"1.602176634e-19", 1.602176634e-19}; // C
inline constexpr Constant zeroCelsius{"273.15", 273.15};                       // K
inline constexpr Constant standardGravity{"9.80665", 9.80665};                 // m/s2
inline constexpr Constant standardAtmosphere{"101325", 101325.0};              // Pa

inline constexpr Constant inch{"0.0254", 0.0254};                               // m
inline constexpr Constant foot{"0.3048", 0.3048};                               // m
inline constexpr Constant mile{"1609.344", 1609.344};                           // m
inline constexpr Constant pound{"0.45359237", 0.45359237};                      // kg
inline constexpr Constant poundForce{"4.4482216152605", 4.4482216152605};       // N

inline constexpr Constant pi{
    "3.14159265358979323846264338327950288419716939937510582097494459230781641", 3.141592653589793};
// pi in the widest floating type, the one nearest the decimal above, for the
// pages that work in that type: checked as the constants are where the type
// is an IEEE format (x87's, binary128, or double itself); where it is the
// PowerPC's pair of doubles, only its double is checked while compiling
// (below), and that it is the nearest is the constants' test's.
inline constexpr long double widePi = constantcheck::checkedNearestWhereRead(
    constantcheck::decimal(pi.decimal), 3.141592653589793238462643383279502884L);
static_assert(static_cast<double>(widePi) == pi.value, "pi's wide form is not its double's");

// mu0 / pi = 4e-7 H/m: the magnetic constant the SI defined until 2019. Since
// then it is measured, and lies within 5.5e-10 of its own value of this
// definition; the pages' formulas, and the published figures they are checked
// against (a coax's C' = 2 pi eps0 er / ln(D/d), eps0 = 1 / (mu0 c^2)), take
// 4 pi 1e-7, and so do the pages. Exactly, mu0 is this times pi.exact().
inline constexpr Constant magneticConstantOverPi{"4e-7", 4e-7};                 // H/m
// mu0, 4 pi 1e-7 H/m: the double nearest it, which the product of the two
// doubles rounds to (checked as the constants are).
inline constexpr double magneticConstant = constantcheck::checkedNearest(
    constantcheck::product(constantcheck::decimal(magneticConstantOverPi.decimal), constantcheck::decimal(pi.decimal)),
    magneticConstantOverPi.value * pi.value);

// Boltzmann's constant in eV/K: the quotient of the two doubles, rounded
// once. It is not the double nearest k / e but the next above it
// (8.617333262145179e-5 against ...177e-5, 1.6e-16 of itself), and nothing
// checks it.
inline constexpr double boltzmannEv = boltzmann.value / elementaryCharge.value;

} // namespace physics
