#pragma once
// printf-style formatting of one report line into a std::string, for every
// report builder of the calculators. Lines of any length are formatted whole.

#include <cstdarg>
#include <cstdint>
#include <string>
#include <utility>

std::string formatText(const char *fmt, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

std::string vformatText(const char *fmt, va_list args);

// A count with its thousands grouped by commas, as the refusals write a bound:
// 32767 prints "32,767".
std::string groupedDigits(std::uint64_t n);

// A resistance printed with fmt (one double conversion, then one "%s") and the
// prefixed ohm unit the reports use. Values whose "%.3lf" text has at most three
// characters before the "." go down the scale (Ω, mΩ, uΩ, nΩ, pΩ) until the
// integer part is no longer zero; larger ones go up (Ω, KΩ, MΩ, GΩ, TΩ) until
// fewer than four characters stand before the ".". 0 prints as 0 Ω, 470 as
// 470 Ω, 999.9996 as 1.000 KΩ, 2.5e16 as 25000.000 TΩ. A resistance whose TΩ
// figure has more than six characters before the "." (a million TΩ), or one so
// small that fmt shows only zeros in pΩ, prints in powers of ten of Ω (fmt's
// floating conversion turned into 'e': "%7.3lf" gives "2.500e+51 Ω").
std::string formatOhm(const char *fmt, double ohms);

// The ohm units that formatOhm and the exact layouts (enclosedfigure.h) go
// through: down the scale from Ω to pΩ, and up from Ω to TΩ, a factor of a
// thousand a step.
inline constexpr const char *ohmUnitsDown[] = {"\u03a9", "m\u03a9", "u\u03a9", "n\u03a9", "p\u03a9"};
inline constexpr const char *ohmUnitsUp[] = {"\u03a9", "K\u03a9", "M\u03a9", "G\u03a9", "T\u03a9"};
// Ω and four prefixes each way: the steps the layouts go through
inline constexpr int ohmUnitSteps = 5;
static_assert(sizeof ohmUnitsDown / sizeof ohmUnitsDown[0] == ohmUnitSteps
                  && sizeof ohmUnitsUp / sizeof ohmUnitsUp[0] == ohmUnitSteps,
              "one unit for each step of the scale");

// formatText for report lines with results: a fixed-point conversion (%f)
// whose text would read as zero for a value that is not zero ("%7.3lf" of
// 1.0e-4 reads "  0.000") prints that value with three significant digits in
// the same field instead ("0.000100", "4.52e-07"), so a result that is not 0
// never reads as 0. A fixed-point conversion of a figure of more digits than
// a double holds prints the digits of the shortest decimal that reads back as
// the value and zeros after them (heldDigitsText), not the binary expansion:
// "%.8lf" of 6.283185307179587e40 prints 62831853071795870000000000000000000000000.00000000.
// Zero itself, infinities, NaN and every other conversion print exactly as
// formatText prints them.
std::string formatResult(const char *fmt, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// v in the "%.{decimals}f" layout, or with three significant digits ("%#.3g")
// where that layout would read as zero for a v that is not zero.
std::string nonZeroText(double v, int decimals);

// v in fixed notation, right-aligned in width: with `decimals` decimals, or,
// when that would leave a non-zero |v| below 1 with fewer than three
// significant digits, with as many decimals as three need (0.000123 for
// "%.1lf"'s 0.0). "%*.*lf" of v otherwise; non-finite values print as printf does.
std::string formatSignificant(double v, int width, int decimals);

// v checked against a range [low, high], for a note that says v lies outside
// it: formatSignificant(v, 0, decimals), with more decimals where that text
// would read as a value within the range while v is not (100.0004 above 100
// prints 100.0004, not 100.000; 5.9995 below 6 with two decimals 5.9995, not
// 6.00). A side without a bound takes -HUGE_VAL or HUGE_VAL.
std::string outsideText(double v, double low, double high, int decimals);

// Two different figures a note sets one below the other ("Qmax (5.000 W) is
// below Imax²·R / 2 (5.005 W)"), printed alike: with `digits` decimals
// (style 'f') or significant digits ('g'), or with as many more as they need
// to read apart, so that no note puts a figure below one it prints equal.
// Non-finite or equal figures print with `digits`.
std::pair<std::string, std::string> partedTexts(double a, double b, int digits, char style = 'f');

// Numbers in report lines that keep what they stand for: an input echoed with
// every digit the user gave, and a small result that still shows its digits
// where a fixed number of decimals would print it as zero. Both return the
// number's text alone, right-aligned in `width` characters like printf's
// "%*.*f", for a "%s" in the line's format.
//
// Like formatResult, the fixed-point texts of nonZeroText, formatSignificant,
// outsideText, echoNumber and resultNumber print no digit the double does not
// hold: zeros past the digits of its shortest decimal.

// An input as it was given: at least `decimals` decimals, more when the value
// has more (0.25 with one decimal prints 0.25, 0.125 mm prints 0.125, 0.04 m
// prints 0.04), never rounded away. A value converted between units keeps the
// digits of the exact conversion (1.378 mil is 0.0350012 mm). At most twelve
// significant digits.
std::string echoNumber(double value, int decimals, int width = 0);

// A result with `decimals` decimals, as "%*.*f" prints it, unless that shows
// no non-zero digit for a value that is not zero: then with the decimals that
// show three significant digits (0.0004 with three decimals prints 0.000400).
// Values below 1e-12 print as 1.23e-15.
std::string resultNumber(double value, int decimals, int width = 0);

// A note that several calculators give in the same words.

// The refusal of every page that takes a relative permittivity (PCB traces,
// coaxial cable, twisted pair, patch antenna) when it is below vacuum's 1 or
// not a number, which no dielectric has: "Note: no dielectric has a relative
// permittivity below 1 (vacuum's)". Empty for 1 and above.
std::string permittivityNote(double relativePermittivity);

// The shortest decimal that reads back as |v| (finite): its digits, without
// a point or a sign, and the power of ten of the last one, so that |v| =
// digits x 10^exponent (0.125 is 125 and -3; 1e23 is 1 and 23).
struct ShortestDecimal
{
    std::string digits;
    int exponent = 0;
};
ShortestDecimal shortestDecimal(double v);

// v with as few significant digits as read back as the same double, and at
// least minDigits of them, in "%g" layout (trailing zeros dropped, powers of ten
// where "%g" uses them): 1000000.25 prints "1000000.25" and 1/3
// "0.3333333333333333" where "%.8g" gives 1000000.2 and 0.33333333; with
// minDigits 8, 100 prints "100" and 1e9 "1e+09". Infinities and NaN print as
// "%g" prints them.
std::string roundTripNumber(double v, int minDigits = 1);

// The decimal that was typed for v: the shortest decimal text that reads back
// as v (every text of up to 15 significant digits comes back as typed), read
// into the widest floating type at hand. Work that starts from it sees the
// typed figure to some 19 significant digits where v holds 16: the double of
// 0.001 is 0.001000000000000000021, which moves a figure of 17 digits
// computed from it. Infinities and NaN come back as they are.
long double typedDecimal(double v);

// v as "%.{decimals}f" prints it, without a digit that the double does not
// hold: where the shortest decimal that reads back as v has at most
// `decimals` decimals, that decimal padded with zeros (59573945404.47 with 10
// decimals prints 59573945404.4700000000, where "%.10f" writes out the
// double's binary expansion, 59573945404.4700012207); otherwise v rounded to
// `decimals` as printf rounds it. So no digit is printed past the 17th
// significant one but zeros. Non-finite values print as printf prints them.
std::string heldDigitsText(double v, int decimals);

// v written so that the Math tab's calculator reads it back as exactly v. Its
// parser knows no exponent notation ("1.5e-05" is no number to it), and
// "1.5 * 10^-05" rounds three times (1.5, 10^-5 and the product), so about two
// figures in five come back one step off. The text is the "%g" layout of
// roundTripNumber(v, minDigits) where that has no exponent (read in one
// rounding); otherwise a mantissa and an integer power of ten, "2.7024182 /
// 10^6" or "1.5 * 10^9", whose evaluation (the literal, the power, one product
// or quotient) is checked to give v: the shortest mantissa, then its digits as
// an integer ("27024182 / 10^13", exact while the integer is below 2^53 and the
// power at most 10^22), then the neighbouring doubles of the scaled value with
// mantissas from 0.001 to 10000; in the last resort (a few in a thousand, and
// values beyond 1e308 in the power) all digits in place ("0.000000000031"),
// which reads back in one rounding. The sign stands in front ("-2.5 / 10^6").
std::string calculatorNumber(double v, int minDigits = 8);
