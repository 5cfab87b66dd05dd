#pragma once
// The constants the pages share, each written once: its decimal, and beside it
// the double nearest that decimal. A page that works in doubles takes the
// double (`value`), one that works from the decimals typed takes the exact
// number (`exact()`, with calc/exactnumber.h); unit factors in other prefixes
// come from the same decimal (`timesTenTo`, and calc/units.h).
//
// Each is checked where it is written, while the program is compiled: a text
// that is not a decimal ("0,3048", "1,609.344"), or a double that is not the
// one nearest its decimal, stops the build at that line.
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

class ExactNumber;

namespace physics {

namespace detail {

// Called only where a constant's text or double is wrong: being no constexpr
// function, it stops the compilation of a constant written so, and names the
// fault in the compiler's message.
inline void constantTextIsNotADecimal()
{
    throw "a constant's text is not a decimal";
}
inline void constantDoubleIsNotNearestItsDecimal()
{
    throw "a constant's double is not the one nearest its decimal";
}
inline void constantTimesTenToHasNoExactDouble()
{
    throw "this multiple of the constant is not worked exactly in a double";
}

constexpr bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A decimal as a whole number of up to 19 significant digits (the first ones,
// `inexact` where more follow) times a power of ten.
struct Decimal
{
    bool negative = false;
    unsigned long long digits = 0;
    int exponent = 0;
    bool inexact = false;
};

// "-0.0254", "299792458", "6.62607015e-34": a sign, digits with one point at
// most, at least one digit, and an exponent; nothing before or after.
constexpr Decimal readDecimal(const char *text)
{
    Decimal d;
    int i = 0;
    if (text[i] == '-' || text[i] == '+')
        d.negative = text[i++] == '-';
    int significant = 0, digits = 0;
    bool point = false;
    for (;; ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            ++digits;
            if (significant > 0 || c != '0') {
                if (significant < 19) {
                    d.digits = d.digits * 10 + static_cast<unsigned long long>(c - '0');
                    d.exponent -= point ? 1 : 0;
                } else {
                    d.exponent += point ? 0 : 1;
                    d.inexact = d.inexact || c != '0';
                }
                ++significant;
            } else if (point) {
                d.exponent -= 1;
            }
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0)
        constantTextIsNotADecimal();
    if (text[i] == 'e' || text[i] == 'E') {
        ++i;
        bool minus = false;
        if (text[i] == '-' || text[i] == '+')
            minus = text[i++] == '-';
        int power = 0, powerDigits = 0;
        for (; isDigit(text[i]); ++i, ++powerDigits) {
            if (power > 100000)
                constantTextIsNotADecimal();
            power = power * 10 + (text[i] - '0');
        }
        if (powerDigits == 0)
            constantTextIsNotADecimal();
        d.exponent += minus ? -power : power;
    }
    if (text[i] != '\0')
        constantTextIsNotADecimal();
    return d;
}

constexpr unsigned long long exactInDouble = 1ULL << 53;

// The double nearest the decimal times 10^n, where one operation on exact
// doubles gives it (a whole number of 53 bits and a power of ten up to 1e22,
// each exact in a double: the product or quotient is rounded once); 0 and
// false where it does not.
constexpr bool nearestDouble(const Decimal &d, int n, double &nearest)
{
    const int power = d.exponent + n;
    if (d.inexact || d.digits >= exactInDouble || power > 22 || power < -22)
        return false;
    double ten = 1;
    for (int k = 0; k < (power < 0 ? -power : power); ++k)
        ten *= 10;
    const double whole = static_cast<double>(d.digits);
    nearest = power < 0 ? whole / ten : whole * ten;
    nearest = d.negative ? -nearest : nearest;
    return true;
}

// The decimal to the wide type's precision, within a few of its units.
constexpr long double approximately(const Decimal &d)
{
    long double v = static_cast<long double>(d.digits);
    for (int k = 0; k < d.exponent; ++k)
        v *= 10;
    for (int k = 0; k > d.exponent; --k)
        v /= 10;
    return d.negative ? -v : v;
}

constexpr const char *checked(const char *text, double value)
{
    const Decimal d = readDecimal(text);
    double nearest = 0;
    if (nearestDouble(d, 0, nearest)) {
        if (value != nearest)
            constantDoubleIsNotNearestItsDecimal();
    } else {
        // Where the double is not worked exactly here, it is held within one
        // of its units of the decimal (a wrong digit fails); that it is the
        // nearest is the constants' test's to see.
        const long double v = approximately(d);
        const long double off = value > v ? value - v : v - value;
        if (!(off <= (v < 0 ? -v : v) * 0x1p-52L))
            constantDoubleIsNotNearestItsDecimal();
    }
    return text;
}

} // namespace detail

// A constant as it is defined, as a decimal, and the double nearest it.
struct Constant
{
    constexpr Constant(const char *decimal, double nearest)
        : decimal(detail::checked(decimal, nearest)), value(nearest)
    {
    }

    // The double nearest the constant times 10^n: the same definition in
    // another prefix (an inch is 25.4 mm, a mil 2.54e-5 m), rounded once.
    // Only where that is worked exactly (up to 16 digits, and 10^n with the
    // decimal's own exponent within 1e+-22); anything else stops the build.
    constexpr double timesTenTo(int n) const
    {
        double nearest = 0;
        if (!detail::nearestDouble(detail::readDecimal(decimal), n, nearest))
            detail::constantTimesTenToHasNoExactDouble();
        return nearest;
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
// pages that work in that type.
inline constexpr long double widePi = 3.141592653589793238462643383279502884L;
static_assert(static_cast<double>(widePi) == pi.value, "pi's wide form is not its double's");

// mu0 / pi = 4e-7 H/m: the magnetic constant the SI defined until 2019. Since
// then it is measured, and lies within 5.5e-10 of its own value of this
// definition; the pages' formulas, and the published figures they are checked
// against (a coax's C' = 2 pi eps0 er / ln(D/d), eps0 = 1 / (mu0 c^2)), take
// 4 pi 1e-7, and so do the pages. Exactly, mu0 is this times pi.exact().
inline constexpr Constant magneticConstantOverPi{"4e-7", 4e-7};                 // H/m
// mu0, 4 pi 1e-7 H/m: the double nearest it (the product rounds once to it).
inline constexpr double magneticConstant = magneticConstantOverPi.value * pi.value;

// Boltzmann's constant in eV/K.
inline constexpr double boltzmannEv = boltzmann.value / elementaryCharge.value;

} // namespace physics
